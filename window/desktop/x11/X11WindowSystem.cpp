// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/x11/X11WindowSystem.h"

#include "window/desktop/x11/X11Connection.h"

#include <QSize>
#include <QStringView>
#include <QWindow>
#include <algorithm>

namespace tavolen {

namespace {

// Asks for at most 4 32-bit units. It takes them only where the property holds exactly four values
// of format 32. A missing property, another type or a short list gives no extents.
std::optional<QMargins> readFrameExtents(xcb_connection_t* connection, xcb_window_t window) {
    const auto reply = x11Property(connection, window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, 4);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // The property holds left, right, top and bottom.
    const auto* sides = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right and bottom, so the middle two change places. A property of
    // 2, 2, 24, 2 gives QMargins(2, 24, 2, 2).
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

// The window that a window's _NET_SUPPORTING_WM_CHECK property names, if it names one.
xcb_window_t checkWindowOf(xcb_connection_t* connection, xcb_window_t window) {
    const auto check =
        x11Property(connection, window, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, 1);
    // Format 32 with 4 bytes of value is exactly one window id, and anything else names no window.
    if (!check || check->format != 32 || xcb_get_property_value_length(check.get()) != 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(check.get()));
}

// Whether a window manager runs that says it answers _NET_REQUEST_FRAME_EXTENTS. One that has
// ended leaves its properties on the root window, but not its check window, which names itself.
bool tellsFrameBeforeMapping(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_window_t check = checkWindowOf(connection, root);
    // The check window must name itself in turn. A stale property left on the root by an ended
    // manager fails this test, and that manager counts as absent.
    if (check == XCB_WINDOW_NONE || checkWindowOf(connection, check) != check)
        return false;
    // Reads up to 1024 atoms of _NET_SUPPORTED, so an atom listed past that is not found.
    const auto supported = x11Property(connection, root, "_NET_SUPPORTED", XCB_ATOM_ATOM, 1024);
    if (!supported || supported->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    // The value length is counted in bytes, so with format 32 a quarter of it is the number of
    // atoms.
    const auto* end = atoms + xcb_get_property_value_length(supported.get()) / 4;
    return std::find(atoms, end, x11Atom("_NET_REQUEST_FRAME_EXTENTS")) != end;
}

// One ConfigureWindow carries its values in the order of the mask's bits, x before y and width
// before height, which is how both callers pair `first` and `second`. Returns false only where
// there is no X connection.
bool configure(const QWindow& window, uint16_t mask, int first, int second) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return false;
    const uint32_t values[] = {uint32_t(first), uint32_t(second)};
    xcb_configure_window(connection, xcb_window_t(window.winId()), mask, values);
    // No reply is awaited that would push the request out, so it is flushed here.
    xcb_flush(connection);
    return true;
}

} // namespace

bool X11WindowSystem::serves(QStringView platform) {
    return platform == u"xcb";
}

std::optional<QMargins> X11WindowSystem::frameExtents(const QWindow& window) const {
    xcb_connection_t* connection = x11Connection();
    // Without an X connection, the answer is Qt's own record of the margins.
    if (!connection)
        return qtFrameExtents(window);
    // Nullopt until the window manager has set the property with four values.
    return readFrameExtents(connection, xcb_window_t(window.winId()));
}

bool X11WindowSystem::requestFrameExtents(const QWindow& window) const {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return false;
    const auto client = xcb_window_t(window.winId());
    const xcb_window_t root = x11Root(connection, client);
    // With no running manager that lists the request, nothing is sent, and false says no answer is
    // to be looked for.
    if (!tellsFrameBeforeMapping(connection, root))
        return false;
    // Qt's windows listen to their property changes: the answer comes to the native event filter.
    xcb_client_message_event_t request{};
    // A client message sent to the root with both substructure masks reaches the window manager.
    // Format 32 with zeroed data is all this request carries besides the client's id.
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

bool X11WindowSystem::isFrameExtentsChange(const QByteArray& eventType, void* message,
                                           const QWindow& window) const {
    const auto* change =
        x11Event<xcb_property_notify_event_t>(eventType, message, XCB_PROPERTY_NOTIFY);
    // Only a change of _NET_FRAME_EXTENTS on this very window counts, and its new value is then
    // read through frameExtents.
    return change && change->window == xcb_window_t(window.winId()) &&
           change->atom == x11Atom("_NET_FRAME_EXTENTS");
}

bool X11WindowSystem::isConfigureChange(const QByteArray& eventType, void* message,
                                        const QWindow& window) const {
    const auto* change =
        x11Event<xcb_configure_notify_event_t>(eventType, message, XCB_CONFIGURE_NOTIFY);
    // x11Event masks off the sent-event bit, so a synthetic ConfigureNotify from the manager
    // matches here just as a real one does.
    return change && change->window == xcb_window_t(window.winId());
}

std::optional<QPoint> X11WindowSystem::clientTopLeft(const QWindow& window) const {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return std::nullopt;
    // The configure events' own coordinates are relative to the frame where they are real, to
    // the screen where the window manager sent them: the server's answer is the one measure of
    // both.
    const auto client = xcb_window_t(window.winId());
    const xcb_window_t root = x11Root(connection, client);
    // Translating the client's 0,0 to its root gives the client area's top-left in root
    // coordinates, whatever frame lies round it.
    const auto reply = x11Reply(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, client, root, 0, 0), nullptr));
    if (!reply)
        return std::nullopt;
    return QPoint(reply->dst_x, reply->dst_y);
}

bool X11WindowSystem::move(const QWindow& window, const QPoint& topLeft) const {
    // The point is in the server's own pixels and goes to the client window as it stands, with no
    // frame taken off.
    return configure(window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, topLeft.x(), topLeft.y());
}

bool X11WindowSystem::resize(const QWindow& window, const QSize& size) const {
    return configure(window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size.width(),
                     size.height());
}

// True where _NET_WM_STATE lists full screen or either maximised direction. A window maximised in
// one direction alone also counts.
bool X11WindowSystem::isEnlarged(const QWindow& window) const {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return false;
    const auto reply =
        x11Property(connection, xcb_window_t(window.winId()), "_NET_WM_STATE", XCB_ATOM_ATOM, 64);
    if (!reply || reply->format != 32)
        return false;
    const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const auto* end = states + xcb_get_property_value_length(reply.get()) / 4;
    // x11Atom caches each name, so after its first call every comparison here is a map lookup, not
    // a server request.
    return std::any_of(states, end, [](xcb_atom_t state) {
        return state == x11Atom("_NET_WM_STATE_FULLSCREEN") ||
               state == x11Atom("_NET_WM_STATE_MAXIMIZED_VERT") ||
               state == x11Atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    });
}

// Gives the server time of a key press or release found among native events, and nullopt for any
// other event.
std::optional<quint32> X11WindowSystem::keyTime(const QByteArray& eventType, void* message) const {
    // A release shares the press's layout.
    for (const uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
        // The sent-event bit is masked off, so a key event that another client sent also yields
        // its time.
        if (const auto* key = x11Event<xcb_key_press_event_t>(eventType, message, type))
            return key->time;
    }
    return std::nullopt;
}

} // namespace tavolen
