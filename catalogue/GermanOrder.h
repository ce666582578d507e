// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tavolen {

// German dictionary order: ä, ö and ü count as a, o and u, ß as ss, and case never decides.
// It is pinned to German so that the verb list sorts alike whatever locale the learner runs.
int germanCompare(const QString& left, const QString& right);

} // namespace tavolen
