// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/RandomSource.h"

#include <cstdint>
#include <deque>
#include <random>

namespace tavolen::test {

// A random sequence steered by the test: the values queued first, then a fixed-seed sequence.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::initializer_list<int> values = {}) : queued_(values) {}
    struct Seed {
        std::uint32_t value;
    };
    // Nothing queued: a sequence that this seed replays exactly.
    explicit ScriptedRandom(Seed seed) : engine_(seed.value) {}

    void queue(int value) { queued_.push_back(value); }

    int Random(int n) override {
        if (queued_.empty())
            return std::uniform_int_distribution<int>(0, n - 1)(engine_);
        const int value = queued_.front();
        queued_.pop_front();
        return value % n;
    }
    void Randomize() override { ++randomizeCalls; }

    int randomizeCalls = 0;

private:
    std::deque<int> queued_;
    std::mt19937 engine_{20261215};
};

} // namespace tavolen::test
