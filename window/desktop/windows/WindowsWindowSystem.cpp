// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/windows/WindowsWindowSystem.h"

#include <QStringView>
#include <QWindow>
#include <windows.h>

namespace tavolen {

bool WindowsWindowSystem::serves(QStringView platform) {
    return platform == u"windows";
}

std::optional<QMargins> WindowsWindowSystem::frameExtents(const QWindow& window) const {
    // Qt's frame margins take off the sides and the bottom what it reckons Windows 10's invisible
    // resize borders, whatever the frame; under Wine, which has none, that made them negative,
    // and the window was centred as if it were shorter than it is.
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

bool WindowsWindowSystem::move(const QWindow& window, const QPoint& topLeft) const {
    const QMargins frame = frameExtents(window).value_or(QMargins());
    return SetWindowPos(reinterpret_cast<HWND>(window.winId()), nullptr, topLeft.x() - frame.left(),
                        topLeft.y() - frame.top(), 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace tavolen
