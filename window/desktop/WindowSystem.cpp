// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/WindowSystem.h"

#include "window/desktop/WindowSystemChoice.h"

#include <QGuiApplication>
#include <QWindow>

namespace tavolen {

// The platform name is read at the first call, so that call has to come once the QGuiApplication
// exists. The function-local static is initialised only once, even where threads race to it.
const WindowSystem& WindowSystem::current() {
    // The platform is Qt's for the whole run, chosen when the application starts.
    static const std::unique_ptr<WindowSystem> system =
        windowSystemFor(QGuiApplication::platformName());
    return *system;
}

// This default always has a value: Qt's margins, zero until Qt knows the frame.
std::optional<QMargins> WindowSystem::frameExtents(const QWindow& window) const {
    return qtFrameExtents(window);
}

// Returning false tells the caller that no native event will answer.
bool WindowSystem::requestFrameExtents(const QWindow&) const {
    return false;
}

bool WindowSystem::isFrameExtentsChange(const QByteArray&, void*, const QWindow&) const {
    return false;
}

bool WindowSystem::isConfigureChange(const QByteArray&, void*, const QWindow&) const {
    return false;
}

std::optional<QPoint> WindowSystem::clientTopLeft(const QWindow&) const {
    return std::nullopt;
}

bool WindowSystem::move(const QWindow&, const QPoint&) const {
    return false;
}

bool WindowSystem::resize(const QWindow&, const QSize&) const {
    return false;
}

bool WindowSystem::isEnlarged(const QWindow&) const {
    return false;
}

bool WindowSystem::withdrawAsked(QWindow&, Qt::WindowStates) const {
    return false;
}

// The default takes a given state off at once.
bool WindowSystem::appliesStatesWithFrames() const {
    return false;
}

std::optional<quint32> WindowSystem::keyTime(const QByteArray&, void*) const {
    return std::nullopt;
}

// The margins are in device-independent pixels and are scaled to native ones. For example, an 8
// pixel margin at a ratio of 1.5 gives 12.
QMargins qtFrameExtents(const QWindow& window) {
    return window.frameMargins() * window.devicePixelRatio();
}

} // namespace tavolen
