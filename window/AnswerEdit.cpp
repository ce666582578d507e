#include "AnswerEdit.h"

#include "NamedColours.h"

namespace {
constexpr auto kNormal = "clWindowText";
constexpr auto kDimmed = "clGrayText";
} // namespace

tavolen::TextColour AnswerEdit::textColour() const {
    return property("textColour").toString() == QLatin1String(kDimmed)
               ? tavolen::TextColour::Dimmed
               : tavolen::TextColour::Normal;
}

void AnswerEdit::setTextColour(tavolen::TextColour colour) {
    setProperty("textColour", colour == tavolen::TextColour::Dimmed ? kDimmed : kNormal);
    applyNamedColours(this);
}

void AnswerEdit::mousePressEvent(QMouseEvent* event) {
    click_.press(*event);
    QLineEdit::mousePressEvent(event);
}

void AnswerEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (click_.release(*event, rect()))
        emit clicked();
}

void AnswerEdit::enterEvent(QEnterEvent* event) {
    QLineEdit::enterEvent(event);
    emit pointerEntered();
}

void AnswerEdit::leaveEvent(QEvent* event) {
    QLineEdit::leaveEvent(event);
    emit pointerLeft();
}
