// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/ControlSurface.h"

namespace tavolen {

// Shows an answer in a field, in the normal colour.
void showField(ControlSurface& form, AnswerField field, const QString& answer);

// Turns a field to the placeholder in the dimmed colour.
void hideField(ControlSurface& form, AnswerField field);

} // namespace tavolen
