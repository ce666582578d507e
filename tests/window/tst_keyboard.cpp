// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard roads between the controls: Tab, the arrows, Enter and Escape; the arrows turn on
// the mode button that they reach while it is off.

#include "WindowFixture.h"

#include <QKeySequence>
#include <QSignalSpy>

using namespace tavolen;
using namespace tavolen::test;

// Each slot builds a fresh Window, so no focus, mode or revealed field carries from one test into
// the next; the focus is read back by name after every key.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    // Roads of keys from the list, and the control that has the focus after each key.
    void tabVisitsTheTabStopsInOrder_data() {
        // When true, RadHide is clicked before the first key, so the road starts in Hide mode.
        QTest::addColumn<bool>("hideMode");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("visited");
        // Seven stops from the list: the checked mode button, Close, the four boxes, then the list
        // again; the answer fields are no tab stops on this road.
        const QStringList forward{"RadShow", "BtnClose",      "ChkEnglish", "ChkPresent",
                                  "ChkPast", "ChkParticiple", "Listbox"};
        // Shift+Tab walks the same stops backwards, so the list is again the last of the seven,
        // which shows the cycle closes.
        QStringList backward{"ChkParticiple", "ChkPast", "ChkPresent", "ChkEnglish",
                             "BtnClose",      "RadShow", "Listbox"};
        // One key per expected stop, so the road ends where it began.
        const QStringList tabs(forward.size(), "Tab");
        const QStringList shiftTabs(backward.size(), "Shift+Tab");
        QTest::newRow("show mode, tab") << false << tabs << forward;
        QTest::newRow("show mode, shift+tab") << false << shiftTabs << backward;
        QStringList hideForward = forward;
        // Only the first stop changes: the checked button of the pair, RadHide here, is the tab
        // stop instead of RadShow.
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
            // fromString turns "Shift+Tab" into Tab with the Shift modifier; the key and its
            // modifiers are passed apart to keyClick.
            const QKeyCombination press = QKeySequence::fromString(key)[0];
            // Sent to the control that has the focus now, as a real key would reach it.
            QTest::keyClick(w.focus(), press.key(), press.keyboardModifiers());
            seen << w.focusName();
        }
        QCOMPARE(seen, visited);
        // Tab passing over the mode buttons must leave the mode as it was.
        QCOMPARE(w.get<QRadioButton>("RadHide")->isChecked(), hideMode);
    }

    void arrowsOnButtonsAndBoxesFollowTheTabOrderThroughEveryControl_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        // Unlike Tab, the arrows pass through every control, answer fields too: Up from RadShow
        // lands on EdtParticiple.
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
        // None of these moves lands on RadHide, so Show mode stays on.
        QVERIFY(w.get<QRadioButton>("RadShow")->isChecked());
    }

    // Return and Escape on the list press nothing, Escape on Close presses nothing, and Return and
    // Space on Close each press it once.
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

    // From the control given, in the mode given, one arrow key.
    void anArrowOntoTheModeThatIsOffTurnsItOn_data() {
        QTest::addColumn<bool>("hideMode");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("hiddenAfter");
        QTest::addColumn<QString>("focusAfter");
        // Turning a mode on hands the focus to the list; a mode already on, as in the row from
        // Close onto RadHide, keeps the focus on its button.
        QTest::newRow("down from show items")
            << false << "RadShow" << int(Qt::Key_Down) << true << "Listbox";
        QTest::newRow("right from show items")
            << false << "RadShow" << int(Qt::Key_Right) << true << "Listbox";
        QTest::newRow("left from close, show mode")
            << false << "BtnClose" << int(Qt::Key_Left) << true << "Listbox";
        QTest::newRow("up from hide items")
            << true << "RadHide" << int(Qt::Key_Up) << false << "Listbox";
        QTest::newRow("left from hide items")
            << true << "RadHide" << int(Qt::Key_Left) << false << "Listbox";
        QTest::newRow("left from close onto hide items, on already")
            << true << "BtnClose" << int(Qt::Key_Left) << true << "RadHide";
        QTest::newRow("up from show items into a field")
            << false << "RadShow" << int(Qt::Key_Up) << false << "EdtParticiple";
        QTest::newRow("down from hide items to close")
            << true << "RadHide" << int(Qt::Key_Down) << true << "BtnClose";
    }

    void anArrowOntoTheModeThatIsOffTurnsItOn() {
        QFETCH(bool, hideMode);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(bool, hiddenAfter);
        QFETCH(QString, focusAfter);
        Window w;
        if (hideMode)
            w.click(w.get("RadHide"));
        // A field revealed for good tells whether the Hide mode's event ran again.
        w.click(w.edit("EdtPast"));
        QWidget* start = w.get(from.toLatin1().constData());
        start->setFocus();
        QTest::keyClick(start, Qt::Key(key));
        QCOMPARE(w.get<QRadioButton>("RadHide")->isChecked(), hiddenAfter);
        QCOMPARE(w.get<QRadioButton>("RadShow")->isChecked(), !hiddenAfter);
        QCOMPARE(w.focusName(), focusAfter);
        // The Hide event runs only when the key turns Hide on from Show. In "down from show items"
        // hideMode is false and hiddenAfter true, so EdtPast falls back to "click ..."; in "left
        // from close onto hide items" both are true, so it stays "backte".
        const bool hideRan = hiddenAfter && !hideMode;
        // EdtMeaning was never clicked, so it shows the placeholder whenever Hide is on at the
        // end.
        QCOMPARE(w.edit("EdtMeaning")->text(),
                 hiddenAfter ? QStringLiteral("click ...") : QStringLiteral("bake"));
        QCOMPARE(w.edit("EdtPast")->text(),
                 hideRan ? QStringLiteral("click ...") : QStringLiteral("backte"));
        QCOMPARE(w.edit("EdtMeaning")->textColour(),
                 hiddenAfter ? TextColour::Dimmed : TextColour::Normal);
    }

    void theArrowClickIsTheLearnersClick() {
        // It raises the button's click as the mouse would, so the mode's event runs once.
        Window w;
        auto* hide = w.get<QRadioButton>("RadHide");
        QSignalSpy clicks(hide, &QRadioButton::clicked);
        w.get("RadShow")->setFocus();
        // Down from RadShow reaches RadHide, which turns on.
        QTest::keyClick(w.get("RadShow"), Qt::Key_Down);
        QCOMPARE(clicks.count(), 1);
        QTest::keyClick(w.list(), Qt::Key_Down);
        // The list takes the next key: one Down moves from row 1 to row 2 of 192.
        QCOMPARE(w.counter(), QStringLiteral("2 / 192"));
        // The new row's fields start hidden, so Hide mode holds for the next verb too.
        QCOMPARE(w.edit("EdtPresent")->text(), QStringLiteral("click ..."));
        // The button turned on is the tab stop now.
        QTest::keyClick(w.list(), Qt::Key_Tab);
        QCOMPARE(w.focusName(), QStringLiteral("RadHide"));
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
