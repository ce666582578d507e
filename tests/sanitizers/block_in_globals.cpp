// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A library that keeps a block in its globals to the end, as Mesa's DRI driver keeps the masks of
// the processor's caches: no leak while the library is loaded.

#include <cstdlib>

extern "C" {
void* keptBlock = nullptr;

void keepBlock() {
    keptBlock = std::realloc(keptBlock, 128);
}
}
