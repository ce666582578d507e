// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/x11/X11Connection.h"

#include <QGuiApplication>
#include <cstring>
#include <map>
#include <string>

namespace tavolen {

xcb_connection_t* x11Connection() {
    // Qt offers the X11 native interface only on the xcb platform, so elsewhere the connection is
    // null.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t x11Atom(const char* name) {
    // Keyed by the name's text rather than its pointer, so the same name from different callers is
    // interned once. A failed intern is also cached, as XCB_ATOM_NONE, and is not asked again.
    static std::map<std::string, xcb_atom_t> interned;
    const auto known = interned.find(name);
    if (known != interned.end())
        return known->second;
    xcb_connection_t* connection = x11Connection();
    // Waits for the server's reply. With only_if_exists false, the server creates the atom where
    // it has none yet.
    const auto reply = x11Reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, uint16_t(std::strlen(name)), name),
        nullptr));
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    interned.emplace(name, atom);
    return atom;
}

X11Reply<xcb_get_property_reply_t> x11Property(xcb_connection_t* connection, xcb_window_t window,
                                               const char* name, xcb_atom_t type, uint32_t length) {
    return x11Reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, x11Atom(name), type, 0, length),
        nullptr));
}

xcb_window_t x11Root(xcb_connection_t* connection, xcb_window_t window) {
    // The geometry reply carries the root of the window's screen, so this one request answers the
    // question.
    const auto geometry =
        x11Reply(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return geometry ? geometry->root : xcb_window_t(XCB_WINDOW_NONE);
}

} // namespace tavolen
