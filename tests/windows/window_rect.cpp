// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints where Windows keeps a top-level window, found by its title, in physical pixels: the
// window rectangle (frame and title bar included), the client area, the frame that the desktop
// window manager draws (the window rectangle without its invisible borders, where there are any)
// and the desktop, the bounding rectangle of all monitors. The Wine tests read the window through
// it, as the X server sees only the window manager's frame.
//   window_rect TITLE   prints: window L T R B, client L T R B, drawn L T R B, desktop L T R B
#include <cstdio>
#include <windows.h>
// after windows.h, which it builds on
#include <dwmapi.h>

namespace {

void print(const char* name, const RECT& rect) {
    std::printf("%s %ld %ld %ld %ld\n", name, rect.left, rect.top, rect.right, rect.bottom);
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_rect TITLE\n");
        return 2;
    }
    // Physical pixels, as the per-monitor aware program itself sees them.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const HWND window = FindWindowW(nullptr, argv[1]);
    if (!window) {
        std::fprintf(stderr, "window_rect: no window entitled so\n");
        return 1;
    }
    RECT outer, client, drawn;
    POINT origin{0, 0};
    if (!GetWindowRect(window, &outer) || !GetClientRect(window, &client) ||
        !ClientToScreen(window, &origin))
        return 1;
    OffsetRect(&client, origin.x, origin.y);
    if (FAILED(DwmGetWindowAttribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, &drawn, sizeof drawn)))
        drawn = outer;
    const RECT desktop{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                       GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                       GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    print("window", outer);
    print("client", client);
    print("drawn", drawn);
    print("desktop", desktop);
    return 0;
}
