#pragma once

#include "study/ControlSurface.h"

namespace tavolen {

// Turns a field to the placeholder in the dimmed colour.
void hideField(ControlSurface& form, AnswerField field);

// Hides every answer field whose check box is clear. It does not look at the mode (its callers
// do) and leaves the keyboard focus where it is.
void HideItems(ControlSurface& form);

} // namespace tavolen
