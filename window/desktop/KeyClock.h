// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace tavolen {

// How long after `earlier` `later` was typed, by the window system's key clock in milliseconds:
// 32 bits wide on X11, Wayland and Windows alike, it wraps (after 49.7 days), so the difference is
// taken modulo 2^32 and read as signed, negative where `later` was typed first.
inline qint32 msBetween(quint32 earlier, quint32 later) {
    return qint32(later - earlier);
}

} // namespace tavolen
