// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCheckBox>
#include <QString>

namespace tavolen {

// A caption-less check box that reports every movement of the pointer over it, so that its hint
// can tell its state as of the last movement. The hint shows as the box's tooltip, but it is not
// the widget's tool tip: Qt hands that to assistive technology as the description, where a hint
// out of date would contradict the box's state, and a description that follows the state goes
// stale in screen readers that keep it for a while (Orca 48). A reader reads the box's name and
// state alone.
class ShowAlwaysBox : public QCheckBox {
    Q_OBJECT

public:
    explicit ShowAlwaysBox(QWidget* parent = nullptr);

    QString hint() const;
    void setHint(const QString& hint);

signals:
    void pointerMoved();

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString hint_;
};

} // namespace tavolen
