/*
 * Resolves the colour names that form widgets carry in their "textColour" and "baseColour"
 * properties into palette colours. The names come from the application palette, apart from one
 * fixed colour. NamedColours reapplies them to every descendant of the form, once at construction
 * and again on each application palette change, so the named colours follow the current scheme.
 */
#include "NamedColours.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Maps one colour name to the palette group and role that supply its colour.
struct SystemRole {
    QStringView name;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The lookup table for namedColour; "clGrayText" is the disabled group's Text colour, while every
// other name reads the active group.
constexpr SystemRole kSystemRoles[] = {
    {u"clWindowText", QPalette::Active, QPalette::Text},
    {u"clGrayText", QPalette::Disabled, QPalette::Text},
    {u"clInfoBk", QPalette::Active, QPalette::ToolTipBase},
    {u"clWindow", QPalette::Active, QPalette::Base},
    {u"clBtnFace", QPalette::Active, QPalette::Window},
    {u"clBtnHighlight", QPalette::Active, QPalette::Light},
    {u"clBtnShadow", QPalette::Active, QPalette::Dark},
};

// Sets all three groups, so the colour holds whether the window is active, inactive or the widget
// disabled.
void setInAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
}

} // namespace

QColor namedColour(QStringView name, const QPalette& system) {
    // The one fixed colour, which a scheme change leaves as it is.
    if (name == u"clMaroon")
        return QColor(128, 0, 0);
    for (const SystemRole& entry : kSystemRoles) {
        if (entry.name == name)
            return system.color(entry.group, entry.role);
    }
    // Stops only debug builds; elsewhere an unknown name falls through to the active text colour.
    Q_ASSERT_X(false, "namedColour", "a colour name the form description does not use");
    return system.color(QPalette::Active, QPalette::Text);
}

void applyNamedColours(QWidget* widget) {
    const QString text = widget->property("textColour").toString();
    const QString base = widget->property("baseColour").toString();
    // A widget that names neither colour keeps its palette untouched, and so keeps what it
    // inherits.
    if (text.isEmpty() && base.isEmpty())
        return;
    // Colours come from the application palette, not the widget's own, so colours set earlier
    // never feed back in.
    const QPalette system = QApplication::palette();
    QPalette palette = widget->palette();
    if (!text.isEmpty()) {
        // Both roles are set because labels draw their text with WindowText and edit fields with
        // Text.
        setInAllGroups(palette, QPalette::WindowText, namedColour(text, system));
        setInAllGroups(palette, QPalette::Text, namedColour(text, system));
    }
    if (!base.isEmpty())
        setInAllGroups(palette, QPalette::Base, namedColour(base, system));
    widget->setPalette(palette);
}

// Parented to the form, so it is deleted with it.
NamedColours::NamedColours(QWidget* form) : QObject(form), form_(form) {
    apply();
    QCoreApplication::instance()->installEventFilter(this);
}

bool NamedColours::eventFilter(QObject* watched, QEvent* event) {
    // By the time the application hears of it, its palette is already the new scheme's.
    if (watched == QCoreApplication::instance() &&
        event->type() == QEvent::ApplicationPaletteChange)
        apply();
    // Never consumes the event; it only reacts to it.
    return QObject::eventFilter(watched, event);
}

// findChildren searches recursively, so nested widgets are covered too, but not the form itself.
void NamedColours::apply() {
    for (QWidget* widget : form_->findChildren<QWidget*>())
        applyNamedColours(widget);
}
