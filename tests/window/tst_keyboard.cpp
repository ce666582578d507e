#include "WindowFixture.h"

#include <QInputMethod>
#include <QInputMethodEvent>
#include <QSignalSpy>

using namespace tavolen;
using namespace tavolen::test;

// The keyboard as learners set it up: letters composed by an input method in the list's
// type-ahead, and the arrow keys on the mode buttons.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void theListTakesInputMethodText() {
        Window w;
        w.list()->setFocus();
        // What the platform's input method asks of the focus before it composes for it.
        QVERIFY(QInputMethod::queryFocusObject(Qt::ImEnabled, {}).toBool());
    }

    // Each step: "key:" letters typed as keys, "commit:" text that the input method commits,
    // "preedit:" text it shows while composing, "backspace", or "pause" of the delay.
    void aComposedLetterIsOneTypedCharacter_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("selected");
        QTest::newRow("ü first") << QStringList{"commit:ü", "key:b"} << "überwinden";
        QTest::newRow("ä after a key") << QStringList{"key:w", "commit:ä"} << "wägen";
        QTest::newRow("ß after keys") << QStringList{"key:rei", "commit:ß"} << "reißen";
        QTest::newRow("case-blind") << QStringList{"commit:Ü", "key:B"} << "überwinden";
        QTest::newRow("a dead key alone adds nothing")
            << QStringList{"key:wa", "preedit:¨", "key:s"} << "waschen";
        QTest::newRow("composed, then a dead key pending, then composed")
            << QStringList{"key:w", "preedit:¨", "commit:ä"} << "wägen";
        QTest::newRow("a pause before the composed letter starts afresh")
            << QStringList{"key:w", "pause", "commit:ü"} << "überwinden";
        QTest::newRow("backspace takes the composed letter back")
            << QStringList{"key:rei", "commit:ß", "backspace"} << "reiben";
        QTest::newRow("a commit of two letters is two") << QStringList{"commit:üb"} << "überwinden";
    }

    void aComposedLetterIsOneTypedCharacter() {
        QFETCH(QStringList, steps);
        QFETCH(QString, selected);
        Window w;
        w.list()->setFocus();
        for (const QString& step : steps) {
            const QString text = step.section(u':', 1);
            if (step.startsWith(u"key:")) {
                QTest::keyClicks(w.list(), text);
            } else if (step == u"backspace") {
                QTest::keyClick(w.list(), Qt::Key_Backspace);
            } else if (step == u"pause") {
                w.nowMs += TypeAhead::DelayMs;
            } else {
                QInputMethodEvent event(step.startsWith(u"preedit:") ? text : QString(), {});
                if (step.startsWith(u"commit:"))
                    event.setCommitString(text);
                QCoreApplication::sendEvent(w.list(), &event);
            }
        }
        QCOMPARE(w.list()->currentItem()->text(), selected);
        QCOMPARE(w.counter(), QStringLiteral("%1 / 192").arg(w.list()->itemIndex() + 1));
    }

    // From the control given, in the mode given, one arrow key.
    void anArrowOntoTheModeThatIsOffTurnsItOn_data() {
        QTest::addColumn<bool>("hideMode");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("hiddenAfter");
        QTest::addColumn<QString>("focusAfter");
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
        const bool hideRan = hiddenAfter && !hideMode;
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
        QTest::keyClick(w.get("RadShow"), Qt::Key_Down);
        QCOMPARE(clicks.count(), 1);
        QTest::keyClick(w.list(), Qt::Key_Down);
        QCOMPARE(w.counter(), QStringLiteral("2 / 192"));
        QCOMPARE(w.edit("EdtPresent")->text(), QStringLiteral("click ..."));
        // The button turned on is the tab stop now.
        QTest::keyClick(w.list(), Qt::Key_Tab);
        QCOMPARE(w.focusName(), QStringLiteral("RadHide"));
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
