// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/Placement.h"

#include <QTest>

using namespace tavolen;

// Where the window goes to stand centred on the desktop, on screens of any density.
class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void placement_data() {
        QTest::addColumn<QRect>("desktop");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("one screen")
            << QRect(0, 0, 1024, 768) << QSize(568, 510) << QPoint(228, 129);
        QTest::newRow("two screens side by side")
            << QRect(0, 0, 3840, 1080) << QSize(568, 510) << QPoint(1636, 285);
        QTest::newRow("odd sizes halve down")
            << QRect(0, 0, 1025, 769) << QSize(567, 509) << QPoint(229, 130);
        QTest::newRow("a screen left of the first")
            << QRect(-1920, 0, 3840, 1080) << QSize(568, 510) << QPoint(-284, 285);
        QTest::newRow("larger than the desktop")
            << QRect(0, 0, 500, 400) << QSize(568, 510) << QPoint(0, 0);
    }

    void placement() {
        QFETCH(QRect, desktop);
        QFETCH(QSize, window);
        QFETCH(QPoint, topLeft);
        QCOMPARE(centredOnDesktop(desktop, window), topLeft);
    }

    void centringInNativePixels_data() {
        QTest::addColumn<std::vector<ScreenArea>>("screens");
        QTest::addColumn<QPoint>("native");
        QTest::addColumn<QPoint>("logical");
        QTest::addColumn<QPoint>("byQt"); // where Qt puts `logical`, in native pixels
        // Screens as Qt gives them: each top-left in native pixels, each size in
        // device-independent pixels. The window is 562 x 484 with a frame of 1 pixel and a title
        // bar of 20 native pixels.
        auto screens = [](QSize native, std::vector<qreal> ratios) {
            std::vector<ScreenArea> areas;
            for (std::size_t index = 0; index < ratios.size(); ++index)
                areas.push_back({QRect(QPoint(int(index) * native.width(), 0),
                                       (QSizeF(native) / ratios[index]).toSize()),
                                 ratios[index]});
            return areas;
        };
        const QSize small(1024, 768);
        const QSize wide(1280, 800);
        // Outer 564 x 505 on 1280 x 800: left 640 - 282, top 400 - 252.
        QTest::newRow("one screen")
            << screens(wide, {1}) << QPoint(359, 168) << QPoint(359, 168) << QPoint(359, 168);
        // Two monitors side by side: the outer rectangle centres on 2560 x 800.
        QTest::newRow("two at 100 %")
            << screens(wide, {1, 1}) << QPoint(999, 168) << QPoint(999, 168) << QPoint(999, 168);
        // Outer 845 x 747 from 858, 27.
        QTest::newRow("two at 150 %")
            << screens(wide, {1.5, 1.5}) << QPoint(859, 47) << QPoint(573, 31) << QPoint(860, 47);
        // Outer 1126 x 989 from 717, and from the desktop's top, as it is taller than the desktop.
        QTest::newRow("two at 200 %")
            << screens(wide, {2, 2}) << QPoint(718, 20) << QPoint(359, 10) << QPoint(718, 20);
        // Centred at 100 %, the window's centre lies on the left monitor, which is at 100 %.
        QTest::newRow("100 % beside 200 %")
            << screens(wide, {1, 2}) << QPoint(999, 168) << QPoint(999, 168) << QPoint(999, 168);
        // At 100 % its centre would lie on the left monitor, at 200 %; at 200 % it does.
        QTest::newRow("200 % beside 100 %")
            << screens(wide, {2, 1}) << QPoint(718, 20) << QPoint(359, 10) << QPoint(718, 20);
        QTest::newRow("a monitor left of the first")
            << std::vector<ScreenArea>{{QRect(-1280, 0, 1280, 800), 1}, {QRect(0, 0, 1280, 800), 1}}
            << QPoint(-281, 168) << QPoint(-281, 168) << QPoint(-281, 168);
        // Outer 845 x 747 from 90, 11 on 1024 x 768: native pixels that no whole
        // device-independent pixel reaches (Qt's 61, 21 is 92, 32).
        QTest::newRow("150 % on a small screen")
            << screens(small, {1.5}) << QPoint(91, 31) << QPoint(61, 21) << QPoint(92, 32);
        // Larger than the screen, the outer rectangle stands at its top-left: the client area at
        // 1, 20, an odd native pixel that Qt's 1, 10 (2, 20) cannot reach.
        QTest::newRow("200 % on a small screen")
            << screens(small, {2}) << QPoint(1, 20) << QPoint(1, 10) << QPoint(2, 20);
    }

    void centringInNativePixels() {
        QFETCH(std::vector<ScreenArea>, screens);
        QFETCH(QPoint, native);
        QFETCH(QPoint, logical);
        QFETCH(QPoint, byQt);
        const ClientPlace place =
            centredClientPlace(screens, QSize(562, 484), QMargins(1, 20, 1, 1));
        QCOMPARE(place.native, native);
        QCOMPARE(place.logical, logical);
        QCOMPARE(place.logicalInNative, byQt);
    }
};

QTEST_APPLESS_MAIN(PlacementTest)
#include "tst_placement.moc"
