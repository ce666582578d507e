// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/TypeAhead.h"

namespace tavolen {

const QString& TypeAhead::type(QChar character, qint64 atMs) {
    if (lastTypedAtMs_ && atMs - *lastTypedAtMs_ >= DelayMs)
        search_.clear();
    lastTypedAtMs_ = atMs;
    if (character == u'\b')
        search_.chop(1);
    else
        search_.append(character);
    return search_;
}

} // namespace tavolen
