// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace tavolen {

namespace {

int scaled(int length, qreal ratio) {
    return int(std::lround(length * ratio));
}

// The screen that holds a native point, or the first where none does.
const ScreenArea& screenAt(const std::vector<ScreenArea>& screens, const QPoint& native) {
    const auto holder = std::find_if(screens.begin(), screens.end(), [&](const ScreenArea& screen) {
        return screen.nativeRect().contains(native);
    });
    return holder != screens.end() ? *holder : screens.front();
}

struct NativePlace {
    QRect client;
    qreal ratio;
};

// The client area, in native pixels, of the window centred at the density `ratio`.
NativePlace centredAt(const QRect& desktop, const QSize& client, const QMargins& frame,
                      qreal ratio) {
    const QSize nativeClient(scaled(client.width(), ratio), scaled(client.height(), ratio));
    const QSize outer = nativeClient.grownBy(frame);
    const QPoint clientTopLeft =
        centredOnDesktop(desktop, outer) + QPoint(frame.left(), frame.top());
    return {QRect(clientTopLeft, nativeClient), ratio};
}

} // namespace

QPoint centredOnDesktop(const QRect& desktop, const QSize& window) {
    const int left = desktop.left() + desktop.width() / 2 - window.width() / 2;
    const int top = desktop.top() + desktop.height() / 2 - window.height() / 2;
    return {std::max(left, desktop.left()), std::max(top, desktop.top())};
}

QRect ScreenArea::nativeRect() const {
    return {geometry.topLeft(),
            QSize(scaled(geometry.width(), ratio), scaled(geometry.height(), ratio))};
}

std::vector<ScreenArea> currentScreens() {
    std::vector<ScreenArea> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back({screen->geometry(), screen->devicePixelRatio()});
    return screens;
}

ClientPlace centredClientPlace(const std::vector<ScreenArea>& screens, const QSize& client,
                               const QMargins& frame) {
    QRect desktop;
    for (const ScreenArea& screen : screens)
        desktop |= screen.nativeRect();
    // The window takes the density of the screen under its centre, which depends on the size it
    // has at that density: take the first density that agrees with itself.
    NativePlace place = centredAt(desktop, client, frame, screens.front().ratio);
    for (const ScreenArea& screen : screens) {
        const NativePlace candidate = centredAt(desktop, client, frame, screen.ratio);
        if (screenAt(screens, candidate.client.center()).ratio == screen.ratio) {
            place = candidate;
            break;
        }
    }
    // Qt maps a window's position to native pixels from the origin of the screen it falls on.
    const ScreenArea screen = screenAt(screens, place.client.topLeft());
    const QPoint origin = screen.geometry.topLeft();
    const QPointF offset = QPointF(place.client.topLeft() - origin) / screen.ratio;
    return {place.client.topLeft(), origin + offset.toPoint(),
            origin + offset.toPoint() * screen.ratio};
}

} // namespace tavolen
