// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

namespace tavolen {

// The search text of a list's type-ahead. Each typed character extends it, Backspace shortens it,
// and a pause of Delay or more since the previous character starts it afresh.
class TypeAhead {
public:
    static constexpr qint64 DelayMs = 500;

    // Edits the search text with one typed character (u'\b' for Backspace) typed at `atMs`, the
    // window system's time of its key in milliseconds, and returns the new search text. That
    // clock is 32 bits wide on X11, Wayland and Windows alike and wraps (after 49.7 days): only
    // its low 32 bits count. A character stamped before the previous one (an input method's
    // commit can come after a key typed later) follows it with no pause, and the pause
    // before the next one is still from the latest.
    const QString& type(QChar character, quint64 atMs);

private:
    QString search_;
    std::optional<quint32> lastTypedAtMs_;
};

} // namespace tavolen
