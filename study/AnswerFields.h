// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/VerbTable.h"

#include <QString>
#include <array>

namespace tavolen {

// The four answer fields, top to bottom. Each shows one column of the current row and has a
// check box beside it that keeps it visible in the Hide mode.
enum class AnswerField { Meaning, Present, Past, Participle };

inline constexpr std::array<AnswerField, 4> AllAnswerFields{
    AnswerField::Meaning, AnswerField::Present, AnswerField::Past, AnswerField::Participle};

// The column of the verb table that a field shows.
Column columnOf(AnswerField field);

// What a hidden field shows in place of its answer.
QString placeholderText();

// The hint of a field's check box, telling whether the field is always shown.
QString showAlwaysHint(bool checked);

} // namespace tavolen
