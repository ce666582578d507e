// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/PlatformStartReport.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tavolen {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
bool started = false;
std::vector<HeldMessage> held;

void pass(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (previousHandler)
        previousHandler(type, context, text);
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (started) {
        pass(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        // Before the platform is up, the one fatal error there is: it could not be started. The
        // platform's first word says why ("could not connect to display :5").
        const QString reason =
            held.empty() ? QStringLiteral("no platform plugin could start") : held.front().text;
        std::fprintf(stderr, "Tavolen: no display could be opened (%s)\n", qPrintable(reason));
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    if (category.startsWith("qt.qpa"))
        held.push_back({type, category, text});
    else
        pass(type, context, text);
}

} // namespace

void PlatformStartReport::install() {
    previousHandler = qInstallMessageHandler(handle);
}

void PlatformStartReport::platformStarted() {
    started = true;
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        pass(message.type, context, message.text);
    }
    held.clear();
}

} // namespace tavolen
