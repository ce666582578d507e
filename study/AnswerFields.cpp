#include "study/AnswerFields.h"

namespace tavolen {

Column columnOf(AnswerField field) {
    switch (field) {
    case AnswerField::Meaning:
        return Meaning;
    case AnswerField::Present:
        return Present;
    case AnswerField::Past:
        return Past;
    case AnswerField::Participle:
        return Participle;
    }
    return Meaning;
}

QString placeholderText() {
    return QStringLiteral("click ...");
}

QString showAlwaysHint(bool checked) {
    return checked ? QStringLiteral("Show always = ON") : QStringLiteral("Show always = OFF");
}

} // namespace tavolen
