// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/HideItems.h"

#include "study/AnswerDisplay.h"

namespace tavolen {

void HideItems(ControlSurface& form) {
    for (AnswerField field : AllAnswerFields) {
        if (!form.showAlwaysChecked(field))
            hideField(form, field);
    }
}

} // namespace tavolen
