// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudySession.h"
#include "study/HideItems.h"

#include <QTest>

using namespace tavolen;
using namespace tavolen::test;

namespace {

// The three looks a field can have in Hide mode: its answer in the normal colour, the placeholder
// dimmed, or its answer dimmed while the pointer is on it.
enum class Shows { Shown, Hidden, Peeking };

// A field's text and colour as one value, so a single QCOMPARE checks both and a failure reports
// both.
struct Look {
    QString text;
    TextColour colour;
    bool operator==(const Look&) const = default;
};

// Found by argument-dependent lookup when a QCOMPARE of two Looks fails, so the message prints the
// text and colour, such as "backte" dimmed.
char* toString(const Look& look) {
    return QTest::toString(
        QStringLiteral("\"%1\" %2")
            .arg(look.text, look.colour == TextColour::Normal ? "normal" : "dimmed"));
}

// How a field of the session should look, shown, hidden or peeking at the current row.
Look expected(const StudySession& s, AnswerField field, Shows shows) {
    // Peeking differs from Shown only in colour and from Hidden only in text, which is what lets
    // one comparison tell the three apart.
    switch (shows) {
    case Shows::Shown:
        return {s.answer(field), TextColour::Normal};
    case Shows::Hidden:
        return {placeholderText(), TextColour::Dimmed};
    case Shows::Peeking:
        return {s.answer(field), TextColour::Dimmed};
    }
    // Reached only for a value outside the enum, since the switch covers all three.
    return {};
}

// Reads the look straight from the fake, whatever the study last wrote.
Look look(const StudySession& s, AnswerField field) {
    return {s.form.fieldText(field), s.form.fieldColour(field)};
}

// Stages a look by writing the fake directly, without the study, so each test begins from the
// state it names.
void put(StudySession& s, AnswerField field, Shows shows) {
    const Look wanted = expected(s, field, shows);
    s.form.setFieldText(field, wanted.text);
    s.form.setFieldColour(field, wanted.colour);
}

} // namespace

// Registered so that QFETCH can carry Shows and AnswerField through data columns.
Q_DECLARE_METATYPE(Shows)
Q_DECLARE_METATYPE(AnswerField)

