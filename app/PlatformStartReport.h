// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace tavolen {

// Turns a start that finds no display into one line on standard error and exit code 1. Without
// it, Qt aborts with a screenful of advice about reinstalling and may leave a core file.
//
// Install it just before the application object is made. While that starts the display platform,
// Qt's messages are held back; once the application object exists, call platformStarted(),
// which passes on those about the platform that started, as they came. Where Qt tried another
// platform first ("xcb;wayland", with no X server there), that one's complaints are not passed
// on: the program runs, on the platform that Qt went on to.
namespace PlatformStartReport {

// One of Qt's messages, held back while the platform starts.
struct Message {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// The line to print when no platform could be started, after `held`, Qt's messages until then.
QString failureLine(const std::vector<Message>& held);

// Of `held`, the messages about the platform that started: those after the last platform that
// Qt tried and gave up on.
std::vector<Message> aboutTheStartedPlatform(const std::vector<Message>& held);

void install();
void platformStarted();

} // namespace PlatformStartReport

} // namespace tavolen
