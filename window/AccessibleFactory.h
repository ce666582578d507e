// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tavolen {

// Makes the window, its verb list, its answer fields and its picture answer assistive technology
// through interfaces of their own: the window as a frame named by its title that holds no bevel,
// the list with every entry at its place, the answer fields as read-only texts that a reader may
// reveal, the picture as a button that a reader may press.
void provideAccessibleInterfaces();

} // namespace tavolen
