// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/AnswerEdit.h"

#include "window/appearance/LearnerScheme.h"
#include "window/appearance/NamedColours.h"
#include "window/appearance/ReadableInk.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>

namespace tavolen {

AnswerEdit::AnswerEdit(QWidget* parent) : QLineEdit(parent) {
    // Every movement tells where the pointer is, also when a closed menu left the platform's
    // idea of what lies under it out of date.
    setMouseTracking(true);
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

void AnswerEdit::setTextColour(TextColour colour) {
    colour_ = colour;
    applyTextColour();
}

void AnswerEdit::applyTextColour() {
    // The colour held is what the study logic reads back; only the ink may differ from the
    // system colour of its name, where that does not read on this field's background.
    const QPalette scheme = learnerScheme();
    const QColor background = palette().color(QPalette::Active, QPalette::Base);
    const QColor normalInk = ReadableInk::normal(SystemColours::WindowText.in(scheme),
                                                 {matchingText(*this).in(scheme)}, background);
    QPalette palette = this->palette();
    setInAllGroups(palette, QPalette::Text,
                   colour_ == TextColour::Dimmed
                       ? dimmedInk(scheme, normalInk, background, ReadableInk::DimmedContrast)
                       : normalInk);
    setPalette(palette);
}

void AnswerEdit::mousePressEvent(QMouseEvent* event) {
    click_.press(*event);
    QLineEdit::mousePressEvent(event);
}

void AnswerEdit::mouseMoveEvent(QMouseEvent* event) {
    setPointerInside(rect().contains(event->position().toPoint()));
    QLineEdit::mouseMoveEvent(event);
}

void AnswerEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (click_.release(*event, rect()))
        emit clicked();
    emit mouseFinished();
}

void AnswerEdit::contextMenuEvent(QContextMenuEvent* event) {
    // QLineEdit's own menu, with a word once it has closed and the platform has given the focus
    // back: the pointer may have left the field while the menu held it, and no one tells the
    // field so.
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(
        menu, &QMenu::aboutToHide, this,
        [this] {
            setPointerInside(rect().contains(mapFromGlobal(QCursor::pos())));
            emit mouseFinished();
        },
        Qt::QueuedConnection);
    menu->popup(event->globalPos());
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

} // namespace tavolen
