// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/VerbTable.h"
#include "study/ControlSurface.h"
#include "study/RandomPicker.h"

namespace tavolen {

// What the window does in answer to the learner: which verb is shown and how the counter reads,
// what is hidden and revealed, and the random picker. The window binds each of its events to the
// handler here that bears the form's name for it; the four answer fields and their check boxes
// share one handler an event, told which field it is.
class Study {
public:
    Study(ControlSurface& form, RandomSource& random) : form_(form), picker_(random) {}

    const VerbTable& verbs() const { return verbs_; }
    const RandomPicker& picker() const { return picker_; }
    // The row that the answer fields show.
    Row CurrentItem() const { return currentItem_; }

    // "57 / 192": the row's number out of the total.
    static QString counterText(Row row, Row totalItems);
    // What the credit label reads once the window is active.
    static QString creditText();

    // At window creation: loads the table, fills the verb list and shows row 1.
    void FormCreate();
    // At the window's first activation: selects the first verb, writes its counter and the
    // credit, begins the first random cycle and seeds the generator.
    void FormActivate();

    void ListboxClick();
    void RadShowClick();
    void RadHideClick();
    void BtnCloseClick();

    void Image1Click();
    void Image1MouseEnter();
    void Image1MouseLeave();
    void Image1MouseMove();

    // An answer field's events (EdtMeaningClick, EdtMeaningMouseEnter ... on the form).
    void answerClicked(AnswerField field);
    void answerPointerEntered(AnswerField field);
    void answerPointerLeft(AnswerField field);
    // A "show always" check box's events (ChkEnglishClick, ChkEnglishMouseMove ... on the form).
    void showAlwaysClicked(AnswerField field);
    void showAlwaysPointerMoved(AnswerField field);

private:
    QString answer(AnswerField field) const;
    void showCurrentRow();
    void writeCounter();
    // What every change of row does after setting the row: fields, counter, hiding.
    void displayCurrentRow();

    ControlSurface& form_;
    VerbTable verbs_;
    RandomPicker picker_;
    Row currentItem_ = 0;
};

} // namespace tavolen
