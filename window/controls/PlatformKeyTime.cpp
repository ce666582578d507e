// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/PlatformKeyTime.h"

#include <QCoreApplication>

#ifdef TAVOLEN_X11
#include "window/desktop/X11Connection.h"
#endif

namespace tavolen {

PlatformKeyTime::PlatformKeyTime() {
    // Removed from the application again by the filter's own destructor.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool PlatformKeyTime::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#ifdef TAVOLEN_X11
    // A release shares the press's layout.
    for (const uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
        if (const auto* key = x11Event<xcb_key_press_event_t>(eventType, message, type))
            latestMs_ = key->time;
    }
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false;
}

} // namespace tavolen
