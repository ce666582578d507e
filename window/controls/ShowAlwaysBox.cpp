// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/ShowAlwaysBox.h"

#include <QHelpEvent>
#include <QToolTip>

namespace tavolen {

ShowAlwaysBox::ShowAlwaysBox(QWidget* parent) : QCheckBox(parent) {
    setMouseTracking(true);
}

QString ShowAlwaysBox::hint() const {
    return hint_;
}

void ShowAlwaysBox::setHint(const QString& hint) {
    hint_ = hint;
}

// As QWidget shows its tool tip, with the hint in its place.
bool ShowAlwaysBox::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QCheckBox::event(event);
    if (hint_.isEmpty()) {
        event->ignore();
        return true;
    }
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), hint_, this, QRect(),
                       toolTipDuration());
    return true;
}

void ShowAlwaysBox::mouseMoveEvent(QMouseEvent* event) {
    QCheckBox::mouseMoveEvent(event);
    emit pointerMoved();
}

} // namespace tavolen
