// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/PlatformStartReport.h"

#include <QTest>

using namespace tavolen;
using Message = PlatformStartReport::Message;
using Messages = std::vector<Message>;

namespace {

// What Qt says, word for word, as each platform is tried.
const Message xcbUnreachable{QtWarningMsg, "qt.qpa.xcb",
                             QStringLiteral("could not connect to display :65000")};
const Message xcbGivenUp{
    QtInfoMsg, "qt.qpa.plugin",
    QStringLiteral("Could not load the Qt platform plugin \"xcb\" in \"\" even though it was "
                   "found.")};
const Message waylandUnreachable{QtWarningMsg, "default",
                                 QStringLiteral("Failed to create wl_display (No such file or "
                                                "directory)")};
const Message waylandGivenUp{
    QtInfoMsg, "qt.qpa.plugin",
    QStringLiteral("Could not load the Qt platform plugin \"wayland\" in \"\" even though it was "
                   "found.")};
const Message blankMissing{QtWarningMsg, "qt.qpa.plugin",
                           QStringLiteral("Could not find the Qt platform plugin \" \" in \"\"")};
const Message waylandMissing{
    QtWarningMsg, "qt.qpa.plugin",
    QStringLiteral("Could not find the Qt platform plugin \"wayland\" in \"\"")};
const Message attempting{QtDebugMsg, "qt.qpa.plugin",
                         QStringLiteral("Attempting to load Qt platform plugin \"wayland\"")};
const Message waylandSays{QtWarningMsg, "qt.qpa.wayland",
                          QStringLiteral("Wayland does not support QWindow::requestActivate()")};

QStringList texts(const Messages& messages) {
    QStringList list;
    for (const Message& message : messages)
        list << message.text;
    return list;
}

} // namespace

Q_DECLARE_METATYPE(Messages)

class PlatformStartReportTest : public QObject {
    Q_OBJECT

private slots:
    void failureLineSaysWhatWentWrong_data() {
        QTest::addColumn<Messages>("held");
        QTest::addColumn<QString>("line");

        const QString noDisplay = QStringLiteral("Tavolen: no display could be opened (%1)");
        const QString noPlatform =
            QStringLiteral("Tavolen: no display platform of the name asked for is installed (%1)");
        QTest::newRow("no X server")
            << Messages{xcbUnreachable, xcbGivenUp} << noDisplay.arg(xcbUnreachable.text);
        QTest::newRow("neither X server nor Wayland display")
            << Messages{xcbUnreachable, xcbGivenUp, waylandUnreachable, waylandGivenUp}
            << noDisplay.arg(xcbUnreachable.text);
        QTest::newRow("a blank name")
            << Messages{blankMissing} << noPlatform.arg(blankMissing.text);
        QTest::newRow("the Wayland platform not installed")
            << Messages{attempting, waylandMissing} << noPlatform.arg(waylandMissing.text);
        QTest::newRow("no X server, the fallback not installed")
            << Messages{xcbUnreachable, xcbGivenUp, waylandMissing}
            << noDisplay.arg(xcbUnreachable.text);
        QTest::newRow("a platform that gives no reason")
            << Messages{attempting, xcbGivenUp} << noDisplay.arg(xcbGivenUp.text);
        QTest::newRow("nothing said") << Messages{}
                                      << noDisplay.arg(QStringLiteral("no platform plugin could "
                                                                      "start"));
    }

    void failureLineSaysWhatWentWrong() {
        QFETCH(Messages, held);
        QFETCH(QString, line);
        QCOMPARE(PlatformStartReport::failureLine(held), line);
    }

    void onlyTheStartedPlatformsMessagesArePassedOn_data() {
        QTest::addColumn<Messages>("held");
        QTest::addColumn<QStringList>("passed");

        QTest::newRow("the first platform started")
            << Messages{attempting, waylandSays} << texts({attempting, waylandSays});
        QTest::newRow("the fallback started after no X server")
            << Messages{xcbUnreachable, xcbGivenUp, attempting, waylandSays}
            << texts({attempting, waylandSays});
        QTest::newRow("the fallback started after a missing platform")
            << Messages{blankMissing, waylandSays} << texts({waylandSays});
        QTest::newRow("the fallback said nothing")
            << Messages{xcbUnreachable, xcbGivenUp} << QStringList();
        QTest::newRow("nothing said") << Messages{} << QStringList();
    }

    void onlyTheStartedPlatformsMessagesArePassedOn() {
        QFETCH(Messages, held);
        QFETCH(QStringList, passed);
        QCOMPARE(texts(PlatformStartReport::aboutTheStartedPlatform(held)), passed);
    }
};

QTEST_GUILESS_MAIN(PlatformStartReportTest)

#include "tst_platformstartreport.moc"
