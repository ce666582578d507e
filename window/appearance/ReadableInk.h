// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <initializer_list>

namespace tavolen {

// The colours that text is drawn in, chosen so that it reads against what it is drawn on: a
// scheme may pair colours that do not (GNOME's dark style keeps the light tooltip colour under its
// light text; Qt's own disabled grey is pale on white).
namespace ReadableInk {

// The least contrast of normal text, and of dimmed text (a hidden or peeking answer, the counter).
inline constexpr double NormalContrast = 4.5;
inline constexpr double DimmedContrast = 3.0;
// Dimmed text is visibly dimmer: its contrast is at most this share of the normal text's.
inline constexpr double DimmedShare = 0.8;
// An ink made where none of the scheme's reads aims higher, at the enhanced level, so that the
// softened edges of thin strokes read too.
inline constexpr double MadeContrast = 7.0;

// The contrast ratio of two colours, from 1 to 21, of their relative luminance as WCAG 2 has it.
double contrast(const QColor& ink, const QColor& background);

// The colour as drawn over `background`, where it is not opaque.
QColor over(const QColor& ink, const QColor& background);

// The first of `choices` (the scheme's own colours, the fitting one first) that reads at
// NormalContrast on `background`; where none does, the first mixed towards black or white,
// whichever lies farther from the background, just far enough to read at MadeContrast.
QColor normal(std::initializer_list<QColor> choices, const QColor& background);

// The first of `choices` that reads at DimmedContrast on `background` and is visibly dimmer than
// `normalInk`; where none is, the normal ink mixed towards the background as far as it still
// reads at DimmedContrast.
QColor dimmed(std::initializer_list<QColor> choices, const QColor& normalInk,
              const QColor& background);

} // namespace ReadableInk

} // namespace tavolen
