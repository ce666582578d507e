// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/RandomPicker.h"

namespace tavolen {

// Zeroing drawn_ makes Arr_Random read 0 past the new cycle's draws.
void RandomPicker::ResetRandomize() {
    randomItemsTillNow_ = 0;
    randomContinue_ = true;
    drawn_.fill(0);
}

// With no rows there is nothing to draw, and Random would be asked for a range of zero.
Row RandomPicker::draw(Row totalItems, Row selectedRow) {
    if (totalItems == 0)
        return 0;
    const Row row = randomItemsTillNow_ == 0 ? firstDrawOfCycle(totalItems, selectedRow)
                                             : laterDrawOfCycle(totalItems);
    // With 3 rows, the third draw records its row, counts 3 and resets, so the fourth draw is a
    // new cycle's first.
    ++randomItemsTillNow_;
    drawn_[randomItemsTillNow_ - 1] = row;
    if (randomItemsTillNow_ == totalItems)
        ResetRandomize();
    return row;
}

void RandomPicker::nextCandidate(Row totalItems) {
    // Random gives 0..totalItems-1, shifted here to a 1-based row.
    randomNo_ = static_cast<Row>(random_.Random(totalItems) + 1);
}

Row RandomPicker::firstDrawOfCycle(Row totalItems, Row selectedRow) {
    // With a single row there is no other row to avoid the selection with.
    do {
        nextCandidate(totalItems);
    } while (totalItems > 1 && randomNo_ == selectedRow);
    return randomNo_;
}

Row RandomPicker::laterDrawOfCycle(Row totalItems) {
    do {
        nextCandidate(totalItems);
        // A match among this cycle's draws clears randomContinue_ and draws again, until a row not
        // yet drawn comes up.
        for (Row index = 0; index < randomItemsTillNow_; ++index) {
            randomContinue_ = drawn_[index] != randomNo_;
            if (!randomContinue_)
                break;
        }
    } while (!randomContinue_);
    return randomNo_;
}

} // namespace tavolen
