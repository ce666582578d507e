// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <span>

namespace tavolen {

// One catalogue row as it is written in the program: infinitive, English meaning, present
// (er/sie/es), past (ich, er/sie/es) and past participle.
using VerbRow = std::array<const char16_t*, 5>;

// Every built-in row, in the order in which the verb list sorts their infinitives.
std::span<const VerbRow> builtInVerbRows();

} // namespace tavolen