class HidingTest : public QObject {
    Q_OBJECT

private slots:
    // Each row names one field, the mode, its box, the look before, one event, the look after and
    // whether the list takes the focus.
    void transitions_data() {
        QTest::addColumn<AnswerField>("field");
        QTest::addColumn<bool>("hideMode");
        QTest::addColumn<bool>("boxChecked");
        QTest::addColumn<Shows>("before");
        QTest::addColumn<QString>("event");
        QTest::addColumn<Shows>("after");
        QTest::addColumn<bool>("focusToList");

        using F = AnswerField;
        using S = Shows;
        // Named values make each row read as a sentence: show and hide give the mode, clear and
        // checked the box.
        const bool show = false, hide = true, clear = false, checked = true;
        auto row = [](const char* name, F field, bool mode, bool box, S before, const char* event,
                      S after, bool focus) {
            QTest::newRow(name) << field << mode << box << before << QString(event) << after
                                << focus;
        };
        // Switching to Hide hides a field only when its box is clear, and both radio clicks send
        // the focus to the list.
        row("hide items, box clear", F::Meaning, show, clear, S::Shown, "radHide", S::Hidden, true);
        row("hide items, box checked", F::Past, show, checked, S::Shown, "radHide", S::Shown, true);
        row("show items from hidden", F::Present, hide, clear, S::Hidden, "radShow", S::Shown,
            true);
        row("show items from peeking", F::Participle, hide, clear, S::Peeking, "radShow", S::Shown,
            true);
        row("show items from shown", F::Past, hide, checked, S::Shown, "radShow", S::Shown, true);
        // In Hide mode a row change hides every field whose box is clear, even one peeking or
        // revealed by a click, and it never moves the focus.
        row("row change, show mode", F::Meaning, show, clear, S::Shown, "rowChange", S::Shown,
            false);
        row("row change hides hidden", F::Present, hide, clear, S::Hidden, "rowChange", S::Hidden,
            false);
        row("row change hides peeking", F::Past, hide, clear, S::Peeking, "rowChange", S::Hidden,
            false);
        row("row change hides revealed", F::Participle, hide, clear, S::Shown, "rowChange",
            S::Hidden, false);
        row("row change, box checked", F::Meaning, hide, checked, S::Shown, "rowChange", S::Shown,
            false);
        // A draw behaves like a row change: it hides unchecked fields in Hide mode and leaves the
        // focus.
        row("draw, show mode", F::Past, show, clear, S::Shown, "draw", S::Shown, false);
        row("draw hides revealed", F::Meaning, hide, clear, S::Shown, "draw", S::Hidden, false);
        row("draw hides peeking", F::Present, hide, clear, S::Peeking, "draw", S::Hidden, false);
        row("draw, box checked", F::Participle, hide, checked, S::Shown, "draw", S::Shown, false);
        // Entering peeks only at a hidden field; leaving hides only a peeking one, so a field
        // revealed by a click stays shown.
        row("enter hidden peeks", F::Present, hide, clear, S::Hidden, "enter", S::Peeking, false);
        row("enter shown", F::Past, hide, clear, S::Shown, "enter", S::Shown, false);
        row("enter peeking", F::Meaning, hide, clear, S::Peeking, "enter", S::Peeking, false);
        row("enter, show mode", F::Participle, show, clear, S::Shown, "enter", S::Shown, false);
        row("leave peeking hides", F::Past, hide, clear, S::Peeking, "leave", S::Hidden, false);
        row("leave hidden", F::Present, hide, clear, S::Hidden, "leave", S::Hidden, false);
        row("leave shown", F::Meaning, hide, clear, S::Shown, "leave", S::Shown, false);
        // A click reveals the field fully from any look and gives the list the focus.
        row("click hidden", F::Participle, hide, clear, S::Hidden, "click", S::Shown, true);
        row("click peeking", F::Meaning, hide, clear, S::Peeking, "click", S::Shown, true);
        row("click shown", F::Present, hide, checked, S::Shown, "click", S::Shown, true);
        row("click, show mode", F::Past, show, clear, S::Shown, "click", S::Shown, true);
        // Checking the box shows the field at once; clearing it hides the field only in Hide mode.
        row("check box, hidden", F::Present, hide, clear, S::Hidden, "check", S::Shown, false);
        row("check box, peeking", F::Past, hide, clear, S::Peeking, "check", S::Shown, false);
        row("check box, shown", F::Participle, hide, clear, S::Shown, "check", S::Shown, false);
        row("clear box hides", F::Meaning, hide, checked, S::Shown, "clear", S::Hidden, false);
        row("check box, show mode", F::Past, show, clear, S::Shown, "check", S::Shown, false);
        row("clear box, show mode", F::Present, show, checked, S::Shown, "clear", S::Shown, false);
        // Moving over the box only updates its hint, never the field.
        row("move over box", F::Participle, hide, clear, S::Hidden, "move", S::Hidden, false);
    }

