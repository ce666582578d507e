#include "WindowFixture.h"
#include "ui_TForm1.h"
#include "window/appearance/ReadableInk.h"
#include "window/controls/FlagPicture.h"
#include "window/controls/TypeAhead.h"

#include <QAccessible>
#include <QApplication>
#include <QImageReader>
#include <QKeySequence>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QWindow>
#include <cmath>

using namespace tavolen;
using namespace tavolen::test;

namespace {

// The form as its file draws it, before the window fits its labels to their texts.
struct FormAsDrawn {
    QWidget form;
    Ui::TForm1 ui;

    FormAsDrawn() { ui.setupUi(&form); }

    QList<QWidget*> controls() const {
        return form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    }
};

QStringList namesOf(const QList<QWidget*>& controls) {
    QStringList names;
    for (const QWidget* control : controls)
        names << control->objectName();
    names.sort();
    return names;
}

enum class OfKind { Labels, OtherThanLabels };

// A row for each of the form's controls of one kind, with the rectangle the form gives it.
void addTheFormsControls(OfKind kind) {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    const FormAsDrawn drawn;
    for (const QWidget* control : drawn.controls()) {
        if (bool(qobject_cast<const QLabel*>(control)) == (kind == OfKind::Labels))
            QTest::newRow(qPrintable(control->objectName()))
                << control->objectName() << control->geometry();
    }
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheFirstVerbAndTheListFocused() {
        Window w;
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Tavolen"));
        QCOMPARE(w.list()->count(), 192);
        QCOMPARE(w.list()->itemIndex(), 0);
        QCOMPARE(w.counter(), QStringLiteral("1 / 192"));
        QCOMPARE(w.get<QLabel>("LblDeveloper")->text(), Study::creditText());
        QCOMPARE(w.edit("EdtMeaning")->text(), QStringLiteral("bake"));
        QCOMPARE(w.edit("EdtParticiple")->text(), QStringLiteral("gebacken"));
        QCOMPARE(w.edit("EdtPast")->textColour(), TextColour::Normal);
        QVERIFY(w.get<QRadioButton>("RadShow")->isChecked());
        QCOMPARE(w.focus(), w.list());
    }

    void windowIsFixedWithoutMaximiseBox() {
        Window w;
        QCOMPARE(w.form->size(), QSize(562, 484));
        QCOMPARE(w.form->minimumSize(), w.form->maximumSize());
        // Sizes from the base size in steps of the size increment, which the platform may send in
        // native pixels as 2 at 150 %, reach the fixed size only from the fixed size itself.
        QCOMPARE(w.form->windowHandle()->baseSize(), w.form->size());
        const Qt::WindowFlags flags = w.form->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    }

    void maximisingLeavesTheWindowAsItIs() {
        // What a title bar that offers maximising anyway (Qt's own on Wayland) does on a click.
        Window w;
        QWindow* window = w.form->windowHandle();
        window->setWindowStates(window->windowStates() ^ Qt::WindowMaximized);
        QTest::qWait(200); // for the window system's answer, where there is one
        QCOMPARE(window->windowStates(), Qt::WindowStates(Qt::WindowNoState));
        QVERIFY(!w.form->isMaximized());
        QCOMPARE(w.form->size(), QSize(562, 484));
    }

    void listSortsInGermanOrderWhateverTheOrderOfAdding() {
        VerbListBox list;
        for (const char* verb : {"überwinden", "verbergen", "reiten", "tun", "reißen", "hängen",
                                 "halten", "können", "kommen"})
            list.addSorted(QString::fromUtf8(verb));
        QStringList shown;
        for (int row = 0; row < list.count(); ++row)
            shown << list.item(row)->text();
        QCOMPARE(shown,
                 QString::fromUtf8("halten hängen kommen können reißen reiten tun überwinden "
                                   "verbergen")
                     .split(' '));
        QCOMPARE(list.item(0)->sizeHint().height(), 21);
    }

    void keysThatMoveTheSelectionShowTheVerb_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<int>("clickEvents");
        QTest::newRow("down") << QList<int>{Qt::Key_Down} << "2 / 192" << 1;
        QTest::newRow("end") << QList<int>{Qt::Key_End} << "192 / 192" << 1;
        QTest::newRow("end, home") << QList<int>{Qt::Key_End, Qt::Key_Home} << "1 / 192" << 2;
        QTest::newRow("up at the top") << QList<int>{Qt::Key_Up} << "1 / 192" << 0;
        QTest::newRow("page down, page up")
            << QList<int>{Qt::Key_PageDown, Qt::Key_PageUp} << "1 / 192" << 2;
        QTest::newRow("enter and escape")
            << QList<int>{Qt::Key_Return, Qt::Key_Escape} << "1 / 192" << 0;
    }

