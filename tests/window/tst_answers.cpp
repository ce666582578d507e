// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer fields, their show-always boxes and the mode buttons, as the learner uses them.

#include "WindowFixture.h"

#include <QHelpEvent>
#include <QToolTip>

using namespace tavolen;
using namespace tavolen::test;

// Each slot builds its own Window, so no test depends on the mode, focus or boxes that another
// test left behind.
class AnswersTest : public QObject {
    Q_OBJECT

private slots:
    void hidingAndRevealingByMouse() {
        Window w;
        // With ChkPast checked, the past field stays shown once hiding starts, which sets it apart
        // from the three hidden fields checked below.
        w.click(w.get("ChkPast"));
        QCOMPARE(w.focusName(), QStringLiteral("ChkPast"));
        // Choosing a mode hands the focus back to the verb list, not to the button that was
        // clicked.
        w.click(w.get("RadHide"));
        QCOMPARE(w.focus(), w.list());
        for (const char* name : {"EdtMeaning", "EdtPresent", "EdtParticiple"}) {
            QCOMPARE(w.edit(name)->text(), QStringLiteral("click ..."));
            QCOMPARE(w.edit(name)->textColour(), TextColour::Dimmed);
        }
        QCOMPARE(w.edit("EdtPast")->text(), QStringLiteral("backte"));
        QCOMPARE(w.edit("EdtPast")->textColour(), TextColour::Normal);

        AnswerEdit* present = w.edit("EdtPresent");
        // Pointing at a hidden field shows its answer, still dimmed, and pointing away hides it
        // again.
        w.pointAt(present);
        QCOMPARE(present->text(), QStringLiteral("backt"));
        QCOMPARE(present->textColour(), TextColour::Dimmed);
        w.pointAt(nullptr);
        QCOMPARE(present->text(), QStringLiteral("click ..."));

        w.pointAt(present);
        // A click while pointing makes the answer normal and keeps it shown after the pointer
        // leaves, and the focus still goes back to the list.
        w.click(present);
        QCOMPARE(present->textColour(), TextColour::Normal);
        QCOMPARE(w.focus(), w.list());
        w.pointAt(nullptr);
        QCOMPARE(present->text(), QStringLiteral("backt"));

        // Moving to another verb hides the answer that was revealed; "bedingt" below is that
        // verb's present.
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
        // The answer must be wider than the field, or a cursor at 0 would prove nothing about
        // scrolling to its start.
        QVERIFY(participle->fontMetrics().horizontalAdvance(participle->text()) >
                participle->contentsRect().width());
        QCOMPARE(participle->cursorPosition(), 0);
    }

    void releaseOutsideAFieldIsNoClick() {
        Window w;
        w.click(w.get("RadHide"));
        AnswerEdit* meaning = w.edit("EdtMeaning");
        QTest::mousePress(meaning, Qt::LeftButton, {}, meaning->rect().center());
        // The press is inside the field but the release is 20 pixels left of it, so the answer
        // stays hidden; a right click below also leaves it hidden.
        QTest::mouseRelease(meaning, Qt::LeftButton, {}, QPoint(-20, 5));
        QCOMPARE(meaning->text(), QStringLiteral("click ..."));
        QTest::mouseClick(meaning, Qt::RightButton, {}, meaning->rect().center());
        QCOMPARE(meaning->text(), QStringLiteral("click ..."));
    }

    void clickOnTheModeAlreadyOnDoesNothing() {
        Window w;
        w.click(w.get("RadHide"));
        w.click(w.edit("EdtMeaning"));
        // Clicking hide again while already hiding keeps the meaning revealed earlier.
        w.click(w.get("RadHide"));
        QCOMPARE(w.edit("EdtMeaning")->text(), QStringLiteral("bake"));
    }

    void spaceTogglesABoxAndItsHintFollows() {
        Window w;
        auto* box = w.get<ShowAlwaysBox>("ChkEnglish");
        // The hint is empty until the pointer has moved over the box.
        QVERIFY(box->hint().isEmpty());
        QTest::mouseMove(box, QPoint(3, 3));
        QTest::mouseMove(box, QPoint(5, 5));
        QCOMPARE(box->hint(), QStringLiteral("Show always = OFF"));
        w.click(w.get("RadHide"));
        box->setFocus();
        // Space checks the box, and the meaning shows at once while the focus stays on the box;
        // the hint is read again only after a further move.
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(box->isChecked());
        QCOMPARE(w.edit("EdtMeaning")->text(), QStringLiteral("bake"));
        QTest::mouseMove(box, QPoint(6, 6));
        QCOMPARE(box->hint(), QStringLiteral("Show always = ON"));
        QCOMPARE(w.focus(), box);
    }

    // The platform asks for the tooltip once the pointer has rested on the box: the hint as of
    // the last movement, and none before the first.
    void aBoxsHintShowsAsItsTooltip() {
        Window w;
        auto* box = w.get<ShowAlwaysBox>("ChkEnglish");
        // Before any movement over the box, it declines the request.
        QVERIFY(!askForTooltip(box));
        QTest::mouseMove(box, QPoint(4, 4));
        QVERIFY(askForTooltip(box));
        // The tooltip appears through the event loop, so the check waits for it.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Show always = OFF"));
        QTest::keyClick(box, Qt::Key_Space);
        QTest::mouseMove(box, QPoint(6, 6));
        QVERIFY(askForTooltip(box));
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Show always = ON"));
        // The tooltip is shared by the whole application, so it is hidden before the test ends.
        QToolTip::hideText();
    }

private:
    // Whether the box takes the request for its tooltip, as the platform sends it.
    static bool askForTooltip(QWidget* box) {
        const QPoint at(4, 4);
        // The same point is given in the box's coordinates and in screen coordinates, as the
        // platform would give it.
        QHelpEvent request(QEvent::ToolTip, at, box->mapToGlobal(at));
        QCoreApplication::sendEvent(box, &request);
        // sendEvent delivers the event at once, so the accepted flag left on the event tells
        // whether the box took it.
        return request.isAccepted();
    }
};

// Creates the application and runs each private slot in turn.
QTEST_MAIN(AnswersTest)
#include "tst_answers.moc"