    void transitions() {
        QFETCH(AnswerField, field);
        QFETCH(bool, hideMode);
        QFETCH(bool, boxChecked);
        QFETCH(Shows, before);
        QFETCH(QString, event);
        QFETCH(Shows, after);
        QFETCH(bool, focusToList);

        StudySession s;
        s.form.hideMode = hideMode;
        s.form.at(field).showAlways = boxChecked;
        put(s, field, before);
        // Cleared so the check below sees only what the event did, not what activation or staging
        // did.
        s.form.focusOnList = false;

        // The control's state is changed before its handler runs, as a real click would leave it,
        // because the handlers read that state from the surface.
        if (event == "radHide") {
            s.form.hideMode = true;
            s.study.RadHideClick();
        } else if (event == "radShow") {
            s.form.hideMode = false;
            s.study.RadShowClick();
        } else if (event == "rowChange") {
            // Position 133 is row 134, a different row from row 1 shown after activation.
            s.selectByHand(133);
        } else if (event == "draw") {
            // 41 modulo 192 is 41, so the first draw lands on row 42, away from the selected row
            // 1; the check below confirms the row changed.
            s.random.queue(41);
            s.study.Image1Click();
            QVERIFY(s.study.CurrentItem() != 1);
        } else if (event == "enter") {
            s.study.answerPointerEntered(field);
        } else if (event == "leave") {
            s.study.answerPointerLeft(field);
        } else if (event == "click") {
            s.study.answerClicked(field);
        } else if (event == "check" || event == "clear") {
            // The box's new state must be in place before showAlwaysClicked reads it.
            s.form.at(field).showAlways = event == "check";
            s.study.showAlwaysClicked(field);
        } else if (event == "move") {
            s.study.showAlwaysPointerMoved(field);
        } else {
            QFAIL("unknown event");
        }

        // The expected look is built after the event, so a row change or draw is checked against
        // the new row's answer.
        QCOMPARE(look(s, field), expected(s, field, after));
        QCOMPARE(s.form.focusOnList, focusToList);
    }

    // HideItems is called directly on the surface: only Past, whose box is checked, keeps showing,
    // and HideItems itself does not move the focus.
    void hideItemsHidesEveryFieldWhoseBoxIsClear() {
        StudySession s;
        s.form.at(AnswerField::Past).showAlways = true;
        HideItems(s.form);
        for (AnswerField field : AllAnswerFields) {
            const Shows shows = field == AnswerField::Past ? Shows::Shown : Shows::Hidden;
            QCOMPARE(look(s, field), expected(s, field, shows));
        }
        QVERIFY(!s.form.focusOnList);
    }

    // The hint follows the box alone, whatever the mode.
    void boxHintTellsItsState_data() {
        QTest::addColumn<bool>("hideMode");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("hint");
        QTest::newRow("show mode, clear") << false << false << "Show always = OFF";
        QTest::newRow("show mode, checked") << false << true << "Show always = ON";
        QTest::newRow("hide mode, clear") << true << false << "Show always = OFF";
        QTest::newRow("hide mode, checked") << true << true << "Show always = ON";
    }

    void boxHintTellsItsState() {
        QFETCH(bool, hideMode);
        QFETCH(bool, checked);
        QFETCH(QString, hint);
        StudySession s;
        // No hint is written until the pointer moves over a box.
        QVERIFY(s.form.at(AnswerField::Present).hint.isEmpty());
        s.form.hideMode = hideMode;
        s.form.at(AnswerField::Present).showAlways = checked;
        s.study.showAlwaysPointerMoved(AnswerField::Present);
        QCOMPARE(s.form.at(AnswerField::Present).hint, hint);
        // Only the box under the pointer receives a hint.
        QVERIFY(s.form.at(AnswerField::Past).hint.isEmpty());
    }

    // A field clicked while peeking stays shown after the pointer leaves, and only the next row
    // change hides it again.
    void revealedFieldStaysUntilTheNextRowChange() {
        StudySession s;
        s.form.hideMode = true;
        s.study.RadHideClick();
        s.study.answerPointerEntered(AnswerField::Past);
        s.study.answerClicked(AnswerField::Past);
        s.study.answerPointerLeft(AnswerField::Past);
        QCOMPARE(look(s, AnswerField::Past), expected(s, AnswerField::Past, Shows::Shown));
        s.selectByHand(1);
        QCOMPARE(look(s, AnswerField::Past), expected(s, AnswerField::Past, Shows::Hidden));
    }

