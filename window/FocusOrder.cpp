// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/FocusOrder.h"

#include <QKeyEvent>
#include <QRadioButton>

namespace tavolen {

namespace {

bool isArrowKey(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

} // namespace

FocusOrder::FocusOrder(QWidget& form, std::initializer_list<QWidget*> arrowControls)
    : QObject(&form), form_(form) {
    for (QWidget* control : arrowControls)
        control->installEventFilter(this);
}

bool FocusOrder::tab(bool forward) {
    return move(forward, true);
}

bool FocusOrder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (isArrowKey(key))
            return move(key == Qt::Key_Right || key == Qt::Key_Down, false);
    }
    return QObject::eventFilter(watched, event);
}

bool FocusOrder::move(bool forward, bool tabStopsOnly) {
    auto takesFocus = [&](QWidget* control) {
        if (control->parentWidget() != &form_ || !control->isEnabled() || !control->isVisible() ||
            control->focusPolicy() == Qt::NoFocus)
            return false;
        if (!tabStopsOnly)
            return true;
        // Qt hands the Tab bit of a radio button's focus policy to whichever button of its
        // group takes the focus, by the arrow keys too; the tab stop is the one that is on.
        if (const auto* radio = qobject_cast<QRadioButton*>(control))
            return radio->isChecked();
        return bool(control->focusPolicy() & Qt::TabFocus);
    };
    QWidget* start = form_.focusWidget() ? form_.focusWidget() : &form_;
    for (QWidget* control = start;;) {
        control = forward ? control->nextInFocusChain() : control->previousInFocusChain();
        if (control == start)
            return false;
        if (takesFocus(control)) {
            control->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            // As a system dialog's radio button does, the mode button that the arrows reach
            // while it is off is clicked; Tab reaches only the one that is on.
            auto* radio = qobject_cast<QRadioButton*>(control);
            if (!tabStopsOnly && radio && !radio->isChecked())
                radio->click();
            return true;
        }
    }
}

} // namespace tavolen
