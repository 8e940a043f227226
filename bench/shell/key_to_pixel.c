/* Starts a program, presses Right and Left in turn through XTest and prints the milliseconds
 * from each press until the window shows it: one line per press, then the program's pid.
 *
 * Which pixel to watch is found first: Right, then Left, each held a moment; a pixel that
 * changed at both presses changes at every press after them (the man steps into the cell on his
 * right and back, or the reference window flips its colour). Each timed press then reads that one
 * pixel about every quarter of a millisecond until it differs from what it was before the press.
 * Between presses the keys are released and the program left alone long enough to settle. */
#define _DEFAULT_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "x_windows.h"

enum { kTimeoutMs = 20000, kSettleUs = 150000, kGiveUpMs = 2000 };

/* The client window with this title among the root's children and their children: a window
 * manager puts its frame in between. */
static Window FindTitled(Display* dpy, Window parent, const char* title, int depth) {
    Window root, up, *children = NULL;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(dpy, parent, &root, &up, &children, &count)) return 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes;
        if (HasTitle(dpy, children[i], title) &&
            XGetWindowAttributes(dpy, children[i], &attributes) &&
            attributes.map_state == IsViewable) {
            found = children[i];
        } else if (depth > 0) {
            found = FindTitled(dpy, children[i], title, depth - 1);
        }
    }
    if (children) XFree(children);
    return found;
}

static XImage* Shot(Display* dpy, Window window, int* width, int* height) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(dpy, window, &attributes)) return NULL;
    *width = attributes.width;
    *height = attributes.height;
    return XGetImage(dpy, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
}

static unsigned long Pixel(Display* dpy, Window window, int x, int y) {
    XImage* image = XGetImage(dpy, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == NULL) return ~0ul;
    unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

static void Key(Display* dpy, KeyCode code, int down) {
    XTestFakeKeyEvent(dpy, code, down, CurrentTime);
    XFlush(dpy);
}

/* Presses and holds a key a moment, shoots the window, and lets it go. */
static XImage* ShotAfterPress(Display* dpy, Window window, KeyCode code) {
    int width, height;
    Key(dpy, code, True);
    usleep(300000);
    XImage* image = Shot(dpy, window, &width, &height);
    Key(dpy, code, False);
    usleep(300000);
    return image;
}

int main(int argc, char* argv[]) {
    if (argc < 4) {
        fprintf(stderr, "usage: key_to_pixel TITLE PRESSES PROGRAM [ARG...]\n");
        return 2;
    }
    const int presses = atoi(argv[2]);
    Display* dpy = XOpenDisplay(NULL);
    for (int tries = 0; dpy == NULL && tries < 100; ++tries) {
        usleep(50000);
        dpy = XOpenDisplay(NULL);
    }
    if (dpy == NULL) {
        fprintf(stderr, "key_to_pixel: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreError);

    pid_t pid = fork();
    if (pid == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execv(argv[3], argv + 3);
        _exit(127);
    }
    Window window = 0;
    for (double deadline = NowMs() + kTimeoutMs; window == 0 && NowMs() < deadline;) {
        usleep(20000);
        window = FindTitled(dpy, DefaultRootWindow(dpy), argv[1], 2);
    }
    if (window == 0) {
        fprintf(stderr, "key_to_pixel: no window titled %s\n", argv[1]);
        printf("pid %d\n", (int)pid);
        return 1;
    }
    /* Time to paint, to settle at its size under the window manager, and to take the focus. */
    sleep(2);
    XSetInputFocus(dpy, window, RevertToParent, CurrentTime);
    XSync(dpy, False);
    usleep(kSettleUs);

    const KeyCode keys[2] = {XKeysymToKeycode(dpy, XK_Right), XKeysymToKeycode(dpy, XK_Left)};
    int width, height;
    XImage* before = Shot(dpy, window, &width, &height);
    XImage* right = ShotAfterPress(dpy, window, keys[0]);
    XImage* left = ShotAfterPress(dpy, window, keys[1]);
    int watchX = -1, watchY = -1;
    for (int y = 0; y < height && watchX < 0 && before && right && left; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long a = XGetPixel(before, x, y), b = XGetPixel(right, x, y),
                                c = XGetPixel(left, x, y);
            if (a != b && b != c) {
                watchX = x;
                watchY = y;
                break;
            }
        }
    }
    if (watchX < 0) {
        fprintf(stderr, "key_to_pixel: no pixel follows the keys\n");
        printf("pid %d\n", (int)pid);
        return 1;
    }
    fprintf(stderr, "key_to_pixel: watching %d,%d of a %dx%d window\n", watchX, watchY, width,
            height);

    for (int i = 0; i < presses; ++i) {
        const KeyCode code = keys[i % 2];
        const unsigned long was = Pixel(dpy, window, watchX, watchY);
        const double start = NowMs();
        Key(dpy, code, True);
        double took = -1;
        while (NowMs() - start < kGiveUpMs) {
            if (Pixel(dpy, window, watchX, watchY) != was) {
                took = NowMs() - start;
                break;
            }
            usleep(250);
        }
        Key(dpy, code, False);
        if (took < 0) {
            fprintf(stderr, "key_to_pixel: press %d never showed\n", i + 1);
        } else {
            printf("%.2f\n", took);
        }
        usleep(kSettleUs);
    }
    printf("pid %d\n", (int)pid);
    return 0;
}
