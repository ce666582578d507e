// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/PlatformStartReport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace tavolen {

namespace {

QtMessageHandler previousHandler = nullptr;
bool started = false;
std::vector<PlatformStartReport::Message> held;

// What Qt's plugin loader says when it gives a platform up, before it tries the next one it was
// given or stops: it found none of that name, or one that could not start.
bool isMissing(const PlatformStartReport::Message& message) {
    return message.category == "qt.qpa.plugin" &&
           message.text.startsWith(QLatin1String("Could not find the Qt platform plugin"));
}

bool isGivenUp(const PlatformStartReport::Message& message) {
    return isMissing(message) ||
           (message.category == "qt.qpa.plugin" &&
            message.text.startsWith(QLatin1String("Could not load the Qt platform plugin")));
}

void pass(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (previousHandler)
        previousHandler(type, context, text);
}

void pass(const PlatformStartReport::Message& message) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    pass(message.type, context, message.text);
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (started) {
        pass(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        // Before the platform is up, the one fatal error there is: none could be started.
        std::fprintf(stderr, "%s\n", qPrintable(PlatformStartReport::failureLine(held)));
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    // Held whatever their category: a platform's complaints are not all in Qt's qt.qpa ones
    // ("Failed to create wl_display" is in none).
    held.push_back({type, context.category ? QByteArray(context.category) : QByteArray(), text});
}

} // namespace

QString PlatformStartReport::failureLine(const std::vector<Message>& held) {
    // The first word on a platform that is there says why it did not start ("could not connect
    // to display :5"); where every platform named is missing, the name was wrong, not the
    // display.
    const auto found = std::find_if(held.begin(), held.end(), [](const Message& message) {
        return message.type != QtDebugMsg && !isMissing(message);
    });
    if (found != held.end())
        return QStringLiteral("Tavolen: no display could be opened (%1)").arg(found->text);
    const auto missing = std::find_if(held.begin(), held.end(), isMissing);
    if (missing != held.end())
        return QStringLiteral("Tavolen: no display platform of the name asked for is installed "
                              "(%1)")
            .arg(missing->text);
    return QStringLiteral("Tavolen: no display could be opened (no platform plugin could start)");
}

std::vector<PlatformStartReport::Message>
PlatformStartReport::aboutTheStartedPlatform(const std::vector<Message>& held) {
    const auto lastGivenUp = std::find_if(held.rbegin(), held.rend(), isGivenUp);
    return {lastGivenUp.base(), held.end()};
}

void PlatformStartReport::install() {
    previousHandler = qInstallMessageHandler(handle);
}

void PlatformStartReport::platformStarted() {
    started = true;
    for (const Message& message : aboutTheStartedPlatform(held))
        pass(message);
    held.clear();
}

} // namespace tavolen
