// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sanitizer build's dlclose, which unloads nothing. LeakSanitizer looks for leaks at exit, and
// a library unloaded before then (as Mesa's EGL unloads its DRI driver) takes with it the globals
// that still point at its blocks and the names of its functions: LeakSanitizer would report those
// blocks as leaks of an unknown module. Linked into every executable of that build, which exports
// it, this definition comes before the C library's for every library of the process; a library
// closed so stays mapped, and its destructors run at exit, as those of one never closed.

#include <dlfcn.h>

int dlclose(void*) noexcept {
    return 0;
}
