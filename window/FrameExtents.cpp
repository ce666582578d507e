#include "FrameExtents.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>

#ifdef TAVOLEN_X11
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* x11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t frameExtentsAtom(xcb_connection_t* connection) {
    static const xcb_atom_t atom = [connection] {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, false, 18, "_NET_FRAME_EXTENTS"), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }();
    return atom;
}

} // namespace

std::optional<QMargins> frameExtents(const QWindow& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return window.frameMargins() * window.devicePixelRatio();
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, false, xcb_window_t(window.winId()),
                                                frameExtentsAtom(connection), XCB_ATOM_CARDINAL, 0,
                                                4),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // The property holds left, right, top and bottom.
    const auto* sides = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

bool isFrameExtentsChange(const QByteArray& eventType, void* message, const QWindow& window) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    return change->window == xcb_window_t(window.winId()) &&
           change->atom == frameExtentsAtom(x11Connection());
}

#else

#ifdef Q_OS_WIN
#include <windows.h>

std::optional<QMargins> frameExtents(const QWindow& window) {
    // The window rectangle round the client area, as Windows keeps it. Qt's frame margins take
    // off the sides and the bottom what it reckons Windows 10's invisible resize borders, whatever
    // the frame; under Wine, which has none, that made them negative, and the window was centred
    // as if it were shorter than it is.
    const auto handle = reinterpret_cast<HWND>(window.winId());
    RECT outer;
    RECT client;
    POINT origin{0, 0};
    if (!GetWindowRect(handle, &outer) || !GetClientRect(handle, &client) ||
        !ClientToScreen(handle, &origin))
        return window.frameMargins() * window.devicePixelRatio();
    return QMargins(int(origin.x - outer.left), int(origin.y - outer.top),
                    int(outer.right - origin.x - client.right),
                    int(outer.bottom - origin.y - client.bottom));
}
#else
std::optional<QMargins> frameExtents(const QWindow& window) {
    return window.frameMargins() * window.devicePixelRatio();
}
#endif

bool isFrameExtentsChange(const QByteArray&, void*, const QWindow&) {
    return false;
}

#endif
