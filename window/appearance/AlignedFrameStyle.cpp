// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/appearance/AlignedFrameStyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace tavolen {

void AlignedFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const {
    const bool framed =
        element == PE_Frame || element == PE_FrameLineEdit || element == PE_PanelLineEdit;
    if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option); frame && framed)
        drawAligned(element, *frame, painter, widget);
    else if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
             button && element == PE_PanelButtonCommand)
        drawAligned(element, *button, painter, widget);
    else
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

template <typename Option>
void AlignedFrameStyle::drawAligned(PrimitiveElement element, Option option, QPainter* painter,
                                    const QWidget* widget) const {
    const QTransform toDevice = painter->deviceTransform();
    const QRectF exact = toDevice.mapRect(QRectF(option.rect));
    // Edges scaled, as the controls' edges are, so that adjoining frames stay adjoining.
    const QRect aligned(QPoint(qRound(exact.left()), qRound(exact.top())),
                        QPoint(qRound(exact.right()) - 1, qRound(exact.bottom()) - 1));
    if (toDevice.type() > QTransform::TxScale || QRectF(aligned) == exact || aligned.isEmpty()) {
        QProxyStyle::drawPrimitive(element, &option, painter, widget);
        return;
    }
    // One unit a device pixel: the frame drawn as the style draws it at 100 %, its lines as thick
    // as it draws them at any density.
    QImage canvas(aligned.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    option.rect = QRect(QPoint(), aligned.size());
    {
        // Without the widget: Windows' themed style takes the widget's density as the canvas's
        // and draws the theme scaled to it, losing a line of the frame to the scaling.
        QPainter canvasPainter(&canvas);
        QProxyStyle::drawPrimitive(element, &option, &canvasPainter, nullptr);
    }
    painter->save();
    // World coordinates become device pixels.
    painter->setWorldTransform(toDevice.inverted() * painter->worldTransform());
    painter->drawImage(aligned.topLeft(), canvas);
    painter->restore();
}

void provideAlignedFrames() {
    if (dynamic_cast<const AlignedFrameStyle*>(QApplication::style()))
        return; // provided already
    const QString style = QApplication::style()->name();
    if (style.compare(u"windows", Qt::CaseInsensitive) == 0 ||
        style.compare(u"windowsvista", Qt::CaseInsensitive) == 0)
        QApplication::setStyle(new AlignedFrameStyle(QStyleFactory::create(style)));
}

} // namespace tavolen
