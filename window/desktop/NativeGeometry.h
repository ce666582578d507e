// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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

} // namespace tavolen
