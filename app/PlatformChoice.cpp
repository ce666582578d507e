// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/PlatformChoice.h"

#include <QtGlobal>

namespace tavolen {

namespace {

// XDG_CURRENT_DESKTOP is a list, most specific first ("ubuntu:GNOME", "Pop:GNOME").
bool isGnome(const QProcessEnvironment& environment) {
    const QStringList desktops =
        environment.value(QStringLiteral("XDG_CURRENT_DESKTOP")).split(QLatin1Char(':'));
    return desktops.contains(QStringLiteral("GNOME"), Qt::CaseInsensitive);
}

} // namespace

QString PlatformChoice::platformFor(const QProcessEnvironment& environment) {
    // Qt takes an empty QT_QPA_PLATFORM for an unset one, and so does this choice.
    const bool learnerChose = !environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty();
    const bool hasXwayland = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    // Wayland stays the fallback, should Xwayland fail to start.
    if (!learnerChose && hasXwayland && isGnome(environment))
        return QStringLiteral("xcb;wayland");
    return {};
}

void PlatformChoice::apply() {
    const QString platform = platformFor(QProcessEnvironment::systemEnvironment());
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.toLatin1());
}

} // namespace tavolen
