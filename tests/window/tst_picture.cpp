// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The flag picture: what it draws on, the pointer and hint it sets, how it is drawn.

#include "WindowFixture.h"

#include <QImageReader>
#include <QSignalSpy>

using namespace tavolen;
using namespace tavolen::test;

class PictureTest : public QObject {
    Q_OBJECT

private slots:
    void pictureDrawsOnClickOnly() {
        Window w;
        auto* picture = w.get<FlagPicture>("Image1");
        QSignalSpy draws(picture, &FlagPicture::clicked);

        w.click(picture, QPoint(165, 50)); // the strip right of the flag is the picture too
        QCOMPARE(draws.count(), 1);
        const int row = w.list()->itemIndex() + 1;
        QVERIFY(row != 1);
        QCOMPARE(w.counter(), QStringLiteral("%1 / 192").arg(row));
        QCOMPARE(w.focus(), w.list());

        // Through the window, as the system delivers it: press, release, second press, release.
        QTest::mouseDClick(w.form->windowHandle(), Qt::LeftButton, {},
                           picture->mapTo(w.form.get(), QPoint(20, 20)));
        QCOMPARE(draws.count(), 2);

        QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(200, 20));
        QCOMPARE(draws.count(), 2);
        QCOMPARE(picture->focusPolicy(), Qt::NoFocus);
    }

    void pictureSetsTheWindowPointerAndItsHint() {
        Window w;
        auto* picture = w.get<FlagPicture>("Image1");
        QVERIFY(picture->toolTip().isEmpty());
        w.pointAt(picture);
        QCOMPARE(w.form->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(picture->cursor().shape(), Qt::PointingHandCursor); // it shows the window's
        QCOMPARE(picture->toolTip(), QStringLiteral("Random verb"));
        w.pointAt(nullptr);
        QCOMPARE(w.form->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(picture->toolTip(), QStringLiteral("Random verb"));
    }

    void flagIsDrawnTopLeftWithAFaceColouredStrip() {
        Window w;
        auto* picture = w.get<FlagPicture>("Image1");
        QImageReader flagFile(picture->pictureFile());
        QCOMPARE(flagFile.size(), QSize(915, 537));
        QCOMPARE(flagFile.imageFormat(), QImage::Format_RGB32); // 8-bit RGB, no alpha
        // Probed in device pixels, where the picture is fitted.
        const QImage shown = w.form->grab(picture->geometry()).toImage();
        const QSize flag = FlagPicture::fittedSize(QSize(915, 537), shown.size());
        const int right = flag.width() - 1;
        const QColor face = w.form->palette().color(QPalette::Window);
        QCOMPARE(shown.pixelColor(0, 0), QColor(0x00, 0x00, 0x00));
        QCOMPARE(shown.pixelColor(right, flag.height() / 2), QColor(0xDC, 0x00, 0x00));
        QCOMPARE(shown.pixelColor(right, flag.height() - 1), QColor(0xFE, 0xCE, 0x00));
        QCOMPARE(shown.pixelColor(right + 1, flag.height() / 2), face);
        QCOMPARE(shown.pixelColor(shown.width() - 1, shown.height() - 1), face);
        if (w.form->devicePixelRatioF() == 1.0)
            QCOMPARE(flag, QSize(163, 96));
    }

    void aDrawnVerbIsScrolledIntoView() {
        Window w;
        const QRect view = w.list()->viewport()->rect();
        QVERIFY(!view.intersects(w.list()->visualItemRect(w.list()->item(179))));
        w.random.queue(179); // row 180
        w.click(w.get("Image1"));
        QCOMPARE(w.counter(), QStringLiteral("180 / 192"));
        QVERIFY(view.contains(w.list()->visualItemRect(w.list()->item(179))));

        w.random.queue(2); // and back up to row 3
        w.click(w.get("Image1"));
        QVERIFY(view.contains(w.list()->visualItemRect(w.list()->item(2))));
    }
};

QTEST_MAIN(PictureTest)
#include "tst_picture.moc"
