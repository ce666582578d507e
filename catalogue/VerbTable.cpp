// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/VerbTable.h"

#include "catalogue/VerbRows.h"

namespace tavolen {

void VerbTable::load() {
    // The count comes from the rows actually written, never from a constant.
    Row rowsWritten = 0;
    for (const VerbRow& verb : builtInVerbRows()) {
        auto& cells = cells_[rowsWritten];
        for (int column = 0; column < ColumnCount; ++column)
            cells[column] = QString::fromUtf16(verb[column]);
        ++rowsWritten;
    }
    totalItems_ = rowsWritten;
}

} // namespace tavolen
