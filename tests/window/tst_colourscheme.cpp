#include "WindowFixture.h"
#include "window/appearance/NamedColours.h"

#include <QApplication>
#include <QProcess>

using namespace tavolen;
using namespace tavolen::test;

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
        const QColor dimmed = scheme.color(QPalette::Disabled, QPalette::Text);
        QCOMPARE(text(w.edit("EdtMeaning")), dimmed);
        QCOMPARE(text(w.edit("EdtPast")), scheme.color(QPalette::Active, QPalette::Text));
        QCOMPARE(text(w.edit("EdtMeaning"), QPalette::Base),
                 scheme.color(QPalette::Active, QPalette::ToolTipBase));
        QCOMPARE(text(w.edit("EdtPresent"), QPalette::Base),
                 scheme.color(QPalette::Active, QPalette::Base));
        QCOMPARE(text(w.get("LblCounter"), QPalette::WindowText), dimmed);
        QCOMPARE(text(w.get("LblDeveloper"), QPalette::WindowText), QColor(128, 0, 0));
        // The dimmed colour still marks the hidden fields: pointing and leaving work as before.
        QCOMPARE(w.edit("EdtMeaning")->textColour(), TextColour::Dimmed);
        w.pointAt(w.edit("EdtMeaning"));
        QCOMPARE(w.edit("EdtMeaning")->text(), QStringLiteral("bake"));
        w.pointAt(nullptr);
        QCOMPARE(w.edit("EdtMeaning")->text(), QStringLiteral("click ..."));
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
        dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x90));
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
