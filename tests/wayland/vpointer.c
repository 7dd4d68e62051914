// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A pointer for a compositor with no mouse: a client of the wlroots virtual-pointer protocol.
//
//   vpointer move X Y           to X, Y in the output's logical pixels
//   vpointer click [BUTTON]     press and release BUTTON (left, right or middle; left if none)
//   vpointer moveclick X Y [BUTTON]
//   vpointer wait MS            a pause between two of the above
//   vpointer hold               keep a pointer device on the seat until killed
//
// Several commands may follow one another in one call. Each one reaches the compositor
// before the next starts. A client loses its wl_pointer when the seat's last pointer device
// goes away, and a new one gets no enter event while the pointer stays on the same surface:
// the tests keep a "hold" running so that each short-lived pointer is only ever a second one.
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <errno.h>
#include <linux/input-event-codes.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>

static struct wl_seat* seat;
static struct wl_output* output;
static struct zwlr_virtual_pointer_manager_v1* manager;
static int32_t modewidth, modeheight, outputscale = 1;

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                   uint32_t version)
{
    (void)data;
    if (strcmp(interface, wl_seat_interface.name) == 0 && !seat)
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, wl_output_interface.name) == 0 && !output)
        output = wl_registry_bind(registry, name, &wl_output_interface, version < 2 ? version : 2);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
}

static void globalremove(void* data, struct wl_registry* registry, uint32_t name)
{
    (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener registrylistener = {.global = global,
                                                             .global_remove = globalremove};

static void geometry(void* data, struct wl_output* o, int32_t x, int32_t y, int32_t mmwidth,
                     int32_t mmheight, int32_t subpixel, const char* make, const char* model,
                     int32_t transform)
{
    (void)data, (void)o, (void)x, (void)y, (void)mmwidth, (void)mmheight, (void)subpixel;
    (void)make, (void)model, (void)transform;
}

static void mode(void* data, struct wl_output* o, uint32_t flags, int32_t width, int32_t height,
                 int32_t refresh)
{
    (void)data, (void)o, (void)refresh;
    if (flags & WL_OUTPUT_MODE_CURRENT) {
        modewidth = width;
        modeheight = height;
    }
}

static void done(void* data, struct wl_output* o) { (void)data, (void)o; }

static void scale(void* data, struct wl_output* o, int32_t factor)
{
    (void)data, (void)o;
    outputscale = factor > 0 ? factor : 1;
}

static const struct wl_output_listener outputlistener = {
    .geometry = geometry, .mode = mode, .done = done, .scale = scale};

static uint32_t now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

static void sleepms(long ms)
{
    struct timespec t = {ms / 1000, (ms % 1000) * 1000000};
    while (nanosleep(&t, &t) == -1 && errno == EINTR) {}
}

static int number(const char* text, long* value)
{
    char* end;
    errno = 0;
    *value = strtol(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && *value >= 0;
}

static int buttoncode(const char* name, uint32_t* code)
{
    if (strcmp(name, "left") == 0) *code = BTN_LEFT;
    else if (strcmp(name, "right") == 0) *code = BTN_RIGHT;
    else if (strcmp(name, "middle") == 0) *code = BTN_MIDDLE;
    else return 0;
    return 1;
}

static int usage(void)
{
    fputs("usage: vpointer COMMAND...\n"
          "  move X Y | click [left|right|middle] | moveclick X Y [BUTTON] | wait MS | hold\n",
          stderr);
    return 2;
}

int main(int argc, char** argv)
{
    if (argc < 2) return usage();
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fputs("vpointer: no Wayland display\n", stderr);
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registrylistener, NULL);
    wl_display_roundtrip(display);
    if (!manager) {
        fputs("vpointer: the compositor offers no virtual pointers\n", stderr);
        return 1;
    }
    if (output) {
        wl_output_add_listener(output, &outputlistener, NULL);
        wl_display_roundtrip(display);
    }
    if (modewidth <= 0 || modeheight <= 0) {
        fputs("vpointer: no output size\n", stderr);
        return 1;
    }
    // Absolute positions are fractions of the extent: the output's size in logical pixels.
    const uint32_t xextent = (uint32_t)(modewidth / outputscale);
    const uint32_t yextent = (uint32_t)(modeheight / outputscale);
    struct zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
    wl_display_roundtrip(display);

    int status = 0;
    for (int i = 1; i < argc && status == 0; ++i) {
        const char* command = argv[i];
        long x, y, ms;
        uint32_t button = BTN_LEFT;
        int moving = strcmp(command, "move") == 0 || strcmp(command, "moveclick") == 0;
        int clicking = strcmp(command, "click") == 0 || strcmp(command, "moveclick") == 0;
        if (moving) {
            if (i + 2 >= argc || !number(argv[i + 1], &x) || !number(argv[i + 2], &y) ||
                x > (long)xextent || y > (long)yextent) {
                status = usage();
                break;
            }
            i += 2;
            zwlr_virtual_pointer_v1_motion_absolute(pointer, now(), (uint32_t)x, (uint32_t)y,
                                                    xextent, yextent);
            zwlr_virtual_pointer_v1_frame(pointer);
            wl_display_roundtrip(display);
        }
        if (clicking) {
            if (i + 1 < argc && buttoncode(argv[i + 1], &button)) ++i;
            zwlr_virtual_pointer_v1_button(pointer, now(), button, WL_POINTER_BUTTON_STATE_PRESSED);
            zwlr_virtual_pointer_v1_frame(pointer);
            wl_display_roundtrip(display);
            sleepms(30);
            zwlr_virtual_pointer_v1_button(pointer, now(), button, WL_POINTER_BUTTON_STATE_RELEASED);
            zwlr_virtual_pointer_v1_frame(pointer);
            wl_display_roundtrip(display);
        } else if (strcmp(command, "wait") == 0) {
            if (i + 1 >= argc || !number(argv[i + 1], &ms)) {
                status = usage();
                break;
            }
            ++i;
            sleepms(ms);
        } else if (strcmp(command, "hold") == 0) {
            // Until killed, or until the compositor goes away.
            while (wl_display_dispatch(display) != -1) {}
        } else if (!moving) {
            status = usage();
        }
    }
    if (wl_display_get_error(display) != 0) {
        fprintf(stderr, "vpointer: protocol error %d\n", wl_display_get_error(display));
        status = 1;
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    zwlr_virtual_pointer_manager_v1_destroy(manager);
    if (output) wl_output_destroy(output);
    if (seat) wl_seat_destroy(seat);
    wl_registry_destroy(registry);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return status;
}
