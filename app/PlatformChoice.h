// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace tavolen {

// Which display platform the program asks Qt for, before the application object starts one.
//
// On GNOME, mutter draws no title bars for Wayland clients, places them where it likes and does
// not pass the learner's text scaling to Qt: there the window goes to Xwayland, where GNOME frames
// it, centres it and scales its text. Everywhere else Qt's own choice stands, and a platform that
// the learner named (QT_QPA_PLATFORM, or -platform, which Qt reads over it) always wins.
namespace PlatformChoice {

// The platform that the program should run on in `environment`, or an empty string for Qt's own
// choice.
QString platformFor(const QProcessEnvironment& environment);

// Sets QT_QPA_PLATFORM to the choice for this process's environment, where there is one.
void apply();

} // namespace PlatformChoice

} // namespace tavolen
