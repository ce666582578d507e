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

#include <errno.h>
#include <linux/input-event-codes.h>
#include <stdbool.h>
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

/* Whether `text` is a whole key code, stored in `code`. */
static bool parse_key_code(const char *text, uint32_t *code) {
    char *end;
    errno = 0;
    const long value = strtol(text, &end, 10);
    if (errno || end == text || *end || value < 0 || value > KEY_MAX)
        return false;
    *code = (uint32_t)value;
    return true;
}

/* Whether `text` is a whole number, stored in `value`. */
static bool parse_coordinate(const char *text, double *value) {
    char *end;
    errno = 0;
    *value = strtod(text, &end);
    return !errno && end != text && !*end;
}

/* Sends the actions of argv to `input`, each awaited by the compositor before the next; with no
 * `input`, only checks them, so that a wrong word sends nothing rather than leave a key held.
 * Returns the error written, or NULL. */
static const char *perform(int argc, char *argv[], struct org_kde_kwin_fake_input *input,
                           struct wl_display *display) {
    for (int i = 1; i < argc; ++i) {
        const char *action = argv[i];
        if ((!strcmp(action, "press") || !strcmp(action, "release")) && i + 1 < argc) {
            uint32_t code;
            if (!parse_key_code(argv[++i], &code))
                return argv[i];
            if (input)
                org_kde_kwin_fake_input_keyboard_key(input, code, !strcmp(action, "press"));
        } else if (!strcmp(action, "move") && i + 2 < argc) {
            double x, y;
            if (!parse_coordinate(argv[i + 1], &x))
                return argv[i + 1];
            if (!parse_coordinate(argv[i + 2], &y))
                return argv[i + 2];
            i += 2;
            if (input)
                org_kde_kwin_fake_input_pointer_motion_absolute(input, wl_fixed_from_double(x),
                                                                wl_fixed_from_double(y));
        } else if (!strcmp(action, "down") || !strcmp(action, "up")) {
            if (input)
                org_kde_kwin_fake_input_button(input, BTN_LEFT,
                                               !strcmp(action, "down")
                                                   ? WL_POINTER_BUTTON_STATE_PRESSED
                                                   : WL_POINTER_BUTTON_STATE_RELEASED);
        } else {
            return action;
        }
        if (input)
            wl_display_roundtrip(display);
    }
    return NULL;
}

int main(int argc, char *argv[]) {
    const char *wrong = perform(argc, argv, NULL, NULL);
    if (wrong) {
        fprintf(stderr,
                "fake-input: \"%s\" is no action or no number for one (press CODE, release CODE "
                "with CODE a key's Linux input code, move X Y, down, up)\n",
                wrong);
        return EXIT_FAILURE;
    }
    struct wl_display *display = wl_display_connect(NULL);
    if (!display)
        return fail("no Wayland display");
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!fake_input)
        return fail("the compositor offers no org_kde_kwin_fake_input of version 4");
    org_kde_kwin_fake_input_authenticate(fake_input, "Tavolen's tests", "the learner's input");
    perform(argc, argv, fake_input, display);
    org_kde_kwin_fake_input_destroy(fake_input);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return EXIT_SUCCESS;
}
