// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/appearance/PaintedSelection.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>

namespace tavolen {

QColor paintedSelection(const QAbstractItemView& view, const QPalette& scheme,
                        QPalette::ColorGroup group, bool focused) {
    // An entry without text as the view paints it, over the view's own background: the width of
    // the view and the height of an entry.
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.palette = view.palette().resolve(scheme);
    const int entryHeight = view.model() && view.model()->rowCount() > 0
                                ? view.sizeHintForRow(0)
                                : view.fontMetrics().height() + 4;
    option.rect = QRect(0, 0, qMax(view.viewport()->width(), entryHeight), entryHeight);
    option.state |= QStyle::State_Selected | QStyle::State_Enabled;
    option.state.setFlag(QStyle::State_Active, group == QPalette::Active);
    option.state.setFlag(QStyle::State_HasFocus, focused);
    option.state.setFlag(QStyle::State_KeyboardFocusChange, focused);
    option.showDecorationSelected =
        view.style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, &option, &view);
    // At the screen's density, at which the style's lines and fills fall as on the screen.
    const qreal density = view.devicePixelRatioF();
    QImage canvas(option.rect.size() * density, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(density);
    canvas.fill(option.palette.color(group, QPalette::Base));
    QPainter painter(&canvas);
    view.style()->drawControl(QStyle::CE_ItemViewItem, &option, &painter, &view);
    painter.end();
    return canvas.pixelColor(canvas.rect().center());
}

} // namespace tavolen
