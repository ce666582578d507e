#pragma once

#include "ClickTracker.h"
#include "ControlSurface.h"

#include <QLineEdit>

// A read-only answer field that raises a click, pointer-entered and pointer-left, and whose text
// colour (normal or dimmed) reads back exactly as it was written.
class AnswerEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    tavolen::TextColour textColour() const;
    void setTextColour(tavolen::TextColour colour);

signals:
    void clicked();
    void pointerEntered();
    void pointerLeft();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    ClickTracker click_;
};
