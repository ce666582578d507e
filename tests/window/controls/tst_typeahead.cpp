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
        QTest::addColumn<QList<int>>("atMs");
        QTest::addColumn<QString>("search");
        QTest::newRow("quick letters extend") << "sch" << QList<int>{0, 100, 499} << "sch";
        QTest::newRow("a pause of the delay starts afresh") << "sc" << QList<int>{0, 500} << "c";
        QTest::newRow("just under the delay") << "sc" << QList<int>{0, 499} << "sc";
        QTest::newRow("pause is from the previous letter")
            << "abcd" << QList<int>{0, 400, 800, 1200} << "abcd";
        QTest::newRow("backspace removes the last") << "sc\b" << QList<int>{0, 10, 20} << "s";
        QTest::newRow("backspace on nothing") << "\b\b" << QList<int>{0, 10} << "";
        QTest::newRow("backspace after a pause empties")
            << "sch\b" << QList<int>{0, 1, 2, 900} << "";
        QTest::newRow("case is kept") << "Sc" << QList<int>{0, 1} << "Sc";
    }

    void typeAheadSearchText() {
        QFETCH(QString, typed);
        QFETCH(QList<int>, atMs);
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
