// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/FrameExtents.h"
#include "window/desktop/X11Connection.h"

#include <QByteArray>
#include <QWindow>
#include <algorithm>

namespace tavolen {

namespace {

std::optional<QMargins> readFrameExtents(xcb_connection_t* connection, xcb_window_t window) {
    const auto reply = x11Property(connection, window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, 4);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // The property holds left, right, top and bottom.
    const auto* sides = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

// The window that a window's _NET_SUPPORTING_WM_CHECK property names, if it names one.
xcb_window_t checkWindowOf(xcb_connection_t* connection, xcb_window_t window) {
    const auto check =
        x11Property(connection, window, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, 1);
    if (!check || check->format != 32 || xcb_get_property_value_length(check.get()) != 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(check.get()));
}

// Whether a window manager runs that says it answers _NET_REQUEST_FRAME_EXTENTS. One that has
// ended leaves its properties on the root window, but not its check window, which names itself.
bool tellsFrameBeforeMapping(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_window_t check = checkWindowOf(connection, root);
    if (check == XCB_WINDOW_NONE || checkWindowOf(connection, check) != check)
        return false;
    const auto supported = x11Property(connection, root, "_NET_SUPPORTED", XCB_ATOM_ATOM, 1024);
    if (!supported || supported->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    const auto* end = atoms + xcb_get_property_value_length(supported.get()) / 4;
    return std::find(atoms, end, x11Atom("_NET_REQUEST_FRAME_EXTENTS")) != end;
}

} // namespace

std::optional<QMargins> frameExtents(const QWindow& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return qtFrameExtents(window);
    return readFrameExtents(connection, xcb_window_t(window.winId()));
}

bool requestFrameExtents(const QWindow& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return false;
    const auto client = xcb_window_t(window.winId());
    const xcb_window_t root = x11Root(connection, client);
    if (!tellsFrameBeforeMapping(connection, root))
        return false;
    // Qt's windows listen to their property changes: the answer comes to the native event filter.
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = client;
    request.type = x11Atom("_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
    return true;
}

bool isFrameExtentsChange(const QByteArray& eventType, void* message, const QWindow& window) {
    const auto* change =
        x11Event<xcb_property_notify_event_t>(eventType, message, XCB_PROPERTY_NOTIFY);
    return change && change->window == xcb_window_t(window.winId()) &&
           change->atom == x11Atom("_NET_FRAME_EXTENTS");
}

} // namespace tavolen
