// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/RandomSource.h"

#include <chrono>

namespace tavolen {

int ClockSeededRandom::Random(int n) {
    // The distribution includes both ends, hence n - 1, so n must be at least 1.
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

void ClockSeededRandom::Randomize() {
    // Each run starts at another tick count, so the sequence differs between runs.
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::mt19937::result_type>(ticks));
}

} // namespace tavolen
