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
// before. On Windows it is the window rectangle that Windows keeps round the client area, title
// bar included. Elsewhere the platform knows the frame from the window's creation on.
std::optional<QMargins> frameExtents(const QWindow& window);

// The frame as frameExtents() gives it, asked of the window manager first where the window is not
// framed yet: on X11 a window manager that supports _NET_REQUEST_FRAME_EXTENTS tells the frame
// that it will put round a window before the window is mapped, so that the window can be placed
// before it shows. None where the window manager does not answer within a second.
std::optional<QMargins> frameExtentsBeforeMapping(const QWindow& window);

// Whether the native event `message` of type `eventType` tells that the window manager has set
// the frame extents of `window`.
bool isFrameExtentsChange(const QByteArray& eventType, void* message, const QWindow& window);

} // namespace tavolen
