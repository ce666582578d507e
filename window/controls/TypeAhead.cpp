// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/TypeAhead.h"

namespace tavolen {

const QString& TypeAhead::type(QChar character, quint64 atMs) {
    const auto typedAt = quint32(atMs);
    // The difference modulo 2^32, read as signed: right across the clock's wrap, and negative
    // for a character stamped before the previous one.
    const qint32 sinceLast = lastTypedAtMs_ ? qint32(typedAt - *lastTypedAtMs_) : 0;
    if (sinceLast >= DelayMs)
        search_.clear();
    // The pause before the next character is from the latest one typed.
    if (!lastTypedAtMs_ || sinceLast > 0)
        lastTypedAtMs_ = typedAt;
    if (character == u'\b')
        search_.chop(1);
    else
        search_.append(character);
    return search_;
}

} // namespace tavolen
