// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/appearance/NamedColours.h"

#include "window/appearance/LearnerScheme.h"
#include "window/appearance/PaintedSelection.h"
#include "window/appearance/ReadableInk.h"

#include <QAbstractItemView>

namespace tavolen {

namespace {

struct NamedSystemColour {
    QStringView name;
    SystemColour colour;
    // The text colour that the scheme pairs with it, as a background.
    SystemColour text = SystemColours::WindowText;
};

constexpr NamedSystemColour kSystemColours[] = {
    {u"clGrayText", SystemColours::GrayText},
    {u"clInfoBk", SystemColours::InfoBk, SystemColours::InfoText},
    {u"clWindow", SystemColours::Window},
};

// A name the form gives that no colour has is a fault of the form, which no control may hide
// behind a colour of its own choosing: the program stops at once, naming both, and with it every
// test of the window.
QColor namedColour(const QWidget& control, const QString& name, const QPalette& system) {
    if (name == u"clMaroon")
        return QColor(128, 0, 0);
    for (const NamedSystemColour& entry : kSystemColours) {
        if (entry.name == name)
            return entry.colour.in(system);
    }
    qFatal("The control %s names the colour \"%s\", which the program does not know",
           qPrintable(control.objectName()), qPrintable(name));
}

// The ink of a control's named text colour on the window's face, where the form's labels stand.
QColor inkOnFace(const QWidget& control, const QString& name, const QPalette& system) {
    const QColor named = namedColour(control, name, system);
    const QColor face = SystemColours::BtnFace.in(system);
    const QColor normalInk = ReadableInk::normal(SystemColours::WindowText.in(system), {}, face);
    // A grey label (the counter) is text the learner reads, dimmer but as readable as the rest.
    if (name == u"clGrayText")
        return dimmedInk(system, normalInk, face, ReadableInk::NormalContrast);
    return ReadableInk::normal(named, {}, face);
}

void applyOwnColours(QWidget* control, const QPalette& system) {
    const QString text = control->property("textColour").toString();
    const QString base = control->property("baseColour").toString();
    if (text.isEmpty() && base.isEmpty())
        return;
    QPalette palette = control->palette();
    if (!text.isEmpty()) {
        const QColor colour = inkOnFace(*control, text, system);
        setInAllGroups(palette, QPalette::WindowText, colour);
        setInAllGroups(palette, QPalette::Text, colour);
    }
    if (!base.isEmpty())
        setInAllGroups(palette, QPalette::Base, namedColour(*control, base, system));
    control->setPalette(palette);
}

} // namespace

void setInAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
}

SystemColour matchingText(const QWidget& control) {
    const QString base = control.property("baseColour").toString();
    for (const NamedSystemColour& entry : kSystemColours) {
        if (entry.name == base)
            return entry.text;
    }
    return SystemColours::WindowText;
}

QColor dimmedInk(const QPalette& scheme, const QColor& normalInk, const QColor& background,
                 double least) {
    return ReadableInk::dimmed(SystemColours::GrayText.in(scheme),
                               {scheme.color(QPalette::Active, QPalette::PlaceholderText)},
                               normalInk, background, least);
}

void applyNamedColours(QWidget* form) {
    const QPalette system = learnerScheme();
    // The selected verb, on what the style paints behind it in the form's list, with the window
    // active and not, the focus in the list and not: Qt's own palette puts white on a middle
    // blue, which reads poorly; GNOME's high-contrast blue through Qt 6.8 is painted lighter, so
    // that no ink reads on it.
    QPalette palette = form->palette();
    if (const auto* list = form->findChild<QAbstractItemView*>()) {
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            const SelectionColours selection = readableSelection(*list, system, group);
            palette.setColor(group, QPalette::Highlight, selection.highlight);
            palette.setColor(group, QPalette::HighlightedText, selection.text);
        }
    }
    form->setPalette(palette);
    for (QWidget* control : form->findChildren<QWidget*>())
        applyOwnColours(control, system);
}

} // namespace tavolen
