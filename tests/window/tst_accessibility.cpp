#include "WindowFixture.h"

#include <QAccessible>
#include <QSignalSpy>

// What assistive technology hears of the window, and what it may do to it.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void hiddenAnswersAreNeverWrittenOnTheWay_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("down key") << "down";
        QTest::newRow("end key") << "end";
        QTest::newRow("type-ahead") << "type";
        QTest::newRow("draw") << "draw";
        QTest::newRow("field click, then down") << "reveal, down";
    }

    // A text a field is given tells assistive technology; a hidden field must tell it nothing
    // but the placeholder, and a shown one its answer once.
    void hiddenAnswersAreNeverWrittenOnTheWay() {
        QFETCH(QString, action);
        Window w;
        w.click(w.get("ChkPast"));
        w.click(w.get("RadHide"));
        if (action.startsWith("reveal"))
            w.click(w.edit("EdtMeaning"));
        std::map<QString, std::unique_ptr<QSignalSpy>> written;
        for (const char* name : {"EdtMeaning", "EdtPresent", "EdtPast", "EdtParticiple"})
            written[name] = std::make_unique<QSignalSpy>(w.edit(name), &QLineEdit::textChanged);

        if (action.endsWith("down"))
            QTest::keyClick(w.list(), Qt::Key_Down);
        else if (action == "end")
            QTest::keyClick(w.list(), Qt::Key_End);
        else if (action == "type")
            QTest::keyClick(w.list(), Qt::Key_T);
        else
            w.click(w.get("Image1"));

        const QString past = w.edit("EdtPast")->text();
        QVERIFY(past != QStringLiteral("backte"));
        QCOMPARE(written["EdtPast"]->count(), 1);
        QCOMPARE(written["EdtPast"]->constLast().first().toString(), past);
        for (const char* hidden : {"EdtPresent", "EdtParticiple"})
            QCOMPARE(written[hidden]->count(), 0);
        // A revealed field is hidden again: the placeholder, and nothing before it.
        const qsizetype meaningWrites = written["EdtMeaning"]->count();
        QCOMPARE(meaningWrites, action.startsWith("reveal") ? 1 : 0);
        if (meaningWrites)
            QCOMPARE(written["EdtMeaning"]->first().first().toString(),
                     QStringLiteral("click ..."));
    }

    void answerFieldsAreReadOnlyToAssistiveTechnology() {
        Window w;
        w.click(w.get("RadHide"));
        QAccessibleInterface* past = QAccessible::queryAccessibleInterface(w.edit("EdtPast"));
        QVERIFY(past->state().readOnly);
        QVERIFY(!past->state().editable);
        QVERIFY(!past->editableTextInterface());
        QAccessibleTextInterface* text = past->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("click ..."));
        QCOMPARE(past->text(QAccessible::Value), QStringLiteral("click ..."));
        QCOMPARE(past->role(), QAccessible::EditableText);
        QVERIFY(text->characterRect(0).width() > 0);
        QCOMPARE(text->offsetAtPoint(text->characterRect(2).center()), 2);
    }

    void aSelectionMadeByAssistiveTechnologyTakesTheLearnersRoad() {
        Window w;
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w.list());
        QAccessibleInterface* entry = list->child(20);
        QVERIFY(entry);
        QCOMPARE(entry->text(QAccessible::Name), w.list()->item(20)->text());
        QAccessibleActionInterface* actions = entry->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));

        actions->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(w.list()->itemIndex(), 20);
        QCOMPARE(w.counter(), QStringLiteral("21 / 192"));
        QCOMPARE(w.edit("EdtMeaning")->text(), QStringLiteral("bring"));

        // The arrow keys go on from there.
        QTest::keyClick(w.list(), Qt::Key_Down);
        QCOMPARE(w.counter(), QStringLiteral("22 / 192"));

        // Toggling it off would leave no verb selected; the list keeps it.
        entry = list->child(21);
        entry->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(w.list()->itemIndex(), 21);
        QCOMPARE(w.counter(), QStringLiteral("22 / 192"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
