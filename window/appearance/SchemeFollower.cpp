// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/appearance/SchemeFollower.h"

#include <QCoreApplication>
#include <QEvent>

namespace tavolen {

SchemeFollower::SchemeFollower(QObject* owner, std::function<void()> applyColours)
    : QObject(owner), applyColours_(std::move(applyColours)) {
    applyColours_();
    QCoreApplication::instance()->installEventFilter(this);
}

bool SchemeFollower::eventFilter(QObject* watched, QEvent* event) {
    // By the time the application hears of it, its palette is already the new scheme's.
    if (watched == QCoreApplication::instance() &&
        event->type() == QEvent::ApplicationPaletteChange)
        applyColours_();
    return QObject::eventFilter(watched, event);
}

} // namespace tavolen
