// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loads the library given, has it keep its block, and closes it by the dlclose that any library of
// the process finds, as Mesa's EGL closes its driver; then ends, where LeakSanitizer looks.

#include <cstdio>
#include <dlfcn.h>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW);
    auto* keepBlock = library ? reinterpret_cast<void (*)()>(dlsym(library, "keepBlock")) : nullptr;
    if (!keepBlock) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    auto* close = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_DEFAULT, "dlclose"));
    keepBlock();
    return close(library) == 0 ? 0 : 2;
}
