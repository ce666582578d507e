/*
 * Moves or resizes a window directly on the X server in native pixels, bypassing Qt's geometry.
 * Without an X11 build or connection, both functions return false, and the caller must then place
 * the window some other way.
 */
#include "NativeGeometry.h"

#include <QPoint>
#include <QSize>
#include <QWindow>

#ifdef TAVOLEN_X11
#include "X11Connection.h"

namespace {

// The values must be in mask bit order (x before y, width before height). The flush sends the
// request at once, and true means only that it was sent.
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

#else

// Builds without X11 never move the window here.
bool moveNatively(const QWindow&, const QPoint&) {
    return false;
}

bool resizeNatively(const QWindow&, const QSize&) {
    return false;
}

#endif
