// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <optional>

class QByteArray;
class QWindow;

namespace tavolen {

// Where a top-level window stands, as the window system has it, for the window's placement to
// tell its own moves from others'. On X11 the window manager moves a window as it frames it and
// when the learner drags it (NativePositionX11.cpp); on Windows the frame is known from the
// window's creation on and the placement follows no moves (NativePositionWindows.cpp).

// Whether the native event `message` of type `eventType` tells that `window` was moved or
// resized, or its frame was (an X11 ConfigureNotify of the window, real or sent by the window
// manager).
bool isConfigureChange(const QByteArray& eventType, void* message, const QWindow& window);

// The top-left of the window's client area on the screen, in native pixels, as the window
// system has it now; none where it does not tell.
std::optional<QPoint> clientTopLeftNatively(const QWindow& window);

} // namespace tavolen
