// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/PlatformChoice.h"

#include <QTest>

using namespace tavolen;

class PlatformChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void choosesByTheDesktopAndTheLearnersSetting_data() {
        QTest::addColumn<QString>("currentDesktop");
        QTest::addColumn<QString>("qpaPlatform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<QString>("choice");

        const QString xcb = QStringLiteral("xcb;wayland");
        const QString qts;
        // desktop, QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY: choice
        QTest::newRow("GNOME on Wayland with Xwayland") << "GNOME"
                                                        << ""
                                                        << ":0"
                                                        << "wayland-0" << xcb;
        QTest::newRow("Ubuntu's GNOME") << "ubuntu:GNOME"
                                        << ""
                                        << ":0"
                                        << "wayland-0" << xcb;
        QTest::newRow("GNOME Classic") << "GNOME-Classic:GNOME"
                                       << ""
                                       << ":0"
                                       << "wayland-0" << xcb;
        QTest::newRow("GNOME in lower case") << "gnome"
                                             << ""
                                             << ":0"
                                             << "wayland-0" << xcb;
        QTest::newRow("GNOME on X11") << "GNOME"
                                      << ""
                                      << ":0"
                                      << "" << xcb;
        QTest::newRow("GNOME without Xwayland") << "GNOME"
                                                << ""
                                                << ""
                                                << "wayland-0" << qts;
        QTest::newRow("GNOME, the learner chose Wayland") << "GNOME"
                                                          << "wayland"
                                                          << ":0"
                                                          << "wayland-0" << qts;
        QTest::newRow("GNOME, the learner chose X11") << "GNOME"
                                                      << "xcb"
                                                      << ":0"
                                                      << "wayland-0" << qts;
        QTest::newRow("Plasma on Wayland") << "KDE"
                                           << ""
                                           << ":0"
                                           << "wayland-0" << qts;
        QTest::newRow("Plasma on X11") << "KDE"
                                       << ""
                                       << ":0"
                                       << "" << qts;
        QTest::newRow("Xfce") << "XFCE"
                              << ""
                              << ":0.0"
                              << "" << qts;
        QTest::newRow("a desktop named like GNOME") << "GNOMEish"
                                                    << ""
                                                    << ":0"
                                                    << "wayland-0" << qts;
        QTest::newRow("GNOME Flashback named first") << "GNOME-Flashback"
                                                     << ""
                                                     << ":0"
                                                     << "" << qts;
        QTest::newRow("no desktop named") << ""
                                          << ""
                                          << ":0"
                                          << "wayland-0" << qts;
        QTest::newRow("no display at all") << ""
                                           << ""
                                           << ""
                                           << "" << qts;
    }

    void choosesByTheDesktopAndTheLearnersSetting() {
        QFETCH(QString, currentDesktop);
        QFETCH(QString, qpaPlatform);
        QFETCH(QString, display);
        QFETCH(QString, waylandDisplay);
        QFETCH(QString, choice);
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), currentDesktop);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), qpaPlatform);
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);
        QCOMPARE(PlatformChoice::platformFor(environment), choice);
    }

    void unsetVariablesCountAsEmpty() {
        QProcessEnvironment gnome;
        gnome.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        QCOMPARE(PlatformChoice::platformFor(gnome), QString());
        gnome.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
        QCOMPARE(PlatformChoice::platformFor(gnome), QStringLiteral("xcb;wayland"));
    }

    void applySetsTheChoiceForQtAndKeepsTheLearners() {
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
        qputenv("DISPLAY", ":0");
        qputenv("QT_QPA_PLATFORM", "wayland");
        PlatformChoice::apply();
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("wayland"));
        qunsetenv("QT_QPA_PLATFORM");
        PlatformChoice::apply();
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb;wayland"));
    }
};

QTEST_GUILESS_MAIN(PlatformChoiceTest)

#include "tst_platformchoice.moc"
