// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/Recentring.h"

#include <algorithm>

namespace tavolen {

void Recentring::placed(const QPoint& topLeft, const QPoint& alsoAt, const QMargins& frame) {
    if (frame != frame_)
        answered_.clear();
    places_.push_back({topLeft, frame});
    places_.push_back({alsoAt, frame});
    asked_ = topLeft;
    askedOnTheWay_ = alsoAt;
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
    if (enlarged) {
        following_ = false;
        return false;
    }
    if (topLeft == asked_ || topLeft == askedOnTheWay_)
        return false;
    // A window manager that keeps putting the window back is left to it after the first time.
    if (frame && isLateMoveOfWindowManager(topLeft)) {
        if (std::find(answered_.begin(), answered_.end(), topLeft) != answered_.end())
            return false;
        answered_.push_back(topLeft);
        return true;
    }
    if (activated_)
        following_ = false;
    return false;
}

bool Recentring::isLateMoveOfWindowManager(const QPoint& topLeft) const {
    // The client area where it stood, or the frame's corner where it stood with the frame now.
    const QPoint frameNow(frame_.left(), frame_.top());
    return std::any_of(places_.begin(), places_.end(), [&](const Place& place) {
        return topLeft == place.topLeft ||
               topLeft == place.topLeft - QPoint(place.frame.left(), place.frame.top()) + frameNow;
    });
}

} // namespace tavolen
