// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/desktop/Recentring.h"
#include "window/desktop/WindowSystem.h"

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QTimer>

class QWidget;

namespace tavolen {

// Centres a window on the desktop, outer rectangle (client area, frame and title bar included),
// when it is first shown, and again whenever the window manager puts another frame round it than
// the one that it was placed with, until someone else moves it (Recentring). On X11 the window
// manager frames the window only after it is mapped and tells its frame through a property of the
// window, which may come before or after the window's first activation. Where it says that it
// tells the frame before mapping, the window is shown only once it has, or after a second where
// it does not: the event loop runs meanwhile.
class DesktopPlacement : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit DesktopPlacement(QWidget& window);
    ~DesktopPlacement() override;

    // Whether the window, asked to be shown, is to wait for its frame: the window's setVisible()
    // asks, and shows the window only where not. The window is shown once the frame is known.
    bool holdsBack(bool visible);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showAsAsked();
    // Centres the window with the frame `frame` round it, in native pixels.
    void place(const QMargins& frame);

    QWidget& window_;
    const WindowSystem& system_ = WindowSystem::current();
    enum class State { Hidden, AskingFrame, Showing, Shown };
    State state_ = State::Hidden;
    QTimer answerLimit_; // how long the window waits for a window manager that said it tells
    bool awaitingFrame_ = false; // placed before the window manager told its frame
    Recentring recentring_;
};

} // namespace tavolen
