// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace tavolen {

// What assistive technology sees of the window: a frame named by its title that holds the
// controls, but not the bevel, which only draws. Left among them it would be an unnamed group that
// a reader stops on, and, standing before the mode buttons, the element that a point on them finds.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* form);

    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QAccessibleInterface*> controls() const;
};

} // namespace tavolen
