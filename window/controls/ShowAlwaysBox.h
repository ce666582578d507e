// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCheckBox>

namespace tavolen {

// A caption-less check box that reports every movement of the pointer over it, so that its hint
// can tell its state as of the last movement. What assistive technology reads of it always tells
// its present state: a reader would otherwise take the hint, which may be out of date, for the
// box's description.
class ShowAlwaysBox : public QCheckBox {
    Q_OBJECT

public:
    explicit ShowAlwaysBox(QWidget* parent = nullptr);

signals:
    void pointerMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void describeState();
};

} // namespace tavolen
