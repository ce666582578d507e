// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/FrameExtents.h"

#include <QByteArray>
#include <QWindow>

#ifdef TAVOLEN_X11
#include "window/desktop/X11Connection.h"

#include <algorithm>
#include <chrono>
#include <poll.h>
#elif defined(Q_OS_WIN)
#include <QGuiApplication>
#include <windows.h>
#endif

namespace tavolen {

#ifdef TAVOLEN_X11
namespace {

// How long the start waits for a window manager that says it tells the frame before mapping.
constexpr std::chrono::milliseconds kFrameAnswerLimit{1000};

std::optional<QMargins> readFrameExtents(xcb_connection_t* connection, xcb_window_t window) {
    const auto reply = x11Property(connection, window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, 4);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // The property holds left, right, top and bottom.
    const auto* sides = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

// Whether the window manager says that it answers _NET_REQUEST_FRAME_EXTENTS.
bool tellsFrameBeforeMapping(xcb_connection_t* connection, xcb_window_t root) {
    const auto supported = x11Property(connection, root, "_NET_SUPPORTED", XCB_ATOM_ATOM, 1024);
    if (!supported || supported->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    const auto* end = atoms + xcb_get_property_value_length(supported.get()) / 4;
    return std::find(atoms, end, x11Atom("_NET_REQUEST_FRAME_EXTENTS")) != end;
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window) {
    const auto geometry =
        x11Reply(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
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

bool isFrameExtentsNotify(const xcb_generic_event_t& event, xcb_window_t window) {
    if ((event.response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
    return change.window == window && change.atom == x11Atom("_NET_FRAME_EXTENTS");
}

// Asks the window manager for the frame of the unmapped `window` and waits for its answer, the
// property's change, at most `limit`. It listens on a connection of its own: Qt's connection hands
// its events to the event loop, which runs only once the window is shown.
std::optional<QMargins> askFrameExtents(xcb_window_t root, xcb_window_t window,
                                        std::chrono::milliseconds limit) {
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> own(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(own.get()))
        return std::nullopt;
    const uint32_t propertyChanges = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(own.get(), window, XCB_CW_EVENT_MASK, &propertyChanges);
    requestFrameExtents(own.get(), root, window);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        while (const auto event = x11Reply(xcb_poll_for_event(own.get()))) {
            if (isFrameExtentsNotify(*event, window))
                return readFrameExtents(own.get(), window);
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (xcb_connection_has_error(own.get()) || left.count() <= 0)
            return std::nullopt;
        pollfd readable{xcb_get_file_descriptor(own.get()), POLLIN, 0};
        poll(&readable, 1, int(left.count()));
    }
}

} // namespace

std::optional<QMargins> frameExtents(const QWindow& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return window.frameMargins() * window.devicePixelRatio();
    return readFrameExtents(connection, xcb_window_t(window.winId()));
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
    return askFrameExtents(root, client, kFrameAnswerLimit);
}

bool isFrameExtentsChange(const QByteArray& eventType, void* message, const QWindow& window) {
    return eventType == "xcb_generic_event_t" &&
           isFrameExtentsNotify(*static_cast<const xcb_generic_event_t*>(message),
                                xcb_window_t(window.winId()));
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
