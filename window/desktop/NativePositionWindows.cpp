// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/NativePosition.h"

namespace tavolen {

bool isConfigureChange(const QByteArray&, void*, const QWindow&) {
    return false;
}

std::optional<QPoint> clientTopLeftNatively(const QWindow&) {
    return std::nullopt;
}

} // namespace tavolen
