#pragma once

#include <xcb/xcb.h>

namespace tavolen {

// The application's connection to the X server, or none where Qt runs on another platform.
xcb_connection_t* x11Connection();

// The atom of that name on the application's connection, interned once.
xcb_atom_t x11Atom(const char* name);

} // namespace tavolen
