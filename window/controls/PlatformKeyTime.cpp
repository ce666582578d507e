// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/PlatformKeyTime.h"

#include "window/controls/KeyClock.h"

#include <QCoreApplication>
#include <algorithm>

#ifdef TAVOLEN_X11
#include "window/desktop/X11Connection.h"
#endif

namespace tavolen {

PlatformKeyTime::PlatformKeyTime() {
    // Removed from the application again by the filter's own destructor.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

// Scans the kept times from oldest to newest and returns the first whose msBetween from the low 32
// bits of `ms` is positive; without `ms` that is the oldest kept time, and with nothing kept or
// nothing later, none.
std::optional<quint64> PlatformKeyTime::firstAfter(std::optional<quint64> ms) const {
    const auto after = std::find_if(times_.begin(), times_.end(), [ms](quint32 time) {
        return !ms || msBetween(quint32(*ms), time) > 0;
    });
    if (after == times_.end())
        return std::nullopt;
    return *after;
}

void PlatformKeyTime::record(quint32 ms) {
    // Keeps only the newest Kept (64) times: the 65th time recorded pushes out the oldest.
    times_.push_back(ms);
    if (times_.size() > Kept)
        times_.pop_front();
}

bool PlatformKeyTime::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#ifdef TAVOLEN_X11
    // A release shares the press's layout.
    for (const uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
        if (const auto* key = x11Event<xcb_key_press_event_t>(eventType, message, type))
            record(key->time);
    }
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    // Returning false lets Qt go on handling every event; the filter only reads the times.
    return false;
}

} // namespace tavolen
