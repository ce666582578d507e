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
