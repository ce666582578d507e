#pragma once

class QWidget;

// Registers a Tahoma of the same metrics where the system has none. Done before the form's
// controls are made, so that their fonts are matched once, against the font they will use.
void provideTahoma();

// Sets the pixel size of every font that the form description gives as "fontPixelSize" (the
// character height at 96 ppi; Qt scales it with the screen like every other length).
void applyFormFonts(QWidget* form);
