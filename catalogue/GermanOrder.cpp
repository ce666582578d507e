#include "GermanOrder.h"

namespace tavolen {

namespace {

// A word as a German dictionary files it: in lower case, with ä, ö and ü as a, o and u and ß as
// ss. Written out rather than asked of ICU's German collation, which files these words alike
// but costs the program two megabytes of collation data for 192 words.
QString dictionaryKey(const QString& word) {
    QString key;
    key.reserve(word.size() + 2);
    for (QChar character : word) {
        switch (const QChar lower = character.toLower(); lower.unicode()) {
        case u'ä':
            key += u'a';
            break;
        case u'ö':
            key += u'o';
            break;
        case u'ü':
            key += u'u';
            break;
        case u'ß':
            key += u"ss";
            break;
        default:
            key += lower;
        }
    }
    return key;
}

} // namespace

int germanCompare(const QString& left, const QString& right) {
    // Words that file alike (only "Mull" and "Müll" would) keep a fixed order, the plain first.
    if (const int byKey = dictionaryKey(left).compare(dictionaryKey(right)); byKey != 0)
        return byKey;
    return left.compare(right);
}

} // namespace tavolen
