#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of outer size `window` goes to stand centred on `desktop`, the bounding
// rectangle of all screens: integer halves, and never before the desktop's left or top edge.
QPoint centredOnDesktop(const QRect& desktop, const QSize& window);

// The bounding rectangle of all screens.
QRect desktopRect();
