/*
 * Implements the platform interface on an X server: it answers questions about windows, controls
 * them, sends pointer and key input and copies screen pixels. The constructor opens the connection
 * that almost all other methods go through; if that fails, they return empty, zero or false
 * results, while timers, clock and threads still work. Errors from the server arrive in a
 * process-wide handler that only counts them, and the connection's request wrappers compare that
 * count to learn whether a request was refused. Timers are plain table entries: the wait method
 * sleeps no longer than the earliest one, but handlers run only when messages are pumped, so a
 * caller needs both in its loop.
 */
#include "platform/x11/x11_platform.h"

#include <X11/X.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <ctime>
#include <optional>
#include <thread>

#include "platform/files.h"

namespace tk::x11 {
namespace {

// Xlib reports a request on a window that has gone away through an error
// handler, which by default ends the program. Windows come and go under
// the program's feet (a browser closed), so errors are only counted.
std::atomic<int> g_errors{0};
// The request number of the last error counted.
std::atomic<unsigned long> g_lastErrorSerial{0};
// Xlib ignores the value returned here.
int CountError(Display*, XErrorEvent* e) {
    // The number is stored before the count goes up, so a reader that sees the new count also
    // finds the number belonging to it.
    g_lastErrorSerial.store(e->serial);
    g_errors.fetch_add(1);
    return 0;
}

// The first bytes of a text property, at most limit - 1 of them (the OS's
// text calls cut to the buffer, keeping room for the terminating NUL).
std::string Cut(std::string text, int limit) {
    // The limit is a buffer size, so one byte of it is given up: with a limit of 5, "abcdef"
    // becomes "abcd". A limit of zero or less gives an empty text.
    if (limit <= 0) return std::string();
    if (text.size() > size_t(limit - 1)) text.resize(size_t(limit - 1));
    return text;
}

}  // namespace

// Owns everything tied to one server connection. A null display means there is none; the root, the
// atoms and the flags then keep their zero values and must not be used in requests.
struct X11Platform::Connection {
    Display* display = nullptr;
    ::Window root = 0;
    int screen = 0;
    // Set together with the image, and only once the server has attached the segment, so a true
    // value promises a usable shared image.
    bool shm = false;
    bool xtest = false;
    // The shared image keeps a pointer to this struct, so it must stay at one address as long as
    // the image lives. The connection sits on the heap for the whole life of the platform object,
    // which ensures that.
    XShmSegmentInfo segment{};
    XImage* image = nullptr;  // the shared image, sized to the screen
    // Looked up once when connecting, since each lookup is a round trip and the values do not
    // change during a connection.
    Atom clientListStacking = 0, activeWindow = 0, netWmName = 0, utf8String = 0, wmState = 0;

    // Runs requests that each wait for the server's answer, and tells
    // whether the server refused one of them. A refusal arrives in place
    // of the answer, so it needs no round trip of its own; an error of an
    // earlier request that comes in meanwhile is told apart by its number.
    // Discovery asks several such questions every tick.
    template <typename F>
    bool Asked(F&& request) {
        // The number the next request will carry. If it is 120 and a late error for request 118
        // comes in, the count rises but 118 < 120, so the answer stays true; an error numbered 120
        // or more makes it false.
        const unsigned long first = NextRequest(display);
        const int before = g_errors.load();
        request();
        return g_errors.load() == before || g_lastErrorSerial.load() < first;
    }

    // Runs a request that gets no answer and tells whether the server
    // refused it: a round trip before and after it.
    template <typename F>
    bool Checked(F&& request) {
        // Flushes out the errors of earlier requests first, so that any rise in the count after
        // this point belongs to the request below. The second sync waits until the server has
        // handled that request, because a request without an answer would otherwise report its
        // error at some later time.
        XSync(display, False);
        const int before = g_errors.load();
        request();
        XSync(display, False);
        return g_errors.load() == before;
    }

    // A property of 32-bit items (windows, states) of the given type;
    // nothing when the window lacks it or is gone.
    std::optional<std::vector<unsigned long>> Longs(::Window w, Atom property, Atom type, long most) {
        // An existing property with no items gives an empty list, while a missing property or one
        // of another type gives nothing. Callers rely on that difference, for example when they
        // ask for zero items just to learn whether the property exists.
        Atom actual = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::optional<std::vector<unsigned long>> out;
        Asked([&] {
            if (XGetWindowProperty(display, w, property, 0, most, False, type, &actual, &format, &count, &after,
                                   &data) == Success &&
                actual == type && format == 32) {
                // Xlib hands out items of format 32 as an array of long, even where a long has 64
                // bits, so they must not be read as 32-bit integers.
                const auto* items = reinterpret_cast<const unsigned long*>(data);
                out.emplace(items, items + count);
            }
        });
        // Done outside the check, because Xlib may return a buffer even when the type did not
        // match.
        if (data) XFree(data);
        return out;
    }

