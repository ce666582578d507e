// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/FrameExtents.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>
#include <windows.h>

namespace tavolen {

std::optional<QMargins> frameExtents(const QWindow& window) {
    // The window rectangle round the client area, as Windows keeps it. Qt's frame margins take
    // off the sides and the bottom what it reckons Windows 10's invisible resize borders, whatever
    // the frame; under Wine, which has none, that made them negative, and the window was centred
    // as if it were shorter than it is.
    // Only the Windows platform's window ids are window handles (not the tests' offscreen ones).
    if (QGuiApplication::platformName() != u"windows")
        return qtFrameExtents(window);
    const auto handle = reinterpret_cast<HWND>(window.winId());
    RECT outer;
    RECT client;
    POINT origin{0, 0};
    if (!GetWindowRect(handle, &outer) || !GetClientRect(handle, &client) ||
        !ClientToScreen(handle, &origin))
        return qtFrameExtents(window);
    return QMargins(int(origin.x - outer.left), int(origin.y - outer.top),
                    int(outer.right - origin.x - client.right),
                    int(outer.bottom - origin.y - client.bottom));
}

// Windows knows the frame from the window's creation on: there is nothing to ask or to wait for.
bool requestFrameExtents(const QWindow&) {
    return false;
}

bool isFrameExtentsChange(const QByteArray&, void*, const QWindow&) {
    return false;
}

} // namespace tavolen
