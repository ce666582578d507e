// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the built-in verb table, one row a line in row order, its cells separated by tabs, in
// UTF-8: what the whole-program tests compare the window with.
#include "catalogue/VerbTable.h"

#include <QStringList>
#include <cstdio>

int main() {
    tavolen::VerbTable table;
    table.load();
    for (int row = 1; row <= table.TotalItems(); ++row) {
        QStringList cells;
        for (tavolen::Column column : tavolen::AllColumns)
            cells << table.ArrVerbs(row, column);
        std::puts(cells.join(u'\t').toUtf8().constData());
    }
    return 0;
}
