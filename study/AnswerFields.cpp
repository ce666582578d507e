// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/AnswerFields.h"

namespace tavolen {

// No field shows the infinitive; the verb list holds it.
Column columnOf(AnswerField field) {
    switch (field) {
    case AnswerField::Meaning:
        return Column::Meaning;
    case AnswerField::Present:
        return Column::Present;
    case AnswerField::Past:
        return Column::Past;
    case AnswerField::Participle:
        return Column::Participle;
    }
    // Reached only with a value outside the four enumerators, which falls back to the meaning
    // column.
    return Column::Meaning;
}

// Study::answerPointerEntered compares a field's text with this to tell that the field is hidden.
QString placeholderText() {
    return QStringLiteral("click ...");
}

QString showAlwaysHint(bool checked) {
    return checked ? QStringLiteral("Show always = ON") : QStringLiteral("Show always = OFF");
}

} // namespace tavolen
