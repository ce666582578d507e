#include "ShowAlwaysBox.h"

ShowAlwaysBox::ShowAlwaysBox(QWidget* parent) : QCheckBox(parent) {
    setMouseTracking(true);
}

void ShowAlwaysBox::mouseMoveEvent(QMouseEvent* event) {
    QCheckBox::mouseMoveEvent(event);
    emit pointerMoved();
}
