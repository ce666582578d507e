// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/GermanOrder.h"
#include "catalogue/VerbTable.h"

#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <functional>
#include <set>

using namespace tavolen;

namespace {

using RowSet = std::set<int>;

const RowSet kSeinRows{7,   10,  15,  29,  30,  32,  33,  38,  39,  42,  43,  46,  47,  48,  50,
                       52,  53,  57,  71,  73,  76,  86,  93,  97,  98,  101, 108, 122, 126, 128,
                       129, 130, 134, 138, 146, 147, 152, 153, 161, 174, 176, 180, 184};
const RowSet kInfinitiveParticipleRows{18, 25, 72, 75, 87, 88, 141, 189};

// An alternative form: one blank, then a parenthesised form, as in "haute (hieb)".
const QRegularExpression kAlternative(QStringLiteral(" \\([^)]*\\)"));
const QString kSein = QStringLiteral(" [sein]");

} // namespace

class VerbTableTest : public QObject {
    Q_OBJECT

    VerbTable table;

    // Fails naming every row among 1..192 for which `holds` is false.
    void expectEveryRow(const char* rule, const std::function<bool(int row)>& holds) const {
        QStringList broken;
        for (int row = 1; row <= table.TotalItems(); ++row) {
            if (!holds(row))
                broken << QStringLiteral("%1 %2").arg(row).arg(
                    table.ArrVerbs(row, Column::Infinitive));
        }
        QVERIFY2(broken.isEmpty(),
                 qPrintable(QStringLiteral("%1: %2").arg(rule, broken.join(", "))));
    }

    RowSet rowsWhere(const std::function<bool(int row)>& holds) const {
        RowSet rows;
        for (int row = 1; row <= table.TotalItems(); ++row) {
            if (holds(row))
                rows.insert(row);
        }
        return rows;
    }

    // The parenthesised alternative of a form cell, with the sein suffix left off.
    QString withoutSein(int row, Column column) const {
        QString text = table.ArrVerbs(row, column);
        if (text.endsWith(kSein))
            text.chop(kSein.size());
        return text;
    }

private slots:
    void initTestCase() { table.load(); }

    void loadsAllRowsAndLeavesTheRestEmpty() {
        QCOMPARE(table.TotalItems(), 192);
        for (int row = 193; row <= VerbTable::RowCapacity; ++row) {
            for (Column column : AllColumns)
                QVERIFY(table.ArrVerbs(row, column).isNull());
        }
    }