    // The window's attributes; false for no window (or one gone).
    bool Attributes(WindowId window, XWindowAttributes& a) {
        // The null check here lets callers such as IsWindow skip their own test for a connection.
        if (!display || window == kNoWindow) return false;
        bool ok = false;
        Asked([&] { ok = XGetWindowAttributes(display, ::Window(window), &a) != 0; });
        return ok;
    }

    // The server side is detached while the display is still open. Destroying a shared image frees
    // only its header, so the memory itself is detached from this process separately.
    ~Connection() {
        if (image) {
            XShmDetach(display, &segment);
            XDestroyImage(image);
            shmdt(segment.shmaddr);
        }
        if (display) XCloseDisplay(display);
    }
};

X11Platform::X11Platform(const std::string& display)
    : x_(std::make_unique<Connection>()), start_(std::chrono::steady_clock::now()) {
    // Must come before other Xlib calls in the process if several threads are to use Xlib.
    XInitThreads();
    // The handler holds for the whole process, not just for this display, which is why the
    // counters are globals.
    XSetErrorHandler(CountError);
    // A null name makes Xlib take the display from the DISPLAY environment variable.
    x_->display = XOpenDisplay(display.empty() ? nullptr : display.c_str());
    if (!x_->display) return;
    Display* d = x_->display;
    x_->screen = DefaultScreen(d);
    x_->root = RootWindow(d, x_->screen);
    int event = 0, error = 0, major = 0, minor = 0;
    x_->xtest = XTestQueryExtension(d, &event, &error, &major, &minor) != 0;
    // False means the atom is created if nobody has used the name yet, so the atoms are valid even
    // where no window manager runs; the properties are then simply missing.
    x_->clientListStacking = XInternAtom(d, "_NET_CLIENT_LIST_STACKING", False);
    x_->activeWindow = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
    x_->netWmName = XInternAtom(d, "_NET_WM_NAME", False);
    x_->utf8String = XInternAtom(d, "UTF8_STRING", False);
    x_->wmState = XInternAtom(d, "WM_STATE", False);

    // One shared image the size of the screen; copies of smaller areas
    // read into its top-left part.
    if (XShmQueryExtension(d)) {
        const int w = DisplayWidth(d, x_->screen), h = DisplayHeight(d, x_->screen);
        XImage* image = XShmCreateImage(d, DefaultVisual(d, x_->screen), unsigned(DefaultDepth(d, x_->screen)),
                                        ZPixmap, nullptr, &x_->segment, unsigned(w), unsigned(h));
        // Only the common layout (blue, green, red and a spare byte) is
        // read from shared memory; others go through XGetImage.
        if (image && image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 &&
            image->green_mask == 0xFF00 && image->blue_mask == 0xFF) {
            // Room for the full screen: at 1920 by 1080 with 4 bytes a pixel, a row is 7680 bytes
            // and the segment 8,294,400. The mode lets only the owning user attach.
            x_->segment.shmid = shmget(IPC_PRIVATE, size_t(image->bytes_per_line) * size_t(h), IPC_CREAT | 0600);
            if (x_->segment.shmid >= 0) {
                x_->segment.shmaddr = image->data = static_cast<char*>(shmat(x_->segment.shmid, nullptr, 0));
                x_->segment.readOnly = False;
                // Attaching has no answer of its own, so its refusal must be asked for. A server
                // on another machine cannot reach this memory, and CopyScreen then uses plain
                // requests. The check must also finish before the segment is marked for removal,
                // so that the server is already attached by then.
                const bool attached = x_->Checked([&] { XShmAttach(d, &x_->segment); });
                // Marked for removal now: it goes when both sides detach.
                shmctl(x_->segment.shmid, IPC_RMID, nullptr);
                if (attached) {
                    x_->image = image;
                    x_->shm = true;
                } else {
                    shmdt(x_->segment.shmaddr);
                }
            }
        }
        // Reached when the layout did not fit or the segment could not be set up; only the image
        // header is left to free.
        if (!x_->shm && image) XDestroyImage(image);
    }
}

// Defined here because the connection type is complete only in this file, and the owning pointer
// needs the full type to delete it.
X11Platform::~X11Platform() = default;

bool X11Platform::Connected() const { return x_->display != nullptr; }

// Returns at the earliest of three moments: the given time is over, a timer falls due, or the
// server sends something. With 100 ms asked for and a timer due in 30, it waits about 30. It runs
// no handlers itself.
void X11Platform::WaitForWork(uint32_t ms) {
    auto now = std::chrono::steady_clock::now();
    auto until = now + std::chrono::milliseconds(ms);
    for (const auto& [key, timer] : timers_) until = std::min(until, timer.due);
    if (!Connected()) {
        std::this_thread::sleep_until(until);
        return;
    }
    // Events that Xlib has already read from the socket would not wake the poll, so they are
    // looked for first. The call also sends requests still waiting in the output buffer.
    if (XPending(x_->display) > 0) return;
    // Cut down to whole milliseconds: 0.6 ms left counts as 0 and returns at once, as does a timer
    // already overdue, whose wait is negative.
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
    if (wait <= 0) return;
    pollfd fd{ConnectionNumber(x_->display), POLLIN, 0};
    poll(&fd, 1, int(wait));
}

// A window of one pixel that is created but never mapped here, so it exists on the server without
// being seen.
WindowId X11Platform::MakeHiddenWindow(const std::string& title) {
    if (!Connected()) return kNoWindow;
    ::Window w = XCreateSimpleWindow(x_->display, x_->root, 0, 0, 1, 1, 0, 0, 0);
    XStoreName(x_->display, w, title.c_str());
    // No answer is awaited, so without the flush the requests could stay in Xlib's buffer.
    XFlush(x_->display);
    return WindowId(w);
}

// --- window queries ---

WindowId X11Platform::DesktopWindow() { return Connected() ? WindowId(x_->root) : kNoWindow; }

// Asks for zero items: only the presence of the stacking list matters, which a window manager
// keeps on the root window.
bool X11Platform::ManagerRuns() {
    return Connected() && x_->Longs(x_->root, x_->clientListStacking, XA_WINDOW, 0).has_value();
}

// Two sources with the same order, bottom to top: the manager's list of client windows, or the
// root's direct children when there is no such list. Callers walk it backwards to see the topmost
// window first.
std::vector<unsigned long> X11Platform::StackBottomFirst() {
    std::vector<unsigned long> out;
    if (!Connected()) return out;
    Display* d = x_->display;
    if (auto stacking = x_->Longs(x_->root, x_->clientListStacking, XA_WINDOW, 1 << 16)) return *stacking;
    ::Window rootReturn = 0, parent = 0, *children = nullptr;
    unsigned int n = 0;
    if (XQueryTree(d, x_->root, &rootReturn, &parent, &children, &n)) {
        out.assign(children, children + n);
        if (children) XFree(children);
    }
    return out;
}

std::vector<WindowId> X11Platform::TopLevelWindows() {
    std::vector<WindowId> out;
    std::vector<unsigned long> stack = StackBottomFirst();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (IsWindowVisible(*it)) out.push_back(WindowId(*it));
    return out;
}

// Walks the whole subtree. With children A below B, and C inside B, the result is B, C, A. A
// window that vanishes during the walk just adds no descendants, since its query fails and gives
// an empty list.
std::vector<WindowId> X11Platform::ChildWindows(WindowId parent) {
    std::vector<WindowId> out;
    if (!Connected()) return out;
    ::Window rootReturn = 0, up = 0, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(x_->display, ::Window(parent), &rootReturn, &up, &children, &n)) return out;
    std::vector<::Window> list(children, children + n);
    if (children) XFree(children);
    // Topmost first, each followed by its own descendants.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        out.push_back(WindowId(*it));
        std::vector<WindowId> below = ChildWindows(WindowId(*it));
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

bool X11Platform::IsWindow(WindowId window) {
    XWindowAttributes a;
    return x_->Attributes(window, a);
}

bool X11Platform::IsWindowVisible(WindowId window) {
    XWindowAttributes a;
    // Viewable means that the window and all its ancestors are mapped; a mapped window inside an
    // unmapped one does not count.
    return x_->Attributes(window, a) && a.map_state == IsViewable;
}

bool X11Platform::IsIconic(WindowId window) {
    if (!Connected() || window == kNoWindow) return false;
    // The property's type is the same atom as its name. Its first item is the state; a window
    // without the property is not iconic.
    auto state = x_->Longs(::Window(window), x_->wmState, x_->wmState, 2);
    return state && !state->empty() && (*state)[0] == IconicState;
}

// Builds a Windows style word from separate queries, so only these few bits can be expected in it.
// A window that does not exist gives 0.
uint32_t X11Platform::WindowStyle(WindowId window) {
    if (!IsWindow(window)) return 0;
    uint32_t style = ParentWindow(window) == kNoWindow ? kStyleOverlappedWindow : kStyleChild;
    if (IsWindowVisible(window)) style |= kStyleVisible;
    if (IsIconic(window)) style |= kStyleMinimize;
    return style;
}

std::string X11Platform::WindowClassName(WindowId window, int bufferSize) {
    if (!Connected() || window == kNoWindow) return std::string();
    XClassHint hint{nullptr, nullptr};
    std::string name;
    // The hint holds two names, an instance and a class, and the class is the one reported. Xlib
    // allocates both, so both are freed; after a refusal they are still null.
    x_->Asked([&] {
        if (XGetClassHint(x_->display, ::Window(window), &hint) && hint.res_class) name = hint.res_class;
    });
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    return Cut(name, bufferSize);
}

std::string X11Platform::WindowTitle(WindowId window, int bufferSize) {
    if (!Connected() || window == kNoWindow) return std::string();
    std::string title;
    x_->Asked([&] {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        // The length is counted in units of 4 bytes, so at most 16384 bytes of the title are read.
        if (XGetWindowProperty(x_->display, ::Window(window), x_->netWmName, 0, 4096, False, x_->utf8String,
                               &type, &format, &count, &after, &data) == Success &&
            data && format == 8 && count > 0)
            title.assign(reinterpret_cast<const char*>(data), count);
        if (data) XFree(data);
        // The UTF-8 title wins; the older name property is asked for only when the first gave
        // nothing.
        if (!title.empty()) return;
        char* name = nullptr;
        if (XFetchName(x_->display, ::Window(window), &name) && name) title = name;
        if (name) XFree(name);
    });
    return Cut(title, bufferSize);
}

// No window is the answer for a top-level window as well as for the root or a window that is gone,
// so callers cannot tell these apart by this result alone.
WindowId X11Platform::ParentWindow(WindowId window) {
    if (!Connected() || window == kNoWindow || window == WindowId(x_->root)) return kNoWindow;
    ::Window rootReturn = 0, parent = 0, *children = nullptr;
    unsigned int n = 0;
    bool ok = false;
    x_->Asked([&] { ok = XQueryTree(x_->display, ::Window(window), &rootReturn, &parent, &children, &n) != 0; });
    if (children) XFree(children);
    if (!ok || parent == x_->root) return kNoWindow;
    // A managed client window is top-level, whatever frame the manager
    // put around it.
    const bool managed = x_->Longs(::Window(window), x_->wmState, x_->wmState, 1).has_value();
    // For a client inside a manager's frame, the tree names the frame as parent, but the state
    // property marks the client as managed, so it still counts as top-level. TopLevelOf depends on
    // this to stop at the client and not climb to its frame.
    return managed ? kNoWindow : WindowId(parent);
}

bool X11Platform::GetWindowRect(WindowId window, Rect& rect) {
    if (!Connected() || window == kNoWindow) return false;
    XWindowAttributes a;
    int x = 0, y = 0;
    ::Window child = 0;
    bool ok = false;
    x_->Asked([&] {
        // The attributes give a position relative to the parent, so the window's own corner (0, 0)
        // is translated to root coordinates instead.
        ok = XGetWindowAttributes(x_->display, ::Window(window), &a) &&
             XTranslateCoordinates(x_->display, ::Window(window), x_->root, 0, 0, &x, &y, &child);
    });
    if (!ok) return false;
    // Right and bottom lie just outside the window: x 100 and width 50 give a right edge of 150.
    // On failure the caller's rectangle is left untouched.
    rect = Rect{x, y, x + a.width, y + a.height};
    return true;
}

WindowId X11Platform::WindowFromPoint(Point screen) {
    // Left and top edges belong to the window, right and bottom do not, so a point on the border
    // between two adjoining windows falls into just one of them.
    auto contains = [&](WindowId w) {
        Rect r;
        return GetWindowRect(w, r) && screen.x >= r.left && screen.x < r.right && screen.y >= r.top &&
               screen.y < r.bottom;
    };
    WindowId found = kNoWindow;
    // The list runs topmost first, so the first hit is the window that covers the others at that
    // point.
    for (WindowId w : TopLevelWindows()) {
        if (contains(w)) {
            found = w;
            break;
        }
    }
    if (found == kNoWindow) return DesktopWindow();
    // Down through the children, topmost first, to the deepest one there.
    for (bool deeper = true; deeper;) {
        deeper = false;
        ::Window rootReturn = 0, parent = 0, *children = nullptr;
        unsigned int n = 0;
        // If the window has gone meanwhile, the search ends with the last one found.
        if (!XQueryTree(x_->display, ::Window(found), &rootReturn, &parent, &children, &n)) break;
        std::vector<::Window> list(children, children + n);
        if (children) XFree(children);
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (IsWindowVisible(*it) && contains(*it)) {
                found = *it;
                deeper = true;
                break;
            }
        }
    }
    return found;
}

