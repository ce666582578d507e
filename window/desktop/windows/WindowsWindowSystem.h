// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/desktop/WindowSystem.h"

class QStringView;

namespace tavolen {

// The window on Windows, as Qt's Windows platform runs it. Windows knows the frame from the
// window's creation on: there is nothing to ask or to wait for, and the placement follows no moves.
class WindowsWindowSystem : public WindowSystem {
public:
    static bool serves(QStringView platform);

    // The window rectangle that Windows keeps round the client area, title bar included.
    std::optional<QMargins> frameExtents(const QWindow& window) const override;
    // Windows places the window rectangle: the client's target less the frame round it.
    bool move(const QWindow& window, const QPoint& topLeft) const override;
};

} // namespace tavolen
