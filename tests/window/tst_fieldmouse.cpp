// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

using namespace tavolen;
using namespace tavolen::test;

// What the mouse's other ways with an answer field leave behind: the focus on the list, and a
// peeking answer hidden again once the pointer has gone.
class FieldMouseTest : public QObject {
    Q_OBJECT

private slots:
    void aDoubleClickOnAHiddenAnswerRevealsItOnce() {
        Window w;
        w.click(w.get("RadHide"));
        AnswerEdit* past = w.edit("EdtPast");
        QSignalSpy clicks(past, &AnswerEdit::clicked);
        QSignalSpy texts(past, &QLineEdit::textChanged);
        QTest::mouseDClick(w.form->windowHandle(), Qt::LeftButton, {},
                           past->mapTo(w.form.get(), past->rect().center()));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(texts.count(), 1); // the placeholder gave way to the answer, and that was all
        QCOMPARE(past->text(), QStringLiteral("backte"));
        QCOMPARE(past->textColour(), TextColour::Normal);
    }

    void theFocusGoesBackToTheListAfterAnyMouseUse_data() {
        QTest::addColumn<QString>("use");
        QTest::newRow("double click") << "double click";
        QTest::newRow("right click, menu closed by Escape") << "right click";
        QTest::newRow("middle click") << "middle click";
        QTest::newRow("left click") << "left click";
    }

    void theFocusGoesBackToTheListAfterAnyMouseUse() {
        QFETCH(QString, use);
        Window w;
        AnswerEdit* present = w.edit("EdtPresent");
        QWindow* window = w.form->windowHandle();
        const QPoint at = present->mapTo(w.form.get(), present->rect().center());
        if (use == "double click") {
            QTest::mouseDClick(window, Qt::LeftButton, {}, at);
        } else if (use == "right click") {
            // The right button's press opens the field's context menu.
            closeMenuSoon(
                [] { QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape); });
            QTest::mouseClick(window, Qt::RightButton, {}, at);
        } else {
            QTest::mouseClick(window, use == "middle click" ? Qt::MiddleButton : Qt::LeftButton, {},
                              at);
        }
        // The window's own focus: offscreen, a closed menu does not give the window back its
        // activation, which a desktop does.
        QTRY_COMPARE(w.form->focusWidget(), w.list());
        QWidget* focus = w.form->focusWidget();
        QTest::keyClick(focus, Qt::Key_Down);
        QTest::keyClick(focus, Qt::Key_Down);
        QCOMPARE(w.counter(), QStringLiteral("3 / 192"));
    }

    void aPeekEndsWhenThePointerLeftWhileTheMenuWasOpen_data() {
        QTest::addColumn<bool>("chooseSelectAll");
        QTest::newRow("Select All chosen") << true;
        QTest::newRow("menu closed by Escape") << false;
    }

    void aPeekEndsWhenThePointerLeftWhileTheMenuWasOpen() {
        QFETCH(bool, chooseSelectAll);
        Window w;
        w.click(w.get("RadHide"));
        AnswerEdit* participle = w.edit("EdtParticiple");
        w.pointAt(participle);
        QCOMPARE(participle->text(), QStringLiteral("gebacken"));

        closeMenuSoon([&] {
            QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QCursor::setPos(w.form->mapToGlobal(QPoint(5, 5))); // away, past the menu
            if (chooseSelectAll)
                menu->actions().constLast()->trigger();
            menu->close();
        });
        openContextMenu(participle);

        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTRY_COMPARE(participle->text(), QStringLiteral("click ..."));
        QCOMPARE(participle->textColour(), TextColour::Dimmed);
        // Coming back peeks again, as ever.
        w.pointAt(participle);
        QCOMPARE(participle->text(), QStringLiteral("gebacken"));
    }

private:
    // Runs `close` once the context menu is up.
    template <typename Close> static void closeMenuSoon(Close close) {
        QTimer::singleShot(0, qApp, [close] {
            QTRY_VERIFY(QApplication::activePopupWidget());
            close();
        });
    }

    static void openContextMenu(QWidget* field) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(),
                                field->mapToGlobal(field->rect().center()));
        QApplication::sendEvent(field, &event);
    }
};

QTEST_MAIN(FieldMouseTest)
#include "tst_fieldmouse.moc"
