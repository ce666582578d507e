// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/Recentring.h"

#include <algorithm>

namespace tavolen {

void Recentring::placed(const QPoint& topLeft, const QPoint& alsoAt, const QMargins& frame) {
    places_.push_back(topLeft);
    places_.push_back(alsoAt);
    frame_ = frame;
}

void Recentring::activated() {
    activated_ = true;
}

bool Recentring::frameChanged(const std::optional<QMargins>& frame, bool enlarged) {
    if (!following_ || !frame || *frame == frame_)
        return false;
    // Full-screen, the window loses its frame; taken out of that state, it gets both back.
    if (enlarged || (frame->isNull() && !frame_.isNull())) {
        following_ = false;
        return false;
    }
    return true;
}

bool Recentring::moved(const QPoint& topLeft, const std::optional<QMargins>& frame, bool enlarged) {
    if (!following_)
        return false;
    // The window manager has moved the window with the frame that it has put round it since.
    if (frame && *frame != frame_)
        return frameChanged(frame, enlarged);
    if (enlarged || (activated_ && !isPlaceOfOurs(topLeft)))
        following_ = false;
    return false;
}

bool Recentring::isPlaceOfOurs(const QPoint& topLeft) const {
    return std::find(places_.begin(), places_.end(), topLeft) != places_.end();
}

} // namespace tavolen
