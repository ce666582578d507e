// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/TypeAhead.h"

#include <QTest>

using namespace tavolen;

// The list's type-ahead search text, as letters come at given times.
class TypeAheadTest : public QObject {
    Q_OBJECT

private slots:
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
        QTest::newRow("quick across the wrap of the 32-bit clock")
            << "sc" << QList<quint64>{0xffff'ff00, 0x10} << "sc";
        QTest::newRow("a pause across the wrap")
            << "sc" << QList<quint64>{0xffff'ff00, 0x200} << "c";
        QTest::newRow("only the low 32 bits count")
            << "sc" << QList<quint64>{0x1'0000'0000, 100} << "sc";
        QTest::newRow("stamped before the previous, no pause")
            << "sch" << QList<quint64>{1000, 5000, 4000} << "ch";
        QTest::newRow("the pause after is from the latest")
            << "scha" << QList<quint64>{1000, 1200, 600, 1600} << "scha";
        QTest::newRow("case is kept") << "Sc" << QList<quint64>{0, 1} << "Sc";
    }

    void typeAheadSearchText() {
        QFETCH(QString, typed);
        QFETCH(QList<quint64>, atMs);
        QFETCH(QString, search);
        TypeAhead typeAhead;
        QString result;
        for (int index = 0; index < typed.size(); ++index)
            result = typeAhead.type(typed[index], atMs[index]);
        QCOMPARE(result, search);
    }
};

QTEST_APPLESS_MAIN(TypeAheadTest)
#include "tst_typeahead.moc"
