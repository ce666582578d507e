// The keyboard roads between the controls: Tab, the arrows, Enter and Escape.

#include "WindowFixture.h"

#include <QKeySequence>
#include <QSignalSpy>

using namespace tavolen;
using namespace tavolen::test;

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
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
        // The arrows put the focus on the mode button that is off, which stays no tab stop, while
        // the one that is on stays one.
        QTest::newRow("show mode, back and on after arrowing over hide items")
            << false << QStringList{"Tab", "Down", "Down", "Shift+Tab", "Shift+Tab", "Tab"}
            << QStringList{"RadShow", "RadHide", "BtnClose", "RadShow", "Listbox", "RadShow"};
        QTest::newRow("hide mode, on and back after arrowing over show items")
            << true << QStringList{"Tab", "Up", "Up", "Tab", "Tab", "Shift+Tab"}
            << QStringList{"RadHide", "RadShow", "EdtParticiple", "RadHide", "BtnClose", "RadHide"};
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
        QTest::newRow("down to the mode that is off")
            << "RadShow" << int(Qt::Key_Down) << "RadHide";
        QTest::newRow("up into an answer field") << "RadShow" << int(Qt::Key_Up) << "EdtParticiple";
        QTest::newRow("right from close") << "BtnClose" << int(Qt::Key_Right) << "ChkEnglish";
        QTest::newRow("left from close") << "BtnClose" << int(Qt::Key_Left) << "RadHide";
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
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
