/*
 * Sends fake pointer, button and key events over an X connection of its own, and asks the server
 * through that connection where windows lie, how they are stacked and how they are framed. open()
 * has to succeed before the other methods are used, since they work on the display it stores. Xlib
 * may hold fake events back in its buffer, so a run of them is followed by sync(). Wishes for the
 * window manager go to the root window as client messages; activate() and close() do without one
 * when window_manager() finds none, and sync_window_manager() waits until it has caught up.
 */
#include "platform/qt/x_input.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>

#include <poll.h>

namespace platform::qt {

namespace {
// The header keeps the connection as a plain void*, so that including it brings in no Xlib macros;
// this gives the real type back.
Display* dpy(void* d) {
    return static_cast<Display*>(d);
}
} // namespace

XInput::XInput() = default;

// An open() that failed for want of the test extension leaves the connection set, and it is closed
// here too.
XInput::~XInput() {
    if (display_)
        XCloseDisplay(dpy(display_));
}

bool XInput::open(std::string& error) {
    // The program's thread may send a press of its own (a click while long work runs) while this one waits.
    XInitThreads();
    display_ = XOpenDisplay(nullptr);
    if (!display_) {
        error = "cannot open the X display";
        return false;
    }
    int ev = 0, er = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(dpy(display_), &ev, &er, &major, &minor)) {
        error = "the X server has no test extension (XTEST): no real input can be sent";
        return false;
    }
    return true;
}

void XInput::move(int x, int y) {
    // Screen -1 is the one the pointer is on, x and y count from that screen's root window, and
    // the last 0 is the delay in milliseconds.
    XTestFakeMotionEvent(dpy(display_), -1, x, y, 0);
}
void XInput::button(bool down, unsigned number) {
    XTestFakeButtonEvent(dpy(display_), number, down ? True : False, 0);
}
void XInput::key(unsigned code, bool down) {
    XTestFakeKeyEvent(dpy(display_), code, down ? True : False, 0);
}
void XInput::sync() {
    // False keeps the events already queued; True would throw them away.
    XSync(dpy(display_), False);
}

unsigned XInput::key_code(const std::string& name) const {
    KeySym s = XStringToKeysym(name.c_str());
    // There are two ways to 0: a name Xlib does not know, and a known symbol that no key of this
    // keyboard carries.
    return s == NoSymbol ? 0 : XKeysymToKeycode(dpy(display_), s);
}

unsigned XInput::char_code(unsigned ch, bool& shift) const {
    // Latin-1 characters are their own key symbols.
    KeySym s = ch;
    KeyCode code = XKeysymToKeycode(dpy(display_), s);
    shift = false;
    if (!code)
        return 0;
    // The key code alone does not tell which level of the key gives the character, so the plain
    // level is tried first, then the shifted one. On a US keyboard 'A' finds the key whose level 0
    // is 'a' and level 1 is 'A', so shift becomes true. A character found only on another level or
    // group gives 0, as Shift alone would not type it.
    if (XkbKeycodeToKeysym(dpy(display_), code, 0, 0) != s) {
        if (XkbKeycodeToKeysym(dpy(display_), code, 0, 1) != s)
            return 0;
        shift = true;
    }
    return code;
}

bool XInput::to_screen(unsigned long window, int x, int y, int& sx, int& sy) {
    Display* d = dpy(display_);
    Window child = 0;
    return XTranslateCoordinates(d, window, DefaultRootWindow(d), x, y, &sx, &sy, &child) != 0;
}

unsigned long XInput::window_under_pointer() {
    Display* d = dpy(display_);
    Window w = DefaultRootWindow(d);
    for (int depth = 0; depth < 32; ++depth) {
        Window root = 0, child = 0;
        int rx = 0, ry = 0, wx = 0, wy = 0;
        unsigned int mask = 0;
        // Each query names the child of w that holds the pointer, and the walk goes down until
        // there is none. The window tree can change between queries, so the depth is bounded.
        if (!XQueryPointer(d, w, &root, &child, &rx, &ry, &wx, &wy, &mask) || !child)
            break;
        w = child;
    }
    return w;
}

