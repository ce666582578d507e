// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace tavolen {

// Runs a window's first-activation step once: when the window first becomes active, or, where
// the learner's first press of a mouse button or a key reaches the window before it has been
// activated (with no window manager, the press itself activates it, and the activation arrives
// after the press has been handled), just before that press, so that the press acts on the
// display that the activation sets up.
class FirstActivation : public QObject {
    Q_OBJECT

public:
    FirstActivation(QWidget& window, std::function<void()> activate);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isInWindow(const QObject* watched) const;

    QWidget& window_;
    std::function<void()> activate_;
};

} // namespace tavolen
