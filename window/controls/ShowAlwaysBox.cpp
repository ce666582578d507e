// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/ShowAlwaysBox.h"

#include "study/AnswerFields.h"

namespace tavolen {

ShowAlwaysBox::ShowAlwaysBox(QWidget* parent) : QCheckBox(parent) {
    setMouseTracking(true);
    describeState();
    connect(this, &QCheckBox::toggled, this, &ShowAlwaysBox::describeState);
}

void ShowAlwaysBox::mouseMoveEvent(QMouseEvent* event) {
    QCheckBox::mouseMoveEvent(event);
    emit pointerMoved();
}

void ShowAlwaysBox::describeState() {
    setAccessibleDescription(showAlwaysHint(isChecked()));
}

} // namespace tavolen
