// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"
#include "window/appearance/NamedColours.h"
#include "window/appearance/PaintedSelection.h"
#include "window/appearance/ReadableInk.h"

#include <QApplication>
#include <QPainter>
#include <QProcess>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QtMath>

using namespace tavolen;
using namespace tavolen::test;

namespace {

// Paints a selected entry's background in its highlight lightened, and all else as the
// application's style does.
class BlendingSelectionStyle : public QProxyStyle {
public:
    BlendingSelectionStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    static QColor painted(const QColor& highlight) { return highlight.lighter(150); }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelItemViewItem && option->state & State_Selected) {
            const QPalette::ColorGroup group =
                option->state & State_Active ? QPalette::Active : QPalette::Inactive;
            painter->fillRect(option->rect,
                              painted(option->palette.color(group, QPalette::Highlight)));
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

// What the list paints on the screen beside the selected verb's letters, from the entry's top
// to its bottom.
QList<QColor> paintedBesideTheSelectedVerb(const Window& w) {
    const QRect entry = w.list()->visualItemRect(w.list()->item(w.list()->itemIndex()));
    const QImage shot = w.list()->viewport()->grab().toImage();
    const qreal density = shot.devicePixelRatio();
    QList<QColor> painted;
    for (int y = qCeil((entry.top() + 2) * density); y < (entry.bottom() - 1) * density; ++y)
        painted.append(shot.pixelColor(qFloor((entry.right() - 2) * density), y));
    return painted;
}

} // namespace

// The system colours follow the learner's scheme also when it changes while the program runs.
class ColourSchemeTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setPalette(QPalette()); }

    void namedColoursFollowAChangedScheme_data() {
        QTest::addColumn<int>("changes");
        QTest::newRow("the scheme at start") << 0;
        QTest::newRow("light to dark") << 1;
        QTest::newRow("light to dark and back") << 2;
        QTest::newRow("three changes") << 3;
    }

    void namedColoursFollowAChangedScheme() {
        QFETCH(int, changes);
        const bool endsDark = changes % 2 == 1;
        Window w;
        w.click(w.get("RadHide"));
        w.click(w.get("ChkPast"));
        const QPalette light = QApplication::palette();
        QPalette scheme = light;
        for (int change = 0; change < changes; ++change) {
            scheme = change % 2 == 0 ? darkScheme() : light;
            QApplication::setPalette(scheme);
        }
        auto text = [](QWidget* control, QPalette::ColorRole role = QPalette::Text) {
            return control->palette().color(QPalette::Active, role);
        };
        QCOMPARE(text(w.edit("EdtPast")), scheme.color(QPalette::Active, QPalette::Text));
        QCOMPARE(text(w.edit("EdtMeaning"), QPalette::Base),
                 scheme.color(QPalette::Active, QPalette::ToolTipBase));
        QCOMPARE(text(w.edit("EdtPresent"), QPalette::Base),
                 scheme.color(QPalette::Active, QPalette::Base));
        // Every ink reads on what it is drawn on, in the scheme as it now stands.
        const QColor face = scheme.color(QPalette::Active, QPalette::Window);
        auto reads = [](const QColor& ink, const QColor& background, double least) {
            return ReadableInk::contrast(ink, background) >= least;
        };
        QVERIFY(reads(text(w.edit("EdtMeaning")), text(w.edit("EdtMeaning"), QPalette::Base),
                      ReadableInk::DimmedContrast));
        const QColor counter = text(w.get("LblCounter"), QPalette::WindowText);
        QVERIFY(reads(counter, face, ReadableInk::NormalContrast));
        QVERIFY(ReadableInk::visiblyDimmer(counter, text(w.edit("EdtPast")), face));
        const QColor credit = text(w.get("LblDeveloper"), QPalette::WindowText);
        QVERIFY(reads(credit, face, ReadableInk::NormalContrast));
        QCOMPARE(credit.hsvHue(), 0); // still the maroon's red
        // The dark scheme's own colours read there, and are drawn as they are.
        if (endsDark) {
            QCOMPARE(counter, scheme.color(QPalette::Disabled, QPalette::Text));
            QVERIFY(credit != QColor(128, 0, 0));
        } else {
            // Qt's own disabled grey is too pale on its window and face colours: a hidden answer
            // is drawn in its placeholder text colour, and the counter, which must read at 4.5:1
            // where the placeholder reads at 3.89:1, in the window text dimmed just so far.
            const QColor placeholder = scheme.color(QPalette::PlaceholderText);
            QVERIFY(ReadableInk::contrast(counter, face) < ReadableInk::NormalContrast + 0.3);
            QCOMPARE(text(w.edit("EdtMeaning")),
                     ReadableInk::over(placeholder, scheme.color(QPalette::ToolTipBase)));
            QCOMPARE(credit, QColor(128, 0, 0));
        }
        // The dimmed colour still marks the hidden fields: pointing and leaving work as before.
        QCOMPARE(w.edit("EdtMeaning")->textColour(), TextColour::Dimmed);
        w.pointAt(w.edit("EdtMeaning"));
        QCOMPARE(w.edit("EdtMeaning")->text(), QStringLiteral("bake"));
        w.pointAt(nullptr);
        QCOMPARE(w.edit("EdtMeaning")->text(), QStringLiteral("click ..."));
    }

    // A scheme whose window text does not read on its tooltip colour, as GNOME's dark style
    // through Qt's GTK theme, and whose disabled grey is pale, as Qt's own.
    void whereASchemesPairDoesNotReadItsMatchingColourIsDrawn() {
        QPalette scheme = QApplication::palette();
        const QColor tooltip(255, 255, 220);
        scheme.setColor(QPalette::ToolTipBase, tooltip);
        scheme.setColor(QPalette::ToolTipText, QColor(0, 0, 0));
        for (auto group : {QPalette::Active, QPalette::Inactive})
            scheme.setColor(group, QPalette::Text, QColor(240, 240, 239));
        scheme.setColor(QPalette::Base, QColor(45, 45, 45));
        scheme.setColor(QPalette::Disabled, QPalette::Text, QColor(250, 250, 250));
        QApplication::setPalette(scheme);
        Window w;
        auto ink = [&](const char* field) {
            return w.edit(field)->palette().color(QPalette::Active, QPalette::Text);
        };
        QCOMPARE(ink("EdtMeaning"), QColor(0, 0, 0));
        QCOMPARE(ink("EdtPresent"), QColor(240, 240, 239));
        const QColor normalInks[] = {ink("EdtMeaning"), ink("EdtPresent")};
        w.click(w.get("RadHide"));
        // The colour written is what the study logic reads back; the ink is one that reads.
        QCOMPARE(w.edit("EdtMeaning")->textColour(), TextColour::Dimmed);
        int index = 0;
        for (const char* field : {"EdtMeaning", "EdtPresent"}) {
            const QColor background = w.edit(field)->palette().color(QPalette::Base);
            QVERIFY2(ReadableInk::contrast(ink(field), background) >= ReadableInk::DimmedContrast,
                     field);
            QVERIFY2(ReadableInk::visiblyDimmer(ink(field), normalInks[index++], background),
                     field);
        }
        w.pointAt(w.edit("EdtMeaning"));
        QCOMPARE(w.edit("EdtMeaning")->text(), QStringLiteral("bake"));
        w.pointAt(nullptr);
        QCOMPARE(w.edit("EdtMeaning")->text(), QStringLiteral("click ..."));
    }

    // A style that paints the selection lighter than the palette's highlight, as some blend it:
    // the selected verb is drawn in an ink that reads on what is painted, in the window active
    // and not.
    void theSelectedVerbReadsOnTheSelectionAsPainted() {
        BlendingSelectionStyle style;
        QPalette scheme = QApplication::palette();
        // GNOME's high-contrast pair, 5.29:1, but 3.58:1 on the highlight lightened.
        scheme.setColor(QPalette::Active, QPalette::Highlight, QColor(27, 106, 203));
        scheme.setColor(QPalette::Inactive, QPalette::Highlight, QColor(100, 100, 100));
        for (auto group : {QPalette::Active, QPalette::Inactive})
            scheme.setColor(group, QPalette::HighlightedText, QColor(255, 255, 255));
        Window w;
        w.list()->setStyle(&style);
        QApplication::setPalette(scheme);
        auto ink = [&](QPalette::ColorGroup group) {
            return w.list()->palette().color(group, QPalette::HighlightedText);
        };
        // As painted on the screen, beside the verb's letters, from the entry's top to its
        // bottom, with the window active: the highlight lightened.
        QVERIFY(w.list()->isActiveWindow());
        const QColor lightened = BlendingSelectionStyle::painted(QColor(27, 106, 203));
        for (const QColor& painted : paintedBesideTheSelectedVerb(w)) {
            QVERIFY2(painted.lightness() >= lightened.lightness(), qPrintable(painted.name()));
            QVERIFY2(ReadableInk::contrast(ink(QPalette::Active), painted) >=
                         ReadableInk::NormalContrast,
                     qPrintable(painted.name()));
        }
        // Each group's ink reads on its selection with the focus frame and without; with the
        // window inactive, white would read at 2.0:1 on the grey lightened.
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            for (bool focused : {true, false}) {
                const QColor behind = paintedSelection(*w.list(), scheme, group, focused);
                QVERIFY2(
                    ReadableInk::contrast(ink(group), behind) >= ReadableInk::NormalContrast,
                    qPrintable(QStringLiteral("%1 on %2").arg(ink(group).name(), behind.name())));
            }
        }
        QCOMPARE(ink(QPalette::Inactive), QColor(0, 0, 0));
        w.list()->setStyle(nullptr);
    }

    // GNOME's high-contrast blue as Qt 6.8 hands it over, on which Fusion's focus frame leaves no
    // ink that reads as drawn: the window hands the style a darker blue of the same hue, in the
    // window active and not, and the scheme's own again once the scheme changes to one that
    // needs none.
    void aSelectionOnWhichNoInkReadsIsDarkened() {
        const QColor gnomeBlue(27, 106, 203);
        QPalette highContrast = QApplication::palette();
        const QPalette ownScheme = highContrast;
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            highContrast.setColor(group, QPalette::Highlight, gnomeBlue);
            highContrast.setColor(group, QPalette::HighlightedText, QColor(255, 255, 255));
        }
        Window w;
        for (const QPalette& scheme : {highContrast, ownScheme}) {
            QApplication::setPalette(scheme);
            const QPalette given = w.list()->palette();
            const QColor highlight = scheme.color(QPalette::Active, QPalette::Highlight);
            for (auto group : {QPalette::Active, QPalette::Inactive}) {
                if (highlight == gnomeBlue) {
                    QVERIFY(given.color(group, QPalette::Highlight).lightness() <
                            gnomeBlue.lightness());
                    QCOMPARE(given.color(group, QPalette::Highlight).hslHue(), gnomeBlue.hslHue());
                } else {
                    QCOMPARE(given.color(group, QPalette::Highlight), highlight);
                }
            }
            // As painted on the screen, with the window active.
            QVERIFY(w.list()->isActiveWindow());
            const QColor ink = given.color(QPalette::Active, QPalette::HighlightedText);
            for (const QColor& painted : paintedBesideTheSelectedVerb(w)) {
                QVERIFY2(ReadableInk::contrast(ink, painted) >= ReadableInk::StrokedContrast,
                         qPrintable(QStringLiteral("%1 on %2").arg(ink.name(), painted.name())));
            }
        }
    }

    // Schemes as the platform hands them over: the face, the window text, the window and its
    // text colour's partner the tooltip, the disabled text; the button's text is the window
    // text's. The Windows schemes are Windows 10's system colours of those roles. The counter is
    // drawn in the scheme's own grey where that reads, else (an invalid colour) in an ink made.
    void everyInkReadsInTheSchemesTried_data() {
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QColor>("windowText");
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("infoBk");
        QTest::addColumn<QColor>("infoText");
        QTest::addColumn<QColor>("grayText");
        QTest::addColumn<QColor>("counter");
        const QColor white(255, 255, 255);
        const QColor black(0, 0, 0);
        const QColor made;
        // Its grey reads at 4.54:1 on the face: the home platform's look stays.
        QTest::newRow("Windows standard")
            << QColor(240, 240, 240) << black << white << QColor(255, 255, 225) << black
            << QColor(109, 109, 109) << QColor(109, 109, 109);
        QTest::newRow("Windows High Contrast Black") << black << white << black << black << white
                                                     << QColor(63, 242, 63) << QColor(63, 242, 63);
        QTest::newRow("Windows High Contrast White")
            << white << black << white << white << black << QColor(96, 0, 0) << QColor(96, 0, 0);
        QTest::newRow("the Wine test's high contrast")
            << QColor(0, 0, 96) << QColor(255, 255, 0) << black << QColor(64, 0, 64) << white
            << QColor(63, 242, 63) << QColor(63, 242, 63);
        QTest::newRow("a dark scheme with the light tooltip kept")
            << QColor(53, 53, 53) << QColor(240, 240, 239) << QColor(45, 45, 45)
            << QColor(255, 255, 220) << black << QColor(140, 140, 140) << made;
        // As Qt's own palette and its KDE theme give them: greys of 1.62:1 and 2.56:1.
        QTest::newRow("Qt's own palette")
            << QColor(239, 239, 239) << black << white << QColor(255, 255, 220) << black
            << QColor(190, 190, 190) << made;
        QTest::newRow("Breeze Dark through Qt's KDE theme")
            << QColor(42, 46, 50) << QColor(252, 252, 252) << QColor(27, 30, 32)
            << QColor(49, 54, 59) << QColor(252, 252, 252) << QColor(98, 108, 118) << made;
    }

    void everyInkReadsInTheSchemesTried() {
        QFETCH(QColor, face);
        QFETCH(QColor, windowText);
        QFETCH(QColor, window);
        QFETCH(QColor, infoBk);
        QFETCH(QColor, infoText);
        QFETCH(QColor, grayText);
        QFETCH(QColor, counter);
        QPalette scheme(windowText, face, face, face, face, windowText, window);
        scheme.setColor(QPalette::Disabled, QPalette::Text, grayText);
        scheme.setColor(QPalette::ToolTipBase, infoBk);
        scheme.setColor(QPalette::ToolTipText, infoText);
        QApplication::setPalette(scheme);
        Window w;
        auto ink = [](QWidget* control, QPalette::ColorRole role = QPalette::Text) {
            return control->palette().color(QPalette::Active, role);
        };
        auto contrast = [&](QWidget* control, QPalette::ColorRole role, const QColor& on) {
            return ReadableInk::contrast(ink(control, role), on);
        };
        QList<QColor> normal;
        for (const char* field : {"EdtMeaning", "EdtPresent"}) {
            const QColor base = ink(w.edit(field), QPalette::Base);
            normal << ink(w.edit(field));
            QVERIFY2(contrast(w.edit(field), QPalette::Text, base) >= ReadableInk::NormalContrast,
                     field);
        }
        QVERIFY(contrast(w.get("LblDeveloper"), QPalette::WindowText, face) >=
                ReadableInk::NormalContrast);
        // The counter reads as normal text does, and is visibly dimmer than the labels.
        const QColor counterInk = ink(w.get("LblCounter"), QPalette::WindowText);
        QVERIFY(ReadableInk::contrast(counterInk, face) >= ReadableInk::NormalContrast);
        QVERIFY(ReadableInk::visiblyDimmer(counterInk, windowText, face));
        if (counter.isValid())
            QCOMPARE(counterInk, counter);
        else
            QVERIFY(ReadableInk::contrast(counterInk, face) < ReadableInk::NormalContrast + 0.3);
        w.click(w.get("RadHide"));
        int index = 0;
        for (const char* field : {"EdtMeaning", "EdtPresent"}) {
            const QColor base = ink(w.edit(field), QPalette::Base);
            QVERIFY2(contrast(w.edit(field), QPalette::Text, base) >= ReadableInk::DimmedContrast,
                     field);
            QVERIFY2(ReadableInk::visiblyDimmer(ink(w.edit(field)), normal[index++], base), field);
        }
    }

    void aColourNameTheProgramDoesNotKnowStopsTheProgram_data() {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("name");
        QTest::newRow("text, misspelt") << "textColour"
                                        << "clMaron";
        QTest::newRow("text, another case") << "textColour"
                                            << "clgraytext";
        QTest::newRow("base, unknown") << "baseColour"
                                       << "clBtnFace";
    }

    void aColourNameTheProgramDoesNotKnowStopsTheProgram() {
        QFETCH(QString, property);
        QFETCH(QString, name);
        // The program stops, so in a process of its own: this suite, told to apply the one name.
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kApplyColour), property, name});
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0,
                 "the program went on");
        const QString said = QString::fromLocal8Bit(child.readAllStandardError());
        QVERIFY2(said.contains(QStringLiteral("LblMisnamed")) &&
                     said.contains(QStringLiteral("\"%1\"").arg(name)),
                 qPrintable(said));
        // The same form with every name known.
        QCOMPARE(applyColourTo(property, QStringLiteral("clMaroon")), QColor(128, 0, 0));
    }

