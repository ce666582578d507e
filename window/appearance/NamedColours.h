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
inline constexpr SystemColour Window{QPalette::Active, QPalette::Base};
inline constexpr SystemColour BtnHighlight{QPalette::Active, QPalette::Light};
inline constexpr SystemColour BtnShadow{QPalette::Active, QPalette::Dark};
} // namespace SystemColours

// Gives a colour role the same colour in every group, so that an inactive window looks the same.
void setInAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& colour);

// Gives each control of a form the colours that its "textColour" and "baseColour" properties
// name: the system colours ("clGrayText", "clInfoBk", "clWindow") from the learner's
// scheme, and the fixed "clMaroon". Stops the program where a control names any other.
void applyNamedColours(QWidget* form);

} // namespace tavolen
