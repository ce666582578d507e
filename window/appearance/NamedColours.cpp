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

QColor namedColour(QStringView name, const QPalette& system) {
    if (name == u"clMaroon")
        return QColor(128, 0, 0);
    for (const NamedSystemColour& entry : kSystemColours) {
        if (entry.name == name)
            return entry.colour.in(system);
    }
    Q_ASSERT_X(false, "namedColour", "a colour name the form description does not use");
    return SystemColours::WindowText.in(system);
}

void applyOwnColours(QWidget* control, const QPalette& system) {
    const QString text = control->property("textColour").toString();
    const QString base = control->property("baseColour").toString();
    if (text.isEmpty() && base.isEmpty())
        return;
    QPalette palette = control->palette();
    if (!text.isEmpty()) {
        setInAllGroups(palette, QPalette::WindowText, namedColour(text, system));
        setInAllGroups(palette, QPalette::Text, namedColour(text, system));
    }
    if (!base.isEmpty())
        setInAllGroups(palette, QPalette::Base, namedColour(base, system));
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