// An empty name or title matches any window. Names are compared as cut to 255 bytes and titles to
// 1023.
WindowId X11Platform::FindTopWindow(const std::string& className, const std::string& title) {
    // Asked every monitoring tick: the names are compared first, so that
    // only a window of that name costs the server a second question.
    std::vector<unsigned long> stack = StackBottomFirst();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        const WindowId w = WindowId(*it);
        if (!className.empty() && WindowClassName(w, 256) != className) continue;
        if (!title.empty() && WindowTitle(w, 1024) != title) continue;
        if (!IsWindowVisible(w)) continue;
        return w;
    }
    return kNoWindow;
}

// --- window control and the foreground ---

unsigned long X11Platform::TopLevelOf(unsigned long window) {
    // Climbs until ParentWindow reports none. The result is 0 only when no window was passed in; a
    // window that vanishes on the way up is itself returned.
    WindowId w = WindowId(window);
    while (w != kNoWindow) {
        WindowId up = ParentWindow(w);
        if (up == kNoWindow) return w;
        w = up;
    }
    return 0;
}

WindowId X11Platform::GetForegroundWindow() {
    if (!Connected()) return kNoWindow;
    Display* d = x_->display;
    // The manager's own statement of the active window comes first; the input focus is used when
    // the property is missing or holds 0.
    auto active = x_->Longs(x_->root, x_->activeWindow, XA_WINDOW, 1);
    if (active && !active->empty() && (*active)[0] != 0) return WindowId((*active)[0]);
    // Without a window manager the window with the input focus is in front.
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    // These focus values stand for no particular window. Otherwise the focus may sit on an inner
    // child, hence the climb to its top-level window.
    if (focus == 0 || focus == PointerRoot || focus == x_->root) return kNoWindow;
    return WindowId(TopLevelOf(focus));
}

