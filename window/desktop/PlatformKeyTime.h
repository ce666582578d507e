// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <deque>
#include <optional>

namespace tavolen {

// The window system's times of the latest keys that it delivered to the program, read from its
// native events before Qt hands them to the input method: also of the keys that the input method
// takes, as the one that completes a dead key or Compose sequence, whose commit carries no time
// of its own. The window system in use tells them where it can (X11); elsewhere none are known.
class PlatformKeyTime : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    PlatformKeyTime();

    // When the text that an input method commits now was typed, in the window system's
    // milliseconds, where `lastKeyMs` is the time of the last key that reached the program as a
    // key event. Qt's compose input method commits while the window system's event of the key
    // that completes the sequence is handled, and the keys typed just before it may still wait
    // in Qt's queue: the commit has the time of that key. An input method of its own process
    // (ibus) commits later, over its own connection, in the order of the keys that it lets
    // through, which reach the program as it goes: the commit was typed with the key after the
    // last one that reached the program. None where the window system tells no such time.
    std::optional<quint64> commitTime(std::optional<quint64> lastKeyMs) const;

    // Keeps the time of a key that the window system delivers and whose event it is handling now.
    void record(quint32 ms);
    // The window system's event of the latest key recorded is through.
    void handled();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    // Anything the event loop delivers, but what an input method sends while it takes a key,
    // comes after the native key's own handling is through.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // More than a learner types between two keys that the program handles, however busy it is.
    static constexpr std::size_t Kept = 64;
    std::deque<quint32> times_;
    // The time of the key whose native event is being handled.
    std::optional<quint32> handling_;
};

} // namespace tavolen
