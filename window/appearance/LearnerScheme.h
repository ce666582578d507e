// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>

namespace tavolen {

// The learner's colour scheme as a palette: the application's, which the platform makes from the
// system colours. Qt's Windows palette takes two of the named system colours not from the system
// but from its own defaults, the tooltip background (clInfoBk, a fixed light yellow) and the
// disabled text (clGrayText, a mix of the window text and the face); on Windows those two are
// the system's own.
QPalette learnerScheme();

} // namespace tavolen
