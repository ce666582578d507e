#include "AnswerEdit.h"

#include "AnswerAccessible.h"
#include "NamedColours.h"

#include <QCursor>

AnswerEdit::AnswerEdit(QWidget* parent) : QLineEdit(parent) {
    provideAnswerAccessible();
}

QString AnswerEdit::answerText() const {
    return heldText_.value_or(text());
}

void AnswerEdit::setAnswerText(const QString& text) {
    if (holds_ > 0)
        heldText_ = text;
    else
        showText(text);
}

void AnswerEdit::holdText() {
    ++holds_;
}

void AnswerEdit::releaseText() {
    if (--holds_ > 0 || !heldText_)
        return;
    const QString text = *heldText_;
    heldText_.reset();
    showText(text);
}

void AnswerEdit::showText(const QString& text) {
    // Writing the text already shown changes nothing, and tells nobody. A text too long for the
    // field shows from its start, where QLineEdit would scroll to its end.
    if (text == this->text())
        return;
    setText(text);
    home(false);
}

void AnswerEdit::setTextColour(tavolen::TextColour colour) {
    colour_ = colour;
    // The form's named colours give it again when the learner's colour scheme changes.
    setProperty("textColour",
                colour == tavolen::TextColour::Dimmed ? "clGrayText" : "clWindowText");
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
    emit mouseFinished();
}

void AnswerEdit::contextMenuEvent(QContextMenuEvent* event) {
    QLineEdit::contextMenuEvent(event); // returns once the menu has closed
    // The pointer may have left the field while the menu held it, unannounced.
    setPointerInside(rect().contains(mapFromGlobal(QCursor::pos())));
    emit mouseFinished();
}

void AnswerEdit::enterEvent(QEnterEvent* event) {
    QLineEdit::enterEvent(event);
    setPointerInside(true);
}

void AnswerEdit::leaveEvent(QEvent* event) {
    QLineEdit::leaveEvent(event);
    setPointerInside(false);
}

void AnswerEdit::setPointerInside(bool inside) {
    if (inside == pointerInside_)
        return;
    pointerInside_ = inside;
    if (inside)
        emit pointerEntered();
    else
        emit pointerLeft();
}
