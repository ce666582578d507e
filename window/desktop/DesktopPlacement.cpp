// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/DesktopPlacement.h"

#include "window/desktop/Placement.h"
#include "window/desktop/WindowSystem.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <chrono>

namespace tavolen {

namespace {

// How long a window waits for a window manager that says it tells the frame before mapping.
constexpr std::chrono::milliseconds kFrameAnswerLimit{1000};

} // namespace

DesktopPlacement::DesktopPlacement(QWidget& window) : QObject(&window), window_(window) {
    answerLimit_.setSingleShot(true);
    answerLimit_.setInterval(kFrameAnswerLimit);
    connect(&answerLimit_, &QTimer::timeout, this, &DesktopPlacement::showAsAsked);
    window_.installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

DesktopPlacement::~DesktopPlacement() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool DesktopPlacement::holdsBack(bool visible) {
    if (!visible) {
        // Hidden before its frame came, the window is not shown when it comes.
        if (state_ == State::AskingFrame)
            state_ = State::Hidden;
        answerLimit_.stop();
        return false;
    }
    if (state_ == State::AskingFrame)
        return true;
    if (state_ != State::Hidden)
        return false;
    // The window's own platform window, not mapped yet, of which the window manager is asked.
    window_.winId();
    if (!system_.requestFrameExtents(*window_.windowHandle()))
        return false;
    state_ = State::AskingFrame;
    answerLimit_.start();
    return true;
}

void DesktopPlacement::showAsAsked() {
    if (state_ != State::AskingFrame)
        return;
    answerLimit_.stop();
    state_ = State::Showing;
    window_.show();
}

bool DesktopPlacement::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    const QWindow* window = window_.windowHandle();
    if (!window)
        return false;
    if (system_.isFrameExtentsChange(eventType, message, *window)) {
        if (state_ == State::AskingFrame) {
            showAsAsked();
            return false;
        }
        const std::optional<QMargins> frame = system_.frameExtents(*window);
        if (state_ == State::Shown && recentring_.frameChanged(frame, system_.isEnlarged(*window)))
            place(*frame);
    } else if (state_ == State::Shown && recentring_.following() &&
               system_.isConfigureChange(eventType, message, *window)) {
        const std::optional<QPoint> topLeft = system_.clientTopLeft(*window);
        const std::optional<QMargins> frame = system_.frameExtents(*window);
        if (topLeft && recentring_.moved(*topLeft, frame, system_.isEnlarged(*window)))
            place(*frame);
    }
    return false;
}

bool DesktopPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        if (event->type() == QEvent::Show && state_ != State::Shown) {
            // Placed before the window is first mapped, with the frame that the window manager
            // told where it did, the window shows in its place at once.
            const std::optional<QMargins> frame = system_.frameExtents(*window_.windowHandle());
            state_ = State::Shown;
            place(frame.value_or(QMargins()));
            awaitingFrame_ = !frame;
        } else if (event->type() == QEvent::WindowActivate) {
            recentring_.activated();
            // The window manager has framed the window by the time it activates it; where it
            // tells no frame, the frame is the one that Qt knows.
            if (awaitingFrame_) {
                const QWindow& window = *window_.windowHandle();
                place(system_.frameExtents(window).value_or(qtFrameExtents(window)));
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void DesktopPlacement::place(const QMargins& frame) {
    const QWindow& window = *window_.windowHandle();
    awaitingFrame_ = false;
    const ClientPlace place = centredClientPlace(currentScreens(), window_.size(), frame);
    recentring_.placed(place.native, place.logicalInNative, frame);
    // The client area's geometry, not the frame's position: the widget's own record of its frame
    // may still be the empty one of before the window manager framed the window.
    window_.setGeometry(QRect(place.logical, window_.size()));
    system_.move(window, place.native);
}

} // namespace tavolen
