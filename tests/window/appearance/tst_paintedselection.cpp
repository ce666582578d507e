// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/appearance/PaintedSelection.h"
#include "window/appearance/ReadableInk.h"

#include <QListWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace tavolen;

// The selection's colours chosen for a list painted by Fusion, whose focus frame lightens the
// highlight, in the selection colours of the schemes tried.
class PaintedSelectionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        style_.reset(QStyleFactory::create(QStringLiteral("Fusion")));
        list_.setStyle(style_.get());
        list_.addItems({QStringLiteral("backen"), QStringLiteral("befehlen")});
        list_.resize(110, 97);
    }

    // `changed` where no ink reads on the selection as painted: the highlight is then darkened
    // under a light ink (lightened under a dark one) in its own hue.
    void theSelectedTextReadsAsPainted_data() {
        QTest::addColumn<QColor>("highlight");
        QTest::addColumn<QColor>("highlightedText");
        QTest::addColumn<QColor>("windowText");
        QTest::addColumn<bool>("changed");
        const QColor white(255, 255, 255);
        const QColor black(0, 0, 0);
        QTest::newRow("Qt's own palette: the window text instead of white")
            << QColor(48, 140, 198) << white << black << false;
        QTest::newRow("Breeze Dark: light text, a made dark ink")
            << QColor(61, 174, 233) << QColor(252, 252, 252) << QColor(252, 252, 252) << false;
        QTest::newRow("Windows' High Contrast Black")
            << QColor(26, 235, 255) << black << white << false;
        // White at 4.61:1 on the highlight under the focus frame, black at 3.97:1 beside it.
        QTest::newRow("GNOME's HighContrast through Qt 6.8")
            << QColor(27, 106, 203) << white << black << true;
        // Black at 4.67:1, white at 4.50:1 where the focus frame is not drawn.
        QTest::newRow("Windows' default colours") << QColor(0, 120, 215) << white << black << true;
        QTest::newRow("a middle grey, with no hue")
            << QColor(118, 118, 118) << white << black << true;
    }

    void theSelectedTextReadsAsPainted() {
        QFETCH(QColor, highlight);
        QFETCH(QColor, highlightedText);
        QFETCH(QColor, windowText);
        QFETCH(bool, changed);
        QPalette scheme = list_.palette();
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            scheme.setColor(group, QPalette::Highlight, highlight);
            scheme.setColor(group, QPalette::HighlightedText, highlightedText);
            scheme.setColor(group, QPalette::Text, windowText);
        }
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            const SelectionColours selection = readableSelection(list_, scheme, group);
            if (!changed) {
                QCOMPARE(selection.highlight, highlight);
            } else {
                // Neither black nor white reads on the scheme's own, focus frame or not.
                for (const QColor& ink : {QColor(0, 0, 0), QColor(255, 255, 255)}) {
                    QVERIFY(std::min(ReadableInk::contrast(
                                         ink, paintedSelection(list_, scheme, group, true)),
                                     ReadableInk::contrast(
                                         ink, paintedSelection(list_, scheme, group, false))) <
                            ReadableInk::StrokedContrast);
                }
                QCOMPARE(selection.highlight.hslHue(), highlight.hslHue());
                const bool lightInk = ReadableInk::lightness(selection.text) > 50;
                QVERIFY2(lightInk ? selection.highlight.lightness() < highlight.lightness()
                                  : selection.highlight.lightness() > highlight.lightness(),
                         qPrintable(selection.highlight.name()));
            }
            QPalette chosen = scheme;
            chosen.setColor(group, QPalette::Highlight, selection.highlight);
            const double least = changed ? ReadableInk::MadeContrast : ReadableInk::StrokedContrast;
            for (bool focused : {true, false}) {
                const QColor painted = paintedSelection(list_, chosen, group, focused);
                QVERIFY2(ReadableInk::contrast(selection.text, painted) >= least,
                         qPrintable(QStringLiteral("%1 on %2 (%3)")
                                        .arg(selection.text.name(), painted.name())
                                        .arg(ReadableInk::contrast(selection.text, painted))));
            }
        }
    }

private:
    std::unique_ptr<QStyle> style_;
    QListWidget list_;
};

QTEST_MAIN(PaintedSelectionTest)
#include "tst_paintedselection.moc"
