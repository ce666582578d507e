// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/PlatformKeyTime.h"

#include "window/desktop/KeyClock.h"
#include "window/desktop/WindowSystem.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

namespace tavolen {

PlatformKeyTime::PlatformKeyTime() {
    // Both removed from the application again by the destructors of the filter and the object.
    QCoreApplication::instance()->installNativeEventFilter(this);
    QCoreApplication::instance()->installEventFilter(this);
}

std::optional<quint64> PlatformKeyTime::commitTime(std::optional<quint64> lastKeyMs) const {
    if (handling_)
        return *handling_;
    const auto after = std::find_if(times_.begin(), times_.end(), [lastKeyMs](quint32 time) {
        return !lastKeyMs || msBetween(quint32(*lastKeyMs), time) > 0;
    });
    if (after == times_.end())
        return std::nullopt;
    return *after;
}

void PlatformKeyTime::record(quint32 ms) {
    handling_ = ms;
    times_.push_back(ms);
    if (times_.size() > Kept)
        times_.pop_front();
}

void PlatformKeyTime::handled() {
    handling_.reset();
}

bool PlatformKeyTime::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // Every native event comes after the last one's handling.
    if (const std::optional<quint32> time = WindowSystem::current().keyTime(eventType, message))
        record(*time);
    else
        handled();
    return false;
}

bool PlatformKeyTime::eventFilter(QObject* watched, QEvent* event) {
    if (handling_ && event->type() != QEvent::InputMethod &&
        event->type() != QEvent::InputMethodQuery)
        handled();
    return QObject::eventFilter(watched, event);
}

} // namespace tavolen
