// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/appearance/ReadableInk.h"

#include <algorithm>
#include <cmath>

namespace tavolen::ReadableInk {

namespace {

double luminance(const QColor& colour) {
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

QColor mixed(const QColor& from, const QColor& to, int step, int steps) {
    auto channel = [&](int a, int b) {
        return (a * (steps - step) + b * step + steps / 2) / steps;
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// The colour nearest `from` on the way to `to` that reads at `least` on `background`.
QColor firstReadingOnTheWay(const QColor& from, const QColor& to, const QColor& background,
                            double least) {
    constexpr int Steps = 255;
    for (int step = 0; step < Steps; ++step) {
        const QColor colour = mixed(from, to, step, Steps);
        if (contrast(colour, background) >= least)
            return colour;
    }
    return to;
}

} // namespace

double contrast(const QColor& ink, const QColor& background) {
    // By value: std::minmax of two temporaries would give references to them, gone at once.
    const auto [darker, lighter] = std::minmax({luminance(ink), luminance(background)});
    return (lighter + 0.05) / (darker + 0.05);
}

QColor over(const QColor& ink, const QColor& background) {
    const QColor opaque(ink.red(), ink.green(), ink.blue());
    return mixed(background, opaque, ink.alpha(), 255);
}

QColor normal(std::initializer_list<QColor> choices, const QColor& background) {
    for (const QColor& choice : choices) {
        if (contrast(choice, background) >= NormalContrast)
            return choice;
    }
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor& pole = contrast(black, background) > contrast(white, background) ? black : white;
    return firstReadingOnTheWay(*choices.begin(), pole, background, MadeContrast);
}

QColor dimmed(std::initializer_list<QColor> choices, const QColor& normalInk,
              const QColor& background) {
    const double normalContrast = contrast(normalInk, background);
    for (const QColor& choice : choices) {
        const double dimmedContrast = contrast(choice, background);
        if (dimmedContrast >= DimmedContrast && dimmedContrast <= DimmedShare * normalContrast)
            return choice;
    }
    return firstReadingOnTheWay(background, normalInk, background, DimmedContrast);
}

} // namespace tavolen::ReadableInk
