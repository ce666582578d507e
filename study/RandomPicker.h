// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/VerbTable.h"
#include "study/RandomSource.h"

#include <array>

namespace tavolen {

// Draws rows at random in cycles: within a cycle every row comes up exactly once, and the first
// draw of a cycle never gives the row selected in the verb list at that moment.
class RandomPicker {
public:
    explicit RandomPicker(RandomSource& random) : random_(random) {}

    // Begins a new cycle.
    void ResetRandomize();

    // Seeds the random sequence; done once, at the window's first activation.
    void Randomize() { random_.Randomize(); }

    // Chooses the next row of the cycle among rows 1..totalItems and records it; the first draw
    // of a cycle never gives `selectedRow` (0 with nothing selected) where another row is left.
    // Once every row of the cycle has been drawn, the next draw begins a new cycle. Returns 0,
    // drawing nothing, when there is no row.
    Row draw(Row totalItems, Row selectedRow);

    Row RandomItemsTillNow() const { return randomItemsTillNow_; }
    // Entry `index` (1-based) of the rows drawn in this cycle, in the order drawn; 0 past them.
    Row Arr_Random(int index) const { return drawn_[index - 1]; }

private:
    Row firstDrawOfCycle(Row totalItems, Row selectedRow);
    Row laterDrawOfCycle(Row totalItems);
    void nextCandidate(Row totalItems);

    RandomSource& random_;
    std::array<Row, VerbTable::RowCapacity> drawn_{};
    Row randomItemsTillNow_ = 0;
    Row randomNo_ = 0;
    bool randomContinue_ = false;
};

} // namespace tavolen