// True means that the window existed and the request went out, not that it has come to the front:
// a manager may decide otherwise.
bool X11Platform::SetForegroundWindow(WindowId window) {
    if (!IsWindow(window)) return false;
    Display* d = x_->display;
    if (ManagerRuns()) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = ::Window(window);
        e.xclient.message_type = x_->activeWindow;
        e.xclient.format = 32;
        e.xclient.data.l[0] = 2;  // from a pager: honoured at once
        e.xclient.data.l[1] = CurrentTime;
        // Sent to the root with these masks because a window manager selects those events there,
        // so it is the one to receive the message.
        XSendEvent(d, x_->root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
        XRaiseWindow(d, ::Window(window));
    } else {
        XRaiseWindow(d, ::Window(window));
        x_->Checked([&] { XSetInputFocus(d, ::Window(window), RevertToParent, CurrentTime); });
    }
    XSync(d, False);
    return true;
}

bool X11Platform::SetWindowPos(WindowId window, WindowId insertAfter, int x, int y, int width, int height,
                               uint32_t flags) {
    if (!IsWindow(window)) return false;
    Display* d = x_->display;
    XWindowChanges c{};
    // The server reads only the fields named in the mask, so what a flag excludes keeps its
    // present value on the screen.
    unsigned mask = 0;
    if (!(flags & kSwpNoMove)) {
        c.x = x;
        c.y = y;
        mask |= CWX | CWY;
    }
    if (!(flags & kSwpNoSize)) {
        // X refuses a width or height of zero, so 1 is the smallest size sent.
        c.width = std::max(1, width);
        c.height = std::max(1, height);
        mask |= CWWidth | CWHeight;
    }
    if (!(flags & kSwpNoZOrder)) {
        c.stack_mode = insertAfter == kInsertBottom ? Below : Above;
        // The topmost values have no counterpart here and act as a plain raise above the siblings.
        if (insertAfter == kInsertTop || insertAfter == kInsertBottom || insertAfter == kInsertTopmost ||
            insertAfter == kInsertNoTopmost) {
            mask |= CWStackMode;
        } else {
            // The window goes directly beneath the named one, as on Windows. The server refuses
            // the request if the two do not share a parent, and the method then returns false.
            c.sibling = ::Window(insertAfter);
            c.stack_mode = Below;
            mask |= CWStackMode | CWSibling;
        }
    }
    bool ok = x_->Checked([&] { XConfigureWindow(d, ::Window(window), mask, &c); });
    return ok;
}

