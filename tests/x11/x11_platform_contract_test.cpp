// The X11 adapter keeps the platform door's promises: its windows are real
// X windows made on the virtual display with a connection of the test's
// own, its files are real files in a folder under /tmp.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>

#include "platform/x11/x11_platform.h"
#include "tests/platform_contract.h"

// Xlib's headers last: their macros (None, Bool, Status) would change
// GoogleTest's own names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace tk::contract {
namespace {

// Tests reach the adapter through Door() and compare its answers with what display_, a second
// client of the same server, sees. Unavailable() must return an empty string before the rest is
// used, because MakeWindow, Settle and Collect hand display_ to Xlib without checking it for null.
class X11Harness {
public:
    X11Harness() {
        if (std::getenv("DISPLAY")) display_ = XOpenDisplay(nullptr);
        char folder[] = "/tmp/tk-contract-XXXXXX";
        // mkdtemp writes the final name over the X's, so the template has to be a writable array.
        // On failure folder_ stays empty, which Unavailable() reports and the destructor takes as
        // nothing to remove.
        if (mkdtemp(folder)) folder_ = std::string(folder) + "/";
    }
    ~X11Harness() {
        if (display_) {
            for (const auto& [w, events] : events_) XDestroyWindow(display_, ::Window(w));
            XSync(display_, False);
            XCloseDisplay(display_);
        }
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor, which would end the test program.
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    std::string Unavailable() const {
        if (!display_ || !platform_.Connected()) return "no X display";
        if (folder_.empty()) return "no folder for the files";
        return "";
    }
    Platform& Door() { return platform_; }
    WindowId MakeWindow(const Rect& screen, ColorWord colour) {
        // Right and bottom are exclusive, so 10 to 110 is a width of 100; with no border the
        // window covers exactly the rectangle asked for.
        const ::Window w = XCreateSimpleWindow(display_, DefaultRootWindow(display_), screen.left, screen.top,
                                               unsigned(screen.right - screen.left),
                                               unsigned(screen.bottom - screen.top), 0, 0, ToRrggbb(colour));
        XSelectInput(display_, w, ButtonPressMask | KeyPressMask);
        XMapRaised(display_, w);
        // Indexing creates an empty entry, which is what puts the window on the list that
        // Collect() drains and the destructor destroys.
        events_[WindowId(w)];
        XSync(display_, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // drawn
        return WindowId(w);
    }
    std::vector<Point> Presses(WindowId w) {
        // Collect() appends, so the result holds the left presses since the window was made, not
        // just those since the last call.
        Collect();
        return events_[w].presses;
    }
    std::vector<int> KeysDown(WindowId w) {
        Collect();
        return events_[w].keys;
    }
    std::string Folder() const { return folder_; }
    std::string MakeUnreadable(const std::string& path) {
        if (geteuid() == 0) return "running as root, who reads every file: no file here is unreadable";
        return chmod(path.c_str(), 0) == 0 ? "" : "chmod failed";
    }
    std::string EdgeCopyFault() const { return ""; }
    void Settle() {
        XSync(display_, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

private:
    struct Events {
        std::vector<Point> presses;
        std::vector<int> keys;
    };
    // Windows' virtual key of the keys the tests send.
    static int VirtualKeyOf(KeySym key) {
        if (key == XK_Control_L || key == XK_Control_R) return kVkControl;
        if (key >= XK_0 && key <= XK_9) return kVk0 + int(key - XK_0);
        // An unmapped key is still recorded, as 0, so a stray key press shows in KeysDown().
        return 0;
    }
    void Collect() {
        XEvent e;
        // The typed check takes only matching events from the queue and returns at once when there
        // are none, so this never blocks. Presses of other buttons are taken out too, but not
        // recorded.
        for (auto& [w, events] : events_) {
            while (XCheckTypedWindowEvent(display_, ::Window(w), ButtonPress, &e))
                if (e.xbutton.button == 1) events.presses.push_back(Point{e.xbutton.x, e.xbutton.y});
            while (XCheckTypedWindowEvent(display_, ::Window(w), KeyPress, &e))
                events.keys.push_back(VirtualKeyOf(XLookupKeysym(&e.xkey, 0)));
        }
    }

    x11::X11Platform platform_;
    Display* display_ = nullptr;
    std::string folder_;
    std::map<WindowId, Events> events_;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(X11, PlatformContract, X11Harness);

}  // namespace tk::contract
