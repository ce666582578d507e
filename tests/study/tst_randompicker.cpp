#include "FakeSurface.h"
#include "Study.h"

#include <QTest>
#include <set>

using namespace tavolen;
using namespace tavolen::test;

namespace {

struct Session {
    FakeSurface form;
    ScriptedRandom random;
    Study study{form, random};

    Session() {
        study.FormCreate();
        study.SelectFirstVerb();
        study.BeginRandomCycles();
    }

    Row draw() {
        study.Image1Click();
        return study.CurrentItem();
    }

    void selectByHand(int row) {
        form.selected = row - 1;
        study.ListboxClick();
    }
};

} // namespace

class RandomPickerTest : public QObject {
    Q_OBJECT

private slots:
    void firstDrawAvoidsTheVerbSelectedAtActivation() {
        Session s;
        s.random.queue(0); // row 1, selected by the activation
        s.random.queue(0);
        s.random.queue(5);
        QCOMPARE(s.draw(), 6);
    }

    void firstDrawAvoidsTheVerbSelectedByHandInstead() {
        Session s;
        s.selectByHand(10);
        s.random.queue(9); // row 10
        s.random.queue(0); // row 1 is no longer selected, so it may come
        QCOMPARE(s.draw(), 1);
    }

    void drawShowsTheRowSelectsItAndLeavesTheFocus() {
        Session s;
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
        Session s;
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
        Session s;
        for (int cycle = 0; cycle < 3; ++cycle) {
            std::set<int> drawn;
            Row previous = 0;
            for (int draw = 1; draw <= 192; ++draw) {
                const Row row = s.draw();
                QVERIFY2(drawn.insert(row).second, "a row came twice in one cycle");
                QVERIFY(row != previous);
                previous = row;
                if (handEvery && draw % handEvery == 0)
                    s.selectByHand(1 + (draw * 37) % 192);
            }
            QCOMPARE(int(drawn.size()), 192);
            QCOMPARE(s.study.picker().RandomItemsTillNow(), 0);
            for (int index = 1; index <= VerbTable::RowCapacity; ++index)
                QCOMPARE(s.study.picker().Arr_Random(index), 0);
        }
    }

    void newCycleAvoidsTheLastVerbShown() {
        Session s;
        Row last = 0;
        for (int draw = 1; draw <= 192; ++draw)
            last = s.draw();
        s.random.queue(last - 1);
        const Row first = s.draw();
        QVERIFY(first != last);
        QCOMPARE(s.study.picker().RandomItemsTillNow(), 1);
    }

    void newCycleMayRepeatTheLastDrawWhenAnotherVerbIsSelected() {
        Session s;
        Row last = 0;
        for (int draw = 1; draw <= 192; ++draw)
            last = s.draw();
        const Row other = last == 1 ? 2 : 1;
        s.selectByHand(other);
        s.random.queue(other - 1);
        s.random.queue(last - 1);
        QCOMPARE(s.draw(), last);
    }

    void verbSelectedByHandMayBeDrawnNext() {
        Session s;
        s.random.queue(9);
        QCOMPARE(s.draw(), 10);
        s.selectByHand(20);
        s.random.queue(19);
        QCOMPARE(s.draw(), 20);
        QCOMPARE(s.study.picker().RandomItemsTillNow(), 2);
    }

    void pictureSetsTheWindowPointerAndSwitchesItsHintOnForGood() {
        Session s;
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
        FakeSurface form;
        ScriptedRandom random{0, 0, 0};
        RandomPicker picker(random);
        picker.ResetRandomize();
        QCOMPARE(picker.Draw(0, form), 0);
        QCOMPARE(picker.RandomItemsTillNow(), 0);

        form.selected = 0; // the one row is selected, and still it is drawn
        QCOMPARE(picker.Draw(1, form), 1);
        picker.ResetIfCycleComplete(1);
        QCOMPARE(picker.RandomItemsTillNow(), 0);
        QCOMPARE(picker.Draw(1, form), 1);
    }

    void programSequenceStaysInRange() {
        ClockSeededRandom random;
        random.Randomize();
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Random(5);
            QVERIFY(value >= 0 && value < 5);
            seen.insert(value);
        }
        QCOMPARE(int(seen.size()), 5);
    }
};

QTEST_GUILESS_MAIN(RandomPickerTest)
#include "tst_randompicker.moc"
