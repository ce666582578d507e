#include "WindowFixture.h"
#include "window/appearance/NamedColours.h"

#include <QApplication>
#include <stdexcept>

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

    void aColourNameTheProgramDoesNotKnowFailsLoudly_data() {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("name");
        QTest::newRow("text, misspelt") << QByteArray("textColour") << QStringLiteral("clMaron");
        QTest::newRow("text, another case")
            << QByteArray("textColour") << QStringLiteral("clgraytext");
        QTest::newRow("base, unknown") << QByteArray("baseColour") << QStringLiteral("clBtnFace");
    }

    void aColourNameTheProgramDoesNotKnowFailsLoudly() {
        QFETCH(QByteArray, property);
        QFETCH(QString, name);
        QWidget form;
        auto* known = new QLabel(&form);
        known->setProperty("textColour", QStringLiteral("clMaroon"));
        auto* misnamed = new QLabel(&form);
        misnamed->setObjectName(QStringLiteral("LblMisnamed"));
        misnamed->setProperty(property.constData(), name);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, applyNamedColours(&form));
        misnamed->setProperty(property.constData(), QStringLiteral("clGrayText"));
        applyNamedColours(&form); // the same form, every name known
        QCOMPARE(known->palette().color(QPalette::WindowText), QColor(128, 0, 0));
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

QTEST_MAIN(ColourSchemeTest)
#include "tst_colourscheme.moc"
