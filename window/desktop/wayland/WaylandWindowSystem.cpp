// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/wayland/WaylandWindowSystem.h"

#include "xdg-shell-client-protocol.h"

#include <QGuiApplication>
#include <QStringView>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

namespace tavolen {

// Matches "wayland" and every platform name that begins with it, so "wayland-egl" is served too.
bool WaylandWindowSystem::serves(QStringView platform) {
    // "wayland", and "wayland-egl", which some set by hand.
    return platform.startsWith(u"wayland");
}

// Sends an unset only for the maximised and full-screen bits of `states`, and ignores any other
// bit. True means the requests could be sent, not that the compositor has taken them.
bool WaylandWindowSystem::withdrawAsked(QWindow& window, Qt::WindowStates states) const {
    auto* toplevel = static_cast<xdg_toplevel*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForWindow("xdg_toplevel",
                                                                            &window));
    // Where Qt hands back no xdg_toplevel for the window, there is nothing to send through, and
    // false says so.
    if (!toplevel)
        return false;
    if (states & Qt::WindowMaximized)
        xdg_toplevel_unset_maximized(toplevel);
    if (states & Qt::WindowFullScreen)
        xdg_toplevel_unset_fullscreen(toplevel);
    // True even when neither bit was set, because the toplevel was there.
    return true;
}

bool WaylandWindowSystem::appliesStatesWithFrames() const {
    return true;
}

} // namespace tavolen
