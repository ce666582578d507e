// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/ControlSurface.h"
#include "study/HideItems.h"
#include "study/Study.h"

#include <QTest>
#include <optional>
#include <set>

namespace tavolen::test {

// What a window must agree on after any event, read through its control surface: the row shown
// is the one selected and the counter tells it; every field shows its answer, except that in the
// Hide mode a field whose box is clear may be hidden, or peek while the pointer is on it; and the
// picker's cycle holds each row at most once. Fails the running test where they disagree.
inline void checkAgreement(const Study& study, const ControlSurface& form, const QString& counter,
                           std::optional<AnswerField> pointerOn) {
    const int total = study.verbs().TotalItems();
    const int row = study.CurrentItem();
    QVERIFY(row >= 1 && row <= total);
    QCOMPARE(form.listItemIndex(), row - 1);
    QCOMPARE(counter, Study::counterText(Row(row), Row(total)));

    for (AnswerField field : AllAnswerFields) {
        const QString answer = study.verbs().ArrVerbs(Row(row), columnOf(field));
        const QString text = form.fieldText(field);
        const bool dimmed = form.fieldColour(field) == TextColour::Dimmed;
        const bool mustShow = !form.hideModeChecked() || form.showAlwaysChecked(field);
        if (mustShow || !dimmed) {
            QVERIFY2(!(mustShow && dimmed), "a field that must show is dimmed");
            QCOMPARE(text, answer);
        } else if (text != placeholderText()) {
            QCOMPARE(text, answer); // peeking,
            QVERIFY2(pointerOn == field, "a field peeks without the pointer on it");
        }
    }

    const RandomPicker& picker = study.picker();
    QVERIFY2(picker.RandomItemsTillNow() < total, "a complete cycle was not begun afresh");
    std::set<int> drawn;
    for (int index = 1; index <= VerbTable::RowCapacity; ++index) {
        const int entry = picker.Arr_Random(index);
        if (index <= picker.RandomItemsTillNow())
            QVERIFY2(entry >= 1 && entry <= total && drawn.insert(entry).second,
                     "the cycle holds a row twice");
        else
            QCOMPARE(entry, 0);
    }
}

} // namespace tavolen::test
