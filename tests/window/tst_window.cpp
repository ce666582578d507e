// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as a whole: how it opens, its fixed size, its one activation.

#include "WindowFixture.h"
#include "window/desktop/FixedSizeKeeper.h"
#include "window/desktop/WindowSystem.h"

#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <utility>

using namespace tavolen;
using namespace tavolen::test;

namespace {

// The window's states at each paint of the widget.
class StatesAtPaint : public QObject {
public:
    explicit StatesAtPaint(QWidget& widget) : widget_(widget) { widget.installEventFilter(this); }

    QList<Qt::WindowStates> states;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &widget_ && event->type() == QEvent::Paint)
            states.append(widget_.windowHandle()->windowStates());
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& widget_;
};

// Gives the window, once exposed, states as a window manager or compositor does, through the
// platform.
void giveStates(QWindow& window, Qt::WindowStates states) {
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window was not exposed");
    QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
        &window, states);
}

// A window system that asks for a given state to go off only after a frame drawn in it, as one
// compositor needs; the plain one takes it off at once.
class FrameFirstWindowSystem : public WindowSystem {
public:
    bool appliesStatesWithFrames() const override { return true; }
};

// A fixed-size window as the form is, kept on the window system given.
struct KeptWindow {
    explicit KeptWindow(const WindowSystem& system) {
        widget.resize(562, 484);
        new FixedSizeKeeper(widget, system);
        widget.show();
    }

    QWidget widget;
};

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

    void maximisingLeavesTheWindowAsItIs_data() {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::newRow("maximised") << Qt::WindowMaximized;
        QTest::newRow("full screen") << Qt::WindowFullScreen;
    }

    void maximisingLeavesTheWindowAsItIs() {
        // What a title bar that offers maximising anyway (Qt's own on Wayland) does on a click.
        QFETCH(Qt::WindowState, state);
        Window w;
        QWindow* window = w.form->windowHandle();
        StatesAtPaint painted(*w.form);
        window->setWindowStates(window->windowStates() ^ state);
        // On Wayland a maximise goes off with the request itself: weston ends a program whose
        // frame after a maximised configure is not of the configured size.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
            state == Qt::WindowMaximized)
            QCOMPARE(window->windowStates(), Qt::WindowStates(Qt::WindowNoState));
        // The window system's answer, where there is one, comes before the next frame that the
        // window draws, which a compositor paces by its answers.
        w.form->update();
        QTRY_VERIFY2(!painted.states.isEmpty(), "no frame drawn after the request");
        QTRY_COMPARE(window->windowStates(), Qt::WindowStates(Qt::WindowNoState));
        QVERIFY(!w.form->isMaximized());
        QCOMPARE(w.form->size(), QSize(562, 484));
    }

    void aGivenStateGoesOff_data() {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::addColumn<bool>("afterFrame");
        for (const auto& [name, state] : {std::pair{"maximised", Qt::WindowMaximized},
                                          std::pair{"full screen", Qt::WindowFullScreen}}) {
            QTest::addRow("%s, at once", name) << state << false;
            QTest::addRow("%s, after a frame", name) << state << true;
        }
    }

    void aGivenStateGoesOff() {
        // As a window manager or compositor gives the state when it enlarges the window. KWin 6
        // puts a window back where it stood only where the frame drawn in the state came before
        // the state went off; elsewhere no frame need come, and none may be waited for.
        QFETCH(Qt::WindowState, state);
        QFETCH(bool, afterFrame);
        const FrameFirstWindowSystem frameFirst;
        const WindowSystem plain;
        KeptWindow kept(afterFrame ? frameFirst : plain);
        QWindow* window = kept.widget.windowHandle();
        StatesAtPaint painted(kept.widget);
        giveStates(*window, state);
        if (afterFrame) {
            QCOMPARE(window->windowStates(), Qt::WindowStates(state));
            QTRY_COMPARE(window->windowStates(), Qt::WindowStates(Qt::WindowNoState));
            QVERIFY2(painted.states.contains(state), "no frame drawn in the given state");
            // The compositor takes the state's end, too, with a frame drawn after it.
            QTRY_VERIFY2(painted.states.last() == Qt::WindowNoState,
                         "no frame drawn once the state was off");
        } else {
            QCOMPARE(window->windowStates(), Qt::WindowStates(Qt::WindowNoState));
        }
        QCOMPARE(kept.widget.size(), QSize(562, 484));
    }

    void aStateGivenWhereNoFrameComesGoesOffAtOnce_data() {
        QTest::addColumn<Qt::WindowStates>("given");
        QTest::addColumn<bool>("hiddenAfterwards");
        QTest::addColumn<Qt::WindowStates>("left");
        for (const auto& [name, state] : {std::pair{"maximised", Qt::WindowMaximized},
                                          std::pair{"full screen", Qt::WindowFullScreen}}) {
            QTest::addRow("%s while minimised", name)
                << (state | Qt::WindowMinimized) << false << Qt::WindowStates(Qt::WindowMinimized);
            QTest::addRow("%s, then hidden", name)
                << Qt::WindowStates(state) << true << Qt::WindowStates(Qt::WindowNoState);
        }
    }

    void aStateGivenWhereNoFrameComesGoesOffAtOnce() {
        // A minimised window (an X11 window manager unmaps it) and a hidden one draw no frame:
        // where the state would wait for one, it goes off at once, without one, rather than stay
        // on until the window is shown.
        QFETCH(Qt::WindowStates, given);
        QFETCH(bool, hiddenAfterwards);
        QFETCH(Qt::WindowStates, left);
        const FrameFirstWindowSystem frameFirst;
        KeptWindow kept(frameFirst);
        QWindow* window = kept.widget.windowHandle();
        StatesAtPaint painted(kept.widget);
        giveStates(*window, given);
        if (hiddenAfterwards)
            kept.widget.hide();
        QCOMPARE(window->windowStates(), left);
        QVERIFY2(!painted.states.contains(given), "a frame drawn in the given state");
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
        const std::unique_ptr<TForm1> form = Window::createForm(random);
        form->setAttribute(Qt::WA_DontShowOnScreen);
        form->show();
        auto* counter = form->findChild<QLabel*>(QStringLiteral("LblCounter"));
        QCOMPARE(counter->text(), QStringLiteral("LblCounter"));

        QTest::mouseClick(form->findChild<QWidget*>(control), Qt::LeftButton, {}, at);
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(form.get(), &activation);

        // The list, the counter and the fields show one row, not row 1.
        const int row = form->study().CurrentItem();
        QVERIFY(row != 1);
        QCOMPARE(form->findChild<VerbListBox*>(QStringLiteral("Listbox"))->itemIndex(), row - 1);
        QCOMPARE(counter->text(), QStringLiteral("%1 / 192").arg(row));
        QCOMPARE(form->findChild<AnswerEdit*>(QStringLiteral("EdtPast"))->text(),
                 form->study().verbs().ArrVerbs(row, Column::Past));
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LblDeveloper"))->text(),
                 Study::creditText());
    }
};

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