unsigned long XInput::window_at(int x, int y) {
    Display* d = dpy(display_);
    Window root = DefaultRootWindow(d);
    Window w = root;
    for (int depth = 0; depth < 32; ++depth) {
        Window child = 0;
        int cx = 0, cy = 0;
        // The point is always given relative to the root, so x and y stay as they are at each
        // level; only the window whose child is asked for changes.
        if (!XTranslateCoordinates(d, root, w, x, y, &cx, &cy, &child) || !child)
            break;
        w = child;
    }
    return w;
}

// Climbs from parent to parent until the next one is the root. A window directly under the root is
// its own answer, and 0 means a query failed.
unsigned long XInput::top_of(unsigned long window) {
    Display* d = dpy(display_);
    Window w = window;
    for (int depth = 0; depth < 32; ++depth) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int n = 0;
        if (!XQueryTree(d, w, &root, &parent, &children, &n))
            return 0;
        // Only the parent matters here, but Xlib allocates the list of children as well, and the
        // caller has to free it.
        if (children)
            XFree(children);
        if (!parent || parent == root)
            return w;
        w = parent;
    }
    return w;
}

void XInput::activate(unsigned long window) {
    Display* d = dpy(display_);
    if (window_manager()) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.format = 32;
        e.xclient.window = window;
        e.xclient.message_type = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
        e.xclient.data.l[0] = 2; // a user's request, as from a task bar
        e.xclient.data.l[1] = CurrentTime;
        // A window manager selects substructure redirection on the root, so an event sent there
        // with these masks reaches it. The window meant is named inside the message.
        XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    } else {
        XRaiseWindow(d, window);
        XSetInputFocus(d, window, RevertToParent, CurrentTime);
    }
    XSync(d, False);
}

bool XInput::window_manager() const {
    Display* d = dpy(display_);
    // True asks for the atom without making it: if no client has ever named it, no window manager
    // can have set the property.
    Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    Atom type = 0;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type, &format,
                                    &n, &after, &data) == Success &&
                 n > 0;
    if (data)
        XFree(data);
    return found;
}

// The window manager sets its check property on the root before its event loop runs, and drops the requests
// that come in between: a program started at once on a slow machine would wait for an answer that never comes.
// So the request is asked again until one is answered, each wait on a window of its own, so that the answer to
// a repeated request of an earlier wait is never taken for this one's.
bool XInput::sync_window_manager(int timeout_ms) {
    Display* d = dpy(display_);
    if (!window_manager())
        return true;
    Atom extents = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    XSetWindowAttributes a{};
    a.event_mask = PropertyChangeMask;
    // The answer comes as a property set on this window, so property changes are selected as it is
    // made, before the first request. It is never mapped, so nothing shows on the screen.
    Window probe = XCreateWindow(d, DefaultRootWindow(d), -10, -10, 1, 1, 0, CopyFromParent, InputOnly,
                                 CopyFromParent, CWEventMask, &a);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.format = 32;
    e.xclient.window = probe;
    e.xclient.message_type = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
    using Clock = std::chrono::steady_clock;
    auto give_up = Clock::now() + std::chrono::milliseconds(timeout_ms);
    // Due at once, so the first pass sends the first request. With a timeout of 1000 ms the
    // requests go out at about 0, 250, 500 and 750 ms.
    auto ask_again = Clock::now();
    bool answered = false;
    while (!answered) {
        if (Clock::now() >= ask_again) {
            XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
            XFlush(d);
            ask_again = Clock::now() + std::chrono::milliseconds(250);
        }
        XEvent got{};
        // A change of another property on the probe is taken off the queue and passed over; only
        // the frame extents count as the answer.
        while (!answered && XCheckTypedWindowEvent(d, probe, PropertyNotify, &got))
            answered = got.xproperty.atom == extents;
        if (answered || Clock::now() > give_up)
            break;
        // Waits on the connection for at most 10 ms rather than blocking for an event, so that the
        // repeat and the deadline are still checked when nothing arrives.
        pollfd fd{ConnectionNumber(d), POLLIN, 0};
        ::poll(&fd, 1, 10);
        XPending(d); // reads what has come
    }
    XDestroyWindow(d, probe);
    // After this round trip every event the server made for the probe is in the local queue, where
    // the loop below can find it.
    XSync(d, False);
    for (XEvent left{}; XCheckTypedWindowEvent(d, probe, PropertyNotify, &left);) {
    } // the answers to its repeated requests, not to pile up in the queue
    return answered;
}

