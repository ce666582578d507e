// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

class QPoint;
class QSize;
class QWindow;

namespace tavolen {

// Moving and resizing a top-level window in the platform's own pixels, where Qt cannot: it takes
// positions in device-independent pixels, which at 150 % or 200 % do not reach every native
// pixel, and it sends a window's last known position along with every new size, which undoes a
// move that the window manager has made since. Each returns whether the platform did it (X11, and
// the move on Windows); elsewhere the caller goes through Qt.

// Moves the window's client area to `topLeft`, in native pixels.
bool moveNatively(const QWindow& window, const QPoint& topLeft);

// Gives the window's client area the size `size`, in native pixels, where it stands.
bool resizeNatively(const QWindow& window, const QSize& size);

// Whether the window manager holds the window maximised or full-screen, as the server has it now:
// Qt learns of the state only after the new size that comes with it.
bool isEnlargedNatively(const QWindow& window);

// Takes back `states`, which Qt has just asked the compositor to give the window, before the
// compositor answers (Wayland). An answer would have to be taken at the size that comes with it,
// whatever the window's own: weston ends the connection of a client that does not take it.
// Asked and taken back in one go, the state is never given.
bool withdrawNatively(const QWindow& window, Qt::WindowStates states);

} // namespace tavolen
