// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/TypeAhead.h"

#include "window/desktop/KeyClock.h"

#include <algorithm>

namespace tavolen {

const QString& TypeAhead::type(QChar character, quint64 atMs) {
    const Typed typed{character, quint32(atMs)};
    if (!run_.isEmpty() && msBetween(run_.back().atMs, typed.atMs) >= DelayMs)
        run_.clear();
    if (!run_.isEmpty() && msBetween(typed.atMs, run_.front().atMs) >= DelayMs)
        return search_; // typed before a pause that has started the search afresh since
    // After every character typed no later.
    const auto place =
        std::upper_bound(run_.begin(), run_.end(), typed, [](const Typed& one, const Typed& other) {
            return msBetween(other.atMs, one.atMs) < 0;
        });
    run_.insert(place, typed);
    search_.clear();
    for (const Typed& each : run_) {
        if (each.character == u'\b')
            search_.chop(1);
        else
            search_.append(each.character);
    }
    return search_;
}

} // namespace tavolen
