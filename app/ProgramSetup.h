// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tavolen {

// What the whole program sets up once its application object exists and before its window is
// created: the Tahoma it carries, where the system has none; the accessible interfaces of its own
// controls; and, under Windows' styles, the style that draws their frames on whole device pixels.
// Each part is set up once, the frames for the style the application has at the call; the
// program's entry and the tests' window both call it.
void setUpProgram();

} // namespace tavolen
