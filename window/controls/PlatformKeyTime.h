// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>
#include <deque>
#include <optional>

namespace tavolen {

// The window system's times of the latest keys that it delivered to the program, read from its
// native events before Qt hands them to the input method: also of the keys that the input method
// takes, as the one that completes a dead key or Compose sequence, whose commit carries no time
// of its own. On X11 that is the server's time, which Qt gives the key events it delivers too.
// Elsewhere the platform tells none.
class PlatformKeyTime : public QAbstractNativeEventFilter {
public:
    PlatformKeyTime();

    // The time of the first key, pressed or let go, that the window system delivered after the
    // one at `ms` (or the first of all, without `ms`), or none: where the program has handled
    // every key typed before an input method's commit, the key that the input method took for it.
    std::optional<quint64> firstAfter(std::optional<quint64> ms) const;

    // Keeps the time of a key that the window system delivered, as the native events tell.
    void record(quint32 ms);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // More than a learner types between two keys that the program handles, however busy it is.
    static constexpr std::size_t Kept = 64;
    std::deque<quint32> times_;
};

} // namespace tavolen