    // In Show mode a checked box changes nothing visible, yet it counts at the next switch to
    // Hide: that field stays shown while the others hide.
    void boxSetInShowModeCountsAtTheNextSwitch() {
        StudySession s;
        s.form.at(AnswerField::Participle).showAlways = true;
        s.study.showAlwaysClicked(AnswerField::Participle);
        for (AnswerField field : AllAnswerFields)
            QCOMPARE(look(s, field), expected(s, field, Shows::Shown));
        s.form.hideMode = true;
        s.study.RadHideClick();
        QCOMPARE(look(s, AnswerField::Participle),
                 expected(s, AnswerField::Participle, Shows::Shown));
        QCOMPARE(look(s, AnswerField::Meaning), expected(s, AnswerField::Meaning, Shows::Hidden));
    }

    // A click reveals Meaning, the box is checked and then cleared; clearing hides the field, so
    // the earlier reveal does not survive it.
    void clearingTheBoxHidesAFieldAClickRevealed() {
        StudySession s;
        s.form.hideMode = true;
        s.study.RadHideClick();
        s.study.answerClicked(AnswerField::Meaning);
        s.form.at(AnswerField::Meaning).showAlways = true;
        s.study.showAlwaysClicked(AnswerField::Meaning);
        s.form.at(AnswerField::Meaning).showAlways = false;
        s.study.showAlwaysClicked(AnswerField::Meaning);
        QCOMPARE(look(s, AnswerField::Meaning), expected(s, AnswerField::Meaning, Shows::Hidden));
    }

    // Row 117 has an empty meaning: peeking shows the empty text dimmed rather than the
    // placeholder, and leaving puts the placeholder back.
    void emptyMeaningPeeksAsAnEmptyDimmedField() {
        StudySession s;
        s.form.hideMode = true;
        s.study.RadHideClick();
        s.selectByHand(116); // schleichen
        s.study.answerPointerEntered(AnswerField::Meaning);
        QCOMPARE(look(s, AnswerField::Meaning), (Look{QString(), TextColour::Dimmed}));
        s.study.answerPointerLeft(AnswerField::Meaning);
        QCOMPARE(look(s, AnswerField::Meaning), (Look{placeholderText(), TextColour::Dimmed}));
    }

    // A row change while the pointer rests on a field hides it; leaving keeps it hidden, and only
    // a fresh entry peeks, now showing the new row's answer.
    void rowChangeUnderThePointerHidesUntilThePointerComesBack() {
        StudySession s;
        s.form.hideMode = true;
        s.study.RadHideClick();
        s.study.answerPointerEntered(AnswerField::Present);
        s.selectByHand(1);
        QCOMPARE(look(s, AnswerField::Present), expected(s, AnswerField::Present, Shows::Hidden));
        s.study.answerPointerLeft(AnswerField::Present);
        QCOMPARE(look(s, AnswerField::Present), expected(s, AnswerField::Present, Shows::Hidden));
        s.study.answerPointerEntered(AnswerField::Present);
        QCOMPARE(look(s, AnswerField::Present), expected(s, AnswerField::Present, Shows::Peeking));
        // Row 2's present form, proving the peek reads the row selected after the change.
        QCOMPARE(s.form.fieldText(AnswerField::Present), QStringLiteral("bedingt"));
    }

    // Hide mode is set on the fake without RadHideClick, so Past still holds ordinary text; the
    // study compares a field's text with the placeholder exactly, and this text differs, so
    // entering leaves it untouched.
    void placeholderIsMatchedExactly() {
        // An answer that merely looks like the placeholder is not one.
        StudySession s;
        s.form.hideMode = true;
        s.form.setFieldText(AnswerField::Past, QStringLiteral("Click ..."));
        s.form.setFieldColour(AnswerField::Past, TextColour::Normal);
        s.study.answerPointerEntered(AnswerField::Past);
        QCOMPARE(s.form.fieldText(AnswerField::Past), QStringLiteral("Click ..."));
    }
};

// A core application without a window system, as for the browsing tests.
QTEST_GUILESS_MAIN(HidingTest)
#include "tst_hiding.moc"
