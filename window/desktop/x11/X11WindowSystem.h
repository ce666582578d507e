// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/desktop/WindowSystem.h"

class QStringView;

namespace tavolen {

// The window on an X server, whatever window manager frames it, as Qt's xcb platform runs it. The
// window reads its frame and place from the server itself: Qt's record of the frame may still be
// the empty or half-made one of before, and Qt moves and resizes only in device-independent
// pixels. The server's time of every key is in its native events, also of the keys that an input
// method takes.
class X11WindowSystem : public WindowSystem {
public:
    static bool serves(QStringView platform);

    // The _NET_FRAME_EXTENTS property that the window manager sets when it frames the window.
    std::optional<QMargins> frameExtents(const QWindow& window) const override;
    // Where the window manager runs and supports _NET_REQUEST_FRAME_EXTENTS, it tells the frame
    // before it maps the window, so that the window can be placed before it shows.
    bool requestFrameExtents(const QWindow& window) const override;
    bool isFrameExtentsChange(const QByteArray& eventType, void* message,
                              const QWindow& window) const override;
    // A ConfigureNotify of the window, real or sent by the window manager as it moves the frame.
    bool isConfigureChange(const QByteArray& eventType, void* message,
                           const QWindow& window) const override;
    std::optional<QPoint> clientTopLeft(const QWindow& window) const override;
    bool move(const QWindow& window, const QPoint& topLeft) const override;
    bool resize(const QWindow& window, const QSize& size) const override;
    // As _NET_WM_STATE says.
    bool isEnlarged(const QWindow& window) const override;
    std::optional<quint32> keyTime(const QByteArray& eventType, void* message) const override;
};

} // namespace tavolen
