// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"
#include "study/Agreement.h"
#include "window/controls/TypeAhead.h"

#include <QRandomGenerator>
#include <optional>

using namespace tavolen;
using namespace tavolen::test;

// Tens of thousands of random real events (keys, clicks, double clicks, pointer moves) sent to
// the real window through its platform window, checking after each one what the window promises:
// the selection, the row shown, the four texts and the counter agree, the mode's hiding rules
// hold, and the picker's cycle holds. The seed drives the events, the pauses between them that the
// type-ahead sees, and the window's own random draws, so a run is replayed exactly: it is printed,
// TAVOLEN_SEED replays a failure and TAVOLEN_EVENTS sets how many events are sent.
class RandomWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Window> window_;
    QRandomGenerator dice;
    QPoint pointer{-1, -1}; // where the pointer last went, in window coordinates
    std::array<AnswerEdit*, 4> edits{};
    std::array<ShowAlwaysBox*, 4> boxes{};
    QList<QWidget*> targets; // every control but Close, which would end the session

    Window& w() const { return *window_; }
    QWindow* window() const { return w().form->windowHandle(); }

    QPoint somewhere() {
        if (dice.bounded(2)) {
            QWidget* control = targets[dice.bounded(qsizetype(targets.size()))];
            const QRect area = control->geometry();
            return area.topLeft() + QPoint(dice.bounded(area.width()), dice.bounded(area.height()));
        }
        return {dice.bounded(w().form->width()), dice.bounded(w().form->height())};
    }

    bool onClose(QPoint at) const { return w().get("BtnClose")->geometry().contains(at); }

    void typeKey() {
        static const Qt::Key keys[] = {
            Qt::Key_Tab,   Qt::Key_Backtab,   Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Left,
            Qt::Key_Right, Qt::Key_Home,      Qt::Key_End,    Qt::Key_PageUp, Qt::Key_PageDown,
            Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Escape};
        const bool closeHasFocus = w().focus() == w().get("BtnClose");
        if (dice.bounded(3) == 0) {
            const QChar letter(u'a' + dice.bounded(26));
            QTest::keyClick(window(), Qt::Key(Qt::Key_A + (letter.unicode() - u'a')), {});
            return;
        }
        const Qt::Key key = keys[dice.bounded(int(std::size(keys)))];
        if (closeHasFocus && (key == Qt::Key_Space || key == Qt::Key_Return))
            return; // pressing Close ends the program: that road has tests of its own
        QTest::keyClick(window(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    }

    void oneEvent() {
        const int kind = dice.bounded(10);
        if (kind < 4) {
            typeKey();
            return;
        }
        const QPoint at = somewhere();
        if (kind < 7) {
            QTest::mouseMove(window(), at);
        } else if (!onClose(at)) {
            if (kind < 9)
                QTest::mouseClick(window(), Qt::LeftButton, {}, at);
            else
                QTest::mouseDClick(window(), Qt::LeftButton, {}, at);
        } else {
            return;
        }
        pointer = at;
    }

    std::optional<AnswerField> fieldUnderPointer() const {
        QWidget* control = w().form->childAt(pointer);
        for (AnswerField field : AllAnswerFields) {
            if (control == edits[int(field)])
                return field;
        }
        return std::nullopt;
    }

    void checkAgreement() {
        test::checkAgreement(w().form->study(), *w().form, w().counter(), fieldUnderPointer());
        QVERIFY(w().get<QRadioButton>("RadHide")->isChecked() !=
                w().get<QRadioButton>("RadShow")->isChecked());
        QWidget* focus = w().focus();
        QVERIFY2(focus && focus->window() == w().form.get(), "the window lost the focus");
        QVERIFY(!qobject_cast<QLabel*>(focus) && focus != w().get("Image1"));
    }

    // The window, its picker drawing from the seed, and the pointer in it.
    void start(quint32 seed) {
        window_ = std::make_unique<Window>(ScriptedRandom::Seed{seed});
        edits = {w().edit("EdtMeaning"), w().edit("EdtPresent"), w().edit("EdtPast"),
                 w().edit("EdtParticiple")};
        boxes = {w().get<ShowAlwaysBox>("ChkEnglish"), w().get<ShowAlwaysBox>("ChkPresent"),
                 w().get<ShowAlwaysBox>("ChkPast"), w().get<ShowAlwaysBox>("ChkParticiple")};
        for (QWidget* control : w().form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->objectName() != "BtnClose")
                targets << control;
        }
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), w().form->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(window(), &enter);
    }

private slots:
    void agreementHoldsAfterEveryEvent() {
        const quint32 seed = qEnvironmentVariableIsSet("TAVOLEN_SEED")
                                 ? qEnvironmentVariable("TAVOLEN_SEED").toUInt()
                                 : QRandomGenerator::system()->generate();
        const int events = qEnvironmentVariableIsSet("TAVOLEN_EVENTS")
                               ? qEnvironmentVariableIntValue("TAVOLEN_EVENTS")
                               : 20000;
        qInfo("seed %u (replay with TAVOLEN_SEED=%u)", seed, seed);
        dice.seed(seed);
        start(seed);
        for (int event = 0; event < events; ++event) {
            // Now quick, now after a pause that starts the type-ahead afresh.
            w().nowMs += dice.bounded(int(TypeAhead::DelayMs) * 3 / 2);
            oneEvent();
            checkAgreement();
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("after event %1 of seed %2").arg(event).arg(seed)));
        }
        QVERIFY(w().form->isVisible());
    }
};

QTEST_MAIN(RandomWindowTest)
#include "tst_randomwindow.moc"
