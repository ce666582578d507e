// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/FrameExtents.h"

#include <QWindow>

namespace tavolen {

QMargins qtFrameExtents(const QWindow& window) {
    return window.frameMargins() * window.devicePixelRatio();
}

} // namespace tavolen
