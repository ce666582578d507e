#include "WindowFixture.h"
#include "study/AnswerFields.h"
#include "window/controls/Announcement.h"

#include <QAccessible>
#include <QCheckBox>
#include <QSignalSpy>
#include <algorithm>
#include <optional>

using namespace tavolen;
using namespace tavolen::test;

// What assistive technology hears of the window, and what it may do to it.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowIsAFrameNamedByItsTitle() {
        Window w;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w.form.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Tavolen"));
    }

    void onlyTheFocusedListHasAFocusedEntry_data() {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("steps");
        QTest::newRow("Close, then a draw") << "BtnClose"
                                            << "draw";
        QTest::newRow("a check box, then a draw") << "ChkPast"
                                                  << "draw";
        QTest::newRow("a mode button, then a draw") << "RadShow"
                                                    << "draw";
        QTest::newRow("Close, two draws") << "BtnClose"
                                          << "draw draw";
        QTest::newRow("Close, a selection by a reader") << "BtnClose"
                                                        << "toggle";
        QTest::newRow("a box, then back by Tab") << "ChkParticiple"
                                                 << "draw tab";
        QTest::newRow("a box, then a click on a field") << "ChkPast"
                                                        << "draw field";
        QTest::newRow("a mode button, then the other") << "RadShow"
                                                       << "draw mode";
    }

    // A list entry reads as focused only while the list holds the focus: a reader that took it
    // for the focus while the focus is on Close would let the learner's next Enter quit. Back in
    // the list, the selected verb is the focused entry, so that a reader names it.
    void onlyTheFocusedListHasAFocusedEntry() {
        QFETCH(QString, focused);
        QFETCH(QString, steps);
        Window w;
        QTest::keyClick(w.list(), Qt::Key_Down);
        QWidget* control = w.get(focused.toLatin1().constData());
        control->setFocus();
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w.list());
        for (const QString& step : steps.split(u' ')) {
            if (step == "draw")
                w.click(w.get("Image1"));
            else if (step == "toggle")
                list->child(40)->actionInterface()->doAction(
                    QAccessibleActionInterface::toggleAction());
            else if (step == "tab")
                QTest::keyClick(w.get("ChkParticiple"), Qt::Key_Tab);
            else if (step == "field")
                w.click(w.edit("EdtPast"));
            else
                w.click(w.get("RadHide"));
        }
        const bool inList = w.list()->hasFocus();
        QCOMPARE(inList, steps.contains(u' ') && !steps.startsWith("draw draw"));
        if (!inList)
            QCOMPARE(w.focus(), control);
        const int selected = w.list()->itemIndex();
        for (int position = 0; position < w.list()->count(); ++position)
            QCOMPARE(list->child(position)->state().focused, inList && position == selected);
        QVERIFY(QAccessible::queryAccessibleInterface(w.focus())->state().focused);
        // The keys go on from the selected verb.
        if (inList) {
            QTest::keyClick(w.list(), Qt::Key_Down);
            QCOMPARE(w.list()->itemIndex(), std::min(selected + 1, w.list()->count() - 1));
        }
    }

    void aBoxsDescriptionTellsItsState_data() {
        QTest::addColumn<QString>("steps");
        QTest::newRow("untouched") << "";
        QTest::newRow("pointed at") << "point";
        QTest::newRow("pointed at, then Space") << "point space";
        QTest::newRow("pointed at, then Space twice") << "point space space";
        QTest::newRow("Space, then pointed at") << "space point";
        QTest::newRow("pointed at, then clicked") << "point click";
    }

    // The hint tells the state as of the pointer's last movement; what assistive technology
    // reads of the box never contradicts the box.
    void aBoxsDescriptionTellsItsState() {
        QFETCH(QString, steps);
        Window w;
        auto* box = w.get<QCheckBox>("ChkPresent");
        for (const QString& step : steps.split(u' ', Qt::SkipEmptyParts)) {
            if (step == "point") {
                w.pointAt(box);
            } else if (step == "click") {
                w.click(box);
            } else {
                box->setFocus();
                QTest::keyClick(box, Qt::Key_Space);
            }
        }
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(access->state().checked, box->isChecked());
        QCOMPARE(access->text(QAccessible::Description), showAlwaysHint(box->isChecked()));
    }

    // The picture keeps no keyboard access, but assistive technology may press it, as the mouse
    // does: one draw, and the focus stays.
    void theFlagPictureCanBePressedByAssistiveTechnology() {
        Window w;
        QWidget* picture = w.get("Image1");
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(picture);
        QCOMPARE(access->role(), QAccessible::Button);
        QCOMPARE(access->text(QAccessible::Name), QStringLiteral("Random verb"));
        QVERIFY(!access->state().focusable);
        QAccessibleActionInterface* actions = access->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

        w.get("BtnClose")->setFocus();
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(w.form->study().picker().RandomItemsTillNow(), 1);
        const int drawn = w.form->study().CurrentItem();
        QCOMPARE(w.list()->itemIndex(), drawn - 1);
        QCOMPARE(w.counter(), QStringLiteral("%1 / 192").arg(drawn));
        QCOMPARE(w.focusName(), QStringLiteral("BtnClose"));
        QVERIFY(!picture->hasFocus());
    }

    // Wherever the focus is, a reader hears which verb a draw gave and its place, as a
    // notification that appears.
    void aDrawIsAnnouncedWithItsPlace() {
        Window w;
        auto* announcement = w.form->findChild<Announcement*>();
        QVERIFY(announcement);
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(announcement);
        QCOMPARE(access->role(), QAccessible::Notification);
        QVERIFY(!access->state().focusable);
        w.get("BtnClose")->setFocus();
        for (int draw = 0; draw < 2; ++draw) {
            w.click(w.get("Image1"));
            const int drawn = w.form->study().CurrentItem();
            QCOMPARE(access->text(QAccessible::Name),
                     w.list()->item(drawn - 1)->text() + QStringLiteral(", %1 / 192").arg(drawn));
        }
        QCOMPARE(w.focusName(), QStringLiteral("BtnClose"));
    }

    void anAnswerFieldCanBeRevealedByAssistiveTechnology_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("answer");
        QTest::newRow("English") << "EdtMeaning"
                                 << "bake";
        QTest::newRow("Present Tense") << "EdtPresent"
                                       << "backt";
        QTest::newRow("Past Tense") << "EdtPast"
                                    << "backte";
        QTest::newRow("Past Participle") << "EdtParticiple"
                                         << "gebacken";
    }

    // As a click does: the answer in the normal colour, and the focus back on the list.
    void anAnswerFieldCanBeRevealedByAssistiveTechnology() {
        QFETCH(QString, field);
        QFETCH(QString, answer);
        Window w;
        w.click(w.get("RadHide"));
        w.get("ChkEnglish")->setFocus();
        AnswerEdit* edit = w.edit(field.toLatin1().constData());
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(edit)->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(edit->text(), answer);
        QCOMPARE(edit->textColour(), TextColour::Normal);
        QCOMPARE(w.focusName(), QStringLiteral("Listbox"));
        const QList<AnswerEdit*> edits = w.form->findChildren<AnswerEdit*>();
        QCOMPARE(std::count_if(edits.cbegin(), edits.cend(),
                               [](const AnswerEdit* e) { return e->text() == "click ..."; }),
                 3);
    }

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
