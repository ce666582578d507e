#include "FakeSurface.h"
#include "Study.h"

#include <QRandomGenerator>
#include <QTest>
#include <optional>
#include <set>

using namespace tavolen;
using namespace tavolen::test;

// Thousands of random learner events against the study logic, checking after each one that the
// display agrees with itself, that the mode's hiding rules hold and that the picker's cycle holds.
// The seed is printed; set TAVOLEN_SEED to replay a failure.
class RandomSessionTest : public QObject {
    Q_OBJECT

    FakeSurface form;
    ScriptedRandom random;
    Study study{form, random};
    std::optional<AnswerField> pointerIn;
    std::set<int> drawnThisCycle;

    QString answer(AnswerField field) const {
        return study.verbs().ArrVerbs(study.CurrentItem(), columnOf(field));
    }

    void movePointerTo(std::optional<AnswerField> field) {
        if (pointerIn == field)
            return;
        if (pointerIn)
            study.AnswerMouseLeave(*pointerIn);
        pointerIn = field;
        if (pointerIn)
            study.AnswerMouseEnter(*pointerIn);
    }

    void draw() {
        const int selectedRow = form.selected + 1;
        const bool firstOfCycle = drawnThisCycle.empty();
        study.Image1Click();
        const int row = study.CurrentItem();
        QVERIFY2(drawnThisCycle.insert(row).second, "a row came twice in one cycle");
        if (firstOfCycle)
            QVERIFY2(row != selectedRow, "the first draw of a cycle gave the selected verb");
        if (drawnThisCycle.size() == 192)
            drawnThisCycle.clear();
    }

    void oneEvent(QRandomGenerator& dice) {
        const AnswerField field = AllAnswerFields[dice.bounded(4)];
        switch (dice.bounded(9)) {
        case 0:
            form.selected = dice.bounded(192);
            study.ListboxClick();
            break;
        case 1: // only the button that is not on raises its event
            form.hideMode = !form.hideMode;
            form.hideMode ? study.RadHideClick() : study.RadShowClick();
            break;
        case 2:
            form.at(field).showAlways = !form.at(field).showAlways;
            study.ShowAlwaysClick(field);
            break;
        case 3:
            study.ShowAlwaysMouseMove(field);
            QCOMPARE(form.at(field).hint, showAlwaysHint(form.at(field).showAlways));
            break;
        case 4:
            movePointerTo(field);
            study.AnswerClick(field);
            break;
        case 5:
        case 6:
            movePointerTo(dice.bounded(5) == 4 ? std::nullopt : std::optional(field));
            break;
        default:
            draw();
            break;
        }
    }

    void checkAgreement() {
        const int row = study.CurrentItem();
        QVERIFY(row >= 1 && row <= 192);
        QCOMPARE(form.selected, row - 1);
        QCOMPARE(form.counter, Study::CounterText(Row(row), 192));
        for (AnswerField field : AllAnswerFields) {
            const QString text = form.fieldText(field);
            const bool dimmed = form.fieldColour(field) == TextColour::Dimmed;
            const bool mustShow = !form.hideMode || form.at(field).showAlways;
            if (mustShow || !dimmed) {
                QVERIFY2(!(mustShow && dimmed), "a field that must show is dimmed");
                QCOMPARE(text, answer(field));
            } else if (text != placeholderText()) {
                QCOMPARE(text, answer(field)); // peeking ...
                QVERIFY2(pointerIn == field, "a field peeks without the pointer on it");
            }
        }
        const RandomPicker& picker = study.picker();
        QCOMPARE(int(picker.RandomItemsTillNow()), int(drawnThisCycle.size()));
        for (int index = 1; index <= VerbTable::RowCapacity; ++index) {
            if (index <= picker.RandomItemsTillNow())
                QVERIFY(drawnThisCycle.count(picker.Arr_Random(index)));
            else
                QCOMPARE(picker.Arr_Random(index), 0);
        }
    }

private slots:
    void agreementHoldsAfterEveryEvent() {
        const quint32 seed = qEnvironmentVariableIsSet("TAVOLEN_SEED")
                                 ? qEnvironmentVariable("TAVOLEN_SEED").toUInt()
                                 : QRandomGenerator::system()->generate();
        qInfo("seed %u (replay with TAVOLEN_SEED=%u)", seed, seed);
        QRandomGenerator dice(seed);

        study.FormCreate();
        study.SelectFirstVerb();
        study.BeginRandomCycles();
        for (int event = 0; event < 50000; ++event) {
            oneEvent(dice);
            checkAgreement();
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("after event %1").arg(event)));
        }
    }
};

QTEST_GUILESS_MAIN(RandomSessionTest)
#include "tst_randomsession.moc"