bool X11Platform::MoveWindow(WindowId window, int x, int y, int width, int height) {
    if (!IsWindow(window)) return false;
    return x_->Checked([&] {
        XMoveResizeWindow(x_->display, ::Window(window), x, y, unsigned(std::max(1, width)),
                          unsigned(std::max(1, height)));
    });
}

// As on Windows, the result tells whether the window was visible before the call, not whether the
// command worked.
bool X11Platform::ShowWindow(WindowId window, int command) {
    if (!IsWindow(window)) return false;
    const bool was = IsWindowVisible(window);
    Display* d = x_->display;
    switch (command) {
        case kShowHide: XUnmapWindow(d, ::Window(window)); break;
        case kShowMinimize:
        case kShowMinimized: XIconifyWindow(d, ::Window(window), x_->screen); break;
        // Every other command, whatever it is, only maps the window; size and stacking are left
        // alone.
        default: XMapWindow(d, ::Window(window)); break;
    }
    XSync(d, False);
    return was;
}

// --- window timers and the message pump ---

void X11Platform::SetTimerHandler(WindowId window, std::function<void(uint32_t id)> handler) {
    // Replaces an earlier handler and does not touch the window's timers. It may be called from
    // within the handler, because PumpMessages runs a copy.
    timerHandlers_[window] = std::move(handler);
}

bool X11Platform::SetTimer(WindowId window, uint32_t id, uint32_t ms) {
    const uint32_t interval = std::max<uint32_t>(ms, 10);  // as the OS: at least about 10 ms
    // A timer with the same window and id is overwritten, so setting it again restarts its wait.
    // An ms of 0 becomes 10.
    timers_[{window, id}] = Timer{interval, std::chrono::steady_clock::now() + std::chrono::milliseconds(interval)};
    return true;
}

