// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/FormAccessible.h"

#include "window/controls/Bevel.h"

#include <algorithm>

namespace tavolen {

FormAccessible::FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

// Rebuilt on every call from the base class's children, leaving out any whose object is a Bevel.
// child, childCount and indexOfChild therefore always agree: with children [bevel, list, edit],
// child(0) is the list and childCount is 2.
QList<QAccessibleInterface*> FormAccessible::controls() const {
    QList<QAccessibleInterface*> controls;
    for (int index = 0; index < QAccessibleWidget::childCount(); ++index) {
        QAccessibleInterface* child = QAccessibleWidget::child(index);
        if (!qobject_cast<Bevel*>(child->object()))
            controls.append(child);
    }
    return controls;
}

QAccessibleInterface* FormAccessible::child(int index) const {
    // value gives null for an index out of range, such as -1 or the count.
    return controls().value(index);
}

int FormAccessible::childCount() const {
    return int(controls().size());
}

int FormAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const QList<QAccessibleInterface*> shown = controls();
    const auto found = std::find(shown.cbegin(), shown.cend(), child);
    // Gives -1 for anything not among the listed controls, a bevel's interface included.
    return found == shown.cend() ? -1 : int(found - shown.cbegin());
}

} // namespace tavolen
