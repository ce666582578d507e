// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>

class QWidget;

namespace tavolen {

// Centres a window on the desktop, outer rectangle (client area, frame and title bar) included,
// when it is first shown, and once more as soon as the window manager's frame is known if it was
// not known then, or if the frame that it puts round the window is not the one that it told
// before (mutter at 200 % tells a title bar of another height before mapping than it draws);
// never again after that. On X11 the window manager frames the window only after it is mapped
// and tells its frame through a property of the window, which may come before or after the
// window's first activation.
class DesktopPlacement : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit DesktopPlacement(QWidget& window);
    ~DesktopPlacement() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Places the window with the window manager's frame if it is known yet; `lastChance` places
    // it with the frame that Qt reports where no window manager tells its frame.
    void place(bool lastChance = false);

    QWidget& window_;
    enum class State { NotYet, AwaitingFrame, FramedAsTold, Done };
    State state_ = State::NotYet;
    QMargins placedWith_; // the frame that the window was last placed with
};

} // namespace tavolen
