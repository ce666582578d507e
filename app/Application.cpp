// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Application.h"

#include "app/PlatformStartReport.h"
#include "app/TavolenVersion.h"
#include "window/resources/BuiltInPicture.h"

#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <exception>

namespace tavolen {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    PlatformStartReport::platformStarted();
    setApplicationName(QStringLiteral("Tavolen"));
    setApplicationVersion(QString::fromLatin1(TavolenVersion));
    // Lets the taskbar group the window with its launcher and show the launcher's icon.
    setDesktopFileName(QString::fromLatin1(Id));
    // The window's own icon, up to the sizes a title bar and a taskbar draw; the desktop takes
    // larger ones from the installed icon theme.
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(
            builtInPicture(QStringLiteral(":/tavolen/icons/tavolen-%1.png").arg(size))));
    setWindowIcon(icon);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        showFailure(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        showFailure(tr("An unknown error occurred."));
    }
    return false;
}

void Application::showFailure(const QString& message) {
    QMessageBox::critical(activeWindow(), applicationName(), message);
}

} // namespace tavolen
