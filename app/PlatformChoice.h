// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace tavolen {

// Which display platform the program asks Qt for, before the application object starts one.
//
// On GNOME, mutter draws no title bars for Wayland clients and does not pass the learner's text
// scaling to Qt: there the window goes to Xwayland, where GNOME frames it with its own title bar,
// centres it and scales its text. So on GNOME 43 and 48 alike, though GNOME 48 centres a Wayland
// window too and Qt 6.8 draws it a title bar in GNOME's style: its buttons hang on the desktop
// portal answering in time, and the text scaling is still lost (docs/desktop-sessions.md).
// Everywhere else Qt's own choice stands, and a platform that the learner named (QT_QPA_PLATFORM,
// or -platform, which Qt reads over it) always wins.
namespace PlatformChoice {

// The platform that the program should run on in `environment`, or an empty string for Qt's own
// choice.
QString platformFor(const QProcessEnvironment& environment);

// Sets QT_QPA_PLATFORM to the choice for this process's environment, where there is one.
void apply();

} // namespace PlatformChoice

} // namespace tavolen
