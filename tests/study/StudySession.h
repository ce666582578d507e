// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FakeSurface.h"
#include "ScriptedRandom.h"
#include "study/Study.h"

#include <QStringList>

namespace tavolen::test {

// The study logic on a fake window: created, and unless told otherwise also activated, so that it
// shows row 1 with the first verb selected.
struct StudySession {
    enum class Start { Created, Activated };

    FakeSurface form;
    ScriptedRandom random;
    Study study{form, random};

    explicit StudySession(Start start = Start::Activated, std::initializer_list<int> queued = {})
        : random(queued) {
        study.FormCreate();
        if (start == Start::Activated) {
            study.FormActivate();
        }
    }

    // The current row's answer for a field.
    QString answer(AnswerField field) const {
        return study.verbs().ArrVerbs(study.CurrentItem(), columnOf(field));
    }

    // A row's four answers and the four fields' texts, in the order of the fields.
    QStringList rowTexts(int row) const {
        QStringList texts;
        for (AnswerField field : AllAnswerFields)
            texts << study.verbs().ArrVerbs(row, columnOf(field));
        return texts;
    }
    QStringList fieldTexts() const {
        QStringList texts;
        for (AnswerField field : AllAnswerFields)
            texts << form.fieldText(field);
        return texts;
    }

    // The learner selects the entry at a list position.
    void selectByHand(int position) {
        form.selected = position;
        study.ListboxClick();
    }

    // A click on the flag; returns the row it shows.
    Row draw() {
        study.Image1Click();
        return study.CurrentItem();
    }
};

} // namespace tavolen::test
