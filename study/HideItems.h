// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/ControlSurface.h"

namespace tavolen {

// Hides every answer field whose check box is clear. It does not look at the mode (its callers
// do) and leaves the keyboard focus where it is.
void HideItems(ControlSurface& form);

} // namespace tavolen
