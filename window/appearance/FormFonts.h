// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace tavolen {

// On Windows without a Tahoma of its own (under Wine), asks Qt for its FreeType font engine, which
// lays out and draws the faces that the program carries as it does on Linux. Called before the
// application object is made: the platform reads the choice when it starts.
void chooseFontEngine();

// Makes Tahoma, both faces, available: the system's own where it has one with a bold face that is
// bold, else the faces of the same metrics that the program carries. Done before the form's
// controls are made, so that their fonts are matched once, against the font they will use.
void provideTahoma();

// Sets the pixel size of every font that the form description gives as "fontPixelSize" (the
// character height at 96 ppi; Qt scales it with the screen like every other length).
void applyFormFonts(QWidget* form);

} // namespace tavolen
