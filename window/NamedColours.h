#pragma once

#include <QColor>
#include <QPalette>
#include <QStringView>

class QWidget;

// Colours by the names the form description uses: the system colours of those roles
// ("clWindowText", "clGrayText", "clInfoBk", "clWindow", "clBtnHighlight", "clBtnShadow"), which
// follow the learner's colour scheme, and the fixed "clMaroon".
QColor namedColour(QStringView name, const QPalette& system);

// Gives a widget the colours that its "textColour" and "baseColour" properties name, if any.
void applyNamedColours(QWidget* widget);

// The same for every child of `form`.
void applyNamedColoursToChildren(QWidget* form);
