// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/appearance/ReadableInk.h"

#include <QTest>

using namespace tavolen;

namespace {

QList<QColor> colours(std::initializer_list<QColor> list) {
    return QList<QColor>(list);
}

} // namespace

// The ink chosen for text, against the pairs of colours of the schemes tried.
class ReadableInkTest : public QObject {
    Q_OBJECT

private slots:
    void contrastAsWcagCountsIt_data() {
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("contrast");
        QTest::newRow("black on white") << QColor(0, 0, 0) << QColor(255, 255, 255) << 21.0;
        QTest::newRow("white on black") << QColor(255, 255, 255) << QColor(0, 0, 0) << 21.0;
        QTest::newRow("the same colour") << QColor(90, 20, 200) << QColor(90, 20, 200) << 1.0;
        QTest::newRow("Qt's disabled grey on white")
            << QColor(190, 190, 190) << QColor(255, 255, 255) << 1.86;
        QTest::newRow("GNOME dark's text on the tooltip colour")
            << QColor(240, 240, 239) << QColor(255, 255, 220) << 1.12;
        QTest::newRow("Windows' disabled grey on white")
            << QColor(109, 109, 109) << QColor(255, 255, 255) << 5.17;
    }

    void contrastAsWcagCountsIt() {
        QFETCH(QColor, ink);
        QFETCH(QColor, background);
        QFETCH(double, contrast);
        QVERIFY2(qAbs(ReadableInk::contrast(ink, background) - contrast) < 0.01,
                 qPrintable(QString::number(ReadableInk::contrast(ink, background))));
    }

    // The choices as a scheme gives them, the fitting one first; -1 where none reads and the
    // ink is mixed.
    void normalInkIsTheFirstChoiceThatReads_data() {
        QTest::addColumn<QList<QColor>>("choices");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<int>("chosen");
        QTest::newRow("the window text reads")
            << colours({QColor(0, 0, 0), QColor(255, 0, 0)}) << QColor(255, 255, 255) << 0;
        QTest::newRow("GNOME dark: the tooltip text instead")
            << colours({QColor(240, 240, 239), QColor(0, 0, 0)}) << QColor(255, 255, 220) << 1;
        QTest::newRow("high contrast: light on black")
            << colours({QColor(255, 255, 255)}) << QColor(0, 0, 0) << 0;
        QTest::newRow("maroon on a light face")
            << colours({QColor(128, 0, 0)}) << QColor(239, 239, 239) << 0;
        QTest::newRow("maroon on a dark face")
            << colours({QColor(128, 0, 0)}) << QColor(53, 53, 53) << -1;
        QTest::newRow("maroon on black") << colours({QColor(128, 0, 0)}) << QColor(0, 0, 0) << -1;
        QTest::newRow("neither reads on mid grey")
            << colours({QColor(100, 100, 100), QColor(150, 150, 150)}) << QColor(128, 128, 128)
            << -1;
    }

    void normalInkIsTheFirstChoiceThatReads() {
        QFETCH(QList<QColor>, choices);
        QFETCH(QColor, background);
        QFETCH(int, chosen);
        const QColor ink = choices.size() == 1
                               ? ReadableInk::normal({choices[0]}, background)
                               : ReadableInk::normal({choices[0], choices[1]}, background);
        QVERIFY(ReadableInk::contrast(ink, background) >= ReadableInk::NormalContrast);
        if (chosen >= 0) {
            QCOMPARE(ink, choices[chosen]);
            return;
        }
        // Mixed from the first choice, keeping its hue, no farther than it needs to read.
        QVERIFY(!choices.contains(ink));
        if (choices[0].hsvSaturation() > 0)
            QCOMPARE(ink.hsvHue(), choices[0].hsvHue());
        const double made = ReadableInk::contrast(ink, background);
        QVERIFY(made >= ReadableInk::MadeContrast || ink == QColor(0, 0, 0) ||
                ink == QColor(255, 255, 255));
        QVERIFY(made < ReadableInk::MadeContrast + 0.3);
    }

    // The disabled text, the placeholder text and the normal ink that a scheme gives, on a
    // background; -1 where neither choice serves and the normal ink is dimmed.
    void dimmedInkReadsAndIsVisiblyDimmer_data() {
        QTest::addColumn<QColor>("disabled");
        QTest::addColumn<QColor>("placeholder");
        QTest::addColumn<QColor>("normalInk");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<int>("chosen");
        const QColor white(255, 255, 255);
        const QColor black(0, 0, 0);
        QTest::newRow("Windows standard")
            << QColor(109, 109, 109) << QColor(109, 109, 109) << black << white << 0;
        QTest::newRow("Qt's default: the placeholder")
            << QColor(190, 190, 190) << QColor(128, 128, 128) << black << white << 1;
        QTest::newRow("Windows high contrast black: green")
            << QColor(0, 255, 0) << QColor(0, 255, 0) << white << black << 0;
        QTest::newRow("neither reads on white")
            << QColor(190, 190, 190) << QColor(200, 200, 200) << black << white << -1;
        QTest::newRow("neither is dimmer than the normal ink")
            << white << white << white << black << -1;
        QTest::newRow("on the tooltip colour, the placeholder")
            << QColor(160, 160, 160) << QColor(145, 145, 144) << black << QColor(255, 255, 220)
            << 1;
    }

    void dimmedInkReadsAndIsVisiblyDimmer() {
        QFETCH(QColor, disabled);
        QFETCH(QColor, placeholder);
        QFETCH(QColor, normalInk);
        QFETCH(QColor, background);
        QFETCH(int, chosen);
        const QColor ink = ReadableInk::dimmed({disabled, placeholder}, normalInk, background);
        const double dimmed = ReadableInk::contrast(ink, background);
        QVERIFY2(dimmed >= ReadableInk::DimmedContrast, qPrintable(QString::number(dimmed)));
        QVERIFY(dimmed <= ReadableInk::DimmedShare * ReadableInk::contrast(normalInk, background));
        if (chosen >= 0)
            QCOMPARE(ink, (QList<QColor>{disabled, placeholder}[chosen]));
        else
            QVERIFY(dimmed < ReadableInk::DimmedContrast + 0.3); // as dim as it may be
    }

    void aTranslucentColourIsDrawnOverItsBackground() {
        QCOMPARE(ReadableInk::over(QColor(0, 0, 0, 128), QColor(255, 255, 255)),
                 QColor(127, 127, 127));
        QCOMPARE(ReadableInk::over(QColor(10, 20, 30), QColor(255, 255, 255)), QColor(10, 20, 30));
    }
};

QTEST_APPLESS_MAIN(ReadableInkTest)
#include "tst_readableink.moc"
