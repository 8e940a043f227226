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

/* Toolkits set the title in UTF-8 as _NET_WM_NAME; WM_NAME holds only what Latin-1 can, so a
 * Chinese title is found through the former, and an old-style client through the latter. */
static int HasTitle(Display* dpy, Window window, const char* title) {
    Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = NULL;
    int same = 0;
    if (XGetWindowProperty(dpy, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &value) == Success &&
        value != NULL) {
        same = type == utf8 && format == 8 && count == strlen(title) &&
               memcmp(value, title, count) == 0;
        XFree(value);
        if (type == utf8) return same;
    }
    char* name = NULL;
    if (XFetchName(dpy, window, &name) && name != NULL) {
        same = strcmp(name, title) == 0;
        XFree(name);
    }
    return same;
}
