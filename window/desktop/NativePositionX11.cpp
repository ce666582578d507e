// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/NativePosition.h"
#include "window/desktop/X11Connection.h"

#include <QByteArray>
#include <QWindow>

namespace tavolen {

bool isConfigureChange(const QByteArray& eventType, void* message, const QWindow& window) {
    // Real, or sent by the window manager when it moves the frame.
    const auto* change =
        x11Event<xcb_configure_notify_event_t>(eventType, message, XCB_CONFIGURE_NOTIFY);
    return change && change->window == xcb_window_t(window.winId());
}

std::optional<QPoint> clientTopLeftNatively(const QWindow& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return std::nullopt;
    // The events' own coordinates are relative to the frame where it is real, to the screen where
    // the window manager sent it: the server's answer is the one measure of both.
    const auto client = xcb_window_t(window.winId());
    const xcb_window_t root = x11Root(connection, client);
    const auto reply = x11Reply(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, client, root, 0, 0), nullptr));
    if (!reply)
        return std::nullopt;
    return QPoint(reply->dst_x, reply->dst_y);
}

} // namespace tavolen
