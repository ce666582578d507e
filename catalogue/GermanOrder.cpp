// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/GermanOrder.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tavolen {

namespace {

// How the dictionary files the letters that are not plain a to z.
constexpr std::pair<char16_t, QStringView> kFiledAs[] = {
    {u'ä', u"a"}, {u'ö', u"o"}, {u'ü', u"u"}, {u'ß', u"ss"}};

// A word as a German dictionary files it: in lower case, with ä, ö and ü as a, o and u and ß as
// ss. Written out rather than asked of ICU's German collation, which files these words alike
// but costs the program two megabytes of collation data for 192 words.
QString dictionaryKey(const QString& word) {
    QString key;
    key.reserve(word.size() + 2);
    for (QChar character : word) {
        const QChar lower = character.toLower();
        const auto* folded = std::ranges::find(kFiledAs, lower.unicode(),
                                               [](const auto& entry) { return entry.first; });
        if (folded != std::end(kFiledAs))
            key += folded->second;
        else
            key += lower;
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
