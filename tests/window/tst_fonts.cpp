// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"

#include <QFontDatabase>
#include <QPainter>
#include <QRawFont>
#include <QResource>

using namespace tavolen;
using namespace tavolen::test;

// The window's fonts: Tahoma, with a bold face of its own. CTest runs this suite as it is, with
// Wine's fonts hidden, with a fontconfig that passes another family off as Tahoma, and with
// Wine's Tahoma, whose bold face is not bold, installed as a system font.
class FontsTest : public QObject {
    Q_OBJECT

    // Tahoma Bold's stems are about half as wide again as the regular ones.
    static constexpr double kBoldToRegular = 1.35;

    bool systemHasBoldTahoma_ = false;

    // The width of the strokes that cross the middle row of a letter, in device pixels: the
    // row's ink summed, so that a pixel half covered counts a half.
    static double strokeWidth(const QFont& font, qreal pixelRatio, QChar letter) {
        const QSize size(40, 40);
        QImage image(size * pixelRatio, QImage::Format_Grayscale8);
        image.setDevicePixelRatio(pixelRatio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(), size), Qt::AlignCenter, QString(letter));
        painter.end();
        const uchar* row = image.constScanLine(image.height() / 2);
        double ink = 0;
        for (int x = 0; x < image.width(); ++x)
            ink += (255 - row[x]) / 255.0;
        return ink;
    }

private slots:
    void initTestCase() {
        // Asked before any window registers the program's own faces.
        if (!QFontDatabase::families().contains(QStringLiteral("Tahoma")))
            return;
        QFont regular(QStringLiteral("Tahoma"));
        regular.setPixelSize(16);
        QFont bold = regular;
        bold.setBold(true);
        const QChar stem('l');
        systemHasBoldTahoma_ =
            strokeWidth(bold, 1, stem) >= kBoldToRegular * strokeWidth(regular, 1, stem);
    }

    void titlesAndTextsAreTahoma_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("face");
        // The note's face is not compared: its italic is drawn from the regular face, unless a
        // system Tahoma has an italic one.
        QTest::newRow("list") << "Listbox" << 17 << false << false << "Regular";
        QTest::newRow("title") << "LblPast" << 16 << true << false << "Bold";
        QTest::newRow("another title") << "LblPresent" << 16 << true << false << "Bold";
        QTest::newRow("note") << "LblPastItalic" << 16 << false << true << QString();
        QTest::newRow("field") << "EdtPast" << 16 << false << false << "Regular";
        QTest::newRow("close") << "BtnClose" << 19 << false << false << "Regular";
        QTest::newRow("counter") << "LblCounter" << 13 << false << false << "Regular";
        QTest::newRow("box, the window's") << "ChkPast" << 11 << false << false << "Regular";
    }

    void titlesAndTextsAreTahoma() {
        QFETCH(QString, name);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QString, face);
        Window w;
        const QFont font = w.get(name.toLatin1().constData())->font();
        const QFontInfo info(font);
        QCOMPARE(info.family(), QStringLiteral("Tahoma"));
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.italic(), italic);
        // A bold face drawn as such, not the regular one emboldened on the fly.
        if (!face.isEmpty())
            QCOMPARE(info.styleName(), face);
    }

    void theSystemsTahomaComesFirstWhereItsBoldIsBold() {
        Window w;
        const QFont title = w.get("LblPast")->font();
        const QRawFont used = QRawFont::fromFont(title);
        const QRawFont carried(
            QResource(QStringLiteral(":/tavolen/fonts/tahomabd.ttf")).uncompressedData(),
            title.pixelSize());
        QVERIFY(used.isValid() && carried.isValid());
        QCOMPARE(used.fontTable("glyf") == carried.fontTable("glyf"), !systemHasBoldTahoma_);
    }

    void carriedFacesHoldEveryCharacterTheWindowDraws_data() {
        QTest::addColumn<QString>("face");
        QTest::newRow("regular") << QStringLiteral(":/tavolen/fonts/tahoma.ttf");
        QTest::newRow("bold") << QStringLiteral(":/tavolen/fonts/tahomabd.ttf");
    }

    void carriedFacesHoldEveryCharacterTheWindowDraws() {
        // The faces carry only the characters the window's texts need: its captions, the verb
        // table, and the answer fields' placeholder.
        QFETCH(QString, face);
        const QRawFont carried(QResource(face).uncompressedData(), 16);
        QVERIFY(carried.isValid());
        Window w;
        QString texts = placeholderText();
        for (QWidget* control : w.form->findChildren<QWidget*>()) {
            for (const char* property : {"text", "title", "accessibleName"})
                texts += control->property(property).toString();
        }
        const VerbTable& verbs = w.form->study().verbs();
        for (int row = 1; row <= verbs.TotalItems(); ++row) {
            for (Column column : AllColumns)
                texts += verbs.ArrVerbs(Row(row), column);
        }
        // A failure names the character by its code point, passed to arg as a number: newer Qt
        // takes a char16_t there as a character.
        for (QChar character : std::as_const(texts))
            QVERIFY2(carried.supportsCharacter(character),
                     qPrintable(QStringLiteral("U+%1").arg(uint{character.unicode()}, 4, 16,
                                                           QChar(u'0'))));
    }

    void boldStrokesAreHeavierAtEveryDensity_data() {
        QTest::addColumn<qreal>("pixelRatio");
        QTest::addColumn<QChar>("letter");
        for (qreal pixelRatio : {1.0, 1.5, 2.0, 3.0})
            for (QChar letter : {QChar('l'), QChar('I')})
                QTest::addRow("%s at %g", qPrintable(QString(letter)), pixelRatio)
                    << pixelRatio << letter;
    }

    void boldStrokesAreHeavierAtEveryDensity() {
        QFETCH(qreal, pixelRatio);
        QFETCH(QChar, letter);
        Window w;
        const QFont title = w.get("LblPast")->font();
        const QFont text = w.get("EdtPast")->font();
        QCOMPARE(title.pixelSize(), text.pixelSize());
        const double bold = strokeWidth(title, pixelRatio, letter);
        const double regular = strokeWidth(text, pixelRatio, letter);
        QVERIFY2(bold >= kBoldToRegular * regular,
                 qPrintable(QStringLiteral("bold %1, regular %2 pixels").arg(bold).arg(regular)));
    }
};

QTEST_MAIN(FontsTest)
#include "tst_fonts.moc"