bool X11Platform::KillTimer(WindowId window, uint32_t id) { return timers_.erase({window, id}) > 0; }

void X11Platform::PumpMessages() {
    if (Connected()) {
        // The program selects no events on other windows; whatever comes
        // is taken so that the queue does not grow.
        while (XPending(x_->display) > 0) {
            XEvent e;
            XNextEvent(x_->display, &e);
        }
    }
    // Due timers, earliest first; a handler may arm, kill or pump again.
    const auto now = std::chrono::steady_clock::now();
    // The keys are collected first and looked up again later, because a handler can change the
    // timer table, and that would upset a loop running over it.
    std::vector<std::pair<std::chrono::steady_clock::time_point, std::pair<WindowId, uint32_t>>> due;
    for (const auto& [key, timer] : timers_)
        if (timer.due <= now) due.push_back({timer.due, key});
    std::sort(due.begin(), due.end());
    for (const auto& [when, key] : due) {
        auto t = timers_.find(key);
        if (t == timers_.end() || t->second.due > now) continue;  // killed or re-armed meanwhile
        // Moved on before the handler runs, so a nested pump does not fire it again at once and a
        // change the handler makes to its own timer stands. Counting from now drops missed ticks:
        // a 100 ms timer that is 350 ms late fires once.
        t->second.due = now + std::chrono::milliseconds(t->second.intervalMs);
        auto h = timerHandlers_.find(key.first);
        if (h != timerHandlers_.end() && h->second) {
            auto handler = h->second;  // the handler may replace itself
            handler(key.second);
        }
    }
}

