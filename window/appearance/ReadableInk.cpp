// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/appearance/ReadableInk.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tavolen::ReadableInk {

namespace {

// Relative luminance from 0 for black to 1 for white; the alpha is ignored, so callers pass
// colours already drawn over their background.
double luminance(const QColor& colour) {
    // Undoes the sRGB transfer curve, giving the channel's linear light.
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// Each channel rounded to the nearest integer by adding half of `steps` before dividing; step 0
// gives `from`, step `steps` gives `to`, and the result is always opaque. For example, 0 to 255 at
// step 1 of 2 gives (255 + 1) / 2 = 128.
QColor mixed(const QColor& from, const QColor& to, int step, int steps) {
    auto channel = [&](int a, int b) {
        return (a * (steps - step) + b * step + steps / 2) / steps;
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// The least contrast of an ink on `background` and on each of `alsoOn`.
double leastContrast(const QColor& ink, const QColor& background, const QList<QColor>& alsoOn) {
    // With `alsoOn` empty this is the contrast on `background` alone.
    double least = contrast(ink, background);
    for (const QColor& other : alsoOn)
        least = std::min(least, contrast(ink, other));
    return least;
}

// The colour nearest `from` on the way to `to` that reads at `least` on `background` and on each
// of `alsoOn`.
QColor firstReadingOnTheWay(const QColor& from, const QColor& to, double least,
                            const QColor& background, const QList<QColor>& alsoOn = {}) {
    constexpr int Steps = 255;
    // Step 0 is `from` itself, and `to` is never tested, so a `from` that already reads is
    // returned unchanged.
    for (int step = 0; step < Steps; ++step) {
        const QColor colour = mixed(from, to, step, Steps);
        if (leastContrast(colour, background, alsoOn) >= least)
            return colour;
    }
    // Where no step reads, `to` is returned even if it falls short of `least`.
    return to;
}

// The first of the choices, as drawn over the background, that `serves`.
template <typename Serves>
std::optional<QColor> firstServing(const QColor& preferred, const QList<QColor>& alternatives,
                                   const QColor& background, const Serves& serves) {
    // The drawn colour, not the given one, is what `serves` tests and what is returned.
    if (const QColor drawn = over(preferred, background); serves(drawn))
        return drawn;
    for (const QColor& alternative : alternatives) {
        if (const QColor drawn = over(alternative, background); serves(drawn))
            return drawn;
    }
    return std::nullopt;
}

} // namespace

double contrast(const QColor& ink, const QColor& background) {
    // By value: std::minmax of two temporaries would give references to them, gone at once.
    const auto [darker, lighter] =
        std::minmax({luminance(over(ink, background)), luminance(background)});
    // Black on white gives (1 + 0.05) / (0 + 0.05) = 21; equal colours give 1.
    return (lighter + 0.05) / (darker + 0.05);
}

QColor over(const QColor& ink, const QColor& background) {
    const QColor opaque(ink.red(), ink.green(), ink.blue());
    // The ink's alpha is the step out of 255: black at alpha 128 over white gives (255 × 127 +
    // 127) / 255 = 127 in each channel.
    return mixed(background, opaque, ink.alpha(), 255);
}

double lightness(const QColor& colour) {
    // CIE 1976, of the luminance relative to white.
    constexpr double Knee = 216.0 / 24389.0;
    constexpr double Slope = 24389.0 / 27.0;
    const double y = luminance(colour);
    // Below the knee the scale is linear, so very dark colours keep distinct values; white gives
    // 116 − 16 = 100.
    return y > Knee ? 116.0 * std::cbrt(y) - 16.0 : Slope * y;
}

bool visiblyDimmer(const QColor& ink, const QColor& normalInk, const QColor& background) {
    const double normal = lightness(over(normalInk, background));
    const double dimmed = lightness(over(ink, background));
    const double ground = lightness(background);
    // Strictly between, so where the normal ink and the background have the same lightness, no ink
    // is visibly dimmer.
    const bool between = std::min(normal, ground) < dimmed && dimmed < std::max(normal, ground);
    return between && std::abs(dimmed - normal) >= DimmedLightnessGap;
}

QColor normal(const QColor& preferred, const QList<QColor>& alternatives, const QColor& background,
              const QList<QColor>& alsoOn) {
    if (const auto chosen =
            firstServing(preferred, alternatives, background, [&](const QColor& ink) {
                return leastContrast(ink, background, alsoOn) >= NormalContrast;
            }))
        return *chosen;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // On a tie, white is taken.
    const QColor& pole = contrast(black, background) > contrast(white, background) ? black : white;
    // The mix starts from `preferred` as drawn, so the made ink keeps its hue as far as it can.
    return firstReadingOnTheWay(over(preferred, background), pole, MadeContrast, background,
                                alsoOn);
}

QColor dimmed(const QColor& preferred, const QList<QColor>& alternatives, const QColor& normalInk,
              const QColor& background, double least) {
    if (const auto chosen =
            firstServing(preferred, alternatives, background, [&](const QColor& ink) {
                return contrast(ink, background) >= least &&
                       visiblyDimmer(ink, normalInk, background);
            }))
        return *chosen;
    // The mix starts at the background, so the first step that reads is the dimmest ink that still
    // reaches `least`.
    return firstReadingOnTheWay(background, over(normalInk, background), least, background);
}

} // namespace tavolen::ReadableInk
