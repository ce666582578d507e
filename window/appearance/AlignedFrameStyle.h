// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

class QStyleOption;

namespace tavolen {

// Windows' styles draw a control's frame in lines of one device pixel, counted from the control's
// origin in device pixels. At a density whose scaling puts that origin between two pixels (125 %:
// x 374 is pixel 467.5) the lines fall off the pixel grid, and a side of the frame is lost under
// the control's clip. This style draws those frames at the device pixels between the control's
// scaled edges, and everything else as the style beneath does.
class AlignedFrameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    template <typename Option>
    void drawAligned(PrimitiveElement element, Option option, QPainter* painter,
                     const QWidget* widget) const;
};

// Puts the style over the application's when that is one of Windows' styles and has it not yet.
void provideAlignedFrames();

} // namespace tavolen
