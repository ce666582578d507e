// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/NativeGeometry.h"

#include <QPoint>
#include <QSize>
#include <QWindow>

#ifdef TAVOLEN_X11
#include "window/desktop/X11Connection.h"

#include <algorithm>
#endif
#ifdef TAVOLEN_WAYLAND
#include "xdg-shell-client-protocol.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>
#endif
#ifdef Q_OS_WIN
#include "window/desktop/FrameExtents.h"

#include <QGuiApplication>
#include <windows.h>
#endif

namespace tavolen {

#ifdef TAVOLEN_X11
namespace {

// Sends one ConfigureWindow request whose two values fill the two bits of `mask`; XCB reads values
// in the order of their mask bits, so X comes before Y and width before height. The flush sends
// the request at once. True only means it was sent, not that the window manager honoured it.
bool configure(const QWindow& window, uint16_t mask, int first, int second) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return false;
    const uint32_t values[] = {uint32_t(first), uint32_t(second)};
    xcb_configure_window(connection, xcb_window_t(window.winId()), mask, values);
    xcb_flush(connection);
    return true;
}

} // namespace

bool moveNatively(const QWindow& window, const QPoint& topLeft) {
    return configure(window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, topLeft.x(), topLeft.y());
}

bool resizeNatively(const QWindow& window, const QSize& size) {
    return configure(window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size.width(),
                     size.height());
}

// Reads the state from the server rather than from Qt. A format other than 32 counts as not
// enlarged. The value length is in bytes, so dividing by 4 gives the number of atoms.
bool isEnlargedNatively(const QWindow& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return false;
    const auto reply =
        x11Property(connection, xcb_window_t(window.winId()), "_NET_WM_STATE", XCB_ATOM_ATOM, 64);
    if (!reply || reply->format != 32)
        return false;
    const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const auto* end = states + xcb_get_property_value_length(reply.get()) / 4;
    // Maximised in only one direction also counts as enlarged.
    return std::any_of(states, end, [](xcb_atom_t state) {
        return state == x11Atom("_NET_WM_STATE_FULLSCREEN") ||
               state == x11Atom("_NET_WM_STATE_MAXIMIZED_VERT") ||
               state == x11Atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    });
}

#elif defined(Q_OS_WIN)
// Without a known frame the margins are zero, and the outer rectangle goes to `topLeft` itself.
bool moveNatively(const QWindow& window, const QPoint& topLeft) {
    // Windows places the window rectangle: the client's target less the frame round it. Only the
    // Windows platform's window ids are window handles (not the tests' offscreen ones).
    if (QGuiApplication::platformName() != u"windows")
        return false;
    const QMargins frame = frameExtents(window).value_or(QMargins());
    // SWP_NOSIZE makes the 0, 0 size be ignored, so only the position changes. The window is
    // neither raised nor activated. Returns whether SetWindowPos succeeded.
    return SetWindowPos(reinterpret_cast<HWND>(window.winId()), nullptr, topLeft.x() - frame.left(),
                        topLeft.y() - frame.top(), 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// On Windows only the move is native: resizing and the enlarged state go through Qt.
bool resizeNatively(const QWindow&, const QSize&) {
    return false;
}

bool isEnlargedNatively(const QWindow&) {
    return false;
}

#else

bool moveNatively(const QWindow&, const QPoint&) {
    return false;
}

bool resizeNatively(const QWindow&, const QSize&) {
    return false;
}

bool isEnlargedNatively(const QWindow&) {
    return false;
}

#endif

#ifdef TAVOLEN_WAYLAND
// Any Wayland platform name passes, whatever follows the "wayland" prefix.
bool withdrawNatively(const QWindow& window, Qt::WindowStates states) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    // Through the window's xdg_toplevel itself: Qt would send an unset only for a state that the
    // compositor has given.
    auto* toplevel = static_cast<xdg_toplevel*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForWindow(
            "xdg_toplevel", const_cast<QWindow*>(&window)));
    // A window without an xdg_toplevel, for instance one not yet shown, leaves the caller to Qt.
    if (!toplevel)
        return false;
    if (states & Qt::WindowMaximized)
        xdg_toplevel_unset_maximized(toplevel);
    if (states & Qt::WindowFullScreen)
        xdg_toplevel_unset_fullscreen(toplevel);
    // True even where `states` holds neither flag and nothing was sent.
    return true;
}
#else
bool withdrawNatively(const QWindow&, Qt::WindowStates) {
    return false;
}
#endif

} // namespace tavolen
