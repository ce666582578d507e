/*
 * Computes the desktop's bounding rectangle and the top left corner that centres a window on it.
 */
#include "Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

QPoint centredOnDesktop(const QRect& desktop, const QSize& window) {
    // For example, a desktop from x 0 to 1920 and a window 801 wide give 960 - 400 = 560.
    const int left = desktop.left() + desktop.width() / 2 - window.width() / 2;
    const int top = desktop.top() + desktop.height() / 2 - window.height() / 2;
    // A window larger than the desktop starts at its left or top edge.
    return {std::max(left, desktop.left()), std::max(top, desktop.top())};
}

QRect desktopRect() {
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens())
        desktop |= screen->geometry();
    return desktop;
}
