// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Agreement.h"
#include "StudySession.h"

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

    StudySession s;
    std::optional<AnswerField> pointerIn;
    std::set<int> drawnThisCycle;

    void movePointerTo(std::optional<AnswerField> field) {
        if (pointerIn == field)
            return;
        if (pointerIn)
            s.study.answerPointerLeft(*pointerIn);
        pointerIn = field;
        if (pointerIn)
            s.study.answerPointerEntered(*pointerIn);
    }

    void draw() {
        const int selectedRow = s.form.selected + 1;
        const bool firstOfCycle = drawnThisCycle.empty();
        s.study.Image1Click();
        const int row = s.study.CurrentItem();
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
            s.form.selected = dice.bounded(192);
            s.study.ListboxClick();
            break;
        case 1: // only the button that is not on raises its event
            s.form.hideMode = !s.form.hideMode;
            s.form.hideMode ? s.study.RadHideClick() : s.study.RadShowClick();
            break;
        case 2:
            s.form.at(field).showAlways = !s.form.at(field).showAlways;
            s.study.showAlwaysClicked(field);
            break;
        case 3:
            s.study.showAlwaysPointerMoved(field);
            QCOMPARE(s.form.at(field).hint, showAlwaysHint(s.form.at(field).showAlways));
            break;
        case 4:
            movePointerTo(field);
            s.study.answerClicked(field);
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

    // Beside what every window agrees on, the rows the picker holds are the ones this cycle drew.
    void checkAgreement() {
        tavolen::test::checkAgreement(s.study, s.form, s.form.counter, pointerIn);
        const RandomPicker& picker = s.study.picker();
        QCOMPARE(int(picker.RandomItemsTillNow()), int(drawnThisCycle.size()));
        for (int index = 1; index <= picker.RandomItemsTillNow(); ++index)
            QVERIFY(drawnThisCycle.count(picker.Arr_Random(index)));
    }

private slots:
    void agreementHoldsAfterEveryEvent() {
        const quint32 seed = qEnvironmentVariableIsSet("TAVOLEN_SEED")
                                 ? qEnvironmentVariable("TAVOLEN_SEED").toUInt()
                                 : QRandomGenerator::system()->generate();
        qInfo("seed %u (replay with TAVOLEN_SEED=%u)", seed, seed);
        QRandomGenerator dice(seed);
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
