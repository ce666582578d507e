// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMouseEvent>

namespace tavolen {

// Tells a click as the window counts one: the left button pressed on a control and released
// inside it. The press of a double click does not count again, so a double click is one click.
class ClickTracker {
public:
    void press(const QMouseEvent& event) {
        if (event.button() == Qt::LeftButton)
            armed_ = true;
    }

    // True when this release ends a click inside `rect`.
    bool release(const QMouseEvent& event, const QRect& rect) {
        if (event.button() != Qt::LeftButton)
            return false;
        const bool click = armed_ && rect.contains(event.position().toPoint());
        armed_ = false;
        return click;
    }

private:
    bool armed_ = false;
};

} // namespace tavolen
