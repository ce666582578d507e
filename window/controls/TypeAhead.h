// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

namespace tavolen {

// The search text of a list's type-ahead. Each typed character extends it, Backspace shortens it,
// and a pause of Delay or more since the previous character starts it afresh. The characters
// count in the order typed, which is not always the order handed over: the input method commits
// a composed letter while the window system's event of its last key is handled, and so before
// the plain keys typed just before it that wait in Qt's queue, when a busy program takes them
// all at once.
class TypeAhead {
public:
    static constexpr qint64 DelayMs = 500;

    // Edits the search text with one typed character (u'\b' for Backspace) typed at `atMs`, the
    // window system's time of its key in milliseconds, and returns the new search text. That
    // clock is 32 bits wide on X11, Wayland and Windows alike and wraps (after 49.7 days): only
    // its low 32 bits count.
    const QString& type(QChar character, quint64 atMs);

private:
    struct Typed {
        QChar character;
        quint32 atMs;
    };

    // The characters typed since the last pause, in the order typed.
    QList<Typed> run_;
    QString search_;
};

} // namespace tavolen
