/*
 * Finds the XCB connection that Qt's X11 platform holds, and turns atom names into atoms over it.
 * Each name's atom is kept in one map for the whole process, so only the first lookup of a name
 * waits on the server.
 */
#include "window/desktop/X11Connection.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace tavolen {

xcb_connection_t* x11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t x11Atom(const char* name) {
    static std::map<std::string, xcb_atom_t> interned;
    const auto known = interned.find(name);
    if (known != interned.end())
        return known->second;
    xcb_connection_t* connection = x11Connection();
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, false, uint16_t(std::strlen(name)), name),
                              nullptr),
        &std::free);
    // A failed intern is kept as XCB_ATOM_NONE as well, so that name is never asked for again.
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    interned.emplace(name, atom);
    return atom;
}

} // namespace tavolen
