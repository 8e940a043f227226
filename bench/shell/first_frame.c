/* Starts a program and prints its pid and the milliseconds until its window, found by title,
 * is on screen and painted: the pixel at the window's centre is no longer the black root. */
#define _DEFAULT_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double NowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static Window FindViewable(Display* dpy, const char* title) {
    Window root_return, parent_return, *children = NULL, found = 0;
    unsigned int count = 0;
    if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root_return, &parent_return, &children, &count))
        return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        char* name = NULL;
        if (!XGetWindowAttributes(dpy, children[i], &attributes)) continue;
        if (attributes.map_state != IsViewable) continue;
        if (XFetchName(dpy, children[i], &name) && name != NULL) {
            if (strcmp(name, title) == 0) found = children[i];
            XFree(name);
        }
    }
    if (children != NULL) XFree(children);
    return found;
}

static int Painted(Display* dpy, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(dpy, window, &attributes)) return 0;
    XImage* image = XGetImage(dpy, window, attributes.width / 2, attributes.height / 2, 1, 1,
                              AllPlanes, ZPixmap);
    if (image == NULL) return 0;
    unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return (pixel & 0xFFFFFF) != 0;
}

int main(int argc, char* argv[]) {
    if (argc < 3) {
        fprintf(stderr, "usage: first_frame TITLE PROGRAM [ARG...]\n");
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
    const double start = NowMs();
    pid_t pid = fork();
    if (pid == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    Window window = 0;
    while (NowMs() - start < 20000) {
        if (window == 0) window = FindViewable(dpy, argv[1]);
        if (window != 0 && Painted(dpy, window)) {
            printf("%d %.1f\n", (int)pid, NowMs() - start);
            return 0;
        }
        usleep(500);
    }
    printf("%d timeout\n", (int)pid);
    return 1;
}
