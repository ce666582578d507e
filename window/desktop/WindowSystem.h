// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QPoint>
#include <QtGlobal>
#include <optional>

class QByteArray;
class QSize;
class QWindow;

namespace tavolen {

// What the window asks of the window system it runs on, where Qt does not tell or do it as the
// window needs. Each window system that needs more than Qt gives has its own class in a folder of
// its own (x11/, wayland/, windows/), built where that platform is, and serves where Qt runs on
// it; this class is what holds on any other platform (the tests' offscreen one): Qt's own view.
// Sizes and positions are in the platform's own pixels.
class WindowSystem {
public:
    WindowSystem() = default;
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;
    virtual ~WindowSystem() = default;

    // The window system that Qt's platform in use runs on, chosen once.
    static const WindowSystem& current();

    // The window manager's frame round a top-level window, once it is known.
    virtual std::optional<QMargins> frameExtents(const QWindow& window) const;

    // Asks the window manager for the frame that it will put round `window`, not mapped yet, and
    // returns whether an answer is to come, as a native event that isFrameExtentsChange() tells.
    virtual bool requestFrameExtents(const QWindow& window) const;

    // Whether the native event `message` of type `eventType` tells that the window manager has
    // set the frame extents of `window`.
    virtual bool isFrameExtentsChange(const QByteArray& eventType, void* message,
                                      const QWindow& window) const;

    // Whether the native event tells that `window` or its frame was moved or resized.
    virtual bool isConfigureChange(const QByteArray& eventType, void* message,
                                   const QWindow& window) const;

    // The top-left of the window's client area on the screen as the window system has it now;
    // none where it does not tell.
    virtual std::optional<QPoint> clientTopLeft(const QWindow& window) const;

    // Moves the window's client area to `topLeft` and returns whether the window system did;
    // elsewhere the caller goes through Qt, which takes positions in device-independent pixels
    // that at 150 % or 200 % do not reach every native pixel.
    virtual bool move(const QWindow& window, const QPoint& topLeft) const;

    // Gives the window's client area `size` where it stands, and returns whether the window
    // system did: Qt sends the window's last known position along with every new size, which
    // undoes a move that the window manager has made since.
    virtual bool resize(const QWindow& window, const QSize& size) const;

    // Whether the window manager holds the window maximised or full-screen as the window system
    // has it now: Qt learns of the state only after the new size that comes with it.
    virtual bool isEnlarged(const QWindow& window) const;

    // Takes back `states`, which Qt has just asked the compositor to give the window, before the
    // compositor answers, and returns whether it did.
    virtual bool withdrawAsked(QWindow& window, Qt::WindowStates states) const;

    // Whether the window system takes a window's new state only with a frame that the window
    // draws after it: a maximise or full screen that it gives is then taken off only once the
    // window has drawn a frame in it, and the window draws another once the state is off.
    // Elsewhere a given state is taken off at once.
    virtual bool appliesStatesWithFrames() const;

    // The window system's time of the key that the native event tells of, pressed or let go;
    // none where it is no key event or the platform tells no time.
    virtual std::optional<quint32> keyTime(const QByteArray& eventType, void* message) const;
};

// The frame as Qt knows it, in native pixels.
QMargins qtFrameExtents(const QWindow& window);

} // namespace tavolen
