// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <random>

namespace tavolen {

// The pseudo-random sequence the picker draws from, behind a seam so that tests can fix it.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // An integer in 0..n-1, every value equally likely; n is at least 1.
    virtual int Random(int n) = 0;

    // Seeds the sequence so that each run of the program draws in another order.
    virtual void Randomize() = 0;
};

// The program's sequence: a Mersenne Twister seeded from the high-resolution clock.
class ClockSeededRandom final : public RandomSource {
public:
    int Random(int n) override;
    void Randomize() override;

private:
    std::mt19937 engine_;
};

} // namespace tavolen
