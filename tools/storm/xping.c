/* Sends _NET_WM_PING to a window and waits for its echo on the root window.
   Exit 0: answered; 1: no answer within the timeout; 2: error. */
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/select.h>
#include <sys/time.h>
static int bad = 0;
/* Records any X error in bad instead of letting Xlib's default handler exit, so main can return 2
   after the XSync. */
static int onerr(Display *d, XErrorEvent *e) { (void)d; fprintf(stderr,"xerr %d req %d\n", e->error_code, e->request_code); bad = 1; return 0; }
int main(int argc, char **argv) {
    if (argc < 3) return 2;
    Window w = strtoul(argv[1], 0, 0);
    int timeout = atoi(argv[2]);
    Display *d = XOpenDisplay(0);
    if (!d) return 2;
    XSetErrorHandler(onerr);
    Window root = DefaultRootWindow(d);
    /* The target echoes the ping to the root window with substructure masks, so selecting
       SubstructureNotify on root is what delivers the reply here. */
    XSelectInput(d, root, SubstructureNotifyMask | StructureNotifyMask);
    Atom proto = XInternAtom(d, "WM_PROTOCOLS", False);
    Atom ping = XInternAtom(d, "_NET_WM_PING", False);
    static long stamp = 0;
    struct timeval tv; gettimeofday(&tv, 0);
    /* The millisecond clock is masked to 31 bits so the stamp stays non-negative; replies are
       matched by it. */
    stamp = (tv.tv_sec * 1000 + tv.tv_usec / 1000) & 0x7fffffff;
    XEvent ev = {0};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = proto;
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = ping;
    ev.xclient.data.l[1] = stamp;
    ev.xclient.data.l[2] = w;
    XSendEvent(d, w, False, NoEventMask, &ev);
    /* Forces the send to complete so an error such as a bad window id reaches onerr before bad is
       read. */
    XSync(d, False);
    if (bad) return 2;
    int fd = ConnectionNumber(d);
    struct timeval start; gettimeofday(&start, 0);
    for (;;) {
        /* Drains events Xlib has already buffered, which select on the socket would not report. */
        while (XPending(d)) {
            XEvent e; XNextEvent(d, &e); 
            if (e.type == ClientMessage && e.xclient.message_type == proto &&
                (Atom)e.xclient.data.l[0] == ping && e.xclient.data.l[1] == stamp)
                return 0;
        }
        struct timeval now; gettimeofday(&now, 0);
        /* With start 10.900 s and now 11.100 s: 1000 + (100000 - 900000) / 1000 = 200 ms. */
        long el = (now.tv_sec - start.tv_sec) * 1000 + (now.tv_usec - start.tv_usec) / 1000;
        if (el >= timeout) return 1;
        fd_set fs; FD_ZERO(&fs); FD_SET(fd, &fs);
        struct timeval to = {0, 50000};
        /* The 50 ms cap makes the timeout get rechecked even when no data arrives. */
        select(fd + 1, &fs, 0, 0, &to);
    }
}
