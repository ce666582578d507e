// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QList>

namespace tavolen {

// The colours that text is drawn in, chosen so that it reads against what it is drawn on: a
// scheme may pair colours that do not (GNOME's dark style keeps the light tooltip colour under its
// light text; Qt's own disabled grey is pale on white). A colour that is not opaque counts as it
// is drawn, over the background; the background is taken as opaque.
namespace ReadableInk {

// The least contrast of normal text, the grey counter's too, which the learner reads as well; and
// of dimmed text, which stands for an answer not shown (a hidden or peeking answer).
inline constexpr double NormalContrast = 4.5;
inline constexpr double DimmedContrast = 3.0;
// Dimmed text is visibly dimmer than the normal text beside it: its lightness (CIE L*, 0 for
// black to 100 for white, a scale on which equal steps look equal) lies between the normal
// ink's and the background's, at least this far from the normal ink's.
inline constexpr double DimmedLightnessGap = 12.0;
// An ink made where none of the scheme's reads aims higher, at the enhanced level, so that the
// softened edges of thin strokes read too.
inline constexpr double MadeContrast = 7.0;
// The least contrast of an ink, as a colour, at which the softened strokes of the list's text
// read at NormalContrast: they peak at 0.84 to 0.92 of it (white on GNOME dark's blue under Qt
// 6.8, 7.72:1, at 6.49:1; white on its high-contrast blue, 5.22:1, at 4.49:1; black on Qt's own
// selection, 5.61:1, at 5.14:1).
inline constexpr double StrokedContrast = 5.4;

// The contrast ratio of an ink, as drawn over `background`, against it: from 1 to 21, of their
// relative luminance as WCAG 2 has it.
double contrast(const QColor& ink, const QColor& background);

// The colour as drawn over `background`, where it is not opaque.
QColor over(const QColor& ink, const QColor& background);

// The CIE lightness L* of a colour, from 0 to 100.
double lightness(const QColor& colour);

// Whether `ink` is visibly dimmer than `normalInk` on `background`, as DimmedLightnessGap says.
bool visiblyDimmer(const QColor& ink, const QColor& normalInk, const QColor& background);

// The ink, as drawn over `background`, of the first of `preferred` and then `alternatives` (the
// scheme's own colours) that reads at NormalContrast there, and on each of `alsoOn` (a text drawn
// over several colours); where none does, `preferred` mixed towards black or white, whichever lies
// farther from the background, just far enough to read at MadeContrast.
QColor normal(const QColor& preferred, const QList<QColor>& alternatives, const QColor& background,
              const QList<QColor>& alsoOn = {});

// The ink, as drawn over `background`, of the first of `preferred` and then `alternatives` that
// reads at `least` there and is visibly dimmer than `normalInk`; where none is, the normal ink
// mixed towards the background as far as it still reads at `least`.
QColor dimmed(const QColor& preferred, const QList<QColor>& alternatives, const QColor& normalInk,
              const QColor& background, double least = DimmedContrast);

} // namespace ReadableInk

} // namespace tavolen
