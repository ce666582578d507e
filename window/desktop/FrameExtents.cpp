#include "window/desktop/FrameExtents.h"

#include <QByteArray>
#include <QWindow>

#ifdef TAVOLEN_X11
#include "window/desktop/X11Connection.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#elif defined(Q_OS_WIN)
#include <QGuiApplication>
#include <windows.h>
#endif

namespace tavolen {

#ifdef TAVOLEN_X11
namespace {

template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

ReplyPointer<xcb_get_property_reply_t> rootProperty(xcb_connection_t* connection, xcb_window_t root,
                                                    const char* name) {
    return {xcb_get_property_reply(
                connection,
                xcb_get_property(connection, false, root, x11Atom(name), XCB_ATOM_ATOM, 0, 1024),
                nullptr),
            &std::free};
}

// Whether the window manager says that it answers _NET_REQUEST_FRAME_EXTENTS.
bool tellsFrameBeforeMapping(xcb_connection_t* connection, xcb_window_t root) {
    const auto supported = rootProperty(connection, root, "_NET_SUPPORTED");
    if (!supported || supported->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    const auto* end = atoms + xcb_get_property_value_length(supported.get()) / 4;
    return std::find(atoms, end, x11Atom("_NET_REQUEST_FRAME_EXTENTS")) != end;
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window) {
    const ReplyPointer<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    return geometry ? geometry->root : xcb_window_t(XCB_WINDOW_NONE);
}

void requestFrameExtents(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window) {
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = x11Atom("_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

} // namespace

std::optional<QMargins> frameExtents(const QWindow& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return window.frameMargins() * window.devicePixelRatio();
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, false, xcb_window_t(window.winId()),
                                                x11Atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0,
                                                4),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // The property holds left, right, top and bottom.
    const auto* sides = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

std::optional<QMargins> frameExtentsBeforeMapping(const QWindow& window) {
    std::optional<QMargins> frame = frameExtents(window);
    xcb_connection_t* connection = x11Connection();
    if (frame || !connection)
        return frame;
    const auto client = xcb_window_t(window.winId());
    const xcb_window_t root = rootOf(connection, client);
    if (!tellsFrameBeforeMapping(connection, root))
        return std::nullopt;
    requestFrameExtents(connection, root, client);
    // The window manager answers by setting the property, which the server holds for the asking:
    // Qt's event queue, which would bring the change, runs only once the window is shown.
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 1s;
    while (!(frame = frameExtents(window)) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    return frame;
}

bool isFrameExtentsChange(const QByteArray& eventType, void* message, const QWindow& window) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    return change->window == xcb_window_t(window.winId()) &&
           change->atom == x11Atom("_NET_FRAME_EXTENTS");
}

#else

#ifdef Q_OS_WIN
std::optional<QMargins> frameExtents(const QWindow& window) {
    // The window rectangle round the client area, as Windows keeps it. Qt's frame margins take
    // off the sides and the bottom what it reckons Windows 10's invisible resize borders, whatever
    // the frame; under Wine, which has none, that made them negative, and the window was centred
    // as if it were shorter than it is.
    // Only the Windows platform's window ids are window handles (not the tests' offscreen ones).
    if (QGuiApplication::platformName() != u"windows")
        return window.frameMargins() * window.devicePixelRatio();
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

std::optional<QMargins> frameExtentsBeforeMapping(const QWindow& window) {
    return frameExtents(window);
}

bool isFrameExtentsChange(const QByteArray&, void*, const QWindow&) {
    return false;
}

#endif

} // namespace tavolen
