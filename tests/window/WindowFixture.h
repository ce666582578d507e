// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/ProgramSetup.h"
#include "study/ScriptedRandom.h"
#include "window/TForm1.h"
#include "window/controls/AnswerEdit.h"
#include "window/controls/FlagPicture.h"
#include "window/controls/ShowAlwaysBox.h"
#include "window/controls/VerbListBox.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

namespace tavolen::test {

// Stamps every key event on its way with the window system's time that the test gives, as the
// platform stamps the keys that the learner types.
class KeyStamp : public QObject {
public:
    explicit KeyStamp(const quint64& nowMs) : nowMs_(nowMs) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            static_cast<QKeyEvent*>(event)->setTimestamp(nowMs_);
        return false;
    }

private:
    const quint64& nowMs_;
};

// The real window, shown and activated, with its controls found by the names they carry. Its
// picker draws what the test queues, then a sequence that the seed replays; the keys that reach
// it are typed at `nowMs`, the window system's time, which only the test moves on, and so is the
// key that the platform tells its input method took for a commit.
// Waits for `window` to be active. Qt's Wayland platform cannot activate a window, the compositor
// does, and may give a headless session's window no focus at all (weston 14): there the window
// is waited for until it is exposed, as Qt 6.8 itself falls back to, with a warning that the test
// asked for what the platform cannot do.
inline bool waitForWindow(QWidget* window) {
    if (QGuiApplication::platformName().startsWith(u"wayland"))
        return QTest::qWaitForWindowExposed(window);
    return QTest::qWaitForWindowActive(window);
}

struct Window {
    ScriptedRandom random;
    std::unique_ptr<TForm1> form;
    quint64 nowMs = 0;
    KeyStamp keyStamp{nowMs};
    mutable bool pointerInWindow = false;

    explicit Window(tavolen::test::ScriptedRandom::Seed seed = {20261216})
        : random(seed), form(createForm(random)) {
        list()->setCommitTime([this](std::optional<quint64>) { return nowMs; });
        form->show();
        form->activateWindow();
        if (!waitForWindow(form.get()))
            qFatal("the window did not become active");
    }

    // The window as the program creates it, once the program is set up as its entry sets it up.
    static std::unique_ptr<TForm1> createForm(RandomSource& random) {
        setUpProgram();
        return std::make_unique<TForm1>(random);
    }

    template <typename Control = QWidget> Control* get(const char* name) const {
        auto* control = form->findChild<Control*>(QString::fromLatin1(name));
        if (!control)
            qFatal("no control %s", name);
        return control;
    }

    VerbListBox* list() const { return get<VerbListBox>("Listbox"); }
    AnswerEdit* edit(const char* name) const { return get<AnswerEdit>(name); }
    QString counter() const { return get<QLabel>("LblCounter")->text(); }
    QWidget* focus() const { return QApplication::focusWidget(); }
    QString focusName() const { return focus() ? focus()->objectName() : QString(); }

    void click(QWidget* control, QPoint at = {}) const {
        QTest::mouseClick(control, Qt::LeftButton, {}, at.isNull() ? control->rect().center() : at);
    }

    // Moves the pointer onto a control, or off every control when given none, and a little
    // further there, as a hand does. It goes through the window, as the system's pointer does.
    void pointAt(QWidget* control) const {
        const QPoint at =
            control ? control->mapTo(form.get(), control->rect().center()) : QPoint(5, 5);
        if (!pointerInWindow) { // the system tells a window first that the pointer came in
            QEnterEvent enter(at, at, form->mapToGlobal(at));
            QCoreApplication::sendEvent(form->windowHandle(), &enter);
            pointerInWindow = true;
        }
        QTest::mouseMove(form->windowHandle(), at);
        QTest::mouseMove(form->windowHandle(), at + QPoint(1, 1));
    }
};

} // namespace tavolen::test