    void rowsGivenInFull_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells");
        auto add = [](int row, QStringList cells) {
            QTest::addRow("%d %s", row, qPrintable(cells.first())) << row << cells;
        };
        add(1, {"backen", "bake", "backt", "backte", "gebacken"});
        add(2,
            {"bedingen", "require, cause", "bedingt", "bedang (bedingte)", "bedungen (bedingt)"});
        add(7, {"bersten", "burst", "birst", "barst", "geborsten [sein]"});
        add(18, {"brauchen", "need, require", "braucht", "brauchte", "gebraucht (brauchen)"});
        add(25, {"dürfen", "be allowed to", "darf", "durfte", "gedurft (dürfen)"});
        add(31, {"essen", "eat (by humans)", "isst", "aß", "gegessen"});
        add(41, {"fressen", "eat (by animals)", "frisst", "fraß", "gefressen"});
        add(43, {"gären", "ferment", "gärt", "gor (gärte)", "gegoren (gegärt) [sein]"});
        add(44, {"gebären", "give birth to", "gebärt (gebiert)", "gebar", "geboren"});
        add(64, {"hauen", "hit, beat", "haut", "haute (hieb)", "gehauen"});
        add(107, {"schallen", "sound, ring (out)", "schallt", "schallte (scholl)",
                  "geschallt (erschollen)"});
        add(117, {"schleichen", "", "schleicht", "schlich", "geschlichen"});
        add(125, {"schreien", "cry, shout", "schreit", "schrie", "geschrie(e)n"});
        add(127, {"schweigen", "be(come) silent", "schweigt", "schwieg", "geschwiegen"});
        add(134, {"sein", "be", "ist", "war", "gewesen [sein]"});
        add(143, {"speien", "", "speit", "spie", "gespie(e)n"});
        add(160, {"treiben", "drive, push; drift", "treibt", "trieb", "getrieben"});
        add(164, {"tun", "do", "tut", "tat", "getan"});
        add(165, {"überwinden", "overcome, defeat", "überwindet", "überwand", "überwunden"});
        add(172, {"vermeiden", "avoid", "vermeidet", "vermied", "vermieden"});
        add(173, {"verschleißen", "wear out", "verschleißt", "verschliss", "verschlissen"});
        add(177, {"wägen", "weigh (words, etc.)", "wägt", "wog (wägte)", "gewogen (gewägt)"});
        add(188, {"wissen", "know", "weiß", "wusste", "gewusst"});
        add(189, {"wollen", "want", "will", "wollte", "gewollt (wollen)"});
        add(191, {"ziehen", "pull, draw; go, travel", "zieht", "zog", "gezogen"});
    }

    void rowsGivenInFull() {
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        for (Column column : AllColumns)
            QCOMPARE(table.ArrVerbs(row, column), cells[int(column) - 1]);
    }

    void textsUseOnlyLowerCaseLettersAndTheMarks() {
        static const QRegularExpression allowed(
            QStringLiteral("^([a-zäöüß(),;\\[\\]]+( [a-zäöüß(),;\\[\\]]+)*)?$"));
        // The one hyphen and the one full stop are checked on their own below.
        expectEveryRow("lower case, letters and marks only", [&](int row) {
            for (Column column : AllColumns) {
                QString text = table.ArrVerbs(row, column);
                text.replace(QStringLiteral("slave-drive"), QStringLiteral("slave"));
                text.replace(QStringLiteral("etc."), QStringLiteral("etc"));
                if (!allowed.match(text).hasMatch())
                    return false;
            }
            return true;
        });
        QCOMPARE(table.ArrVerbs(114, Column::Meaning), QStringLiteral("maltreat, slave-drive"));
    }

    void hyphenAndFullStopEachStandOnce() {
        for (QChar mark : {QChar('-'), QChar('.')}) {
            int count = 0;
            for (int row = 1; row <= table.TotalItems(); ++row) {
                for (Column column : AllColumns)
                    count += table.ArrVerbs(row, column).count(mark);
            }
            QCOMPARE(count, 1);
        }
    }

    void infinitiveIsOneWordOfLetters() {
        static const QRegularExpression word(QStringLiteral("^[a-zäöüß]+$"));
        expectEveryRow("infinitive is one word", [&](int row) {
            return word.match(table.ArrVerbs(row, Column::Infinitive)).hasMatch();
        });
    }

    void formsAreNeverEmptyAndMeaningOnlyInTwoRows() {
        expectEveryRow("forms are never empty", [&](int row) {
            return !table.ArrVerbs(row, Column::Present).isEmpty() &&
                   !table.ArrVerbs(row, Column::Past).isEmpty() &&
                   !table.ArrVerbs(row, Column::Participle).isEmpty();
        });
        QCOMPARE(rowsWhere([&](int row) { return table.ArrVerbs(row, Column::Meaning).isEmpty(); }),
                 (RowSet{117, 143}));
    }

    void alternativesStandInExactlyTheseCells_data() {
        QTest::addColumn<Column>("column");
        QTest::addColumn<RowSet>("rows");
        QTest::newRow("present") << Column::Present << RowSet{44};
        QTest::newRow("past") << Column::Past << RowSet{2, 43, 64, 84, 107, 149, 177};
        QTest::newRow("participle")
            << Column::Participle
            << RowSet{2, 18, 25, 43, 72, 75, 84, 87, 88, 103, 107, 141, 142, 177, 189};
    }

    void alternativesStandInExactlyTheseCells() {
        QFETCH(Column, column);
        QFETCH(RowSet, rows);
        // A cell with an alternative is the main form, one blank and one parenthesised form.
        static const QRegularExpression mainAndAlternative(
            QStringLiteral("^[a-zäöüß()]+ \\([a-zäöüß]+\\)$"));
        QCOMPARE(
            rowsWhere([&](int row) { return withoutSein(row, column).contains(kAlternative); }),
            rows);
        for (int row : rows)
            QVERIFY2(mainAndAlternative.match(withoutSein(row, column)).hasMatch(),
                     qPrintable(table.ArrVerbs(row, column)));
    }

    void seinSuffixEndsExactlyTheListedParticiples() {
        QCOMPARE(rowsWhere([&](int row) {
                     return table.ArrVerbs(row, Column::Participle).endsWith(kSein);
                 }),
                 kSeinRows);
        expectEveryRow("sein stands only as the participle's suffix", [&](int row) {
            for (Column column : AllColumns) {
                const int found = table.ArrVerbs(row, column).count(QStringLiteral("sein]"));
                if (found != (column == Column::Participle && kSeinRows.count(row) ? 1 : 0))
                    return false;
            }
            return true;
        });
    }

    void infinitiveFormParticiplesNameTheirInfinitive() {
        QCOMPARE(rowsWhere([&](int row) {
                     const QString infinitive = table.ArrVerbs(row, Column::Infinitive);
                     return withoutSein(row, Column::Participle)
                         .endsWith(QStringLiteral(" (%1)").arg(infinitive));
                 }),
                 kInfinitiveParticipleRows);
    }

    void optionalLettersStandInExactlyTheseCells() {
        // A parenthesis straight after a letter marks optional letters inside a word.
        static const QRegularExpression optional(QStringLiteral("[a-zäöüß]\\("));
        std::set<std::pair<int, Column>> cells;
        for (int row = 1; row <= table.TotalItems(); ++row) {
            for (Column column : AllColumns) {
                if (table.ArrVerbs(row, column).contains(optional))
                    cells.insert({row, column});
            }
        }
        const std::set<std::pair<int, Column>> expected{
            {125, Column::Participle}, {143, Column::Participle}, {127, Column::Meaning}};
        QVERIFY(cells == expected);
    }

    void semicolonsGroupSensesOnlyInTwoRows() {
        QCOMPARE(rowsWhere([&](int row) {
                     for (Column column : AllColumns) {
                         if (table.ArrVerbs(row, column).contains(';'))
                             return true;
                     }
                     return false;
                 }),
                 (RowSet{160, 191}));
        // Senses and groups are each followed by one blank.
        static const QRegularExpression markWithoutBlank(QStringLiteral("[,;](?! )"));
        expectEveryRow("a blank follows every comma and semicolon", [&](int row) {
            return !table.ArrVerbs(row, Column::Meaning).contains(markWithoutBlank);
        });
    }

    void noCellIsLongerThanTheLongestOfItsColumn_data() {
        QTest::addColumn<Column>("column");
        QTest::addColumn<QString>("longest");
        QTest::newRow("infinitive") << Column::Infinitive << QStringLiteral("verschleißen");
        QTest::newRow("meaning") << Column::Meaning << QStringLiteral("pull, draw; go, travel");
        QTest::newRow("present") << Column::Present << QStringLiteral("gebärt (gebiert)");
        QTest::newRow("past") << Column::Past << QStringLiteral("bedang (bedingte)");
        QTest::newRow("participle")
            << Column::Participle << QStringLiteral("gegoren (gegärt) [sein]");
    }

    void noCellIsLongerThanTheLongestOfItsColumn() {
        QFETCH(Column, column);
        QFETCH(QString, longest);
        // The first cell of the greatest length, by its text: the width every field must show.
        QString longestCell;
        for (int row = 1; row <= table.TotalItems(); ++row) {
            const QString cell = table.ArrVerbs(row, column);
            if (cell.size() > longestCell.size())
                longestCell = cell;
        }
        QCOMPARE(longestCell, longest);
    }

    void germanOrderSortsTheInfinitivesIntoRowOrder() {
        QStringList infinitives;
        for (int row = 1; row <= table.TotalItems(); ++row)
            infinitives << table.ArrVerbs(row, Column::Infinitive);
        QStringList sorted = infinitives;
        std::ranges::reverse(sorted);
        std::ranges::stable_sort(
            sorted, [](const QString& a, const QString& b) { return germanCompare(a, b) < 0; });
        QCOMPARE(sorted, infinitives);
        // No two infinitives are equal under the comparison.
        for (int index = 1; index < infinitives.size(); ++index)
            QVERIFY(germanCompare(infinitives[index - 1], infinitives[index]) < 0);
    }

    void germanOrderFoldsUmlautsAndSharpS_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("ß as ss") << "reißen"
                                 << "reiten";
        QTest::newRow("ä as a, not ae") << "halten"
                                        << "hängen";
        QTest::newRow("ö as o, not oe") << "kommen"
                                        << "können";
        QTest::newRow("ü as u") << "dringen"
                                << "dürfen";
        QTest::newRow("ü before e") << "dürfen"
                                    << "empfangen";
        QTest::newRow("leading ü under u") << "tun"
                                           << "überwinden";
        QTest::newRow("leading ü before v") << "überwinden"
                                            << "verbergen";
        QTest::newRow("ä between") << "wachsen"
                                   << "wägen";
        QTest::newRow("ä between, after") << "wägen"
                                          << "waschen";
        QTest::newRow("prefix before longer word") << "vermeiden"
                                                   << "verschleißen";
        QTest::newRow("ß files as ss, before st") << "reißen"
                                                  << "reisten";
        QTest::newRow("capital umlaut as its vowel") << "Übel"
                                                     << "uben";
        QTest::newRow("case never decides first") << "Backen"
                                                  << "bedingen";
        QTest::newRow("plain vowel first when alike") << "mull"
                                                      << "müll";
    }

    void germanOrderFoldsUmlautsAndSharpS() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QVERIFY(germanCompare(before, after) < 0);
        QVERIFY(germanCompare(after, before) > 0);
    }
};

QTEST_GUILESS_MAIN(VerbTableTest)
#include "tst_verbtable.moc"
