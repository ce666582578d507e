/* SPDX-FileCopyrightText: 2026 The Tavolen developers
 * SPDX-License-Identifier: GPL-3.0-or-later */

/* Real input for KWin's Wayland session, through its fake-input protocol, which KWin feeds to the
 * window in focus and to its own shortcuts as a keyboard's and a mouse's.
 *
 * Usage: fake-input ACTION...; each ACTION one of
 *   press CODE, release CODE   a key, by its Linux input code
 *   move X Y                   the pointer to X, Y in the compositor's logical coordinates
 *   down, up                   the left button pressed, released
 * WAYLAND_DISPLAY names the session. */
#include "fake-input-client-protocol.h"

#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wayland-client.h>

static struct org_kde_kwin_fake_input *fake_input;

static void global_added(void *data, struct wl_registry *registry, uint32_t name,
                         const char *interface, uint32_t version) {
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void global_removed(void *data, struct wl_registry *registry, uint32_t name) {
    (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener registry_listener = {global_added, global_removed};

static int fail(const char *what) {
    fprintf(stderr, "fake-input: %s\n", what);
    return EXIT_FAILURE;
}

int main(int argc, char *argv[]) {
    struct wl_display *display = wl_display_connect(NULL);
    if (!display)
        return fail("no Wayland display");
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!fake_input)
        return fail("the compositor offers no org_kde_kwin_fake_input of version 4");
    org_kde_kwin_fake_input_authenticate(fake_input, "Tavolen's tests", "the learner's input");
    for (int i = 1; i < argc; ++i) {
        const char *action = argv[i];
        if ((!strcmp(action, "press") || !strcmp(action, "release")) && i + 1 < argc) {
            org_kde_kwin_fake_input_keyboard_key(fake_input, (uint32_t)atoi(argv[++i]),
                                                 !strcmp(action, "press"));
        } else if (!strcmp(action, "move") && i + 2 < argc) {
            const double x = atof(argv[i + 1]), y = atof(argv[i + 2]);
            org_kde_kwin_fake_input_pointer_motion_absolute(fake_input, wl_fixed_from_double(x),
                                                            wl_fixed_from_double(y));
            i += 2;
        } else if (!strcmp(action, "down") || !strcmp(action, "up")) {
            org_kde_kwin_fake_input_button(fake_input, BTN_LEFT,
                                           !strcmp(action, "down")
                                               ? WL_POINTER_BUTTON_STATE_PRESSED
                                               : WL_POINTER_BUTTON_STATE_RELEASED);
        } else {
            return fail("unknown action (press CODE, release CODE, move X Y, down, up)");
        }
        /* Each action reaches the compositor before the next is sent. */
        wl_display_roundtrip(display);
    }
    org_kde_kwin_fake_input_destroy(fake_input);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return EXIT_SUCCESS;
}
