/* What the benchmarks' X clients share: a monotonic clock in milliseconds, and finding a window
 * by its title. */
#pragma once

#include <X11/Xlib.h>
#include <string.h>
#include <time.h>

static double NowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* A window can vanish between being mapped and being read; that is not a reason to stop. */
static int IgnoreError(Display* dpy, XErrorEvent* error) {
    (void)dpy;
    (void)error;
    return 0;
}

static int HasTitle(Display* dpy, Window window, const char* title) {
    char* name = NULL;
    int same = 0;
    if (XFetchName(dpy, window, &name) && name != NULL) {
        same = strcmp(name, title) == 0;
        XFree(name);
    }
    return same;
}
