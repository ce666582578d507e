// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QPoint>
#include <optional>
#include <vector>

namespace tavolen {

// Whether a window that the program has centred with the window manager's frame is to be centred
// once more, told what the window manager does with it. A window manager may draw another frame
// than the one that it told before mapping (mutter at 200 %), or tell its frame only after mapping,
// before or after the window's first activation: the window follows the frame that the window
// manager draws until someone else moves it. A move is someone else's (the learner's, or another
// program's) where the window comes to stand, after its first activation, at a place that the
// program never asked for while its frame stays the one that it was placed with; before the first
// activation the window manager is still placing the window itself. A window manager that frames
// the window anew moves it too, keeping the client area or the frame's corner where it stood, and
// that move may come after the program's own: a window that comes to stand so is centred again,
// once for each place. A window that is enlarged (full-screen or maximised), or whose frame a
// full-screen request has emptied, is never followed again either: the window manager gives it
// back its place when it takes the state off.
class Recentring {
public:
    // The program has placed the window's client area at `topLeft`, in native pixels, with
    // `frame` round it; `alsoAt` is where it may stand on the way there (Qt's own move, rounded
    // to device-independent pixels).
    void placed(const QPoint& topLeft, const QPoint& alsoAt, const QMargins& frame);

    // The window has been activated.
    void activated();

    // Whether to centre the window with the window manager's frame `frame`, now that it is told
    // (none where it is not), the window being `enlarged` or not.
    bool frameChanged(const std::optional<QMargins>& frame, bool enlarged);

    // Whether to centre the window now that it has been moved or resized: its client area stands
    // at `topLeft`, with `frame` round it (none where it is not told), `enlarged` or not.
    bool moved(const QPoint& topLeft, const std::optional<QMargins>& frame, bool enlarged);

    // Whether the window still follows the frame.
    bool following() const { return following_; }

private:
    struct Place {
        QPoint topLeft;
        QMargins frame;
    };

    bool isLateMoveOfWindowManager(const QPoint& topLeft) const;

    std::vector<Place> places_;    // every place that the program asked for, with its frame
    QPoint asked_, askedOnTheWay_; // the place that the program asked for last
    QMargins frame_;               // the frame that the window was last placed with
    std::vector<QPoint> answered_; // the window manager's late moves answered with this frame
    bool activated_ = false;
    bool following_ = true;
};

} // namespace tavolen