void X11Platform::Sleep(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// --- pointer and keyboard ---

bool X11Platform::GetCursorPos(Point& screen) {
    if (!Connected()) return false;
    ::Window rootReturn = 0, child = 0;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned int mask = 0;
    // Fails when the pointer is on another screen of the display; the caller's point then stays as
    // it was.
    if (!XQueryPointer(x_->display, x_->root, &rootReturn, &child, &rx, &ry, &wx, &wy, &mask)) return false;
    screen = Point{rx, ry};
    return true;
}

bool X11Platform::SetCursorPos(int x, int y) {
    if (!Connected()) return false;
    // Coordinates count from the root's corner, and no source window means the pointer moves from
    // wherever it is. The sync makes the move take effect before the method returns.
    XWarpPointer(x_->display, 0, x_->root, 0, 0, 0, 0, x, y);
    XSync(x_->display, False);
    return true;
}

int X11Platform::GetSystemMetrics(int index) {
    if (!Connected()) return 0;
    const int w = DisplayWidth(x_->display, x_->screen), h = DisplayHeight(x_->display, x_->screen);
    switch (index) {
        // The virtual desktop is the same as the one screen here, so its sizes match and its
        // origin is (0, 0).
        case kMetricScreenWidth:
        case kMetricVirtualWidth: return w;
        case kMetricScreenHeight:
        case kMetricVirtualHeight: return h;
        case kMetricVirtualLeft:
        case kMetricVirtualTop: return 0;
        case kMetricIconWidth:
        case kMetricIconHeight: return 32;
        case kMetricSwapButton: {
            unsigned char map[8] = {};
            const int n = XGetPointerMapping(x_->display, map, 8);
            // Swapped means that the first physical button acts as 3 and the third as 1. With
            // fewer than three buttons reported, it counts as not swapped.
            return n >= 3 && map[0] == 3 && map[2] == 1 ? 1 : 0;
        }
        default: return 0;
    }
}

int16_t X11Platform::GetAsyncKeyState(int virtualKey) {
    if (!Connected()) return 0;
    // Only the high bit is ever set, which makes the value negative for a key held down. The low
    // bit, which on Windows hints at a press since the last call, stays 0.
    constexpr int16_t kDown = int16_t(0x8000);
    if (virtualKey == kVkLButton || virtualKey == kVkRButton || virtualKey == kVkMButton) {
        ::Window rootReturn = 0, child = 0;
        int rx = 0, ry = 0, wx = 0, wy = 0;
        unsigned int mask = 0;
        XQueryPointer(x_->display, x_->root, &rootReturn, &child, &rx, &ry, &wx, &wy, &mask);
        // X numbers the buttons left 1, middle 2, right 3.
        const unsigned bit = virtualKey == kVkLButton ? Button1Mask : virtualKey == kVkRButton ? Button3Mask
                                                                                            : Button2Mask;
        return (mask & bit) ? kDown : 0;
    }
    const KeySym sym = KeySymOfVirtualKey(virtualKey);
    if (sym == 0) return 0;
    char keys[32] = {};
    XQueryKeymap(x_->display, keys);
    // Control counts as down with either of its two keys; the other keys are looked up under one
    // symbol.
    for (KeySym s : {sym, KeySym(virtualKey == kVkControl ? XK_Control_R : 0)}) {
        if (s == 0) continue;
        const KeyCode code = XKeysymToKeycode(x_->display, s);
        // The map holds one bit for each of 256 key codes: code 37 is bit 5 of byte 4.
        if (code != 0 && (keys[code / 8] & (1 << (code % 8)))) return kDown;
    }
    return 0;
}

uint32_t X11Platform::SendMouseInput(int32_t dx, int32_t dy, uint32_t flags) {
    if (!Connected() || !x_->xtest) return 0;
    Display* d = x_->display;
    // The move goes out before the buttons, so a call with both clicks at the new place.
    if (flags & kMouseMove) {
        if (flags & kMouseAbsolute) {
            const bool virtualDesk = (flags & kMouseVirtualDesk) != 0;
            const int left = virtualDesk ? GetSystemMetrics(kMetricVirtualLeft) : 0;
            const int top = virtualDesk ? GetSystemMetrics(kMetricVirtualTop) : 0;
            const int w = GetSystemMetrics(virtualDesk ? kMetricVirtualWidth : kMetricScreenWidth);
            const int h = GetSystemMetrics(virtualDesk ? kMetricVirtualHeight : kMetricScreenHeight);
            XTestFakeMotionEvent(d, x_->screen, left + PixelOfAbsolute(dx, w), top + PixelOfAbsolute(dy, h),
                                 CurrentTime);
        } else {
            XTestFakeRelativeMotionEvent(d, dx, dy, CurrentTime);
        }
    }
    // Each press stands before its release, so both flags of one button in a single call make a
    // full click.
    const struct {
        uint32_t flag;
        unsigned button;
        bool down;
    } buttons[] = {{kMouseLeftDown, 1, true},   {kMouseLeftUp, 1, false},  {kMouseRightDown, 3, true},
                   {kMouseRightUp, 3, false},   {kMouseMiddleDown, 2, true}, {kMouseMiddleUp, 2, false}};
    for (const auto& b : buttons)
        if (flags & b.flag) XTestFakeButtonEvent(d, b.button, b.down ? True : False, CurrentTime);
    XSync(d, False);
    return 1;
}

uint32_t X11Platform::SendKeyInput(int virtualKey, bool keyUp) {
    if (!Connected() || !x_->xtest) return 0;
    const KeySym sym = KeySymOfVirtualKey(virtualKey);
    const KeyCode code = sym ? XKeysymToKeycode(x_->display, sym) : 0;
    // 0 tells the caller that nothing was sent: the key has no symbol here, or the current
    // keyboard layout has no key for it.
    if (code == 0) return 0;
    XTestFakeKeyEvent(x_->display, code, keyUp ? False : True, CurrentTime);
    XSync(x_->display, False);
    return 1;
}

// --- screen ---

bool X11Platform::CopyScreen(int left, int top, int right, int bottom, Bitmap& out) {
    // Right and bottom are part of the area: 10 to 19 is 10 pixels wide. Reversed edges give an
    // empty bitmap and false.
    const int width = std::max(0, right - left + 1), height = std::max(0, bottom - top + 1);
    out.Reset(width, height);  // black where the screen does not reach
    if (!Connected() || width == 0 || height == 0) return false;
    Display* d = x_->display;
    const int sw = DisplayWidth(d, x_->screen), sh = DisplayHeight(d, x_->screen);
    const int l = std::max(left, 0), t = std::max(top, 0);
    const int r = std::min(right, sw - 1), b = std::min(bottom, sh - 1);
    // An area wholly off the screen counts as a success with a black bitmap.
    if (l > r || t > b) return true;
    const int cw = r - l + 1, ch = b - t + 1;
    XImage* image = nullptr;
    size_t stride = 0;
    bool shared = false;
    if (x_->shm) {
        // The shared image is screen sized; read just the area into it.
        // The server writes the rows packed for the width asked for.
        XImage part = *x_->image;
        part.width = cw;
        part.height = ch;
        // An area 100 pixels wide comes in rows of 400 bytes, not the full screen's row length, so
        // the loop below must step by this value.
        part.bytes_per_line = cw * 4;
        shared = x_->Asked([&] { XShmGetImage(d, x_->root, &part, l, t, AllPlanes); });
        if (shared) {
            image = x_->image;
            stride = size_t(part.bytes_per_line);
        }
    }
    XImage* plain = nullptr;
    // Also reached when the server refuses the shared read, so each copy can fall back on its own
    // without turning sharing off.
    if (!shared) {
        x_->Asked([&] { plain = XGetImage(d, x_->root, l, t, unsigned(cw), unsigned(ch), AllPlanes, ZPixmap); });
        if (!plain) return false;
        image = plain;
        stride = size_t(plain->bytes_per_line);
    }
    const bool fourBytes = image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 &&
                           image->green_mask == 0xFF00 && image->blue_mask == 0xFF;
    for (int y = 0; y < ch; ++y) {
        // Skips the part that lies off the screen: with left -5 the first pixel read is screen
        // column 0, which belongs in column 5 of the bitmap, 15 bytes into the row.
        uint8_t* dst = out.Row(t - top + y) + 3 * (l - left);
        if (fourBytes) {
            const auto* src = reinterpret_cast<const uint8_t*>(image->data) + size_t(y) * stride;
            for (int x = 0; x < cw; ++x) {
                dst[3 * x] = src[4 * x];          // blue
                dst[3 * x + 1] = src[4 * x + 1];  // green
                dst[3 * x + 2] = src[4 * x + 2];  // red
            }
        } else {
            for (int x = 0; x < cw; ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                dst[3 * x] = uint8_t(p & 0xFF);
                dst[3 * x + 1] = uint8_t((p >> 8) & 0xFF);
                dst[3 * x + 2] = uint8_t((p >> 16) & 0xFF);
            }
        }
    }
    // Only an image fetched for this call is freed; the shared one is kept for the next copy.
    if (plain) XDestroyImage(plain);
    return true;
}

int X11Platform::WindowDpi(WindowId) {
    // X has no scale per window that browsers follow (Chromium reads
    // Xft.dpi or its own flag): the program measures the page instead.
    return 0;
}

void X11Platform::DrawScreenFrame(WindowId, const Rect&, ColorWord) {
    // The outline is a diagnostic of the Windows program; on X the
    // screenshots of the tool show the same.
}

// --- files ---

std::string X11Platform::ProgramPath() { return files::ExecutablePath(); }
std::string X11Platform::TextFromCodePage(const std::string& t) { return files::Utf8FromLatin1(t); }

std::string X11Platform::DebugLogPath() {
    // The log lies beside the program: the slash is kept, so "/opt/tool/run" gives
    // "/opt/tool/DebugLog.txt". A path without a slash gives the bare file name.
    const std::string program = ProgramPath();
    const size_t cut = program.find_last_of('/');
    return (cut == std::string::npos ? std::string() : program.substr(0, cut + 1)) + "DebugLog.txt";
}

void X11Platform::PlaySoundAsync(const std::string&) {
    // No sound on this edition: the start sound is a nicety of the
    // Windows program.
}

// --- time and threads ---

uint32_t X11Platform::TickCount() {
    // Counts from the creation of this object, on a clock that changes of the system time do not
    // move. It wraps to 0 after 2^32 ms, about 49.7 days; unsigned differences stay right across
    // one wrap.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_);
    return uint32_t(uint64_t(ms.count()));
}

bool X11Platform::LocalTime(int64_t secondsSince1970, CalendarTime& out) {
    const time_t t = time_t(secondsSince1970);
    tm fields{};
    // This variant writes into the caller's own struct, so threads do not overwrite each other's
    // result. If the time cannot be converted, the output is left unchanged.
    if (!localtime_r(&t, &fields)) return false;
    out = CalendarTimeOf(fields);
    return true;
}

bool X11Platform::StartThread(std::function<void()> work) {
    try {
        // Nobody waits for the thread, so whatever the work uses must outlive it. The catch covers
        // only a failure to start; an exception that leaves the work itself ends the program.
        std::thread(std::move(work)).detach();
        return true;
    } catch (...) {
        return false;
    }
}

// --- helpers ---

unsigned long KeySymOfVirtualKey(int virtualKey) {
    // Control maps to the left key when sending; GetAsyncKeyState adds the right one itself.
    if (virtualKey == kVkControl) return XK_Control_L;
    if (virtualKey >= '0' && virtualKey <= '9') return XK_0 + unsigned(virtualKey - '0');
    // Letters map to the lower-case symbols, so that no Shift is implied: 'C' is 2 past 'A' and
    // gives the symbol for c. Codes not handled here end as 0, which callers treat as no such key.
    if (virtualKey >= 'A' && virtualKey <= 'Z') return XK_a + unsigned(virtualKey - 'A');
    switch (virtualKey) {
        case 0x6B: return XK_KP_Add;  // the numeric pad's plus and minus
        case 0x6D: return XK_KP_Subtract;
        case 0xBB: return XK_equal;   // the "+" key (plus without shift: zoom in)
        case 0xBD: return XK_minus;
        case 0x10: return XK_Shift_L;
        case 0x0D: return XK_Return;
        case 0x1B: return XK_Escape;
        default: return 0;
    }
}

int PixelOfAbsolute(int32_t coordinate, int extent) {
    if (extent <= 0) return 0;
    // Scales 0..65535 to 0..extent - 1: with an extent of 1920, 32768 gives 960 and 65535 gives
    // 1919. Values outside the range are clamped first, and 64 bits keep the product from
    // overflowing on large extents.
    return int((int64_t(std::clamp(coordinate, 0, 65535)) * extent) >> 16);
}

}  // namespace tk::x11
