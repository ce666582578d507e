// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace tavolen {

// A system colour: the entry of the learner's palette that stands for it, so that it follows
// the colour scheme.
struct SystemColour {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;

    QColor in(const QPalette& palette) const { return palette.color(group, role); }
};

namespace SystemColours {
inline constexpr SystemColour WindowText{QPalette::Active, QPalette::Text};
inline constexpr SystemColour GrayText{QPalette::Disabled, QPalette::Text};
inline constexpr SystemColour InfoBk{QPalette::Active, QPalette::ToolTipBase};
inline constexpr SystemColour InfoText{QPalette::Active, QPalette::ToolTipText};
inline constexpr SystemColour BtnFace{QPalette::Active, QPalette::Window};
inline constexpr SystemColour Window{QPalette::Active, QPalette::Base};
inline constexpr SystemColour BtnHighlight{QPalette::Active, QPalette::Light};
inline constexpr SystemColour BtnShadow{QPalette::Active, QPalette::Dark};
} // namespace SystemColours

// Gives a colour role the same colour in every group, so that an inactive window looks the same.
void setInAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& colour);

// Gives each control of a form the colours that its "textColour" and "baseColour" properties
// name: the system colours ("clGrayText", "clInfoBk", "clWindow") from the learner's
// scheme, and the fixed "clMaroon". Stops the program where a control names any other.
// A named text colour is drawn on the window's face: where it does not read there, in the ink
// that does (ReadableInk); so is the text of a selected entry on the selection as the style
// paints it (PaintedSelection).
void applyNamedColours(QWidget* form);

// The scheme's text colour that belongs with the background that a control's "baseColour" names:
// the tooltip text on the tooltip background, the window text on any other.
SystemColour matchingText(const QWidget& control);

// The ink of dimmed text over `background`, beside normal text in `normalInk`, that reads at
// `least`: the scheme's disabled text, else its placeholder text, else the normal ink dimmed
// (ReadableInk::dimmed).
QColor dimmedInk(const QPalette& scheme, const QColor& normalInk, const QColor& background,
                 double least);

} // namespace tavolen
