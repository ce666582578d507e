// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <optional>

class QByteArray;
class QWindow;

namespace tavolen {

// The window manager's frame round a top-level window, in native pixels, once it is known. On X11
// it is the _NET_FRAME_EXTENTS property that the window manager sets when it frames the window,
// read from the server: Qt's own record of the frame may still be the empty or half-made one of
// before (FrameExtentsX11.cpp). On Windows it is the window rectangle that Windows keeps round the
// client area, title bar included (FrameExtentsWindows.cpp). Elsewhere, and where the window is
// not the platform's own (the tests' offscreen windows), it is the frame that Qt knows.
std::optional<QMargins> frameExtents(const QWindow& window);

// The frame as Qt knows it, in native pixels.
QMargins qtFrameExtents(const QWindow& window);

// Asks the window manager for the frame that it will put round `window`, not mapped yet, and
// returns whether an answer is to come: on X11 a window manager that supports
// _NET_REQUEST_FRAME_EXTENTS (and runs: its check window is there) tells the frame before it maps
// the window, so that the window can be placed before it shows. The answer comes as a native event
// that isFrameExtentsChange() tells, if it comes at all.
bool requestFrameExtents(const QWindow& window);

// Whether the native event `message` of type `eventType` tells that the window manager has set
// the frame extents of `window`.
bool isFrameExtentsChange(const QByteArray& eventType, void* message, const QWindow& window);

} // namespace tavolen
