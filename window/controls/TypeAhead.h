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

    // Edits the search text with one typed character (u'\b' for Backspace) typed at `atMs`,
    // a steady time in milliseconds, and returns the new search text.
    const QString& type(QChar character, qint64 atMs);

private:
    QString search_;
    std::optional<qint64> lastTypedAtMs_;
};

} // namespace tavolen
