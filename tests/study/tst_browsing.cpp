#include "FakeSurface.h"
#include "Study.h"

#include <QTest>

using namespace tavolen;
using namespace tavolen::test;

class BrowsingTest : public QObject {
    Q_OBJECT

    QStringList rowTexts(const Study& study, int row) {
        QStringList texts;
        for (AnswerField field : AllAnswerFields)
            texts << study.verbs().ArrVerbs(row, columnOf(field));
        return texts;
    }

    QStringList fieldTexts(const FakeSurface& form) {
        QStringList texts;
        for (AnswerField field : AllAnswerFields)
            texts << form.fieldText(field);
        return texts;
    }

private slots:
    void creationFillsTheListAndShowsRowOne() {
        FakeSurface form;
        ScriptedRandom random;
        Study study(form, random);
        study.FormCreate();

        QCOMPARE(form.listItems.size(), 192);
        for (int row = 1; row <= 192; ++row)
            QCOMPARE(form.listItems[row - 1], study.verbs().ArrVerbs(row, Infinitive));
        QCOMPARE(study.CurrentItem(), 1);
        QCOMPARE(fieldTexts(form), rowTexts(study, 1));
        QCOMPARE(form.selected, -1);
        QCOMPARE(form.counter, QStringLiteral("LblCounter"));
        for (AnswerField field : AllAnswerFields)
            QCOMPARE(form.fieldColour(field), TextColour::Normal);
    }

    void firstActivationSelectsTheFirstVerbAndSeedsOnce() {
        FakeSurface form;
        ScriptedRandom random;
        Study study(form, random);
        study.FormCreate();
        study.SelectFirstVerb();
        study.BeginRandomCycles();

        QCOMPARE(form.selected, 0);
        QCOMPARE(form.counter, QStringLiteral("1 / 192"));
        QCOMPARE(fieldTexts(form), rowTexts(study, 1));
        QCOMPARE(random.randomizeCalls, 1);
        QCOMPARE(study.picker().RandomItemsTillNow(), 0);
        QVERIFY(!form.focusOnList); // the list takes the focus by being first, not from here
    }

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
        QCOMPARE(Study::CounterText(Row(row), Row(total)), text);
    }

    void rowChangeShowsTheSelectedVerb_data() {
        QTest::addColumn<int>("position");
        QTest::newRow("second") << 1;
        QTest::newRow("empty meaning") << 116;
        QTest::newRow("last") << 191;
        QTest::newRow("back to first") << 0;
    }

    void rowChangeShowsTheSelectedVerb() {
        QFETCH(int, position);
        FakeSurface form;
        ScriptedRandom random;
        Study study(form, random);
        study.FormCreate();
        study.SelectFirstVerb();
        form.selected = 5; // somewhere else first, so the change is seen
        study.ListboxClick();

        form.selected = position;
        study.ListboxClick();
        QCOMPARE(study.CurrentItem(), position + 1);
        QCOMPARE(fieldTexts(form), rowTexts(study, position + 1));
        QCOMPARE(form.counter, Study::CounterText(Row(position + 1), 192));
        QCOMPARE(form.selected, position);
        QVERIFY(!form.focusOnList);
    }

    void rowChangeRewritesTheSameRowInFullAndLeavesColours() {
        FakeSurface form;
        ScriptedRandom random;
        Study study(form, random);
        study.FormCreate();
        study.SelectFirstVerb();
        form.setFieldText(AnswerField::Past, QStringLiteral("stale"));
        form.setFieldColour(AnswerField::Past, TextColour::Dimmed);
        form.counter.clear();

        study.ListboxClick();
        QCOMPARE(form.fieldText(AnswerField::Past), QStringLiteral("backte"));
        QCOMPARE(form.fieldColour(AnswerField::Past), TextColour::Dimmed);
        QCOMPARE(form.counter, QStringLiteral("1 / 192"));
    }

    void clickWithNoSelectionLeavesTheDisplay() {
        FakeSurface form;
        ScriptedRandom random;
        Study study(form, random);
        study.FormCreate();
        form.selected = -1;
        study.ListboxClick();
        QCOMPARE(study.CurrentItem(), 1);
        QCOMPARE(form.counter, QStringLiteral("LblCounter"));
        QCOMPARE(fieldTexts(form), rowTexts(study, 1));
    }
};

QTEST_GUILESS_MAIN(BrowsingTest)
#include "tst_browsing.moc"