public:
    static constexpr const char* kApplyColour = "--apply-colour";

    // Applies the named colours to a form with a label that names `name` in `property`, and gives
    // the label's text colour.
    static QColor applyColourTo(const QString& property, const QString& name) {
        QWidget form;
        auto* known = new QLabel(&form);
        known->setProperty("textColour", QStringLiteral("clMaroon"));
        auto* label = new QLabel(&form);
        label->setObjectName(QStringLiteral("LblMisnamed"));
        label->setProperty(property.toLatin1().constData(), name);
        applyNamedColours(&form);
        return known->palette().color(QPalette::WindowText);
    }

private:
    static QPalette darkScheme() {
        QPalette dark(QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Active, QPalette::Text, QColor(0xee, 0xee, 0xee));
        dark.setColor(QPalette::Inactive, QPalette::Text, QColor(0xee, 0xee, 0xee));
        // Its grey reads at 5.2:1 on its face, as the counter must.
        dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x90, 0x90, 0xa0));
        dark.setColor(QPalette::ToolTipBase, QColor(0x40, 0x40, 0x20));
        dark.setColor(QPalette::Base, QColor(0x18, 0x18, 0x18));
        return dark;
    }
};

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], ColourSchemeTest::kApplyColour) == 0) {
        ColourSchemeTest::applyColourTo(QString::fromLocal8Bit(argv[2]),
                                        QString::fromLocal8Bit(argv[3]));
        return 0;
    }
    application.setAttribute(Qt::AA_Use96Dpi, true);
    ColourSchemeTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_colourscheme.moc"
