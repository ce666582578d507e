// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace tavolen {

// A 1-based row of the verb table, as the learner counts it (list position + 1).
using Row = std::uint8_t;

// The columns of a verb row, numbered from 1 as the table is.
enum class Column {
    Infinitive = 1,
    Meaning = 2,
    Present = 3,
    Past = 4,
    Participle = 5,
};

inline constexpr std::array<Column, 5> AllColumns{
    Column::Infinitive, Column::Meaning, Column::Present, Column::Past, Column::Participle};

// The built-in catalogue of irregular verbs, loaded once when the window is created.
class VerbTable {
public:
    static constexpr int RowCapacity = 200;
    static constexpr int ColumnCount = int(AllColumns.size());

    // Cell `column` of `row`, both 1-based.
    const QString& ArrVerbs(int row, Column column) const {
        return cells_[row - 1][int(column) - 1];
    }

    // The number of rows loaded: 0 before loading.
    Row TotalItems() const { return totalItems_; }

    // Writes every built-in row into the table in row order and counts them.
    void load();

private:
    std::array<std::array<QString, ColumnCount>, RowCapacity> cells_{};
    Row totalItems_ = 0;
};

} // namespace tavolen
