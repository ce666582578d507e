// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ProgramSetup.h"

#include "window/AccessibleFactory.h"
#include "window/appearance/AlignedFrameStyle.h"
#include "window/appearance/FormFonts.h"

namespace tavolen {

void setUpProgram() {
    provideTahoma();
    provideAccessibleInterfaces();
    provideAlignedFrames();
}

} // namespace tavolen
