// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"
#include "window/controls/Announcement.h"

#include <QAccessible>
#include <QCheckBox>
#include <QSet>
#include <QSignalSpy>
#include <algorithm>
#include <optional>

using namespace tavolen;
using namespace tavolen::test;

namespace {

// What is done to the window while a control other than the list has the focus.
enum class Step { Draw, ReaderSelection, TabFromTheLastBox, PastFieldClick, HideModeClick };

void take(const Window& w, Step step) {
    switch (step) {
    case Step::Draw:
        w.click(w.get("Image1"));
        return;
    case Step::ReaderSelection:
        QAccessible::queryAccessibleInterface(w.list())->child(40)->actionInterface()->doAction(
            QAccessibleActionInterface::toggleAction());
        return;
    case Step::TabFromTheLastBox:
        QTest::keyClick(w.get("ChkParticiple"), Qt::Key_Tab);
        return;
    case Step::PastFieldClick:
        w.click(w.edit("EdtPast"));
        return;
    case Step::HideModeClick:
        w.click(w.get("RadHide"));
        return;
    }
}

// What is done to a check box.
enum class BoxStep { Point, Click, Space };

void take(const Window& w, QCheckBox* box, BoxStep step) {
    switch (step) {
    case BoxStep::Point:
        w.pointAt(box);
        return;
    case BoxStep::Click:
        w.click(box);
        return;
    case BoxStep::Space:
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        return;
    }
}

// What changes the row while answers are hidden.
enum class RowChange { DownKey, EndKey, TypeAhead, Draw };

void take(const Window& w, RowChange change) {
    switch (change) {
    case RowChange::DownKey:
        QTest::keyClick(w.list(), Qt::Key_Down);
        return;
    case RowChange::EndKey:
        QTest::keyClick(w.list(), Qt::Key_End);
        return;
    case RowChange::TypeAhead:
        QTest::keyClick(w.list(), Qt::Key_T);
        return;
    case RowChange::Draw:
        w.click(w.get("Image1"));
        return;
    }
}

// The children of an element that Qt's UI Automation bridge hands a client: it passes over those
// marked invisible.
QList<QAccessibleInterface*> exposedChildren(QAccessibleInterface* parent) {
    QList<QAccessibleInterface*> children;
    for (int index = 0; index < parent->childCount(); ++index) {
        QAccessibleInterface* child = parent->child(index);
        if (child && !child->state().invisible)
            children.append(child);
    }
    return children;
}

// The element and every one below it that a UI Automation client reaches from it.
QList<QAccessibleInterface*> exposedTree(QAccessibleInterface* root) {
    QList<QAccessibleInterface*> tree{root};
    for (QAccessibleInterface* child : exposedChildren(root))
        tree += exposedTree(child);
    return tree;
}

// How a failure names an element: its role, its name and the class of its control.
QByteArray described(QAccessibleInterface* element) {
    const char* control = element->object() ? element->object()->metaObject()->className() : "-";
    return QStringLiteral("role %1, name \"%2\", %3")
        .arg(int(element->role()))
        .arg(element->text(QAccessible::Name), QLatin1String(control))
        .toUtf8();
}

} // namespace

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
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<bool>("backInTheList");
        QTest::newRow("Close, then a draw") << "BtnClose" << QList{Step::Draw} << false;
        QTest::newRow("a check box, then a draw") << "ChkPast" << QList{Step::Draw} << false;
        QTest::newRow("a mode button, then a draw") << "RadShow" << QList{Step::Draw} << false;
        QTest::newRow("Close, two draws") << "BtnClose" << QList{Step::Draw, Step::Draw} << false;
        QTest::newRow("Close, a selection by a reader")
            << "BtnClose" << QList{Step::ReaderSelection} << false;
        QTest::newRow("a box, then back by Tab")
            << "ChkParticiple" << QList{Step::Draw, Step::TabFromTheLastBox} << true;
        QTest::newRow("a box, then a click on a field")
            << "ChkPast" << QList{Step::Draw, Step::PastFieldClick} << true;
        QTest::newRow("a mode button, then the other")
            << "RadShow" << QList{Step::Draw, Step::HideModeClick} << true;
    }

    // A list entry reads as focused only while the list holds the focus: a reader that took it
    // for the focus while the focus is on Close would let the learner's next Enter quit. Back in
    // the list, the selected verb is the focused entry, so that a reader names it.
    void onlyTheFocusedListHasAFocusedEntry() {
        QFETCH(QString, focused);
        QFETCH(QList<Step>, steps);
        QFETCH(bool, backInTheList);
        Window w;
        QTest::keyClick(w.list(), Qt::Key_Down);
        QWidget* control = w.get(focused.toLatin1().constData());
        control->setFocus();
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w.list());
        for (Step step : steps)
            take(w, step);
        const bool inList = w.list()->hasFocus();
        QCOMPARE(inList, backInTheList);
        if (!inList)
            QCOMPARE(w.focus(), control);
        const int selected = w.list()->itemIndex();
        for (int position = 0; position < w.list()->count(); ++position)
            QCOMPARE(list->child(position)->state().focused, inList && position == selected);
        QCOMPARE(list->focusChild(), inList ? list->child(selected) : nullptr);
        QVERIFY(QAccessible::queryAccessibleInterface(w.focus())->state().focused);
        // The keys go on from the selected verb.
        if (inList) {
            QTest::keyClick(w.list(), Qt::Key_Down);
            QCOMPARE(w.list()->itemIndex(), std::min(selected + 1, w.list()->count() - 1));
        }
    }

    void aBoxReadsAsItsStateAlone_data() {
        QTest::addColumn<QList<BoxStep>>("steps");
        QTest::newRow("untouched") << QList<BoxStep>{};
        QTest::newRow("pointed at") << QList{BoxStep::Point};
        QTest::newRow("pointed at, then Space") << QList{BoxStep::Point, BoxStep::Space};
        QTest::newRow("pointed at, then Space twice")
            << QList{BoxStep::Point, BoxStep::Space, BoxStep::Space};
        QTest::newRow("Space, then pointed at") << QList{BoxStep::Space, BoxStep::Point};
        QTest::newRow("pointed at, then clicked") << QList{BoxStep::Point, BoxStep::Click};
    }

    // The hint tells the state as of the pointer's last movement, and a description that
    // follows the state can be read stale: assistive technology reads the box's name and state,
    // and no text of either.
    void aBoxReadsAsItsStateAlone() {
        QFETCH(QList<BoxStep>, steps);
        Window w;
        auto* box = w.get<QCheckBox>("ChkPresent");
        for (BoxStep step : steps)
            take(w, box, step);
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(access->state().checked, box->isChecked());
        QCOMPARE(access->text(QAccessible::Description), QString());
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
    // notification that appears; before the first draw there is none.
    void aDrawIsAnnouncedWithItsPlace() {
        Window w;
        auto* announcement = w.form->findChild<Announcement*>();
        QVERIFY(announcement);
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(announcement);
        QCOMPARE(access->role(), QAccessible::Notification);
        QVERIFY(!access->state().focusable);
        QVERIFY(access->state().invisible);
        w.get("BtnClose")->setFocus();
        for (int draw = 0; draw < 2; ++draw) {
            w.click(w.get("Image1"));
            const int drawn = w.form->study().CurrentItem();
            QCOMPARE(access->text(QAccessible::Name),
                     w.list()->item(drawn - 1)->text() + QStringLiteral(", %1 / 192").arg(drawn));
            QVERIFY(!access->state().invisible);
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
        QTest::addColumn<bool>("revealFirst");
        QTest::addColumn<RowChange>("change");
        QTest::newRow("down key") << false << RowChange::DownKey;
        QTest::newRow("end key") << false << RowChange::EndKey;
        QTest::newRow("type-ahead") << false << RowChange::TypeAhead;
        QTest::newRow("draw") << false << RowChange::Draw;
        QTest::newRow("field click, then down") << true << RowChange::DownKey;
    }

    // A text a field is given tells assistive technology; a hidden field must tell it nothing
    // but the placeholder, and a shown one its answer once.
    void hiddenAnswersAreNeverWrittenOnTheWay() {
        QFETCH(bool, revealFirst);
        QFETCH(RowChange, change);
        Window w;
        w.click(w.get("ChkPast"));
        w.click(w.get("RadHide"));
        if (revealFirst)
            w.click(w.edit("EdtMeaning"));
        std::map<QString, std::unique_ptr<QSignalSpy>> written;
        for (const char* name : {"EdtMeaning", "EdtPresent", "EdtPast", "EdtParticiple"})
            written[name] = std::make_unique<QSignalSpy>(w.edit(name), &QLineEdit::textChanged);

        take(w, change);

        const QString past = w.edit("EdtPast")->text();
        QVERIFY(past != QStringLiteral("backte"));
        QCOMPARE(written["EdtPast"]->count(), 1);
        QCOMPARE(written["EdtPast"]->constLast().first().toString(), past);
        for (const char* hidden : {"EdtPresent", "EdtParticiple"})
            QCOMPARE(written[hidden]->count(), 0);
        // A revealed field is hidden again: the placeholder, and nothing before it.
        const qsizetype meaningWrites = written["EdtMeaning"]->count();
        QCOMPARE(meaningWrites, revealFirst ? 1 : 0);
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

    void aReaderCountsEveryEntryOfTheList_data() {
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::newRow("the first verbs in view") << QList<Qt::Key>{};
        QTest::newRow("two pages on") << QList{Qt::Key_PageDown, Qt::Key_PageDown};
        QTest::newRow("the last verbs in view") << QList{Qt::Key_End};
    }

    // A reader places an entry by counting its siblings ("3 of 192"), and Qt's UI Automation
    // bridge hands it no child marked invisible: every entry, in view or scrolled out of it, is
    // one of the list's children, at its row, and one out of view is off-screen, which AT-SPI
    // tells as not showing.
    void aReaderCountsEveryEntryOfTheList() {
        QFETCH(QList<Qt::Key>, keys);
        Window w;
        for (Qt::Key key : keys)
            QTest::keyClick(w.list(), key);
        const int firstInView = w.list()->indexAt(QPoint(1, 0)).row();
        // Below the last row the view may show none.
        const QModelIndex atBottom =
            w.list()->indexAt(QPoint(1, w.list()->viewport()->height() - 1));
        const int lastInView = atBottom.isValid() ? atBottom.row() : w.list()->count() - 1;
        QVERIFY(firstInView >= 0);
        QVERIFY(lastInView > firstInView);
        QVERIFY(lastInView - firstInView + 1 < w.list()->count());

        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w.list());
        const QList<QAccessibleInterface*> entries = exposedChildren(list);
        QCOMPARE(list->childCount(), 192);
        QCOMPARE(entries.size(), 192);
        for (int row = 0; row < 192; ++row) {
            QAccessibleInterface* entry = entries.at(row);
            QCOMPARE(entry->text(QAccessible::Name), w.list()->item(row)->text());
            QCOMPARE(list->indexOfChild(entry), row);
            QCOMPARE(entry->state().offscreen, row < firstInView || row > lastInView);
        }
        // A point finds the entry shown there, and none is shown out of view.
        for (int row : {firstInView, lastInView}) {
            const QRect drawn = w.list()->visualRect(w.list()->model()->index(row, 0));
            const QPoint centre = w.list()->viewport()->mapToGlobal(
                drawn.intersected(w.list()->viewport()->rect()).center());
            QCOMPARE(list->childAt(centre.x(), centre.y()), entries.at(row));
        }
        const QPoint belowTheView =
            w.list()->viewport()->mapToGlobal(QPoint(1, w.list()->viewport()->height() + 2));
        QCOMPARE(list->childAt(belowTheView.x(), belowTheView.y()), nullptr);
    }

    // AT-SPI hands a reader the list as a table of one column too, and a selection made through
    // it takes the learner's road.
    void theListIsATableOfOneColumn() {
        Window w;
        QTest::keyClick(w.list(), Qt::Key_Down);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w.list());
        QAccessibleTableInterface* table = list->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 192);
        QCOMPARE(table->columnCount(), 1);
        QCOMPARE(table->cellAt(5, 0), list->child(5));
        QCOMPARE(table->cellAt(5, 0)->tableCellInterface()->rowIndex(), 5);
        QCOMPARE(table->selectedRows(), QList<int>{1});
        QCOMPARE(table->selectedCells(), QList{list->child(1)});
        QVERIFY(table->isRowSelected(1));

        QVERIFY(table->selectRow(40));
        QCOMPARE(w.counter(), QStringLiteral("41 / 192"));
        QCOMPARE(w.list()->itemIndex(), 40);
        QVERIFY(!table->unselectRow(40));
        QCOMPARE(table->selectedRows(), QList<int>{40});
    }

    void everyElementAReaderMeetsHasAName_data() {
        QTest::addColumn<QList<Step>>("steps");
        QTest::newRow("as the window opens") << QList<Step>{};
        QTest::newRow("after a draw") << QList{Step::Draw};
        QTest::newRow("in the Hide mode") << QList{Step::HideModeClick};
    }

    // An element without a name is a stop where a reader has nothing to say: the bevel, which
    // only draws, is none, nor is the draw's announcement before it has something to announce.
    void everyElementAReaderMeetsHasAName() {
        QFETCH(QList<Step>, steps);
        Window w;
        for (Step step : steps)
            take(w, step);
        for (QAccessibleInterface* element :
             exposedTree(QAccessible::queryAccessibleInterface(w.form.get())))
            QVERIFY2(!element->text(QAccessible::Name).isEmpty(), described(element).constData());
    }

    void aPointOnAControlFindsThatControl_data() {
        QTest::addColumn<QString>("control");
        for (const char* control :
             {"LblMode", "RadShow", "RadHide", "Image1", "BtnClose", "EdtMeaning", "Listbox"})
            QTest::newRow(control) << QString(control);
    }

    // A reader asks the window which element is under the pointer; nothing that only draws may
    // stand in front of a control.
    void aPointOnAControlFindsThatControl() {
        QFETCH(QString, control);
        Window w;
        QWidget* widget = w.get(control.toLatin1().constData());
        const QPoint centre = widget->mapToGlobal(widget->rect().center());
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w.form.get());
        QCOMPARE(window->childAt(centre.x(), centre.y()),
                 QAccessible::queryAccessibleInterface(widget));
    }

    void noTextRepeatsTheName_data() {
        QTest::addColumn<QAccessible::Text>("kind");
        QTest::newRow("help text") << QAccessible::Help;
        QTest::newRow("description") << QAccessible::Description;
        QTest::newRow("access key") << QAccessible::Accelerator;
    }

    // A reader speaks these after the name: one that repeats it says the name twice.
    void noTextRepeatsTheName() {
        QFETCH(QAccessible::Text, kind);
        Window w;
        for (QAccessibleInterface* element :
             exposedTree(QAccessible::queryAccessibleInterface(w.form.get()))) {
            const QString text = element->text(kind);
            QVERIFY2(text.isEmpty() || text != element->text(QAccessible::Name),
                     described(element).constData());
        }
    }

    void onlyWhatTabReachesIsFocusable_data() {
        QTest::addColumn<QString>("control");
        for (const char* control :
             {"Listbox", "EdtMeaning", "EdtPresent", "EdtPast", "EdtParticiple", "ChkEnglish",
              "ChkPresent", "ChkPast", "ChkParticiple", "RadShow", "RadHide", "BtnClose", "Image1",
              "LblCounter"})
            QTest::newRow(control) << QString(control);
    }

    // A control that reads as focusable tells a reader that Tab goes there: the answer fields,
    // which Tab passes by in either mode and a click focuses only for the click, do not.
    void onlyWhatTabReachesIsFocusable() {
        QFETCH(QString, control);
        Window w;
        QWidget* widget = w.get(control.toLatin1().constData());
        const int presses = int(w.form->findChildren<QWidget*>().size());
        QSet<QWidget*> reached;
        for (const char* mode : {"RadHide", "RadShow"}) {
            w.click(w.get(mode));
            for (int press = 0; press < presses; ++press) {
                reached.insert(w.focus());
                QTest::keyClick(w.focus(), Qt::Key_Tab);
            }
        }
        QVERIFY(reached.contains(w.list()));
        QCOMPARE(QAccessible::queryAccessibleInterface(widget)->state().focusable,
                 reached.contains(widget));
    }

    void everyControlHasANameAPersonWouldSay_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("spoken");
        const char* names[][2] = {{"Listbox", "Verbs"},
                                  {"EdtMeaning", "English"},
                                  {"EdtPresent", "Present Tense"},
                                  {"EdtPast", "Past Tense"},
                                  {"EdtParticiple", "Past Participle"},
                                  {"ChkEnglish", "Show English always"},
                                  {"ChkPresent", "Show Present Tense always"},
                                  {"ChkPast", "Show Past Tense always"},
                                  {"ChkParticiple", "Show Past Participle always"},
                                  {"RadShow", "Show items"},
                                  {"RadHide", "Hide items"},
                                  {"BtnClose", "Close"},
                                  {"Image1", "Random verb"}};
        for (const auto& [control, spoken] : names)
            QTest::newRow(control) << QString(control) << QString(spoken);
    }

    void everyControlHasANameAPersonWouldSay() {
        QFETCH(QString, control);
        QFETCH(QString, spoken);
        Window w;
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(w.get(control.toLatin1().constData()));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), spoken);
    }

    void screenReaderReadsTheCounterAndNeverAHiddenAnswer() {
        Window w;
        // The counter's name is what it reads, so each new reading is announced as it comes.
        QAccessibleInterface* counter = QAccessible::queryAccessibleInterface(w.get("LblCounter"));
        QCOMPARE(counter->text(QAccessible::Description), QStringLiteral("Verb counter"));
        QCOMPARE(counter->text(QAccessible::Name), QStringLiteral("1 / 192"));
        QTest::keyClick(w.list(), Qt::Key_End);
        QCOMPARE(counter->text(QAccessible::Name), QStringLiteral("192 / 192"));
        QAccessibleInterface* credit = QAccessible::queryAccessibleInterface(w.get("LblDeveloper"));
        QCOMPARE(credit->text(QAccessible::Name), Study::creditText());

        w.click(w.get("RadHide"));
        QAccessibleInterface* past = QAccessible::queryAccessibleInterface(w.edit("EdtPast"));
        QCOMPARE(past->text(QAccessible::Value), QStringLiteral("click ..."));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
