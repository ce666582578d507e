// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudySession.h"

#include <QTest>
#include <algorithm>
#include <set>
#include <vector>

using namespace tavolen;
using namespace tavolen::test;

class RandomPickerTest : public QObject {
    Q_OBJECT

private slots:
    void firstDrawAvoidsTheVerbSelectedAtActivation() {
        StudySession s;
        s.random.queue(0); // row 1, selected by the activation
        s.random.queue(0);
        s.random.queue(5);
        QCOMPARE(s.draw(), 6);
    }

    void firstDrawAvoidsTheVerbSelectedByHandInstead() {
        StudySession s;
        s.selectByHand(9); // row 10
        s.random.queue(9);
        s.random.queue(0); // row 1 is no longer selected, so it may come
        QCOMPARE(s.draw(), 1);
    }

    void drawShowsTheRowSelectsItAndLeavesTheFocus() {
        StudySession s;
        s.random.queue(56);
        s.form.focusOnList = false;
        QCOMPARE(s.draw(), 57);
        QCOMPARE(s.form.selected, 56);
        QCOMPARE(s.form.counter, QStringLiteral("57 / 192"));
        QCOMPARE(s.form.fieldText(AnswerField::Meaning), QStringLiteral("glide, slide"));
        QCOMPARE(s.form.fieldText(AnswerField::Participle), QStringLiteral("geglitten [sein]"));
        QVERIFY(!s.form.focusOnList);
        QCOMPARE(s.study.picker().RandomItemsTillNow(), 1);
        QCOMPARE(s.study.picker().Arr_Random(1), 57);
    }

    void laterDrawsOfACycleSkipRowsAlreadyDrawn() {
        StudySession s;
        s.random.queue(4);
        QCOMPARE(s.draw(), 5);
        s.random.queue(4); // drawn already
        s.random.queue(0); // row 1 is fine now: later draws do not look at the selection
        QCOMPARE(s.draw(), 1);
        s.random.queue(4);
        s.random.queue(0);
        s.random.queue(191);
        QCOMPARE(s.draw(), 192);
        QCOMPARE(s.study.picker().RandomItemsTillNow(), 3);
        QCOMPARE(s.study.picker().Arr_Random(4), 0);
    }

    void everyRowOncePerCycleWhateverIsSelectedByHand_data() {
        QTest::addColumn<int>("handEvery");
        QTest::newRow("no hand selection") << 0;
        QTest::newRow("hand selection after every draw") << 1;
        QTest::newRow("hand selection after every seventh draw") << 7;
    }

    void everyRowOncePerCycleWhateverIsSelectedByHand() {
        QFETCH(int, handEvery);
        StudySession s;
        for (int cycle = 0; cycle < 3; ++cycle) {
            std::set<int> drawn;
            Row previous = 0;
            for (int draw = 1; draw <= 192; ++draw) {
                const Row row = s.draw();
                QVERIFY2(drawn.insert(row).second, "a row came twice in one cycle");
                QVERIFY(row != previous);
                previous = row;
                if (handEvery && draw % handEvery == 0)
                    s.selectByHand((draw * 37) % 192);
            }
            QCOMPARE(int(drawn.size()), 192);
            QCOMPARE(s.study.picker().RandomItemsTillNow(), 0);
            for (int index = 1; index <= VerbTable::RowCapacity; ++index)
                QCOMPARE(s.study.picker().Arr_Random(index), 0);
        }
    }

    void newCycleAvoidsTheLastVerbShown() {
        StudySession s;
        Row last = 0;
        for (int draw = 1; draw <= 192; ++draw)
            last = s.draw();
        s.random.queue(last - 1);
        const Row first = s.draw();
        QVERIFY(first != last);
        QCOMPARE(s.study.picker().RandomItemsTillNow(), 1);
    }

