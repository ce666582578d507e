#pragma once

#include "catalogue/VerbTable.h"
#include "study/ControlSurface.h"
#include "study/RandomPicker.h"

namespace tavolen {

// What the window does in answer to the learner: which verb is shown and how the counter reads,
// what is hidden and revealed, and the random picker. The window forwards each of its events to
// the handler of the same name here.
class Study {
public:
    Study(ControlSurface& form, RandomSource& random) : form_(form), picker_(random) {}

    const VerbTable& verbs() const { return verbs_; }
    const RandomPicker& picker() const { return picker_; }
    // The row that the answer fields show.
    Row CurrentItem() const { return currentItem_; }

    // "57 / 192": the row's number out of the total.
    static QString counterText(Row row, Row totalItems);

    // At window creation: loads the table, fills the verb list and shows row 1.
    void FormCreate();
    // At the first activation: selects the first verb and writes its counter.
    void selectFirstVerb();
    // At the first activation, last: begins the first random cycle and seeds the generator.
    void beginRandomCycles();

    void ListboxClick();

    void RadShowClick();
    void RadHideClick();
    void ShowAlwaysClick(AnswerField field);
    void ShowAlwaysMouseMove(AnswerField field);
    void AnswerClick(AnswerField field);
    void AnswerMouseEnter(AnswerField field);
    void AnswerMouseLeave(AnswerField field);

    void Image1Click();
    void Image1MouseEnter();
    void Image1MouseLeave();
    void Image1MouseMove();

private:
    QString answer(AnswerField field) const;
    void showAnswer(AnswerField field);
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