    void keysThatMoveTheSelectionShowTheVerb() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, counter);
        QFETCH(int, clickEvents);
        Window w;
        QSignalSpy clicks(w.list(), &VerbListBox::learnerSelected);
        for (int key : keys)
            QTest::keyClick(w.list(), Qt::Key(key));
        QCOMPARE(w.counter(), counter);
        QCOMPARE(clicks.count(), clickEvents);
        const int row = w.list()->itemIndex() + 1;
        QCOMPARE(w.counter(), QStringLiteral("%1 / 192").arg(row));
        QCOMPARE(w.focus(), w.list());
    }

    void pageDownShowsTheVerbItLandsOn() {
        Window w;
        QTest::keyClick(w.list(), Qt::Key_PageDown);
        const int row = w.list()->itemIndex() + 1;
        QVERIFY(row > 1);
        QCOMPARE(w.counter(), QStringLiteral("%1 / 192").arg(row));
        QCOMPARE(w.edit("EdtMeaning")->text(),
                 w.form->study().verbs().ArrVerbs(Row(row), Column::Meaning));
    }

    void mouseSelectsAVerbAndCodeSelectsSilently() {
        Window w;
        QSignalSpy clicks(w.list(), &VerbListBox::learnerSelected);
        w.click(w.list()->viewport(), w.list()->visualItemRect(w.list()->item(3)).center());
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(w.counter(), QStringLiteral("4 / 192"));
        QCOMPARE(w.edit("EdtPresent")->text(), QStringLiteral("beginnt"));
        w.list()->setItemIndex(10);
        QCOMPARE(clicks.count(), 1);
    }

    void draggingOverTheListShowsEachVerbItPasses() {
        Window w;
        QSignalSpy selections(w.list(), &VerbListBox::learnerSelected);
        QWidget* viewport = w.list()->viewport();
        auto centreOf = [&](int position) {
            return w.list()->visualItemRect(w.list()->item(position)).center();
        };
        QTest::mousePress(viewport, Qt::LeftButton, {}, centreOf(1));
        QCOMPARE(w.counter(), QStringLiteral("2 / 192"));
        for (int position = 2; position <= 4; ++position) {
            QTest::mouseMove(viewport, centreOf(position));
            QCOMPARE(w.counter(), QStringLiteral("%1 / 192").arg(position + 1));
            QCOMPARE(w.edit("EdtMeaning")->text(),
                     w.form->study().verbs().ArrVerbs(Row(position + 1), Column::Meaning));
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, centreOf(4));
        QCOMPARE(w.list()->itemIndex(), 4);
        QCOMPARE(selections.count(), 4);
    }

    void aDrawnVerbIsScrolledIntoView() {
        Window w;
        const QRect view = w.list()->viewport()->rect();
        QVERIFY(!view.intersects(w.list()->visualItemRect(w.list()->item(179))));
        w.random.queue(179); // row 180
        w.click(w.get("Image1"));
        QCOMPARE(w.counter(), QStringLiteral("180 / 192"));
        QVERIFY(view.contains(w.list()->visualItemRect(w.list()->item(179))));

        w.random.queue(2); // and back up to row 3
        w.click(w.get("Image1"));
        QVERIFY(view.contains(w.list()->visualItemRect(w.list()->item(2))));
    }

    void theLearnerCannotClearTheSelection() {
        Window w;
        QTest::keyClick(w.list(), Qt::Key_End);
        QWidget* viewport = w.list()->viewport();
        const QRect last = w.list()->visualItemRect(w.list()->item(191));
        QVERIFY2(last.bottom() < viewport->height() - 2, "no room below the last entry");
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(20, viewport->height() - 2));
        QCOMPARE(w.list()->itemIndex(), 191);
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, last.center());
        QCOMPARE(w.list()->itemIndex(), 191);
        QCOMPARE(w.counter(), QStringLiteral("192 / 192"));
    }

    void typingSelectsTheFirstVerbThatBeginsWithIt() {
        Window w;
        QSignalSpy clicks(w.list(), &VerbListBox::learnerSelected);
        QTest::keyClicks(w.list(), QStringLiteral("SCHW"));
        QCOMPARE(w.list()->currentItem()->text(), QStringLiteral("schweigen"));
        QCOMPARE(w.counter(), QStringLiteral("127 / 192"));
        QCOMPARE(clicks.count(), 4);

        QTest::keyClicks(w.list(), QStringLiteral("x")); // "schwx" begins no verb
        QCOMPARE(w.counter(), QStringLiteral("127 / 192"));
        QCOMPARE(clicks.count(), 4);

        QTest::keyClick(w.list(), Qt::Key_Backspace); // back to "schw", selected again
        QCOMPARE(clicks.count(), 5);
        QCOMPARE(w.counter(), QStringLiteral("127 / 192"));
    }

    void lettersWithCtrlOrAltDoNotTypeAhead_data() {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("Ctrl+Alt") << (Qt::ControlModifier | Qt::AltModifier);
    }

    void lettersWithCtrlOrAltDoNotTypeAhead() {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        Window w;
        QSignalSpy selections(w.list(), &VerbListBox::learnerSelected);
        QTest::keyClick(w.list(), Qt::Key_S, modifiers);
        QTest::keyClick(w.list(), Qt::Key_W, modifiers);
        QCOMPARE(w.counter(), QStringLiteral("1 / 192"));
        QCOMPARE(selections.count(), 0);
        // Nor do they count towards the letters typed next.
        QTest::keyClicks(w.list(), QStringLiteral("we"));
        QCOMPARE(w.counter(), QStringLiteral("179 / 192"));
    }

    void sameLettersAfterAPauseRunTheRowChangeAgain() {
        Window w;
        QTest::mouseClick(w.get("RadHide"), Qt::LeftButton);
        QTest::keyClicks(w.list(), QStringLiteral("we"));
        QCOMPARE(w.counter(), QStringLiteral("179 / 192")); // weben
        w.click(w.edit("EdtPast"));
        QCOMPARE(w.edit("EdtPast")->text(), QStringLiteral("wob"));

        w.nowMs += TypeAhead::DelayMs;
        QTest::keyClicks(w.list(), QStringLiteral("we"));
        QCOMPARE(w.counter(), QStringLiteral("179 / 192"));
        QCOMPARE(w.edit("EdtPast")->text(), placeholderText());

        w.nowMs += TypeAhead::DelayMs;
        QTest::keyClick(w.list(), Qt::Key_Backspace);
        QCOMPARE(w.counter(), QStringLiteral("1 / 192"));
    }

    void hidingAndRevealingByMouse() {
        Window w;
        w.click(w.get("ChkPast"));
        QCOMPARE(w.focusName(), QStringLiteral("ChkPast"));
        w.click(w.get("RadHide"));
        QCOMPARE(w.focus(), w.list());
        for (const char* name : {"EdtMeaning", "EdtPresent", "EdtParticiple"}) {
            QCOMPARE(w.edit(name)->text(), QStringLiteral("click ..."));
            QCOMPARE(w.edit(name)->textColour(), TextColour::Dimmed);
        }
        QCOMPARE(w.edit("EdtPast")->text(), QStringLiteral("backte"));
        QCOMPARE(w.edit("EdtPast")->textColour(), TextColour::Normal);

        AnswerEdit* present = w.edit("EdtPresent");
        w.pointAt(present);
        QCOMPARE(present->text(), QStringLiteral("backt"));
        QCOMPARE(present->textColour(), TextColour::Dimmed);
        w.pointAt(nullptr);
        QCOMPARE(present->text(), QStringLiteral("click ..."));

        w.pointAt(present);
        w.click(present);
        QCOMPARE(present->textColour(), TextColour::Normal);
        QCOMPARE(w.focus(), w.list());
        w.pointAt(nullptr);
        QCOMPARE(present->text(), QStringLiteral("backt"));

        QTest::keyClick(w.list(), Qt::Key_Down);
        QCOMPARE(present->text(), QStringLiteral("click ..."));

        w.click(w.get("RadShow"));
        QCOMPARE(present->text(), QStringLiteral("bedingt"));
        QCOMPARE(present->textColour(), TextColour::Normal);
        QCOMPARE(w.focus(), w.list());
    }

    void longAnswersShowFromTheirStart() {
        Window w;
        // The widest answer of all, typed as the learner would: g, then ä.
        QTest::keyClick(w.list(), Qt::Key_G);
        QTest::sendKeyEvent(QTest::Click, w.list(), Qt::Key_unknown, QStringLiteral("ä"), {});
        AnswerEdit* participle = w.edit("EdtParticiple");
        QCOMPARE(participle->text(), QStringLiteral("gegoren (gegärt) [sein]"));
        QVERIFY(participle->fontMetrics().horizontalAdvance(participle->text()) >
                participle->contentsRect().width());
        QCOMPARE(participle->cursorPosition(), 0);
    }

    void releaseOutsideAFieldIsNoClick() {
        Window w;
        w.click(w.get("RadHide"));
        AnswerEdit* meaning = w.edit("EdtMeaning");
        QTest::mousePress(meaning, Qt::LeftButton, {}, meaning->rect().center());
        QTest::mouseRelease(meaning, Qt::LeftButton, {}, QPoint(-20, 5));
        QCOMPARE(meaning->text(), QStringLiteral("click ..."));
        QTest::mouseClick(meaning, Qt::RightButton, {}, meaning->rect().center());
        QCOMPARE(meaning->text(), QStringLiteral("click ..."));
    }

    void clickOnTheModeAlreadyOnDoesNothing() {
        Window w;
        w.click(w.get("RadHide"));
        w.click(w.edit("EdtMeaning"));
        w.click(w.get("RadHide"));
        QCOMPARE(w.edit("EdtMeaning")->text(), QStringLiteral("bake"));
    }

    void spaceTogglesABoxAndItsHintFollows() {
        Window w;
        auto* box = w.get<ShowAlwaysBox>("ChkEnglish");
        QVERIFY(box->toolTip().isEmpty());
        QTest::mouseMove(box, QPoint(3, 3));
        QTest::mouseMove(box, QPoint(5, 5));
        QCOMPARE(box->toolTip(), QStringLiteral("Show always = OFF"));
        w.click(w.get("RadHide"));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(box->isChecked());
        QCOMPARE(w.edit("EdtMeaning")->text(), QStringLiteral("bake"));
        QTest::mouseMove(box, QPoint(6, 6));
        QCOMPARE(box->toolTip(), QStringLiteral("Show always = ON"));
        QCOMPARE(w.focus(), box);
    }

    void pictureDrawsOnClickOnly() {
        Window w;
        auto* picture = w.get<FlagPicture>("Image1");
        QSignalSpy draws(picture, &FlagPicture::clicked);

        w.click(picture, QPoint(165, 50)); // the strip right of the flag is the picture too
        QCOMPARE(draws.count(), 1);
        const int row = w.list()->itemIndex() + 1;
        QVERIFY(row != 1);
        QCOMPARE(w.counter(), QStringLiteral("%1 / 192").arg(row));
        QCOMPARE(w.focus(), w.list());

        // Through the window, as the system delivers it: press, release, second press, release.
        QTest::mouseDClick(w.form->windowHandle(), Qt::LeftButton, {},
                           picture->mapTo(w.form.get(), QPoint(20, 20)));
        QCOMPARE(draws.count(), 2);

        QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(200, 20));
        QCOMPARE(draws.count(), 2);
        QCOMPARE(picture->focusPolicy(), Qt::NoFocus);
    }

    void pictureSetsTheWindowPointerAndItsHint() {
        Window w;
        auto* picture = w.get<FlagPicture>("Image1");
        QVERIFY(picture->toolTip().isEmpty());
        w.pointAt(picture);
        QCOMPARE(w.form->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(picture->cursor().shape(), Qt::PointingHandCursor); // it shows the window's
        QCOMPARE(picture->toolTip(), QStringLiteral("Random verb"));
        w.pointAt(nullptr);
        QCOMPARE(w.form->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(picture->toolTip(), QStringLiteral("Random verb"));
    }

    void flagIsDrawnTopLeftWithAFaceColouredStrip() {
        Window w;
        auto* picture = w.get<FlagPicture>("Image1");
        QImageReader flagFile(picture->pictureFile());
        QCOMPARE(flagFile.size(), QSize(915, 537));
        QCOMPARE(flagFile.imageFormat(), QImage::Format_RGB32); // 8-bit RGB, no alpha
        // Probed in device pixels, where the picture is fitted.
        const QImage shown = w.form->grab(picture->geometry()).toImage();
        const QSize flag = FlagPicture::fittedSize(QSize(915, 537), shown.size());
        const int right = flag.width() - 1;
        const QColor face = w.form->palette().color(QPalette::Window);
        QCOMPARE(shown.pixelColor(0, 0), QColor(0x00, 0x00, 0x00));
        QCOMPARE(shown.pixelColor(right, flag.height() / 2), QColor(0xDC, 0x00, 0x00));
        QCOMPARE(shown.pixelColor(right, flag.height() - 1), QColor(0xFE, 0xCE, 0x00));
        QCOMPARE(shown.pixelColor(right + 1, flag.height() / 2), face);
        QCOMPARE(shown.pixelColor(shown.width() - 1, shown.height() - 1), face);
        if (w.form->devicePixelRatioF() == 1.0)
            QCOMPARE(flag, QSize(163, 96));
    }

    // Roads of keys from the list, and the control that has the focus after each key.
    void tabVisitsTheTabStopsInOrder_data() {
        QTest::addColumn<bool>("hideMode");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("visited");
        const QStringList forward{"RadShow", "BtnClose",      "ChkEnglish", "ChkPresent",
                                  "ChkPast", "ChkParticiple", "Listbox"};
        QStringList backward{"ChkParticiple", "ChkPast", "ChkPresent", "ChkEnglish",
                             "BtnClose",      "RadShow", "Listbox"};
        const QStringList tabs(forward.size(), "Tab");
        const QStringList shiftTabs(backward.size(), "Shift+Tab");
        QTest::newRow("show mode, tab") << false << tabs << forward;
        QTest::newRow("show mode, shift+tab") << false << shiftTabs << backward;
        QStringList hideForward = forward;
        hideForward[0] = "RadHide";
        QTest::newRow("hide mode, tab") << true << tabs << hideForward;
    }

    void tabVisitsTheTabStopsInOrder() {
        QFETCH(bool, hideMode);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, visited);
        Window w;
        if (hideMode)
            w.click(w.get("RadHide"));
        QStringList seen;
        for (const QString& key : keys) {
            const QKeyCombination press = QKeySequence::fromString(key)[0];
            QTest::keyClick(w.focus(), press.key(), press.keyboardModifiers());
            seen << w.focusName();
        }
        QCOMPARE(seen, visited);
        QCOMPARE(w.get<QRadioButton>("RadHide")->isChecked(), hideMode);
    }

    void arrowsOnButtonsAndBoxesFollowTheTabOrderThroughEveryControl_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("up into an answer field") << "RadShow" << int(Qt::Key_Up) << "EdtParticiple";
        QTest::newRow("right from close") << "BtnClose" << int(Qt::Key_Right) << "ChkEnglish";
        QTest::newRow("down wraps to the list")
            << "ChkParticiple" << int(Qt::Key_Down) << "Listbox";
    }

    void arrowsOnButtonsAndBoxesFollowTheTabOrderThroughEveryControl() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        Window w;
        QWidget* start = w.get(from.toLatin1().constData());
        start->setFocus();
        QTest::keyClick(start, Qt::Key(key));
        QCOMPARE(w.focusName(), to);
        QVERIFY(w.get<QRadioButton>("RadShow")->isChecked());
    }

    void enterPressesCloseOnlyWhileItHasTheFocus() {
        Window w;
        auto* close = w.get<QPushButton>("BtnClose");
        QSignalSpy presses(close, &QPushButton::clicked);
        QTest::keyClick(w.list(), Qt::Key_Return);
        QTest::keyClick(w.list(), Qt::Key_Escape);
        QCOMPARE(presses.count(), 0);
        close->setFocus();
        QTest::keyClick(close, Qt::Key_Escape);
        QCOMPARE(presses.count(), 0);
        QTest::keyClick(close, Qt::Key_Return);
        QCOMPARE(presses.count(), 1);
        QTest::keyClick(close, Qt::Key_Space);
        QCOMPARE(presses.count(), 2);
    }

    void activationRunsOnlyOnce() {
        Window w;
        QTest::keyClick(w.list(), Qt::Key_End);
        w.click(w.get("RadHide"));
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        w.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
        QCOMPARE(w.counter(), QStringLiteral("192 / 192"));
        QCOMPARE(w.list()->itemIndex(), 191);
        QVERIFY(w.get<QRadioButton>("RadHide")->isChecked());
    }

    void firstPressBeforeTheActivationActsOnTheActivatedDisplay_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("at");
        // With no window manager the press activates the window, and the activation arrives
        // only after the press has been handled.
        QTest::newRow("a click on beginnen")
            << QStringLiteral("qt_scrollarea_viewport") << QPoint(40, 70);
        QTest::newRow("a click on the flag") << QStringLiteral("Image1") << QPoint(20, 20);
    }

    void firstPressBeforeTheActivationActsOnTheActivatedDisplay() {
        QFETCH(QString, control);
        QFETCH(QPoint, at);
        // Shown, but not by the platform, which would activate it at once.
        ScriptedRandom random;
        TForm1 form(random);
        form.setAttribute(Qt::WA_DontShowOnScreen);
        form.show();
        auto* counter = form.findChild<QLabel*>(QStringLiteral("LblCounter"));
        QCOMPARE(counter->text(), QStringLiteral("LblCounter"));

        QTest::mouseClick(form.findChild<QWidget*>(control), Qt::LeftButton, {}, at);
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&form, &activation);

        // The list, the counter and the fields show one row, not row 1.
        const int row = form.study().CurrentItem();
        QVERIFY(row != 1);
        QCOMPARE(form.findChild<VerbListBox*>(QStringLiteral("Listbox"))->itemIndex(), row - 1);
        QCOMPARE(counter->text(), QStringLiteral("%1 / 192").arg(row));
        QCOMPARE(form.findChild<AnswerEdit*>(QStringLiteral("EdtPast"))->text(),
                 form.study().verbs().ArrVerbs(row, Column::Past));
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("LblDeveloper"))->text(),
                 Study::creditText());
    }

    void controlsStandWhereTheFormPutsThem_data() { addTheFormsControls(OfKind::OtherThanLabels); }

    void controlsStandWhereTheFormPutsThem() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        Window w;
        QCOMPARE(w.get(name.toLatin1().constData())->geometry(), rect);
    }

    void labelsKeepTheirLeftEdgeAndFollowTheirText_data() { addTheFormsControls(OfKind::Labels); }

    void labelsKeepTheirLeftEdgeAndFollowTheirText() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        Window w;
        auto* label = w.get<QLabel>(name.toLatin1().constData());
        QCOMPARE(label->pos(), rect.topLeft());
        if (label->wordWrap())
            QCOMPARE(label->height(), label->heightForWidth(label->width()));
        else
            QCOMPARE(label->size(), label->sizeHint());
    }

    void participleNoteShowsOneAmpersandOnTwoLines() {
        Window w;
        auto* note = w.get<QLabel>("LblParticipleItalic");
        QCOMPARE(note->text().count('&'), 1);
        QCOMPARE(note->width(), 100);
        QVERIFY(note->height() >= 2 * note->fontMetrics().height());
        QVERIFY(note->height() < 3 * note->fontMetrics().height());
    }

    void pastTenseTitleTakesOneLine() {
        Window w;
        auto* title = w.get<QLabel>("LblPast");
        QVERIFY(title->wordWrap());
        QCOMPARE(title->width(), 90);
        QVERIFY(title->height() < 2 * title->fontMetrics().height());
    }

    void everyInfinitiveFitsTheList() {
        Window w;
        VerbListBox* list = w.list();
        // The item delegate keeps a margin of the focus frame's width and one pixel either side.
        const int margin =
            list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* item = list->item(row);
            const int textArea = list->visualItemRect(item).width() - 2 * margin;
            QVERIFY2(list->fontMetrics().horizontalAdvance(item->text()) <= textArea,
                     qPrintable(item->text()));
        }
    }

    void counterGrowsToTheRight() {
        Window w;
        auto* counter = w.get<QLabel>("LblCounter");
        const int narrow = counter->width();
        QTest::keyClick(w.list(), Qt::Key_End);
        QCOMPARE(counter->x(), 64);
        QVERIFY(counter->width() > narrow);
        QCOMPARE(counter->width(), counter->sizeHint().width());
    }

    // Windows' styles draw a frame in lines of one device pixel from the control's origin, which
    // at 125 % falls between two pixels for a control at x 374: every side must still show its
    // two lines, the sunken frame's top and left dark, its bottom and right light.
    void sunkenFramesShowEverySideInWindowsStyle_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("side");
        for (const char* control : {"EdtMeaning", "EdtPresent", "EdtPast", "EdtParticiple"}) {
            for (const char* side : {"left", "top", "right", "bottom"})
                QTest::addRow("%s, %s", control, side) << QString(control) << QString(side);
        }
        QTest::newRow("Listbox, left") << "Listbox"
                                       << "left";
        QTest::newRow("Listbox, bottom") << "Listbox"
                                         << "bottom";
    }

    void sunkenFramesShowEverySideInWindowsStyle() {
        QFETCH(QString, control);
        QFETCH(QString, side);
        QStyle* windows = QStyleFactory::create(QStringLiteral("windows"));
        if (!windows)
            QSKIP("Qt has no Windows style here");
        const QString before = QApplication::style()->name();
        QApplication::setStyle(windows);
        const auto restore =
            qScopeGuard([&before] { QApplication::setStyle(QStyleFactory::create(before)); });
        Window w;
        const QImage shot = w.form->grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        auto device = [ratio](qreal logical) { return int(std::floor(logical * ratio + 0.5)); };
        const QRect box = w.get(control.toLatin1().constData())->geometry();
        // From three pixels outside the side to past its two lines, near the top, clear of text.
        const bool vertical = side == u"left" || side == u"right";
        const bool far = side == u"right" || side == u"bottom";
        const int edge = vertical ? (far ? device(box.x() + box.width()) - 1 : device(box.x()))
                                  : (far ? device(box.y() + box.height()) - 1 : device(box.y()));
        const int across = vertical ? device(box.y() + 3.5) : device(box.x() + box.width() / 2.0);
        QStringList crossed;
        for (int step = -3; step < int(std::ceil(2 * ratio)) + 2; ++step) {
            const int at = far ? edge - step : edge + step;
            const QString colour =
                (vertical ? shot.pixelColor(at, across) : shot.pixelColor(across, at)).name();
            if (crossed.isEmpty() || crossed.last() != colour)
                crossed << colour;
        }
        // After the face outside: the outer line, then the inner one (at 200 % the style leaves a
        // line of the face colour before the inside).
        const QPalette palette = w.form->palette();
        const QStringList lines = far ? QStringList{palette.color(QPalette::Light).name(),
                                                    palette.color(QPalette::Button).name()}
                                      : QStringList{palette.color(QPalette::Dark).name(),
                                                    palette.color(QPalette::Shadow).name()};
        QCOMPARE(crossed.mid(1, 2).join(u' '), lines.join(u' '));
    }

    void noTwoControlsOverlap() {
        Window w;
        const QStringList insideTheFrame{"LblMode", "RadShow", "RadHide"};
        const QList<QWidget*> controls = w.form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(namesOf(controls), namesOf(FormAsDrawn().controls()));
        for (QWidget* a : controls) {
            for (QWidget* b : controls) {
                if (a >= b)
                    continue;
                const bool frameAndContent =
                    (a->objectName() == "Bevel1" && insideTheFrame.contains(b->objectName())) ||
                    (b->objectName() == "Bevel1" && insideTheFrame.contains(a->objectName()));
                if (!frameAndContent)
                    QVERIFY2(!a->geometry().intersects(b->geometry()),
                             qPrintable(a->objectName() + " overlaps " + b->objectName()));
            }
            QVERIFY2(w.form->rect().contains(a->geometry()), qPrintable(a->objectName()));
        }
    }

    void fontsAreTahomaAtTheirPixelHeights_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("list") << "Listbox" << 17 << false << false;
        QTest::newRow("title") << "LblPast" << 16 << true << false;
        QTest::newRow("note") << "LblPastItalic" << 16 << false << true;
        QTest::newRow("field") << "EdtPast" << 16 << false << false;
        QTest::newRow("close") << "BtnClose" << 19 << false << false;
        QTest::newRow("counter") << "LblCounter" << 13 << false << false;
        QTest::newRow("box, the window's") << "ChkPast" << 11 << false << false;
    }

    void fontsAreTahomaAtTheirPixelHeights() {
        QFETCH(QString, name);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        Window w;
        const QFont font = w.get(name.toLatin1().constData())->font();
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Tahoma"));
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.italic(), italic);
    }

    void coloursFollowThePalette() {
        Window w;
        const QPalette system = QApplication::palette();
        auto textOf = [](QWidget* control) { return control->palette().color(QPalette::Text); };
        QCOMPARE(w.edit("EdtMeaning")->palette().color(QPalette::Base),
                 system.color(QPalette::ToolTipBase));
        QCOMPARE(w.edit("EdtPast")->palette().color(QPalette::Base), system.color(QPalette::Base));
        QCOMPARE(textOf(w.edit("EdtPast")), system.color(QPalette::Active, QPalette::Text));
        w.click(w.get("RadHide"));
        // Qt's own disabled grey is too pale to read on its window and face colours: dimmed text
        // is drawn in its placeholder text colour.
        const QColor placeholder = system.color(QPalette::PlaceholderText);
        QCOMPARE(textOf(w.edit("EdtPast")),
                 ReadableInk::over(placeholder, system.color(QPalette::Base)));
        QCOMPARE(w.get("LblDeveloper")->palette().color(QPalette::WindowText), QColor(128, 0, 0));
        QCOMPARE(w.get("LblCounter")->palette().color(QPalette::WindowText),
                 ReadableInk::over(placeholder, system.color(QPalette::Window)));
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

    void scalesWithTheScreen() {
        // Run under QT_SCALE_FACTOR too: lengths stay in 96 ppi units, device pixels follow.
        Window w;
        const qreal ratio = w.form->devicePixelRatioF();
        const qreal expected = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                   ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                   : 1.0;
        QCOMPARE(ratio, expected);
        const QImage shown = w.form->grab().toImage();
        QCOMPARE(shown.size(), (QSizeF(562, 484) * ratio).toSize());
        QCOMPARE(w.list()->visualItemRect(w.list()->item(1)).top(), 21);
    }
};

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
