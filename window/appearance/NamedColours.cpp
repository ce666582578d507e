#include "window/appearance/NamedColours.h"

#include "window/appearance/LearnerScheme.h"

#include <QWidget>

namespace tavolen {

namespace {

struct NamedSystemColour {
    QStringView name;
    SystemColour colour;
};

constexpr NamedSystemColour kSystemColours[] = {
    {u"clGrayText", SystemColours::GrayText},
    {u"clInfoBk", SystemColours::InfoBk},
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

void applyOwnColours(QWidget* control, const QPalette& system) {
    const QString text = control->property("textColour").toString();
    const QString base = control->property("baseColour").toString();
    if (text.isEmpty() && base.isEmpty())
        return;
    QPalette palette = control->palette();
    if (!text.isEmpty()) {
        const QColor colour = namedColour(*control, text, system);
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

void applyNamedColours(QWidget* form) {
    const QPalette system = learnerScheme();
    for (QWidget* control : form->findChildren<QWidget*>())
        applyOwnColours(control, system);
}

} // namespace tavolen
