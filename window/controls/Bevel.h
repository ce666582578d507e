// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace tavolen {

// A raised frame of one-pixel lines round its box, with no fill: top and left in the highlight
// colour, right and bottom in the shadow colour. It only draws; the controls inside it take the
// pointer.
class Bevel : public QWidget {
    Q_OBJECT

public:
    explicit Bevel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tavolen
