// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/appearance/PaintedSelection.h"

#include "window/appearance/NamedColours.h"
#include "window/appearance/ReadableInk.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <algorithm>

namespace tavolen {

namespace {

// The selected text's ink in the colours of `scheme`, and the least contrast at which it reads on
// the selection as painted, with the focus frame and without.
struct SelectionReading {
    QColor ink;
    double contrast;
};

SelectionReading readSelection(const QAbstractItemView& view, const QPalette& scheme,
                               QPalette::ColorGroup group) {
    const QColor focused = paintedSelection(view, scheme, group, true);
    const QColor unfocused = paintedSelection(view, scheme, group, false);
    const QColor ink =
        ReadableInk::normal(scheme.color(group, QPalette::HighlightedText),
                            {SystemColours::WindowText.in(scheme)}, focused, {unfocused});
    return {ink,
            std::min(ReadableInk::contrast(ink, focused), ReadableInk::contrast(ink, unfocused))};
}

} // namespace

QColor paintedSelection(const QAbstractItemView& view, const QPalette& scheme,
                        QPalette::ColorGroup group, bool focused) {
    // An entry without text as the view paints it, over the view's own background: the width of
    // the view and the height of an entry.
    QStyleOptionViewItem option;
    option.initFrom(&view);
    // The view's own colours (its background) over the scheme's, but the scheme's highlight,
    // which may be another than the one the view was given before.
    option.palette = view.palette().resolve(scheme);
    option.palette.setColor(group, QPalette::Highlight, scheme.color(group, QPalette::Highlight));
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

SelectionColours readableSelection(const QAbstractItemView& view, const QPalette& scheme,
                                   QPalette::ColorGroup group) {
    const QColor highlight = scheme.color(group, QPalette::Highlight);
    SelectionReading reading = readSelection(view, scheme, group);
    if (reading.contrast >= ReadableInk::StrokedContrast)
        return {highlight, reading.ink};
    // A step of lightness at a time, repainted at each, since the style may blend the highlight
    // with other colours, as far as a made ink goes; at the end of the scale, the darkest or
    // lightest of the hue.
    const int towards =
        ReadableInk::lightness(reading.ink) > ReadableInk::lightness(highlight) ? -1 : 1;
    QPalette changed = scheme;
    for (int lightness = highlight.lightness() + towards; lightness >= 0 && lightness <= 255;
         lightness += towards) {
        changed.setColor(group, QPalette::Highlight,
                         QColor::fromHsl(highlight.hslHue(), highlight.hslSaturation(), lightness,
                                         highlight.alpha()));
        reading = readSelection(view, changed, group);
        if (reading.contrast >= ReadableInk::MadeContrast)
            break;
    }
    return {changed.color(group, QPalette::Highlight), reading.ink};
}

} // namespace tavolen
