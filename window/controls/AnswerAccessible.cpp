// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/AnswerAccessible.h"

#include "window/controls/AnswerEdit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tavolen {

AnswerAccessible::AnswerAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* AnswerAccessible::edit() const {
    return static_cast<QLineEdit*>(widget());
}

QAccessible::State AnswerAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.selectableText = true;
    // Tab passes the field by and a click gives it the focus only until the mouse is done with it,
    // so it does not read as a control that the keyboard goes to; the arrows' road along every
    // control that takes the focus still leads through it.
    state.focusable = false;
    return state;
}

QString AnswerAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value)
        return edit()->text();
    return QAccessibleWidget::text(kind);
}

QStringList AnswerAccessible::actionNames() const {
    return {pressAction()};
}

void AnswerAccessible::doAction(const QString& action) {
    // A reader reveals the field as a click does.
    if (action == pressAction())
        emit static_cast<AnswerEdit*>(widget())->clicked();
}

QStringList AnswerAccessible::keyBindingsForAction(const QString&) const {
    return {};
}

void* AnswerAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void AnswerAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && edit()->hasSelectedText()) {
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
}

int AnswerAccessible::selectionCount() const {
    return edit()->hasSelectedText() ? 1 : 0;
}

void AnswerAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void AnswerAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        edit()->deselect();
}

void AnswerAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // Selecting changes no text, so a reader may do it to copy an answer it has been shown.
    if (selectionIndex == 0)
        edit()->setSelection(startOffset, endOffset - startOffset);
}

int AnswerAccessible::cursorPosition() const {
    return edit()->cursorPosition();
}

void AnswerAccessible::setCursorPosition(int position) {
    edit()->setCursorPosition(position);
}

QString AnswerAccessible::text(int startOffset, int endOffset) const {
    if (endOffset < 0)
        endOffset = characterCount();
    return edit()->text().mid(startOffset, endOffset - startOffset);
}

int AnswerAccessible::characterCount() const {
    return int(edit()->text().size());
}

QRect AnswerAccessible::characterRect(int offset) const {
    const QString text = edit()->text();
    if (offset < 0 || offset >= text.size())
        return {};
    QStyleOptionFrame option;
    option.initFrom(edit());
    option.rect = edit()->rect();
    option.lineWidth = edit()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit());
    const QRect contents =
        edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit());
    // The field shows its text from its start, two pixels in from its contents, as QLineEdit draws.
    const QFontMetrics metrics(edit()->font());
    const int left = contents.left() + 2 + metrics.horizontalAdvance(text.left(offset));
    const QRect local(left, contents.top(), metrics.horizontalAdvance(text.at(offset)),
                      contents.height());
    return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
}

int AnswerAccessible::offsetAtPoint(const QPoint& point) const {
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void AnswerAccessible::scrollToSubstring(int, int) {
    // The field always shows its text from its start.
}

QString AnswerAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace tavolen
