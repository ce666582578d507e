// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/appearance/LearnerScheme.h"

#include "window/appearance/NamedColours.h"

#include <QApplication>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace tavolen {

#ifdef Q_OS_WIN
namespace {

QColor windowsColour(int index) {
    const COLORREF colour = GetSysColor(index);
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

void setColour(QPalette& palette, const SystemColour& colour, const QColor& value) {
    palette.setColor(colour.group, colour.role, value);
}

} // namespace
#endif

QPalette learnerScheme() {
    QPalette scheme = QApplication::palette();
#ifdef Q_OS_WIN
    // Only the Windows platform builds the palette from the system colours; under another (the
    // tests' offscreen one) the palette is the scheme as it stands.
    if (QGuiApplication::platformName() == u"windows") {
        setColour(scheme, SystemColours::InfoBk, windowsColour(COLOR_INFOBK));
        setColour(scheme, SystemColours::GrayText, windowsColour(COLOR_GRAYTEXT));
    }
#endif
    return scheme;
}

} // namespace tavolen
