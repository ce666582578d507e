// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/FlagPicture.h"

#include <QTest>

using namespace tavolen;

// The size the picture box draws a picture at.
class FlagPictureTest : public QObject {
    Q_OBJECT

private slots:
    // The picture keeps its aspect and is scaled by the tighter of the two ratios, never above 1,
    // with the size rounded down. In 168 × 96 the flag takes 96 / 537, giving a width of 915 × 96
    // / 537 = 163.6, drawn 163. At 150 %, 915 × 144 / 537 = 245.4 gives 245.
    void pictureIsFittedToItsBox_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("fitted");
        QTest::newRow("the flag at 96 ppi") << QSize(915, 537) << QSize(168, 96) << QSize(163, 96);
        QTest::newRow("the flag at 150 %") << QSize(915, 537) << QSize(252, 144) << QSize(245, 144);
        QTest::newRow("width decides") << QSize(400, 100) << QSize(200, 100) << QSize(200, 50);
        QTest::newRow("never enlarged") << QSize(50, 20) << QSize(168, 96) << QSize(50, 20);
    }

    void pictureIsFittedToItsBox() {
        QFETCH(QSize, picture);
        QFETCH(QSize, box);
        QFETCH(QSize, fitted);
        QCOMPARE(FlagPicture::fittedSize(picture, box), fitted);
    }
};

QTEST_APPLESS_MAIN(FlagPictureTest)
#include "tst_flagpicture.moc"
