// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace tavolen {

// The application's connection to the X server, or none where Qt runs on another platform.
xcb_connection_t* x11Connection();

// The atom of that name on the application's connection, interned once. Atoms are the server's,
// so they serve on any connection to it.
xcb_atom_t x11Atom(const char* name);

// A reply of the X server, which xcb hands over to be freed with free(); none where the request
// failed.
template <typename Reply> using X11Reply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> X11Reply<Reply> x11Reply(Reply* reply) {
    return {reply, &std::free};
}

// The property `name` of `window`, of `type`, at most `length` 32-bit units of it.
X11Reply<xcb_get_property_reply_t> x11Property(xcb_connection_t* connection, xcb_window_t window,
                                               const char* name, xcb_atom_t type, uint32_t length);

// The native event `message` of type `eventType`, as Qt hands it to native event filters, as the
// xcb event `Event` of the response type `type`, whether the server or another client (a window
// manager) sent it; none where it is another event.
template <typename Event>
const Event* x11Event(const QByteArray& eventType, void* message, uint8_t type) {
    if (eventType != "xcb_generic_event_t")
        return nullptr;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    return (event->response_type & 0x7f) == type ? reinterpret_cast<const Event*>(event) : nullptr;
}

// The root window of the screen that holds `window`; none where the request failed.
xcb_window_t x11Root(xcb_connection_t* connection, xcb_window_t window);

} // namespace tavolen
