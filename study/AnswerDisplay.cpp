// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/AnswerDisplay.h"

namespace tavolen {

// The normal colour keeps answerPointerLeft from putting the placeholder back.
void showField(ControlSurface& form, AnswerField field, const QString& answer) {
    form.setFieldColour(field, TextColour::Normal);
    form.setFieldText(field, answer);
}

// answerPointerEntered peeks only at a field showing the placeholder, and answerPointerLeft
// restores it only while the colour is dimmed.
void hideField(ControlSurface& form, AnswerField field) {
    form.setFieldColour(field, TextColour::Dimmed);
    form.setFieldText(field, placeholderText());
}

} // namespace tavolen
