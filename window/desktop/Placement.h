// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace tavolen {

// Where a window of outer size `window` goes to stand centred on `desktop`, the bounding
// rectangle of all screens: integer halves, and never before the desktop's left or top edge.
QPoint centredOnDesktop(const QRect& desktop, const QSize& window);

// A screen as Qt gives it: a geometry whose top-left is in native pixels and whose size is in
// device-independent pixels, and the screen's device pixel ratio.
struct ScreenArea {
    QRect geometry;
    qreal ratio = 1;

    // The screen in native pixels.
    QRect nativeRect() const;
};

// The screens of the running application.
std::vector<ScreenArea> currentScreens();

// Where a window's client area goes to stand centred on the desktop: in native pixels, where the
// window system places it, and in device-independent pixels as near as Qt places a window (at
// 150 % or 200 % Qt reaches only every second or third native pixel), with the native pixel that
// Qt puts that at.
struct ClientPlace {
    QPoint native;
    QPoint logical;
    QPoint logicalInNative;
};

// Where a window's client area of size `client`, in device-independent pixels, with the frame
// `frame` round it, in native pixels, goes so that its outer rectangle stands centred on the
// desktop. The centring is done in native pixels, the one space that all screens share, at the
// density of the screen that will hold the window's centre.
ClientPlace centredClientPlace(const std::vector<ScreenArea>& screens, const QSize& client,
                               const QMargins& frame);

} // namespace tavolen
