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
    if (state_ == State::AwaitingFrame && window_.windowHandle() &&
        isFrameExtentsChange(eventType, message, *window_.windowHandle()))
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
    }
    return QObject::eventFilter(watched, event);
}

void DesktopPlacement::place(bool lastChance) {
    const QWindow& window = *window_.windowHandle();
    // Before the window is first mapped, the window manager may tell the frame that it will put
    // round it: placed with it, the window shows in its place at once and never moves after.
    std::optional<QMargins> frame =
        state_ == State::NotYet ? frameExtentsBeforeMapping(window) : frameExtents(window);
    if (!frame && lastChance)
        frame = window.frameMargins() * window.devicePixelRatio();
    state_ = frame ? State::Done : State::AwaitingFrame;
    const ClientPlace place =
        centredClientPlace(currentScreens(), window_.size(), frame.value_or(QMargins()));
    // The client area's geometry, not the frame's position: the widget's own record of its frame
    // may still be the empty one of before the window manager framed the window.
    window_.setGeometry(QRect(place.logical, window_.size()));
    moveNatively(window, place.native);
}

} // namespace tavolen
