// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Measures any X11 program's start-up from outside, so that programs we
// cannot probe from inside (other toolkits) are measured the same way as ours.
//
// Usage: x11_first_frame SETTLE_MS PROGRAM [ARGS...]
//
// Launches PROGRAM, watches the screen through the X DAMAGE extension and
// takes as its first frame the first drawing into one of its mapped windows
// that shows more than one colour: a plain fill (a window background the
// server paints on mapping) is not a frame yet. Then it lets the program run
// for SETTLE_MS, ends it with SIGTERM and reads its peak resident memory.
// Prints "first-frame-ms X" (from the launch), "mapped-ms X" (when its first
// window came on the screen, drawn or not) and "peak-rss-kib N".
// Only one program may draw on the display while it measures.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>

namespace {

double NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "x11_first_frame: %s\n", what);
    std::exit(2);
}

struct Rect {
    int x, y, w, h;
};

Rect Intersect(const Rect& a, const Rect& b)
{
    const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const int r = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    return {x, y, std::max(0, r - x), std::max(0, bottom - y)};
}

// Whether the screen shows more than one colour inside `area`.
bool ShowsMoreThanAFill(xcb_connection_t* c, xcb_window_t root, const Rect& area)
{
    if (area.w < 2 || area.h < 2) return false;
    const auto cookie = xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, area.x, area.y, area.w, area.h, ~0u);
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(xcb_get_image_reply(c, cookie, nullptr),
                                                                         &std::free);
    if (!image) return false;
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
    const int count = xcb_get_image_data_length(image.get()) / 4;
    return std::any_of(pixels, pixels + count, [&](std::uint32_t p) { return (p & 0xffffff) != (pixels[0] & 0xffffff); });
}

pid_t Launch(char** argv)
{
    const pid_t child = fork();
    if (child < 0) Fail("fork failed");
    if (child == 0) {
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return child;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) Fail("usage: x11_first_frame SETTLE_MS PROGRAM [ARGS...]");
    const double settleMs = std::atof(argv[1]);

    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) Fail("cannot open the display");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;

    const xcb_query_extension_reply_t* damageExtension = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damageExtension || !damageExtension->present) Fail("the display has no DAMAGE extension");
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const std::uint8_t damageNotify = damageExtension->first_event + XCB_DAMAGE_NOTIFY;

    // Damage on the root window covers everything drawn into its children.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_damage_damage_t damage = xcb_generate_id(c);
    xcb_damage_create(c, damage, root, XCB_DAMAGE_REPORT_LEVEL_BOUNDING_BOX);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // all of the above is in place

    const double launched = NowMs();
    const pid_t child = Launch(argv + 2);

    std::map<xcb_window_t, Rect> mapped; // the top-level windows on screen
    std::map<xcb_window_t, Rect> geometry;
    double firstFrame = -1, firstMapped = -1;
    double deadline = launched + 30000;
    pollfd watch{xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            const double at = NowMs();
            const int type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
                geometry[e->window] = {e->x, e->y, e->width, e->height};
            } else if (type == XCB_CONFIGURE_NOTIFY) {
                const auto* e = reinterpret_cast<xcb_configure_notify_event_t*>(event);
                geometry[e->window] = {e->x, e->y, e->width, e->height};
                if (mapped.count(e->window)) mapped[e->window] = geometry[e->window];
            } else if (type == XCB_MAP_NOTIFY) {
                const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
                mapped[e->window] = geometry[e->window];
                if (firstMapped < 0) firstMapped = at;
            } else if (type == XCB_UNMAP_NOTIFY || type == XCB_DESTROY_NOTIFY) {
                mapped.erase(reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window);
            } else if (type == damageNotify) {
                const auto* e = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                xcb_damage_subtract(c, damage, XCB_NONE, XCB_NONE); // report the next drawing too
                const Rect area{e->area.x, e->area.y, e->area.width, e->area.height};
                if (firstFrame < 0) {
                    for (const auto& [window, rect] : mapped) {
                        if (ShowsMoreThanAFill(c, root, Intersect(area, rect))) {
                            firstFrame = at;
                            deadline = at + settleMs;
                            break;
                        }
                    }
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(c)) Fail("lost the display");
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) Fail("the program ended before it was measured");
        const double left = deadline - NowMs();
        if (left <= 0) break;
        xcb_flush(c);
        poll(&watch, 1, static_cast<int>(std::min(left, 50.0)) + 1);
    }

    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    bool ended = false;
    for (int i = 0; i < 100 && !ended; ++i) {
        ended = wait4(child, &status, WNOHANG, &usage) == child;
        if (!ended) usleep(20000);
    }
    if (!ended) {
        kill(child, SIGKILL);
        wait4(child, &status, 0, &usage);
    }
    if (firstFrame < 0) Fail("no frame within 30 s");
    std::printf("first-frame-ms %.3f\nmapped-ms %.3f\npeak-rss-kib %ld\n", firstFrame - launched, firstMapped - launched,
                usage.ru_maxrss);
    xcb_disconnect(c);
    return 0;
}
