/* Starts a program and prints its pid and the milliseconds until its window, found by title,
 * is on screen and painted: the pixel at the window's centre is no longer the black root, or,
 * given --pixel X Y RRGGBB, the pixel at X, Y of the window is that colour. The second times a
 * frame that follows the first, such as a card put up over a board already drawn: its own colour
 * tells it from what was there before.
 *
 * The measurer must not compete with what it measures: it sleeps in the X event queue until a
 * window is mapped, and once the window is known it reads one pixel a millisecond. */
#define _DEFAULT_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "x_windows.h"

enum { kTimeoutMs = 20000 };

/* Waits for the next top-level window with this title to be mapped; 0 when time runs out. */
static Window AwaitMapped(Display* dpy, const char* title, double deadline) {
    while (NowMs() < deadline) {
        while (XPending(dpy)) {
            XEvent event;
            XNextEvent(dpy, &event);
            if (event.type == MapNotify && HasTitle(dpy, event.xmap.window, title))
                return event.xmap.window;
        }
        struct pollfd connection = {ConnectionNumber(dpy), POLLIN, 0};
        poll(&connection, 1, 10);
    }
    return 0;
}

/* The first frame is told by a pixel that is no longer the black root, so nothing may be mapped
 * when the program starts: a window left over from the run before would pass for a frame that was
 * never drawn. Waits for the screen to be bare; 0 when time runs out. */
static int AwaitBareScreen(Display* dpy, double deadline) {
    while (NowMs() < deadline) {
        Window root, parent, *children = NULL;
        unsigned int count = 0, mapped = 0;
        if (XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count; ++i) {
                XWindowAttributes attributes;
                if (XGetWindowAttributes(dpy, children[i], &attributes) &&
                    attributes.map_state != IsUnmapped)
                    ++mapped;
            }
            if (children != NULL) XFree(children);
        }
        if (mapped == 0) return 1;
        usleep(10000);
    }
    return 0;
}

/* The pixel looked at, and the colour it must have; x < 0 for the centre, wanted < 0 for any
 * colour but the root's black. */
typedef struct {
    int x, y;
    long wanted;
} Watch;

static int Painted(Display* dpy, Window window, Watch watch) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(dpy, window, &attributes)) return 0;
    if (watch.x < 0) {
        watch.x = attributes.width / 2;
        watch.y = attributes.height / 2;
    }
    if (watch.x >= attributes.width || watch.y >= attributes.height) return 0;
    XImage* image = XGetImage(dpy, window, watch.x, watch.y, 1, 1, AllPlanes, ZPixmap);
    if (image == NULL) return 0;
    unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    pixel &= 0xFFFFFF;
    return watch.wanted < 0 ? pixel != 0 : pixel == (unsigned long)watch.wanted;
}

int main(int argc, char* argv[]) {
    Watch watch = {-1, -1, -1};
    if (argc > 4 && strcmp(argv[1], "--pixel") == 0) {
        watch.x = atoi(argv[2]);
        watch.y = atoi(argv[3]);
        watch.wanted = strtol(argv[4], NULL, 16);
        argv += 4;
        argc -= 4;
    }
    if (argc < 3) {
        fprintf(stderr, "usage: first_frame [--pixel X Y RRGGBB] TITLE PROGRAM [ARG...]\n");
        return 2;
    }
    /* A display that xvfb-run has only just started may refuse the first connections. */
    Display* dpy = XOpenDisplay(NULL);
    for (int tries = 0; dpy == NULL && tries < 100; ++tries) {
        usleep(50000);
        dpy = XOpenDisplay(NULL);
    }
    if (dpy == NULL) {
        fprintf(stderr, "first_frame: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreError);
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);

    if (!AwaitBareScreen(dpy, NowMs() + kTimeoutMs)) {
        fprintf(stderr, "first_frame: a window is still mapped from before the start\n");
        return 2;
    }
    const double start = NowMs();
    const double deadline = start + kTimeoutMs;
    pid_t pid = fork();
    if (pid == 0) {
        /* The program must not hold the reader's pipe open after this measurer has answered. */
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execv(argv[2], argv + 2);
        _exit(127);
    }
    Window window = AwaitMapped(dpy, argv[1], deadline);
    while (window != 0 && NowMs() < deadline) {
        if (Painted(dpy, window, watch)) {
            printf("%d %.1f\n", (int)pid, NowMs() - start);
            return 0;
        }
        usleep(1000);
    }
    printf("%d timeout\n", (int)pid);
    return 1;
}
