// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>

class QAbstractItemView;

namespace tavolen {

// The colour that the view's style paints behind the text of a selected entry, in the colours of
// `scheme`, while the view's window is active (`group` Active) or not (Inactive), and the entry
// has the keyboard focus or not: read from the style's own painting, since a style may paint the
// selection in another colour than the palette's highlight (Fusion lays its focus frame, a
// translucent fill, over it; another style may blend it with the view's background).
QColor paintedSelection(const QAbstractItemView& view, const QPalette& scheme,
                        QPalette::ColorGroup group, bool focused);

// The colours of a selected entry in the view, with the window active (`group` Active) or not
// (Inactive): the ink of its text and the highlight to hand the style.
struct SelectionColours {
    QColor highlight;
    QColor text;
};

// The selection's colours in `scheme` such that its text reads on the selection as the style
// paints it, with the focus frame and without: the scheme's highlight and an ink chosen against
// it (ReadableInk::normal, of the scheme's selected text, else its window text); where that ink
// does not reach ReadableInk::StrokedContrast there, the highlight darkened (under a light ink)
// or lightened (under a dark one), its hue kept, until it reads at ReadableInk::MadeContrast.
SelectionColours readableSelection(const QAbstractItemView& view, const QPalette& scheme,
                                   QPalette::ColorGroup group);

} // namespace tavolen
