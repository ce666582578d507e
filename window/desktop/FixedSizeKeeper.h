// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/desktop/WindowSystem.h"

#include <QObject>
#include <QSize>

class QWidget;

namespace tavolen {

// Keeps a window at its fixed size in device-independent pixels. When it comes to lie on a screen
// of another density, Qt's X11 platform keeps its native size, so that the window would shrink
// or grow in device-independent pixels and its controls, drawn at the new density, would be cut
// off or leave an empty margin. And a window that cannot be resized is not maximised or made
// full-screen either, where a title bar offers it all the same (Qt's own on Wayland does), nor
// where a window manager enlarges it on request: it is given back its size where it stood.
class FixedSizeKeeper : public QObject {
    Q_OBJECT

public:
    // Fixes `window` at its current size and keeps it there, on `system`.
    explicit FixedSizeKeeper(QWidget& window, const WindowSystem& system = WindowSystem::current());

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followGivenState(Qt::WindowStates states);
    void withdrawGivenState();
    void withdrawWithoutFrame();
    void withdrawAskedMaximise();
    void withdrawAskedState();
    // Takes off those of `states` that the window has without the platform's word.
    void withdrawAsked(Qt::WindowStates states);
    void restoreSize();

    QWidget& window_;
    const WindowSystem& system_;
    QSize size_;
    qreal ratio_;
    // The states that the window system last said the window has.
    Qt::WindowStates given_;
    // Whether a state that the window system has given is to be taken off after the next frame.
    bool withdrawAfterFrame_ = false;
};

} // namespace tavolen
