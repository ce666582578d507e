// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/FixedSizeKeeper.h"

#include "window/desktop/WindowSystem.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace tavolen {

namespace {

constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

FixedSizeKeeper::FixedSizeKeeper(QWidget& window, const WindowSystem& system)
    : QObject(&window), window_(window), system_(system), size_(window.size()),
      ratio_(window.devicePixelRatioF()) {
    window_.setFixedSize(size_);
    // Qt's X11 platform sends the size increment of one device-independent pixel, in native
    // pixels (2 at 150 %), and, unless told, a base size of -1 in native pixels (-2 at 150 %),
    // from which no multiple of the increment reaches an odd size: a window manager that keeps
    // to the increments then makes the window a pixel narrower or wider than its fixed size.
    // From a base size of the fixed size itself, the fixed size is always reached. The widget
    // hands it on to its platform window only once that exists, when the window is shown.
    window_.setBaseSize(size_);
    window_.installEventFilter(this);
}

bool FixedSizeKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Show) {
        window_.windowHandle()->setBaseSize(window_.baseSize());
        // The platform's word on the state reaches the platform window as an event, after the
        // window has signalled the new state. A state that the window has taken without that
        // word by the time a queued call runs was asked for in the program, by Qt's own title
        // bar. A maximise cannot wait for that look: weston ends a program whose frame after a
        // maximised configure is not of the configured size, and an unset sent at once, with the
        // request, reaches it before it configures the window.
        window_.windowHandle()->installEventFilter(this);
        connect(window_.windowHandle(), &QWindow::windowStateChanged, this,
                &FixedSizeKeeper::withdrawAskedMaximise, Qt::UniqueConnection);
        connect(window_.windowHandle(), &QWindow::windowStateChanged, this,
                &FixedSizeKeeper::withdrawAskedState,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    } else if (watched == &window_ && event->type() == QEvent::Resize && window_.size() != size_ &&
               !(given_ & Enlarged)) {
        restoreSize();
    } else if (watched == &window_ && event->type() == QEvent::Paint && withdrawAfterFrame_) {
        // The frame is handed to the window system once the paint is done, before a queued call.
        withdrawAfterFrame_ = false;
        QMetaObject::invokeMethod(this, &FixedSizeKeeper::withdrawGivenState, Qt::QueuedConnection);
    } else if (watched == &window_ && event->type() == QEvent::Hide && withdrawAfterFrame_) {
        withdrawWithoutFrame();
    } else if (watched == window_.windowHandle() && event->type() == QEvent::WindowStateChange) {
        followGivenState(window_.windowHandle()->windowStates());
    }
    return QObject::eventFilter(watched, event);
}

void FixedSizeKeeper::followGivenState(Qt::WindowStates states) {
    // The way back needs its frame too, where the window system takes states with frames.
    if (system_.appliesStatesWithFrames() && (given_ & Enlarged & ~states))
        window_.update();
    given_ = states;
    withdrawAfterFrame_ = false;
    if (!(states & Enlarged))
        return;
    if (!system_.appliesStatesWithFrames()) {
        withdrawGivenState();
    } else if (window_.isVisible() && !(states & Qt::WindowMinimized)) {
        withdrawAfterFrame_ = true;
        window_.update();
    } else {
        withdrawWithoutFrame();
    }
}

void FixedSizeKeeper::withdrawWithoutFrame() {
    // A hidden or minimised window draws no frame until it is shown again, and the state would
    // stay on till then. A window that is shown but not exposed still waits: Qt's Wayland
    // platform counts a window whose frame callback is late (as on a loaded machine) as not
    // exposed, and it draws its frame once the compositor asks for one.
    withdrawAfterFrame_ = false;
    withdrawGivenState();
}

void FixedSizeKeeper::withdrawGivenState() {
    if (given_ & Enlarged)
        window_.windowHandle()->setWindowStates(given_ & ~Enlarged);
}

void FixedSizeKeeper::withdrawAskedMaximise() {
    withdrawAsked(Qt::WindowMaximized);
}

void FixedSizeKeeper::withdrawAskedState() {
    withdrawAsked(Enlarged);
}

void FixedSizeKeeper::withdrawAsked(Qt::WindowStates states) {
    QWindow& handle = *window_.windowHandle();
    const Qt::WindowStates asked = handle.windowStates() & states & ~given_;
    if (asked && system_.withdrawAsked(handle, asked))
        handle.setWindowStates(handle.windowStates() & ~asked);
}

void FixedSizeKeeper::restoreSize() {
    const qreal ratio = window_.devicePixelRatioF();
    if (ratio == ratio_) {
        // The window manager has resized the window. Where it is making it full-screen or
        // maximised, the state follows, and the window manager gives back the window's size and
        // place when the state is taken off again: a size sent now would become the size that it
        // gives back, at the enlarged window's place.
        if (system_.isEnlarged(*window_.windowHandle()))
            return;
        // Only the size goes back: Qt would send the position it last knew with it.
        if (system_.resize(*window_.windowHandle(), size_ * ratio))
            return;
    }
    // The platform has kept the native size at the new density. Resizing sends the size, and the
    // minimum and maximum with it, to the platform again in the new density's native pixels.
    ratio_ = ratio;
    window_.resize(size_);
}

} // namespace tavolen
