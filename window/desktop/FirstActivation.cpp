// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/FirstActivation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace tavolen {

FirstActivation::FirstActivation(QWidget& window, std::function<void()> activate)
    : QObject(&window), window_(window), activate_(std::move(activate)) {
    // The presses go to the window's controls: the application sees them all on their way.
    QCoreApplication::instance()->installEventFilter(this);
}

// Sees every event that reaches any object in the application, and runs the step on the window's
// own activation or on a mouse or key press inside it, whichever comes first.
bool FirstActivation::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool activation = type == QEvent::WindowActivate && watched == &window_;
    const bool press = (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                        type == QEvent::KeyPress) &&
                       isInWindow(watched);
    if (activation || press) {
        // The filter is removed before `activate_` runs, so events that `activate_` itself raises,
        // and any later activation or press, never run the step a second time.
        QCoreApplication::instance()->removeEventFilter(this);
        activate_();
    }
    return QObject::eventFilter(watched, event);
}

bool FirstActivation::isInWindow(const QObject* watched) const {
    // A press counts as inside when it is delivered to the window's platform window, to the window
    // widget or to any widget it contains.
    if (watched == window_.windowHandle())
        return true;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget && (widget == &window_ || window_.isAncestorOf(widget));
}

} // namespace tavolen
