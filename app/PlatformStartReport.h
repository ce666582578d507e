// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tavolen {

// Turns a start that finds no display into one line on standard error and exit code 1. Without
// it, Qt aborts with a screenful of advice about reinstalling and may leave a core file.
//
// Install it before the application object is made. While the display platform starts, Qt's
// messages about it are held back; once the application object exists, call platformStarted(),
// which passes them on as they came.
namespace PlatformStartReport {
void install();
void platformStarted();
} // namespace PlatformStartReport

} // namespace tavolen