    void newCycleMayRepeatTheLastDrawWhenAnotherVerbIsSelected() {
        StudySession s;
        Row last = 0;
        for (int draw = 1; draw <= 192; ++draw)
            last = s.draw();
        const Row other = last == 1 ? 2 : 1;
        s.selectByHand(other - 1);
        s.random.queue(other - 1);
        s.random.queue(last - 1);
        QCOMPARE(s.draw(), last);
    }

    void verbSelectedByHandMayBeDrawnNext() {
        StudySession s;
        s.random.queue(9);
        QCOMPARE(s.draw(), 10);
        s.selectByHand(19); // row 20
        s.random.queue(19);
        QCOMPARE(s.draw(), 20);
        QCOMPARE(s.study.picker().RandomItemsTillNow(), 2);
    }

    void pictureSetsTheWindowPointerAndSwitchesItsHintOnForGood() {
        StudySession s;
        QVERIFY(!s.form.pictureHintShown);
        s.study.Image1MouseEnter();
        QCOMPARE(s.form.pointer, PointerShape::HandPoint);
        s.study.Image1MouseMove();
        QVERIFY(s.form.pictureHintShown);
        s.study.Image1MouseLeave();
        QCOMPARE(s.form.pointer, PointerShape::Default);
        QVERIFY(s.form.pictureHintShown);
    }

    void tinyCataloguesNeverLoop() {
        ScriptedRandom random{0, 0, 0};
        RandomPicker picker(random);
        picker.ResetRandomize();
        QCOMPARE(picker.draw(0, 0), 0);
        QCOMPARE(picker.RandomItemsTillNow(), 0);

        // The one row is selected, and still it is drawn, each draw a cycle of its own.
        QCOMPARE(picker.draw(1, 1), 1);
        QCOMPARE(picker.RandomItemsTillNow(), 0);
        QCOMPARE(picker.draw(1, 1), 1);
        QCOMPARE(picker.Arr_Random(1), 0);
    }

    void aCompleteCycleBeginsTheNextAtItsLastDraw() {
        // Two rows: the cycle is done after the second draw, and the picker begins the next one
        // by itself, so the first draw of that cycle avoids the selection again.
        ScriptedRandom random{1, 0, 1, 1, 0};
        RandomPicker picker(random);
        picker.ResetRandomize();
        QCOMPARE(picker.draw(2, 1), 2);
        QCOMPARE(picker.RandomItemsTillNow(), 1);
        QCOMPARE(picker.draw(2, 2), 1);
        QCOMPARE(picker.RandomItemsTillNow(), 0);
        QCOMPARE(picker.Arr_Random(1), 0);
        QCOMPARE(picker.Arr_Random(2), 0);
        QCOMPARE(picker.draw(2, 2), 1); // row 2, selected, comes up twice and is passed over
    }

    // The picker on the program's own sequence, as a learner's run has it: each Randomize gives
    // another cycle, and every cycle holds every row once, its first never the row selected.
    void programSequenceGivesEveryRowOnceInAnotherOrderEachRun() {
        const Row total = 192;
        std::vector<std::vector<Row>> cycles;
        for (int run = 0; run < 2; ++run) {
            ClockSeededRandom random;
            random.Randomize();
            RandomPicker picker(random);
            picker.ResetRandomize();
            std::vector<Row> cycle;
            for (int draw = 0; draw < total; ++draw)
                cycle.push_back(picker.draw(total, 1));
            QVERIFY(cycle.front() != 1);
            QCOMPARE(std::set<Row>(cycle.begin(), cycle.end()).size(), std::size_t(total));
            QCOMPARE(*std::min_element(cycle.begin(), cycle.end()), Row(1));
            QCOMPARE(*std::max_element(cycle.begin(), cycle.end()), total);
            cycles.push_back(cycle);
        }
        QVERIFY(cycles[0] != cycles[1]);
    }
};

QTEST_GUILESS_MAIN(RandomPickerTest)
#include "tst_randompicker.moc"