unsigned long XInput::atom(const char* name) {
    return XInternAtom(dpy(display_), name, False);
}

void XInput::mark(unsigned long window, unsigned long atom, long n) {
    Display* d = dpy(display_);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.format = 32;
    e.xclient.window = window;
    e.xclient.message_type = atom;
    e.xclient.data.l[0] = n;
    // With an empty mask the server hands the event to the client that created the window,
    // whatever events that client selected.
    XSendEvent(d, window, False, NoEventMask, &e);
    XFlush(d);
}

void XInput::close(unsigned long window) {
    Display* d = dpy(display_);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.format = 32;
    e.xclient.window = window;
    if (window_manager()) {
        e.xclient.message_type = XInternAtom(d, "_NET_CLOSE_WINDOW", False);
        // The time comes first here and the source second, the reverse of the order in
        // activate()'s message.
        e.xclient.data.l[0] = CurrentTime;
        e.xclient.data.l[1] = 2; // a user's request, as from a task bar
        XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    } else {
        e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
        e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, window, False, NoEventMask, &e);
    }
    XSync(d, False);
}

void XInput::minimise(unsigned long window) {
    Display* d = dpy(display_);
    if (!window_manager())
        return;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.format = 32;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(d, "WM_CHANGE_STATE", False);
    e.xclient.data.l[0] = IconicState;
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XSync(d, False);
}

// The place is an index into the root's list of children, which the server gives from bottom to
// top. That list holds unmapped windows too, so places serve to compare windows, not to count the
// visible ones. The rectangle is filled before the last query, so it means something only when the
// result is not -1.
int XInput::stacking_place(unsigned long window, int& x, int& y, int& width, int& height) {
    Display* d = dpy(display_);
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, window, &a) || a.map_state != IsViewable)
        return -1;
    unsigned long frame = top_of(window);
    if (!frame || !XGetWindowAttributes(d, frame, &a) || a.map_state != IsViewable)
        return -1;
    // X leaves the border out of a window's width and height: 200 wide with a border of 1 takes
    // 202 on the screen.
    x = a.x, y = a.y, width = a.width + 2 * a.border_width, height = a.height + 2 * a.border_width;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n))
        return -1;
    int place = -1;
    for (unsigned int i = 0; i < n; ++i)
        if (children[i] == frame)
            place = static_cast<int>(i);
    if (children)
        XFree(children);
    return place;
}

bool XInput::sizing(unsigned long window, Sizing& s) {
    Display* d = dpy(display_);
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, window, &a) || a.map_state != IsViewable)
        return false;
    // Clears what an earlier call left, so that hints not given read as 0. When the window is not
    // on show, s is left untouched.
    s = Sizing{};
    XSizeHints hints{};
    long given = 0;
    if (XGetWMNormalHints(d, window, &hints, &given)) {
        if (hints.flags & PMinSize)
            s.min_width = hints.min_width, s.min_height = hints.min_height;
        if (hints.flags & PMaxSize)
            s.max_width = hints.max_width, s.max_height = hints.max_height;
        // Both flags are needed: without them a window that gives no hints would compare 0 with 0
        // and pass for one of fixed size.
        s.one_size = (hints.flags & PMinSize) && (hints.flags & PMaxSize) && s.min_width == s.max_width &&
                     s.min_height == s.max_height;
    }
    Atom type = 0;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, window, XInternAtom(d, "_NET_FRAME_EXTENTS", False), 0, 4, False, XA_CARDINAL,
                           &type, &format, &n, &after, &data) == Success &&
        format == 32 && n == 4) {
        // Xlib hands out 32-bit property items as an array of long, even where a long has 64 bits.
        // Their order is left, right, top, bottom.
        const auto* v = reinterpret_cast<const long*>(data);
        s.framed = true;
        s.left = static_cast<int>(v[0]), s.right = static_cast<int>(v[1]);
        s.top = static_cast<int>(v[2]), s.bottom = static_cast<int>(v[3]);
    }
    if (data)
        XFree(data);
    return true;
}

} // namespace platform::qt
