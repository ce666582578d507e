// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/TypeAhead.h"

#include <QTest>

using namespace tavolen;

// The list's type-ahead search text, as letters come at given times.
class TypeAheadTest : public QObject {
    Q_OBJECT

private slots:
    // Letters come at the given milliseconds. A gap of 500 or more from the previous letter by
    // time starts the search afresh, while 499 extends it, and a backspace after such a gap leaves
    // the search empty.
    void typeAheadSearchText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<quint64>>("atMs");
        QTest::addColumn<QString>("search");
        QTest::newRow("quick letters extend") << "sch" << QList<quint64>{0, 100, 499} << "sch";
        QTest::newRow("a pause of the delay starts afresh")
            << "sc" << QList<quint64>{0, 500} << "c";
        QTest::newRow("just under the delay") << "sc" << QList<quint64>{0, 499} << "sc";
        QTest::newRow("pause is from the previous letter")
            << "abcd" << QList<quint64>{0, 400, 800, 1200} << "abcd";
        QTest::newRow("backspace removes the last") << "sc\b" << QList<quint64>{0, 10, 20} << "s";
        QTest::newRow("backspace on nothing") << "\b\b" << QList<quint64>{0, 10} << "";
        QTest::newRow("backspace after a pause empties")
            << "sch\b" << QList<quint64>{0, 1, 2, 900} << "";
        // Only the low 32 bits of a time count, with gaps taken across the wrap: 0xffff'ff00 to
        // 0x10 is 0x110 = 272 ms, quick, while to 0x200 it is 768 ms, a pause.
        QTest::newRow("quick across the wrap of the 32-bit clock")
            << "sc" << QList<quint64>{0xffff'ff00, 0x10} << "sc";
        QTest::newRow("a pause across the wrap")
            << "sc" << QList<quint64>{0xffff'ff00, 0x200} << "c";
        QTest::newRow("only the low 32 bits count")
            << "sc" << QList<quint64>{0x1'0000'0000, 100} << "sc";
        // A letter stamped before one already typed is put back in time order, as if it had been
        // typed then.
        QTest::newRow("handed over after a later one, in the order typed")
            << "äw" << QList<quint64>{100, 0} << "wä";
        QTest::newRow("handed over late, in the middle")
            << "shc" << QList<quint64>{0, 200, 100} << "sch";
        QTest::newRow("handed over late, across the wrap")
            << "äw" << QList<quint64>{0x10, 0xffff'fff0} << "wä";
        // In time order this is s, c, h, then the backspace at 300, which removes the h.
        QTest::newRow("a late backspace takes back what came before it")
            << "sc\bh" << QList<quint64>{0, 100, 300, 200} << "sc";
        // The h at 4000 is older than the fresh start at 5000, so it is dropped.
        QTest::newRow("typed before a pause that started afresh since")
            << "sch" << QList<quint64>{1000, 5000, 4000} << "c";
        // In time order s at 600, c at 1000 and h at 1100 are 400 and 100 ms apart, so all three
        // join.
        QTest::newRow("late, at the start of the search, within the delay")
            << "chs" << QList<quint64>{1000, 1100, 600} << "sch";
        QTest::newRow("case is kept") << "Sc" << QList<quint64>{0, 1} << "Sc";
    }

    void typeAheadSearchText() {
        QFETCH(QString, typed);
        QFETCH(QList<quint64>, atMs);
        QFETCH(QString, search);
        TypeAhead typeAhead;
        QString result;
        // Only the text returned after the last letter is checked.
        for (int index = 0; index < typed.size(); ++index)
            result = typeAhead.type(typed[index], atMs[index]);
        QCOMPARE(result, search);
    }
};

QTEST_APPLESS_MAIN(TypeAheadTest)
#include "tst_typeahead.moc"
