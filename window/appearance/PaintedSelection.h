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

} // namespace tavolen
