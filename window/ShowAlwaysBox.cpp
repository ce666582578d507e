/*
 * A check box that reports each pointer movement over it and keeps its accessible description
 * matched to its checked state.
 */
#include "ShowAlwaysBox.h"

#include "AnswerFields.h"

ShowAlwaysBox::ShowAlwaysBox(QWidget* parent) : QCheckBox(parent) {
    // Without mouse tracking, moves made with no button held would never reach mouseMoveEvent.
    setMouseTracking(true);
    // toggled fires only on a change, so the initial state is described here.
    describeState();
    connect(this, &QCheckBox::toggled, this, &ShowAlwaysBox::describeState);
}

void ShowAlwaysBox::mouseMoveEvent(QMouseEvent* event) {
    QCheckBox::mouseMoveEvent(event);
    emit pointerMoved();
}

void ShowAlwaysBox::describeState() {
    setAccessibleDescription(tavolen::showAlwaysHint(isChecked()));
}
