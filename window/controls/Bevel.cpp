// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/Bevel.h"

#include "window/appearance/NamedColours.h"

#include <QPainter>

namespace tavolen {

Bevel::Bevel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect box = rect();
    const QColor highlight = SystemColours::BtnHighlight.in(palette());
    const QColor shadow = SystemColours::BtnShadow.in(palette());
    // fillRect rather than lines, so each edge is one device-independent pixel wide at any scale.
    painter.fillRect(QRect(box.left(), box.top(), box.width() - 1, 1), highlight);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height() - 1), highlight);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), shadow);
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), shadow);
}

} // namespace tavolen
