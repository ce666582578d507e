// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/desktop/WindowSystem.h"

class QStringView;

namespace tavolen {

// The window under a Wayland compositor, as Qt's Wayland platform runs it, with Qt's own title bar
// where the compositor draws none. The compositor places the window itself and tells the client
// neither its frame nor its place: what Qt knows is all there is.
class WaylandWindowSystem : public WindowSystem {
public:
    static bool serves(QStringView platform);

    // Through the window's xdg_toplevel: Qt's title bar offers maximising a fixed-size window all
    // the same, and its request goes out at once. An answer would have to be taken at the size
    // that comes with it, whatever the window's own (weston ends the connection of a client that
    // does not take it): asked and taken back in one go, the state is never given. Qt itself
    // would send an unset only for a state that the compositor has given.
    bool withdrawAsked(QWindow& window, Qt::WindowStates states) const override;
    // A compositor applies a configure that the window has acknowledged with the next frame that
    // it commits. KWin 6 puts a window back where it stood before a full screen only when the full
    // screen's frame has come before the state is taken off; a frame at the window's own size
    // that comes after it is placed where the full screen began, at 0,0. And the configure that
    // takes the state off keeps the window's size, for which Qt 6.4 commits no frame of its own:
    // KWin 5.27 kept the window full-screen, without its title bar, until input made it draw.
    bool appliesStatesWithFrames() const override;
};

} // namespace tavolen
