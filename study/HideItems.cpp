#include "study/HideItems.h"

namespace tavolen {

void hideField(ControlSurface& form, AnswerField field) {
    form.setFieldColour(field, TextColour::Dimmed);
    form.setFieldText(field, placeholderText());
}

void HideItems(ControlSurface& form) {
    for (AnswerField field : AllAnswerFields) {
        if (!form.showAlwaysChecked(field))
            hideField(form, field);
    }
}

} // namespace tavolen
