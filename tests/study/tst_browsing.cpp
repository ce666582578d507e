// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudySession.h"

#include <QTest>

using namespace tavolen;
using namespace tavolen::test;

// Each test builds a fresh StudySession and checks that the list, the selected row, the fields and
// the captions follow creation, activation, a selection by hand and the close button.
class BrowsingTest : public QObject {
    Q_OBJECT

    using Start = StudySession::Start;

private slots:
    // Created but not activated: the list holds every row's infinitive in table order and the
    // fields show row 1, yet nothing is selected and both captions keep the fake's initial text,
    // so creation writes neither caption.
    void creationFillsTheListAndShowsRowOne() {
        const StudySession s(Start::Created);
        // 192 is the number of rows in the loaded table; the counter texts below rely on the same
        // total.
        QCOMPARE(s.form.listItems.size(), 192);
        for (int row = 1; row <= 192; ++row)
            QCOMPARE(s.form.listItems[row - 1], s.study.verbs().ArrVerbs(row, Column::Infinitive));
        QCOMPARE(s.study.CurrentItem(), 1);
        QCOMPARE(s.fieldTexts(), s.rowTexts(1));
        QCOMPARE(s.form.selected, -1);
        QCOMPARE(s.form.counter, QStringLiteral("LblCounter"));
        QCOMPARE(s.form.credit, QStringLiteral("LblDeveloper"));
        for (AnswerField field : AllAnswerFields)
            QCOMPARE(s.form.fieldColour(field), TextColour::Normal);
    }

    // Activation selects list position 0 (row 1), writes both captions and calls Randomize exactly
    // once, without drawing a row.
    void firstActivationSelectsTheFirstVerbAndSeedsOnce() {
        const StudySession s;
        QCOMPARE(s.form.selected, 0);
        QCOMPARE(s.form.counter, QStringLiteral("1 / 192"));
        // The version text, two blanks, then a credit line.
        QVERIFY2(s.form.credit.startsWith(QStringLiteral("Ver 1.0  ")) &&
                     s.form.credit.size() > 9 && !s.form.credit.contains(u'\n'),
                 qPrintable(s.form.credit));
        QCOMPARE(s.fieldTexts(), s.rowTexts(1));
        QCOMPARE(s.random.randomizeCalls, 1);
        QCOMPARE(s.study.picker().RandomItemsTillNow(), 0);
        // The fake starts with focusOnList false, so this proves activation never calls focusList.
        QVERIFY(!s.form.focusOnList); // the list takes the focus by being first, not from here
    }

    // counterText is static, so these rows need no session; "largest table" checks that a total of
    // 200 formats the same way.
    void counterText_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("text");
        QTest::newRow("first") << 1 << 192 << "1 / 192";
        QTest::newRow("middle") << 57 << 192 << "57 / 192";
        QTest::newRow("last") << 192 << 192 << "192 / 192";
        QTest::newRow("largest table") << 200 << 200 << "200 / 200";
    }

    void counterText() {
        QFETCH(int, row);
        QFETCH(int, total);
        QFETCH(QString, text);
        QCOMPARE(Study::counterText(Row(row), Row(total)), text);
    }

    // Positions are 0-based list indices: 116 is row 117, whose meaning is empty, and 0 returns to
    // the first row.
    void rowChangeShowsTheSelectedVerb_data() {
        QTest::addColumn<int>("position");
        QTest::newRow("second") << 1;
        QTest::newRow("empty meaning") << 116;
        QTest::newRow("last") << 191;
        QTest::newRow("back to first") << 0;
    }

    void rowChangeShowsTheSelectedVerb() {
        QFETCH(int, position);
        StudySession s;
        // Moving to position 5 first makes even position 0 a real change of row.
        s.selectByHand(5); // somewhere else first, so the change is seen

        s.selectByHand(position);
        QCOMPARE(s.study.CurrentItem(), position + 1);
        QCOMPARE(s.fieldTexts(), s.rowTexts(position + 1));
        // The row is the position plus one, so position 116 gives "117 / 192".
        QCOMPARE(s.form.counter, Study::counterText(Row(position + 1), 192));
        QCOMPARE(s.form.selected, position);
        QVERIFY(!s.form.focusOnList);
    }

    // Selecting the row already shown still rewrites every field and the counter, but leaves the
    // colours to the hiding logic: "stale" becomes row 1's past form while the field stays dimmed.
    void rowChangeRewritesTheSameRowInFullAndLeavesColours() {
        StudySession s;
        s.form.setFieldText(AnswerField::Past, QStringLiteral("stale"));
        s.form.setFieldColour(AnswerField::Past, TextColour::Dimmed);
        // Cleared so that the counter's rewrite can be seen.
        s.form.counter.clear();

        s.selectByHand(0);
        QCOMPARE(s.form.fieldText(AnswerField::Past), QStringLiteral("backte"));
        QCOMPARE(s.form.fieldColour(AnswerField::Past), TextColour::Dimmed);
        QCOMPARE(s.form.counter, QStringLiteral("1 / 192"));
    }

    // Only created, so the selection is -1; a list click then changes nothing, not even the fake's
    // initial counter caption.
    void clickWithNoSelectionLeavesTheDisplay() {
        StudySession s(Start::Created);
        s.selectByHand(-1);
        QCOMPARE(s.study.CurrentItem(), 1);
        QCOMPARE(s.form.counter, QStringLiteral("LblCounter"));
        QCOMPARE(s.fieldTexts(), s.rowTexts(1));
    }

    // Closing sets only the fake's closed flag; the fields and the counter keep what activation
    // wrote.
    void closeButtonClosesTheWindowAndNothingElse() {
        StudySession s;
        const QStringList before = s.fieldTexts();
        s.study.BtnCloseClick();
        QVERIFY(s.form.closed);
        QCOMPARE(s.fieldTexts(), before);
        QCOMPARE(s.form.counter, QStringLiteral("1 / 192"));
    }
};

// The tests drive only the fake surface, so a core application without a window system suffices.
QTEST_GUILESS_MAIN(BrowsingTest)
#include "tst_browsing.moc"
