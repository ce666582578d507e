// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/appearance/ReadableInk.h"

#include <QTest>

using namespace tavolen;

// The ink chosen for text, against the pairs of colours of the schemes tried.
class ReadableInkTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs an ink and a background with the WCAG contrast ratio expected: (L1 + 0.05) /
    // (L2 + 0.05), the lighter relative luminance over the darker. The ratio runs from 1 to 21,
    // and swapping ink and background leaves it unchanged. For black on white it is 1.05 / 0.05 =
    // 21.
    void contrastAsWcagCountsIt_data() {
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("contrast");
        QTest::newRow("black on white") << QColor(0, 0, 0) << QColor(255, 255, 255) << 21.0;
        QTest::newRow("white on black") << QColor(255, 255, 255) << QColor(0, 0, 0) << 21.0;
        QTest::newRow("the same colour") << QColor(90, 20, 200) << QColor(90, 20, 200) << 1.0;
        QTest::newRow("Qt's disabled grey on white")
            << QColor(190, 190, 190) << QColor(255, 255, 255) << 1.86;
        // This pair comes back in the normal-ink rows, where at 1.12:1 the preferred tooltip text
        // is passed over.
        QTest::newRow("GNOME dark's text on the tooltip colour")
            << QColor(240, 240, 239) << QColor(255, 255, 220) << 1.12;
        QTest::newRow("Windows' disabled grey on white")
            << QColor(109, 109, 109) << QColor(255, 255, 255) << 5.17;
        // As drawn: Qt's placeholder text is its text colour at half opacity.
        QTest::newRow("half-transparent black on white, as (127, 127, 127)")
            << QColor(0, 0, 0, 128) << QColor(255, 255, 255) << 4.00;
        // A fully transparent ink draws nothing, so it is measured as the background against
        // itself.
        QTest::newRow("transparent black on white, the background")
            << QColor(0, 0, 0, 0) << QColor(255, 255, 255) << 1.0;
    }

    void contrastAsWcagCountsIt() {
        QFETCH(QColor, ink);
        QFETCH(QColor, background);
        QFETCH(double, contrast);
        // The expected ratios are rounded to two places, hence the tolerance of 0.01; the failure
        // message carries the measured ratio.
        QVERIFY2(qAbs(ReadableInk::contrast(ink, background) - contrast) < 0.01,
                 qPrintable(QString::number(ReadableInk::contrast(ink, background))));
    }

    // The colour that the scheme prefers for the text and its alternatives; `chosen` is 0 for
    // the preferred, 1 for the first alternative ..., -1 where none reads and the ink is mixed.
    void normalInkIsTheFirstChoiceThatReads_data() {
        QTest::addColumn<QColor>("preferred");
        QTest::addColumn<QList<QColor>>("alternatives");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<int>("chosen");
        const QColor white(255, 255, 255);
        const QColor black(0, 0, 0);
        // Black on white reads at 21:1, so the first choice is kept and the red alternative is
        // never reached.
        QTest::newRow("the window text reads")
            << black << QList<QColor>{QColor(255, 0, 0)} << white << 0;
        // The preferred text reads at only 1.12:1 on the tooltip colour, as measured above, so
        // black, the first alternative, is taken.
        QTest::newRow("GNOME dark: the tooltip text instead")
            << QColor(240, 240, 239) << QList<QColor>{black} << QColor(255, 255, 220) << 1;
        QTest::newRow("high contrast: light on black") << white << QList<QColor>{} << black << 0;
        QTest::newRow("maroon on a light face")
            << QColor(128, 0, 0) << QList<QColor>{} << QColor(239, 239, 239) << 0;
        // Maroon and this dark face are about 1.1:1 apart, against about 9.5:1 on the light face,
        // and with no alternative the ink has to be mixed.
        QTest::newRow("maroon on a dark face")
            << QColor(128, 0, 0) << QList<QColor>{} << QColor(53, 53, 53) << -1;
        QTest::newRow("maroon on black") << QColor(128, 0, 0) << QList<QColor>{} << black << -1;
        QTest::newRow("neither reads on mid grey")
            << QColor(100, 100, 100) << QList<QColor>{QColor(150, 150, 150)}
            << QColor(128, 128, 128) << -1;
        // Black at 100 of 255 is drawn (155, 155, 155) on white, 2.6:1.
        QTest::newRow("a translucent ink counts as drawn")
            << QColor(0, 0, 0, 100) << QList<QColor>{QColor(0, 0, 128)} << white << 1;
        // Black at 200 of 255 is drawn (55, 55, 55) on white, which reads, so the preferred colour
        // is kept, but as drawn.
        QTest::newRow("a translucent ink that reads, drawn")
            << QColor(0, 0, 0, 200) << QList<QColor>{} << white << 0;
        // Blue at 60 of 255 is drawn (195, 195, 255) on white; that fails, and the mixed ink must
        // keep the blue hue of the preferred colour.
        QTest::newRow("a translucent ink that does not, mixed from as drawn")
            << QColor(0, 0, 255, 60) << QList<QColor>{} << white << -1;
    }

    void normalInkIsTheFirstChoiceThatReads() {
        QFETCH(QColor, preferred);
        QFETCH(QList<QColor>, alternatives);
        QFETCH(QColor, background);
        QFETCH(int, chosen);
        const QColor ink = ReadableInk::normal(preferred, alternatives, background);
        // Whatever path it took, the ink comes back opaque and reaches NormalContrast on this
        // background.
        QCOMPARE(ink.alpha(), 255);
        QVERIFY(ReadableInk::contrast(ink, background) >= ReadableInk::NormalContrast);
        const QList<QColor> choices = QList<QColor>{preferred} + alternatives;
        if (chosen >= 0) {
            // A picked choice is compared as drawn over the background, because a translucent
            // choice comes back blended and not as given.
            QCOMPARE(ink, ReadableInk::over(choices[chosen], background));
            return;
        }
        // Mixed from the preferred colour, keeping its hue, no farther than it needs to read.
        for (const QColor& choice : choices)
            QVERIFY(ink != ReadableInk::over(choice, background));
        // A grey has no hue to keep, so the hue is checked only for a saturated preferred colour,
        // as in the mid grey row, which skips it.
        if (preferred.hsvSaturation() > 0)
            QCOMPARE(ink.hsvHue(), preferred.hsvHue());
        const double made = ReadableInk::contrast(ink, background);
        // Pure black or white is accepted even below MadeContrast, as the farthest a mix can go.
        QVERIFY(made >= ReadableInk::MadeContrast || ink == QColor(0, 0, 0) ||
                ink == QColor(255, 255, 255));
        // Staying under MadeContrast plus 0.3 shows the mixing stopped near the least ratio
        // instead of running to an extreme.
        QVERIFY(made < ReadableInk::MadeContrast + 0.3);
    }

    // Each row asks whether `ink` looks dimmer than `normalInk` on `background`. A lower ratio is
    // not enough: the ink needs a clear step in lightness from the normal ink. It must also stay
    // on the normal ink's side of the background without reaching it.
    void visiblyDimmer_data() {
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("normalInk");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("dimmer");
        const QColor white(255, 255, 255);
        const QColor black(0, 0, 0);
        const QColor grey(128, 128, 128);
        QTest::newRow("Windows' grey beside black on white")
            << QColor(109, 109, 109) << black << white << true;
        QTest::newRow("Windows High Contrast Black's green beside white on black")
            << QColor(63, 242, 63) << white << black << true;
        QTest::newRow("Windows High Contrast White's dark red beside black on white")
            << QColor(96, 0, 0) << black << white << true;
        // A translucent ink is judged as drawn, (127, 127, 127) on white at 4.00:1.
        QTest::newRow("half-transparent black beside black on white")
            << QColor(0, 0, 0, 128) << black << white << true;
        QTest::newRow("the Wine test's green beside yellow on navy, 12.7 lighter")
            << QColor(63, 242, 63) << QColor(255, 255, 0) << QColor(0, 0, 96) << true;
        // 16.7:1 beside 21:1, but a step of 11 in lightness.
        QTest::newRow("#1e1e1e beside black on white")
            << QColor(0x1e, 0x1e, 0x1e) << black << white << false;
        QTest::newRow("light grey beside white on black, 9 darker")
            << QColor(230, 230, 230) << white << black << false;
        // White on mid grey reads at 3.95:1, below 0.8 of black's 5.32:1: but it is the other way.
        QTest::newRow("white beside black on mid grey, brighter")
            << white << black << grey << false;
        // On mid grey, black and white lie on opposite sides of the background, so neither counts
        // as dimmer than the other, whichever ratio is lower.
        QTest::newRow("black beside white on mid grey, darker") << black << white << grey << false;
        QTest::newRow("the normal ink itself") << black << black << white << false;
        // The background used as ink has the lowest ratio of all, 1:1, yet text that vanishes is
        // not counted as dimmer.
        QTest::newRow("the background itself") << white << black << white << false;
        // 11.0:1 beside 14.7:1, but a step of 9.2 in lightness.
        QTest::newRow("a grey too near the normal ink")
            << QColor(60, 60, 60) << QColor(40, 40, 40) << white << false;
    }

    void visiblyDimmer() {
        QFETCH(QColor, ink);
        QFETCH(QColor, normalInk);
        QFETCH(QColor, background);
        QFETCH(bool, dimmer);
        QCOMPARE(ReadableInk::visiblyDimmer(ink, normalInk, background), dimmer);
    }

    // The disabled text and the placeholder text that a scheme gives, the normal ink, a
    // background and the contrast the text must reach there; `chosen` is 0 for the disabled
    // text, 1 for the placeholder, -1 where neither serves and the normal ink is dimmed.
    void dimmedInkReadsAndIsVisiblyDimmer_data() {
        // `least` is DimmedContrast for a hint and NormalContrast for text that must be read; the
        // same scheme colours can pass the one and fail the other.
        QTest::addColumn<QColor>("disabled");
        QTest::addColumn<QColor>("placeholder");
        QTest::addColumn<QColor>("normalInk");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("least");
        QTest::addColumn<int>("chosen");
        const QColor white(255, 255, 255);
        const QColor black(0, 0, 0);
        const double hint = ReadableInk::DimmedContrast;
        const double reading = ReadableInk::NormalContrast;
        const QColor windowsGrey(109, 109, 109);
        const QColor qtPlaceholder(0, 0, 0, 128);
        QTest::newRow("Windows standard")
            << windowsGrey << windowsGrey << black << white << hint << 0;
        // On the face the same grey still reaches the reading ratio, so the disabled text is kept.
        QTest::newRow("Windows standard, read on the face, 4.54:1")
            << windowsGrey << windowsGrey << black << QColor(240, 240, 240) << reading << 0;
        // The disabled grey reads at only 1.86:1 on white, so the placeholder serves, drawn as
        // (127, 127, 127) at 4.00:1.
        QTest::newRow("Qt's default: the placeholder")
            << QColor(190, 190, 190) << qtPlaceholder << black << white << hint << 1;
        // Half-transparent black drawn on the 239 face lands near (119, 119, 119), short of the
        // reading ratio, and the disabled grey is farther off still.
        QTest::newRow("Qt's default, read on the face: neither, the placeholder 3.89:1")
            << QColor(190, 190, 190) << qtPlaceholder << black << QColor(239, 239, 239) << reading
            << -1;
        QTest::newRow("Windows High Contrast Black: green")
            << QColor(63, 242, 63) << QColor(63, 242, 63) << white << black << reading << 0;
        QTest::newRow("Windows High Contrast White: dark red")
            << QColor(96, 0, 0) << QColor(96, 0, 0) << black << white << reading << 0;
        QTest::newRow("neither reads on white")
            << QColor(190, 190, 190) << QColor(200, 200, 200) << black << white << hint << -1;
        // A disabled colour equal to the normal ink is not dimmer, so both scheme colours are
        // refused and the normal ink is dimmed instead.
        QTest::newRow("neither is dimmer than the normal ink")
            << white << white << white << black << hint << -1;
        // These near-black greys are not visibly dimmer than black, as the visiblyDimmer row for
        // #1e1e1e shows.
        QTest::newRow("neither is visibly dimmer at the top")
            << QColor(0x1e, 0x1e, 0x1e) << QColor(0x10, 0x10, 0x10) << black << white << hint << -1;
        QTest::newRow("white beside black on mid grey is brighter, not dimmer")
            << white << white << black << QColor(128, 128, 128) << hint << -1;
        QTest::newRow("on the tooltip colour, the placeholder")
            << QColor(160, 160, 160) << QColor(145, 145, 144) << black << QColor(255, 255, 220)
            << hint << 1;
        // Both scheme colours read too weakly for the reading ratio here, so the light normal ink
        // is dimmed only down to the least it may reach.
        QTest::newRow("a dark face: too dim to read at 4.5:1, the normal ink dimmed")
            << QColor(98, 108, 118) << QColor(98, 108, 118) << QColor(252, 252, 252)
            << QColor(42, 46, 50) << reading << -1;
    }

    void dimmedInkReadsAndIsVisiblyDimmer() {
        QFETCH(QColor, disabled);
        QFETCH(QColor, placeholder);
        QFETCH(QColor, normalInk);
        QFETCH(QColor, background);
        QFETCH(double, least);
        QFETCH(int, chosen);
        // The placeholder goes in as the one alternative after the disabled colour, which is tried
        // first.
        const QColor ink =
            ReadableInk::dimmed(disabled, {placeholder}, normalInk, background, least);
        // Whichever colour it came from, the ink must be opaque, reach `least` and pass
        // visiblyDimmer.
        QCOMPARE(ink.alpha(), 255);
        const double dimmed = ReadableInk::contrast(ink, background);
        QVERIFY2(dimmed >= least, qPrintable(QString::number(dimmed)));
        QVERIFY(ReadableInk::visiblyDimmer(ink, normalInk, background));
        // A kept scheme colour is compared as drawn, which is how the translucent placeholder
        // becomes (127, 127, 127) on white.
        if (chosen >= 0)
            QCOMPARE(ink,
                     ReadableInk::over((QList<QColor>{disabled, placeholder}[chosen]), background));
        else
            QVERIFY(dimmed < least + 0.3); // as dim as it may be
    }

    // Each channel is blended by alpha: black at 128 of 255 over white gives 255 × 127 / 255 =
    // 127, and an opaque colour comes through unchanged.
    void aTranslucentColourIsDrawnOverItsBackground() {
        QCOMPARE(ReadableInk::over(QColor(0, 0, 0, 128), QColor(255, 255, 255)),
                 QColor(127, 127, 127));
        QCOMPARE(ReadableInk::over(QColor(10, 20, 30), QColor(255, 255, 255)), QColor(10, 20, 30));
    }
};

// These tests run without any application object.
QTEST_APPLESS_MAIN(ReadableInkTest)
#include "tst_readableink.moc"
