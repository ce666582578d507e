// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/DesktopPlacement.h"

#include "window/desktop/FrameExtents.h"
#include "window/desktop/NativeGeometry.h"
#include "window/desktop/Placement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace tavolen {

DesktopPlacement::DesktopPlacement(QWidget& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

DesktopPlacement::~DesktopPlacement() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool DesktopPlacement::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    const QWindow* window = window_.windowHandle();
    if (!window || !isFrameExtentsChange(eventType, message, *window))
        return false;
    if (state_ == State::AwaitingFrame ||
        (state_ == State::FramedAsTold && frameExtents(*window) != placedWith_))
        place();
    return false;
}

bool DesktopPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        if (event->type() == QEvent::Show && state_ == State::NotYet)
            place();
        // The window manager has framed the window by the time it activates it.
        else if (event->type() == QEvent::WindowActivate && state_ == State::AwaitingFrame)
            place(true);
        else if (event->type() == QEvent::WindowActivate && state_ == State::FramedAsTold) {
            if (frameExtents(*window_.windowHandle()) != placedWith_)
                place();
            state_ = State::Done;
        }
    }
    return QObject::eventFilter(watched, event);
}

void DesktopPlacement::place(bool lastChance) {
    const QWindow& window = *window_.windowHandle();
    // Before the window is first mapped, the window manager may tell the frame that it will put
    // round it: placed with it, the window shows in its place at once and never moves after.
    const bool beforeMapping = state_ == State::NotYet;
    std::optional<QMargins> frame =
        beforeMapping ? frameExtentsBeforeMapping(window) : frameExtents(window);
    if (!frame && lastChance)
        frame = window.frameMargins() * window.devicePixelRatio();
    state_ = !frame ? State::AwaitingFrame : beforeMapping ? State::FramedAsTold : State::Done;
    placedWith_ = frame.value_or(QMargins());
    const ClientPlace place = centredClientPlace(currentScreens(), window_.size(), placedWith_);
    // The client area's geometry, not the frame's position: the widget's own record of its frame
    // may still be the empty one of before the window manager framed the window.
    window_.setGeometry(QRect(place.logical, window_.size()));
    moveNatively(window, place.native);
}

} // namespace tavolen
