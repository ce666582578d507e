// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The verb list in the window: its order, the keys and the mouse that select, its type-ahead.

#include "WindowFixture.h"
#include "window/controls/TypeAhead.h"
#include "window/desktop/PlatformKeyTime.h"

#include <QInputMethod>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QStyle>
#include <qpa/qwindowsysteminterface.h>

using namespace tavolen;
using namespace tavolen::test;

// Each slot builds a fresh Window from the fixture, or a bare VerbListBox, so no selection, typed
// text or clock carries over between slots. The counter shows the 1-based row out of 192, and a
// QSignalSpy on learnerSelected counts the selections the learner makes.
class VerbListTest : public QObject {
    Q_OBJECT

private slots:
    // addSorted has to place each verb by German collation, whatever order the verbs arrive in.
    // Umlauts sort with their base letter, so "halten" comes before "hängen" (l before n) and
    // "kommen" before "können" (m before n). "ß" sorts as "ss", so "reißen" comes before "reiten".
    // "ü" sorts as "u", so "überwinden" falls between "tun" and "verbergen".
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
        // Every row is expected at a fixed height of 21 pixels, taken from the item's size hint.
        QCOMPARE(list.item(0)->sizeHint().height(), 21);
    }

    // Each row gives the keys pressed, the counter expected afterwards, and how many
    // learnerSelected signals they raise. A key that leaves the selection where it is, such as Up
    // on the first row, Return or Escape, raises none.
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

    // Whatever the keys did, the counter must agree with the selected index, and the list must
    // keep the focus.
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
        // itemIndex() is 0-based and the counter is 1-based, hence the +1.
        const int row = w.list()->itemIndex() + 1;
        QCOMPARE(w.counter(), QStringLiteral("%1 / 192").arg(row));
        QCOMPARE(w.focus(), w.list());
    }

    // How far Page Down moves depends on the viewport's height, so the test reads the row it
    // landed on instead of expecting a fixed one.
    void pageDownShowsTheVerbItLandsOn() {
        Window w;
        QTest::keyClick(w.list(), Qt::Key_PageDown);
        const int row = w.list()->itemIndex() + 1;
        QVERIFY(row > 1);
        QCOMPARE(w.counter(), QStringLiteral("%1 / 192").arg(row));
        // Row() takes the same 1-based number that the counter shows.
        QCOMPARE(w.edit("EdtMeaning")->text(),
                 w.form->study().verbs().ArrVerbs(Row(row), Column::Meaning));
    }

    void mouseSelectsAVerbAndCodeSelectsSilently() {
        Window w;
        QSignalSpy clicks(w.list(), &VerbListBox::learnerSelected);
        // Item 3 is the fourth verb, so the counter reads "4 / 192" and the present tense field
        // shows that verb's form.
        w.click(w.list()->viewport(), w.list()->visualItemRect(w.list()->item(3)).center());
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(w.counter(), QStringLiteral("4 / 192"));
        QCOMPARE(w.edit("EdtPresent")->text(), QStringLiteral("beginnt"));
        // Setting the index from code moves the selection without emitting learnerSelected, so the
        // count stays at the one click.
        w.list()->setItemIndex(10);
        QCOMPARE(clicks.count(), 1);
    }

    // The press on item 1 raises one selection, and each move over items 2, 3 and 4 raises one
    // more. The release on the item already selected raises none, so the total is 4.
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

    void theLearnerCannotClearTheSelection() {
        Window w;
        QTest::keyClick(w.list(), Qt::Key_End);
        QWidget* viewport = w.list()->viewport();
        const QRect last = w.list()->visualItemRect(w.list()->item(191));
        // A precondition: there must be empty space below the last entry, so the next click hits
        // no item at all.
        QVERIFY2(last.bottom() < viewport->height() - 2, "no room below the last entry");
        // Neither a click on empty space nor a Ctrl-click on the selected item may leave the list
        // with nothing selected. The selection stays on index 191.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(20, viewport->height() - 2));
        QCOMPARE(w.list()->itemIndex(), 191);
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, last.center());
        QCOMPARE(w.list()->itemIndex(), 191);
        QCOMPARE(w.counter(), QStringLiteral("192 / 192"));
    }

    // Matching ignores case, so "SCHW" finds "schweigen". Each letter raises one learnerSelected
    // signal.
    void typingSelectsTheFirstVerbThatBeginsWithIt() {
        Window w;
        QSignalSpy clicks(w.list(), &VerbListBox::learnerSelected);
        QTest::keyClicks(w.list(), QStringLiteral("SCHW"));
        QCOMPARE(w.list()->currentItem()->text(), QStringLiteral("schweigen"));
        QCOMPARE(w.counter(), QStringLiteral("127 / 192"));
        QCOMPARE(clicks.count(), 4);

        // A letter that matches nothing still goes into the typed text, but it leaves the
        // selection alone and raises no signal.
        QTest::keyClicks(w.list(), QStringLiteral("x")); // "schwx" begins no verb
        QCOMPARE(w.counter(), QStringLiteral("127 / 192"));
        QCOMPARE(clicks.count(), 4);

        // Backspace shortens the text back to "schw", which matches again. It emits once more even
        // though the row is the same one.
        QTest::keyClick(w.list(), Qt::Key_Backspace); // back to "schw", selected again
        QCOMPARE(clicks.count(), 5);
        QCOMPARE(w.counter(), QStringLiteral("127 / 192"));
    }

    // Letters typed with Ctrl, Alt or both must be ignored entirely by the type-ahead.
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

    // With the answers hidden, clicking the past field reveals it. Typing the same letters again
    // after a pause lands on the same row, yet the row change runs in full and hides the field
    // again.
    void sameLettersAfterAPauseRunTheRowChangeAgain() {
        Window w;
        QTest::mouseClick(w.get("RadHide"), Qt::LeftButton);
        QTest::keyClicks(w.list(), QStringLiteral("we"));
        QCOMPARE(w.counter(), QStringLiteral("179 / 192")); // weben
        w.click(w.edit("EdtPast"));
        QCOMPARE(w.edit("EdtPast")->text(), QStringLiteral("wob"));

        // nowMs is the fixture's clock. Adding exactly TypeAhead::DelayMs is enough for the next
        // letters to start afresh rather than extend "we".
        w.nowMs += TypeAhead::DelayMs;
        QTest::keyClicks(w.list(), QStringLiteral("we"));
        QCOMPARE(w.counter(), QStringLiteral("179 / 192"));
        QCOMPARE(w.edit("EdtPast")->text(), placeholderText());

        // After another pause, Backspace acts on text that has started afresh, and the selection
        // returns to the first row.
        w.nowMs += TypeAhead::DelayMs;
        QTest::keyClick(w.list(), Qt::Key_Backspace);
        QCOMPARE(w.counter(), QStringLiteral("1 / 192"));
    }

    // Letters composed by the platform's input method: a dead key, Compose, ibus.
    void theListTakesInputMethodText() {
        // The input method asks whichever object has the focus, so the list must hold the focus
        // first.
        Window w;
        w.list()->setFocus();
        // What the platform's input method asks of the focus before it composes for it.
        QVERIFY(QInputMethod::queryFocusObject(Qt::ImEnabled, {}).toBool());
    }

    // Each step: "key:" letters typed as keys, "commit:" text that the input method commits,
    // "preedit:" text it shows while composing, "backspace", or "pause" of the delay.
    void aComposedLetterIsOneTypedCharacter_data() {
        // Worked example: in "key:rei, commit:ß, backspace", the backspace removes the ß as one
        // character. That leaves "rei", whose first match is "reiben". A preedit such as "¨" is
        // only shown while composing, so "wa" plus "s" still selects "waschen".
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
        // section(':', 1) takes the text after the first colon. For "backspace" and "pause" it is
        // empty and unused.
        for (const QString& step : steps) {
            const QString text = step.section(u':', 1);
            if (step.startsWith(u"key:")) {
                QTest::keyClicks(w.list(), text);
            } else if (step == u"backspace") {
                QTest::keyClick(w.list(), Qt::Key_Backspace);
            } else if (step == u"pause") {
                w.nowMs += TypeAhead::DelayMs;
            } else {
                // A preedit step sends its text as the preedit string with no commit. A commit
                // step sends an empty preedit with the commit string set.
                QInputMethodEvent event(step.startsWith(u"preedit:") ? text : QString(), {});
                if (step.startsWith(u"commit:"))
                    event.setCommitString(text);
                QCoreApplication::sendEvent(w.list(), &event);
            }
        }
        QCOMPARE(w.list()->currentItem()->text(), selected);
        QCOMPARE(w.counter(), QStringLiteral("%1 / 192").arg(w.list()->itemIndex() + 1));
    }

    // What the learner typed when, against when the program, busy, handles it. Each step:
    // "key:" a letter that reaches the list, "took" a key that the input method took, each with
    // "@" the window system's time of its key; "commit:" an input method's text, which carries no
    // time, committed while the window system's event of the key last taken is handled, as Qt's
    // compose input method does, or "ibus:" the same committed later from the event loop, as an
    // input method of its own process does; or "stall", the program busy for longer than the
    // delay before it handles the next.
    void thePauseIsTheLearnersNotTheProgramsHandling_data() {
        // Times are milliseconds of the window system's clock. In the five-verb list, "w" alone
        // selects "wägen", because "wä" sorts before "wa" followed by "s". Keys at 0 and 100 then
        // give "we", which selects "weben". Keys at 0 and 700 count as a pause: "e" alone matches
        // nothing, so "wägen" stays. A commit takes the time of the key last taken, so "took@100"
        // makes it "mü", which selects "müssen".
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("selected");
        QTest::newRow("quick keys handled after a stall")
            << QStringList{"key:w@0", "stall", "key:e@100"} << "weben";
        QTest::newRow("keys with a pause handled at once")
            << QStringList{"key:w@0", "key:e@700"} << "wägen";
        QTest::newRow("a quick commit handled after a stall")
            << QStringList{"key:m@0", "took@100", "stall", "commit:ü"} << "müssen";
        QTest::newRow("a commit after a pause handled at once")
            << QStringList{"key:m@0", "took@700", "commit:ü"} << "überwinden";
        // ibus commits over its own connection, after the program may have read later keys.
        QTest::newRow("a quick ibus commit handled once a key typed after a pause is read")
            << QStringList{"key:m@0", "took@100", "took@900", "ibus:ü"} << "müssen";
        QTest::newRow("a quick ibus commit handled after a stall")
            << QStringList{"key:m@0", "took@100", "stall", "ibus:ü"} << "müssen";
        QTest::newRow("an ibus commit after a pause")
            << QStringList{"key:m@0", "took@700", "ibus:ü"} << "überwinden";
        QTest::newRow("a commit typed first")
            << QStringList{"took@5000", "commit:ü", "key:b@5100"} << "überwinden";
        // 4294967200 lies 96 ms before the 32-bit clock wraps to 0, so a key at 4 comes 100 ms
        // later and is no pause.
        QTest::newRow("across the wrap of the 32-bit clock")
            << QStringList{"key:w@4294967200", "stall", "key:e@4"} << "weben";
        QTest::newRow("a commit across the wrap of the 32-bit clock")
            << QStringList{"key:m@4294967200", "took@4", "commit:ü"} << "müssen";
    }

    // A bare list with five verbs keeps the rows small and easy to trace. setCommitTime routes the
    // list's question about when a commit was typed to the PlatformKeyTime, which holds the key
    // times that were recorded.
    void thePauseIsTheLearnersNotTheProgramsHandling() {
        QFETCH(QStringList, steps);
        QFETCH(QString, selected);
        VerbListBox list;
        for (const char* verb : {"müssen", "überwinden", "wägen", "waschen", "weben"})
            list.addSorted(QString::fromUtf8(verb));
        PlatformKeyTime platform;
        list.setCommitTime([&](std::optional<quint64> ms) { return platform.commitTime(ms); });
        for (const QString& step : steps) {
            if (step == u"stall") {
                // The sleep lasts 1.5 times the delay of real time, so a pause measured at
                // handling time would start afresh. The expected results hold only if the
                // type-ahead goes by the recorded key times.
                QTest::qSleep(int(TypeAhead::DelayMs) * 3 / 2);
                continue;
            }
            const QString text = step.section(u':', 1).section(u'@', 0, 0);
            if (step.contains(u'@'))
                platform.record(quint32(step.section(u'@', 1).toULongLong()));
            if (step.startsWith(u"key:")) {
                // The key code comes from the lowercase letter's offset from 'a', so key steps
                // hold single letters a to z.
                QKeyEvent key(QEvent::KeyPress, Qt::Key_A + (text[0].unicode() - u'a'),
                              Qt::NoModifier, text);
                key.setTimestamp(step.section(u'@', 1).toULongLong());
                QCoreApplication::sendEvent(&list, &key);
            } else if (step.startsWith(u"commit:")) {
                QInputMethodEvent commit;
                commit.setCommitString(text);
                QCoreApplication::sendEvent(&list, &commit);
            } else if (step.startsWith(u"ibus:")) {
                bool committed = false;
                // The commit is queued on the event loop, as an input method in another process
                // delivers it. QTRY_VERIFY spins the loop until the queued commit has run.
                QMetaObject::invokeMethod(
                    &list,
                    [&] {
                        QInputMethodEvent commit;
                        commit.setCommitString(text);
                        QCoreApplication::sendEvent(&list, &commit);
                        committed = true;
                    },
                    Qt::QueuedConnection);
                QTRY_VERIFY(committed);
            }
        }
        // The index is checked first, because item() needs a valid row.
        QVERIFY(list.itemIndex() >= 0);
        QCOMPARE(list.item(list.itemIndex())->text(), selected);
    }

    // Qt's compose input method commits while the window system's event of the key that
    // completes the sequence is handled, before the keys typed just before it, which wait in
    // Qt's queue.
    void aCommitComesAfterTheKeysTypedBeforeIt() {
        // The key "w" waits in Qt's window-system queue, while the commit "e" is sent at once.
        // Even so, the expected text is "we" ("weben"), with the commit after the key.
        // QTRY_COMPARE processes events until the queued key has been handled.
        Window w;
        PlatformKeyTime platform;
        w.list()->setCommitTime([&](std::optional<quint64> ms) { return platform.commitTime(ms); });
        w.list()->setFocus();
        // The fixture's clock and the recorded key time are set to the same 1000 ms, so neither
        // one alone looks like a pause.
        w.nowMs = 1000;
        platform.record(1000);
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            w.form->windowHandle(), 1000, QEvent::KeyPress, Qt::Key_W, Qt::NoModifier,
            QStringLiteral("w"));
        platform.record(1100);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("e"));
        QCoreApplication::sendEvent(w.list(), &commit);
        QTRY_COMPARE(w.list()->item(w.list()->itemIndex())->text(), QStringLiteral("weben"));
    }

    // Every infinitive must fit the item's width less a margin on each side. For example, with a
    // focus-frame margin of 2 and a rect 100 wide, the text area is 100 - 2 × 3 = 94 pixels.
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
};

// QTEST_MAIN supplies main() and runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(VerbListTest)
#include "tst_verblist.moc"
