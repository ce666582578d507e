#include "WindowFixture.h"

#include <QRandomGenerator>
#include <set>

using tavolen::AllAnswerFields;
using tavolen::AnswerField;
using tavolen::TextColour;

// Tens of thousands of random real events (keys, clicks, double clicks, pointer moves) sent to
// the real window through its platform window, checking after each one what the window promises:
// the selection, the row shown, the four texts and the counter agree, the mode's hiding rules
// hold, and the picker's cycle holds. The seed is printed; TAVOLEN_SEED replays a failure and
// TAVOLEN_EVENTS sets how many events are sent.
class RandomWindowTest : public QObject {
    Q_OBJECT

    Window w;
    QRandomGenerator dice;
    QPoint pointer{-1, -1}; // where the pointer last went, in window coordinates
    std::array<AnswerEdit*, 4> edits{};
    std::array<ShowAlwaysBox*, 4> boxes{};
    QList<QWidget*> targets; // every control but Close, which would end the session

    QWindow* window() const { return w.form->windowHandle(); }

    QPoint somewhere() {
        if (dice.bounded(2)) {
            QWidget* control = targets[dice.bounded(qsizetype(targets.size()))];
            const QRect area = control->geometry();
            return area.topLeft() + QPoint(dice.bounded(area.width()), dice.bounded(area.height()));
        }
        return {dice.bounded(w.form->width()), dice.bounded(w.form->height())};
    }

    bool onClose(QPoint at) const { return w.get("BtnClose")->geometry().contains(at); }

    void typeKey() {
        static const Qt::Key keys[] = {
            Qt::Key_Tab,   Qt::Key_Backtab,   Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Left,
            Qt::Key_Right, Qt::Key_Home,      Qt::Key_End,    Qt::Key_PageUp, Qt::Key_PageDown,
            Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Escape};
        const bool closeHasFocus = w.focus() == w.get("BtnClose");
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

    void checkAgreement() {
        const tavolen::Study& study = w.form->study();
        const int row = study.CurrentItem();
        QVERIFY(row >= 1 && row <= 192);
        QCOMPARE(w.list()->itemIndex(), row - 1);
        QCOMPARE(w.counter(), QStringLiteral("%1 / 192").arg(row));

        const bool hideMode = w.get<QRadioButton>("RadHide")->isChecked();
        QVERIFY(hideMode != w.get<QRadioButton>("RadShow")->isChecked());
        QWidget* underPointer = w.form->childAt(pointer);
        for (AnswerField field : AllAnswerFields) {
            AnswerEdit* edit = edits[int(field)];
            const QString answer = study.verbs().ArrVerbs(row, tavolen::columnOf(field));
            const bool dimmed = edit->textColour() == TextColour::Dimmed;
            const bool mustShow = !hideMode || boxes[int(field)]->isChecked();
            if (mustShow || !dimmed) {
                QVERIFY2(!(mustShow && dimmed), "a field that must show is dimmed");
                QCOMPARE(edit->text(), answer);
            } else if (edit->text() != tavolen::placeholderText()) {
                QCOMPARE(edit->text(), answer); // peeking,
                QVERIFY2(underPointer == edit, "a field peeks without the pointer on it");
            }
        }

        const tavolen::RandomPicker& picker = study.picker();
        QVERIFY(picker.RandomItemsTillNow() < 192);
        std::set<int> drawn;
        for (int index = 1; index <= tavolen::VerbTable::RowCapacity; ++index) {
            const int entry = picker.Arr_Random(index);
            if (index <= picker.RandomItemsTillNow())
                QVERIFY2(entry >= 1 && entry <= 192 && drawn.insert(entry).second,
                         "the cycle holds a row twice");
            else
                QCOMPARE(entry, 0);
        }

        QWidget* focus = w.focus();
        QVERIFY2(focus && focus->window() == w.form.get(), "the window lost the focus");
        QVERIFY(!qobject_cast<QLabel*>(focus) && focus != w.get("Image1"));
    }

private slots:
    void initTestCase() {
        edits = {w.edit("EdtMeaning"), w.edit("EdtPresent"), w.edit("EdtPast"),
                 w.edit("EdtParticiple")};
        boxes = {w.get<ShowAlwaysBox>("ChkEnglish"), w.get<ShowAlwaysBox>("ChkPresent"),
                 w.get<ShowAlwaysBox>("ChkPast"), w.get<ShowAlwaysBox>("ChkParticiple")};
        for (QWidget* control : w.form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->objectName() != "BtnClose")
                targets << control;
        }
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), w.form->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(window(), &enter);
    }

    void agreementHoldsAfterEveryEvent() {
        const quint32 seed = qEnvironmentVariableIsSet("TAVOLEN_SEED")
                                 ? qEnvironmentVariable("TAVOLEN_SEED").toUInt()
                                 : QRandomGenerator::system()->generate();
        const int events = qEnvironmentVariableIsSet("TAVOLEN_EVENTS")
                               ? qEnvironmentVariableIntValue("TAVOLEN_EVENTS")
                               : 20000;
        qInfo("seed %u (replay with TAVOLEN_SEED=%u)", seed, seed);
        dice.seed(seed);
        for (int event = 0; event < events; ++event) {
            oneEvent();
            checkAgreement();
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("after event %1 of seed %2").arg(event).arg(seed)));
        }
        QVERIFY(w.form->isVisible());
    }
};

QTEST_MAIN(RandomWindowTest)
#include "tst_randomwindow.moc"
