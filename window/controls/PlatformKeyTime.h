// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>
#include <optional>

namespace tavolen {

// The window system's time of the latest key that it delivered to the program, read from its
// native events before Qt hands them to the input method: also of a key that the input method
// takes, as the one that completes a dead key or Compose sequence, whose commit carries no time
// of its own. On X11 that is the server's time, which Qt gives the key events it delivers too.
// Elsewhere the platform tells none.
class PlatformKeyTime : public QAbstractNativeEventFilter {
public:
    PlatformKeyTime();

    std::optional<quint64> latestMs() const { return latestMs_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::optional<quint64> latestMs_;
};

} // namespace tavolen
