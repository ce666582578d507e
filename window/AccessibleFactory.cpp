// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/AccessibleFactory.h"

#include "window/FormAccessible.h"
#include "window/TForm1.h"
#include "window/controls/Announcement.h"
#include "window/controls/AnswerAccessible.h"
#include "window/controls/AnswerEdit.h"
#include "window/controls/FlagPicture.h"
#include "window/controls/VerbListAccessible.h"
#include "window/controls/VerbListBox.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace tavolen {

namespace {

// The picture keeps no keyboard access; a reader presses it as the mouse clicks it.
class FlagAccessible : public QAccessibleWidget {
public:
    // The picture is exposed with the Button role, though the widget itself is no push button.
    explicit FlagAccessible(FlagPicture* picture)
        : QAccessibleWidget(picture, QAccessible::Button) {}

    // Press is the only action offered, and it takes no key, so a reader triggers the picture only
    // through the action.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        // Any other action name is ignored.
        if (action == pressAction())
            emit static_cast<FlagPicture*>(widget())->clicked();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// Qt passes each object with its class name. Each name is matched exactly against the meta-object
// names of the program's own controls, and a match gets the interface built for it.
QAccessibleInterface* accessibleInterface(const QString& className, QObject* object) {
    // AnswerAccessible is given the field as a QLineEdit, the class AnswerEdit derives from.
    if (className == QLatin1String(AnswerEdit::staticMetaObject.className()))
        return new AnswerAccessible(static_cast<QLineEdit*>(object));
    if (className == QLatin1String(FlagPicture::staticMetaObject.className()))
        return new FlagAccessible(static_cast<FlagPicture*>(object));
    // Announcement needs no class of its own; the Notification role is enough.
    if (className == QLatin1String(Announcement::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    if (className == QLatin1String(VerbListBox::staticMetaObject.className()))
        return new VerbListAccessible(static_cast<VerbListBox*>(object));
    // The main window gets the interface that leaves out the bevel.
    if (className == QLatin1String(TForm1::staticMetaObject.className()))
        return new FormAccessible(static_cast<QWidget*>(object));
    // For any other class, null leaves the object to Qt's own interfaces.
    return nullptr;
}

} // namespace

void provideAccessibleInterfaces() {
    // Once per run: a static's initializer runs only the first time.
    [[maybe_unused]] static const bool installed = [] {
        // Without the once-only guard, each call would register the same factory again.
        QAccessible::installFactory(accessibleInterface);
        return true;
    }();
}

} // namespace tavolen
