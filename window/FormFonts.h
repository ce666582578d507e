#pragma once

class QWidget;

// Sets the pixel size of every font that the form description gives as "fontPixelSize" (the
// character height at 96 ppi; Qt scales it with the screen like every other length), after making
// sure that the form's font family, Tahoma, can be had.
void applyFormFonts(QWidget* form);
