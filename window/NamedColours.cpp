#include "NamedColours.h"

#include <QApplication>
#include <QWidget>

namespace {

struct SystemRole {
    QStringView name;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

constexpr SystemRole kSystemRoles[] = {
    {u"clWindowText", QPalette::Active, QPalette::Text},
    {u"clGrayText", QPalette::Disabled, QPalette::Text},
    {u"clInfoBk", QPalette::Active, QPalette::ToolTipBase},
    {u"clWindow", QPalette::Active, QPalette::Base},
    {u"clBtnFace", QPalette::Active, QPalette::Window},
    {u"clBtnHighlight", QPalette::Active, QPalette::Light},
    {u"clBtnShadow", QPalette::Active, QPalette::Dark},
};

void setInAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
}

} // namespace

QColor namedColour(QStringView name, const QPalette& system) {
    if (name == u"clMaroon")
        return QColor(128, 0, 0);
    for (const SystemRole& entry : kSystemRoles) {
        if (entry.name == name)
            return system.color(entry.group, entry.role);
    }
    Q_ASSERT_X(false, "namedColour", "a colour name the form description does not use");
    return system.color(QPalette::Active, QPalette::Text);
}

void applyNamedColours(QWidget* widget) {
    const QString text = widget->property("textColour").toString();
    const QString base = widget->property("baseColour").toString();
    if (text.isEmpty() && base.isEmpty())
        return;
    const QPalette system = QApplication::palette();
    QPalette palette = widget->palette();
    if (!text.isEmpty()) {
        setInAllGroups(palette, QPalette::WindowText, namedColour(text, system));
        setInAllGroups(palette, QPalette::Text, namedColour(text, system));
    }
    if (!base.isEmpty())
        setInAllGroups(palette, QPalette::Base, namedColour(base, system));
    widget->setPalette(palette);
}

void applyNamedColoursToChildren(QWidget* form) {
    for (QWidget* widget : form->findChildren<QWidget*>())
        applyNamedColours(widget);
}
