// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/Study.h"

#include "study/AnswerDisplay.h"
#include "study/HideItems.h"

namespace tavolen {

QString Study::counterText(Row row, Row totalItems) {
    return QStringLiteral("%1 / %2").arg(row).arg(totalItems);
}

QString Study::creditText() {
    // The version text is the form's own, written with it: the label reads "Ver 1.0" whatever
    // version the build carries (the project's, in CMakeLists.txt, which the program's about
    // data, its packages and its metainfo give).
    return QStringLiteral("Ver 1.0  Tavolen, 2026");
}

void Study::FormCreate() {
    verbs_.load();
    for (int row = 1; row <= verbs_.TotalItems(); ++row)
        form_.addListItem(verbs_.ArrVerbs(row, Column::Infinitive));
    currentItem_ = 1;
    showCurrentRow();
}

void Study::FormActivate() {
    form_.setListItemIndex(0);
    form_.setCounterCaption(counterText(1, verbs_.TotalItems()));
    form_.setCreditCaption(creditText());
    picker_.ResetRandomize();
    picker_.Randomize();
}

void Study::ListboxClick() {
    const int position = form_.listItemIndex();
    if (position < 0) // nothing selected: nothing to show
        return;
    currentItem_ = static_cast<Row>(position + 1);
    displayCurrentRow();
}

void Study::RadShowClick() {
    for (AnswerField field : AllAnswerFields)
        showField(form_, field, answer(field));
    form_.focusList();
}

void Study::RadHideClick() {
    HideItems(form_);
    form_.focusList();
}

void Study::BtnCloseClick() {
    form_.closeWindow();
}

void Study::showAlwaysClicked(AnswerField field) {
    if (!form_.hideModeChecked())
        return;
    if (form_.showAlwaysChecked(field))
        showField(form_, field, answer(field));
    else
        hideField(form_, field);
}

void Study::showAlwaysPointerMoved(AnswerField field) {
    form_.setShowAlwaysHint(field, showAlwaysHint(form_.showAlwaysChecked(field)));
}

void Study::answerClicked(AnswerField field) {
    showField(form_, field, answer(field));
    form_.focusList();
}

void Study::answerPointerEntered(AnswerField field) {
    // Only a hidden field peeks; its colour stays dimmed so that leaving hides it again.
    if (form_.fieldText(field) == placeholderText())
        form_.setFieldText(field, answer(field));
}

void Study::answerPointerLeft(AnswerField field) {
    if (form_.fieldColour(field) == TextColour::Dimmed)
        form_.setFieldText(field, placeholderText());
}

void Study::Image1Click() {
    // The list's position is -1 with nothing selected, which no row number matches.
    const Row row = picker_.draw(verbs_.TotalItems(), Row(form_.listItemIndex() + 1));
    if (row == 0)
        return;
    currentItem_ = row;
    form_.setListItemIndex(currentItem_ - 1);
    displayCurrentRow();
}

void Study::Image1MouseEnter() {
    form_.setWindowPointer(PointerShape::HandPoint);
}

void Study::Image1MouseLeave() {
    form_.setWindowPointer(PointerShape::Default);
}

void Study::Image1MouseMove() {
    form_.setPictureHintShown(true);
}

QString Study::answer(AnswerField field) const {
    return verbs_.ArrVerbs(currentItem_, columnOf(field));
}

void Study::showCurrentRow() {
    for (AnswerField field : AllAnswerFields)
        form_.setFieldText(field, answer(field));
}

void Study::writeCounter() {
    form_.setCounterCaption(counterText(currentItem_, verbs_.TotalItems()));
}

void Study::displayCurrentRow() {
    showCurrentRow();
    writeCounter();
    if (form_.hideModeChecked())
        HideItems(form_);
}

} // namespace tavolen
