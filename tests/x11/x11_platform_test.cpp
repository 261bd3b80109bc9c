// The X11 adapter against a real X server (a virtual display, no window
// manager): windows made here with Xlib are found, read, copied, clicked
// and timed through the platform door as the program does.
#include "platform/x11/x11_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "input/mouse_input.h"

// Xlib's headers last: their macros (None, Bool, Status) would change
// GoogleTest's own names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace tk::x11 {
namespace {

// Aiming and landing: every pixel the program aims at with an absolute
// coordinate is the pixel the adapter moves to.
TEST(X11PixelOfAbsolute, LandsOnThePixelAimedAt) {
    // Rounding could slip to a neighbour at one pixel and not at the next, so each pixel makes the
    // trip there and back. Extent 1 leaves only pixel 0, where a scale based on extent - 1 would
    // divide by zero.
    for (int extent : {1, 640, 1024, 1280, 1366, 2560}) {
        for (int pixel = 0; pixel < extent; ++pixel)
            ASSERT_EQ(PixelOfAbsolute(AbsoluteInputCoordinate(pixel, extent), extent), pixel)
                << "extent " << extent;
    }
    // Coordinates outside the range are held to the edge pixels: -5 gives 0, and 70000 gives 1279,
    // the last of 1280.
    EXPECT_EQ(PixelOfAbsolute(-5, 1280), 0);
    EXPECT_EQ(PixelOfAbsolute(70000, 1280), 1279);
}

// Two clients share the server: display_ makes and destroys the windows, platform_ looks at them
// and drives them. Xlib holds requests back in a buffer for each connection, so changes made
// through display_ need an XSync before platform_ is asked about them.
class X11PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        display_ = XOpenDisplay(nullptr);
        ASSERT_NE(display_, nullptr);
        ASSERT_TRUE(platform_.Connected());
        root_ = DefaultRootWindow(display_);
    }
    void TearDown() override {
        // TearDown runs even when SetUp skipped or failed, and display_ is still null then.
        if (display_) XCloseDisplay(display_);
    }

    // A mapped window of one colour, with a class and a UTF-8 title.
    ::Window Make(int x, int y, int w, int h, unsigned long colour, const char* className = "Tk-test",
                  const char* title = "t", ::Window parent = 0) {
        ::Window win = XCreateSimpleWindow(display_, parent ? parent : root_, x, y, unsigned(w), unsigned(h), 0,
                                           0, colour);
        // Xlib's struct wants non-const strings, but XSetClassHint only reads them, so the casts
        // do no harm. The second string is the class, the one the tests look windows up by.
        XClassHint hint{const_cast<char*>("tk"), const_cast<char*>(className)};
        XSetClassHint(display_, win, &hint);
        const Atom name = XInternAtom(display_, "_NET_WM_NAME", False);
        const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
        // Format 8 means the length is counted in bytes, and the terminating zero is not part of
        // the property.
        XChangeProperty(display_, win, name, utf8, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(title), int(std::strlen(title)));
        // Events are selected before mapping so that none is missed. Without ButtonPressMask a
        // press would pass on to the parent window and NextEvent would wait for it in vain.
        XSelectInput(display_, win, ButtonPressMask | ButtonReleaseMask | KeyPressMask | ExposureMask);
        XMapWindow(display_, win);
        XSync(display_, False);
        Settle();
        return win;
    }
    // Lets the server draw the backgrounds.
    void Settle() {
        XSync(display_, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // The next event of this kind on the window, waiting up to a second.
    bool NextEvent(::Window w, int type, XEvent& e) {
        for (int i = 0; i < 100; ++i) {
            // Polling lets a missing event end in a failed test, where the blocking Xlib calls
            // would hang. Events of other types or windows stay queued for later calls.
            if (XCheckTypedWindowEvent(display_, w, type, &e)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // Built with the fixture, before SetUp can skip, so it is constructed even where there is no
    // display.
    X11Platform platform_;
    Display* display_ = nullptr;
    ::Window root_ = 0;
};

TEST_F(X11PlatformTest, FindsMappedWindowsTopmostFirstWithTheirClassTitleAndPlace) {
    const ::Window lower = Make(100, 100, 300, 200, 0x102030, "Tk-lower", "Lower one");
    // A new window goes on top of its siblings, so the order of these two calls sets the stacking
    // the test expects.
    const ::Window upper = Make(150, 120, 200, 100, 0x405060, "Chromium", "Lottso! Express - Chromium");
    // It gets a class like the others but is never mapped, so mapping alone decides that it is
    // left out.
    const ::Window hidden = XCreateSimpleWindow(display_, root_, 0, 0, 50, 50, 0, 0, 0);
    XClassHint hiddenHint{const_cast<char*>("tk"), const_cast<char*>("Tk-hidden")};
    XSetClassHint(display_, hidden, &hiddenHint);
    XSync(display_, False);

    std::vector<WindowId> top = platform_.TopLevelWindows();
    // Gives the window's place in the list, or the list's size when it is absent: below the size
    // means found, equal to it means not listed.
    auto at = [&](::Window w) { return std::find(top.begin(), top.end(), WindowId(w)) - top.begin(); };
    ASSERT_LT(at(upper), ptrdiff_t(top.size()));
    EXPECT_LT(at(upper), at(lower));
    EXPECT_EQ(at(hidden), ptrdiff_t(top.size())) << "an unmapped window is not listed";

    EXPECT_EQ(platform_.WindowClassName(upper, 256), "Chromium");
    // The size counts the terminating zero, so 4 leaves room for three characters.
    EXPECT_EQ(platform_.WindowClassName(upper, 4), "Chr") << "cut to the buffer, as the OS does";
    EXPECT_EQ(platform_.WindowTitle(upper, 256), "Lottso! Express - Chromium");
    EXPECT_EQ(platform_.FindTopWindow("Chromium", ""), WindowId(upper));
    EXPECT_EQ(platform_.FindTopWindow("", "Lower one"), WindowId(lower));
    EXPECT_EQ(platform_.FindTopWindow("Tk-hidden", ""), kNoWindow) << "only mapped windows are found";

    Rect r;
    ASSERT_TRUE(platform_.GetWindowRect(upper, r));
    // The far edges are exclusive: 150 + 200 = 350 and 120 + 100 = 220.
    EXPECT_EQ(r, (Rect{150, 120, 350, 220}));
    EXPECT_TRUE(platform_.IsWindowVisible(upper));
    EXPECT_FALSE(platform_.IsWindowVisible(hidden));
    EXPECT_EQ(platform_.ParentWindow(upper), kNoWindow);
    EXPECT_EQ(platform_.WindowStyle(upper) & kStyleVisible, kStyleVisible);

    XDestroyWindow(display_, lower);
    XDestroyWindow(display_, upper);
    XDestroyWindow(display_, hidden);
    XSync(display_, False);
    // The ids now name windows that are gone. A request on one raises BadWindow, for which Xlib's
    // default handler exits the process, so getting past these calls is itself part of the check.
    EXPECT_FALSE(platform_.IsWindow(upper)) << "a window gone is no window, and asking does no harm";
    EXPECT_FALSE(platform_.GetWindowRect(upper, r));
    EXPECT_EQ(platform_.WindowTitle(upper, 256), "");
}

TEST_F(X11PlatformTest, WindowFromPointGivesTheDeepestWindowAndItsTopLevelAncestor) {
    const ::Window frame = Make(200, 200, 400, 300, 0x808080, "Tk-frame", "frame");
    // A child's position is relative to its parent: (10, 40) in a frame at (200, 200) puts the
    // page at (210, 240) to (590, 490) on the screen. So (250, 300) hits the page, while (205,
    // 205) hits only the frame.
    const ::Window page = Make(10, 40, 380, 250, 0xFFFFFF, "Tk-page", "page", frame);
    const ::Window other = Make(500, 400, 200, 200, 0x00FF00, "Tk-other", "other");

    EXPECT_EQ(platform_.WindowFromPoint(Point{250, 300}), WindowId(page));
    EXPECT_EQ(platform_.WindowFromPoint(Point{205, 205}), WindowId(frame));
    EXPECT_EQ(platform_.WindowFromPoint(Point{550, 450}), WindowId(other)) << "the upper of two overlapping";
    EXPECT_EQ(platform_.ParentWindow(page), WindowId(frame));
    EXPECT_EQ(TopLevelWindowAt(platform_, Point{250, 300}), WindowId(frame));
    EXPECT_EQ(platform_.WindowFromPoint(Point{5, 5}), platform_.DesktopWindow());
    std::vector<WindowId> children = platform_.ChildWindows(frame);
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0], WindowId(page));

    // Destroying the frame destroys its child page with it.
    XDestroyWindow(display_, frame);
    XDestroyWindow(display_, other);
    XSync(display_, False);
}

TEST_F(X11PlatformTest, CopiesTheScreenPixelForPixelAndBlackBeyondIt) {
    const ::Window w = Make(0, 0, 60, 40, 0x123456);
    const ::Window dot = Make(10, 20, 1, 1, 0xABCDEF);
    Bitmap copy;
    // Both corners are included: -5 to 20 is 26 columns and -5 to 30 is 36 rows. Bitmap pixel (x,
    // y) is screen pixel (x - 5, y - 5), so the dot at (10, 20) appears at (15, 25), and (16, 25)
    // shows that it did not spread.
    ASSERT_TRUE(platform_.CopyScreen(-5, -5, 20, 30, copy));
    ASSERT_EQ(copy.Width(), 26);
    ASSERT_EQ(copy.Height(), 36);
    EXPECT_EQ(copy.Pixel(0, 0), Rgb(0x000000)) << "left of and above the screen";
    EXPECT_EQ(copy.Pixel(5, 5), Rgb(0x123456));
    EXPECT_EQ(copy.Pixel(15, 25), Rgb(0xABCDEF));
    EXPECT_EQ(copy.Pixel(16, 25), Rgb(0x123456));

    Bitmap corner;
    ASSERT_TRUE(platform_.CopyScreen(1278, 1022, 1281, 1025, corner));
    // Pixel (3, 3) of this copy is screen pixel (1281, 1025), which is outside as long as the
    // display is no larger than 1281 by 1025.
    EXPECT_EQ(corner.Pixel(3, 3), Rgb(0x000000)) << "right of and below the screen";
    XDestroyWindow(display_, w);
    XDestroyWindow(display_, dot);
    XSync(display_, False);
}

// The program's click: an absolute move, then a press and a release; the
// window under the spot receives them there.
TEST_F(X11PlatformTest, SynthesisedPressesLandOnTheAimedPixel) {
    const ::Window w = Make(300, 250, 500, 400, 0x202020);
    // The window covers 300 to 799 across and 250 to 649 down. Its first and last pixels are aimed
    // at because an error of one pixel outward there would miss the window altogether.
    for (Point p : {Point{300, 250}, Point{799, 649}, Point{517, 433}}) {
        MoveMouseAbsolute(platform_, p.x, p.y);
        Point now;
        ASSERT_TRUE(platform_.GetCursorPos(now));
        EXPECT_EQ(now, p);
        platform_.SendMouseInput(0, 0, kMouseLeftDown);
        // The high bit tells whether the button is down now; the mask drops the other bits, which
        // say nothing about that.
        EXPECT_NE(platform_.GetAsyncKeyState(kVkLButton) & 0x8000, 0) << "the button is down";
        platform_.SendMouseInput(0, 0, kMouseLeftUp);
        EXPECT_EQ(platform_.GetAsyncKeyState(kVkLButton) & 0x8000, 0);
        XEvent e;
        // Taking both the press and the release off the queue in each round keeps the next round
        // from reading an old event. Positions are relative to the window: (517, 433) arrives as
        // (217, 183).
        ASSERT_TRUE(NextEvent(w, ButtonPress, e));
        EXPECT_EQ(e.xbutton.x, p.x - 300);
        EXPECT_EQ(e.xbutton.y, p.y - 250);
        EXPECT_EQ(e.xbutton.button, 1u);
        ASSERT_TRUE(NextEvent(w, ButtonRelease, e));
    }
    XDestroyWindow(display_, w);
    XSync(display_, False);
}

TEST_F(X11PlatformTest, KeysGoToTheWindowBroughtToTheFront) {
    const ::Window a = Make(100, 100, 200, 200, 0x400000);
    const ::Window b = Make(150, 150, 200, 200, 0x004000);
    // Window a was made first and lies partly under b, so it has to be both raised and given the
    // keys.
    ASSERT_TRUE(platform_.SetForegroundWindow(a));
    EXPECT_EQ(platform_.GetForegroundWindow(), WindowId(a));
    EXPECT_EQ(platform_.TopLevelWindows().front(), WindowId(a)) << "raised too";

    // The second argument is true for a release. Ctrl must go down before 0, because an X key
    // event carries the modifiers as they were just before it; for the same reason Ctrl's own
    // press does not carry ControlMask, and the loop below checks only the 0.
    platform_.SendKeyInput(kVkControl, false);
    platform_.SendKeyInput(kVk0, false);
    platform_.SendKeyInput(kVk0, true);
    platform_.SendKeyInput(kVkControl, true);
    XEvent e;
    bool sawZero = false;
    // Runs until a full second passes without a key press. By then a key sent to b would have
    // arrived on this connection too, so the check on b need not wait.
    while (NextEvent(a, KeyPress, e)) {
        if (XLookupKeysym(&e.xkey, 0) == XK_0) {
            sawZero = true;
            EXPECT_NE(e.xkey.state & ControlMask, 0u) << "Ctrl+0";
        }
    }
    EXPECT_TRUE(sawZero);
    EXPECT_FALSE(XCheckTypedWindowEvent(display_, b, KeyPress, &e)) << "the other window got no key";
    XDestroyWindow(display_, a);
    XDestroyWindow(display_, b);
    XSync(display_, False);
}

TEST_F(X11PlatformTest, MovesAndSizesWindows) {
    const ::Window w = Make(10, 10, 100, 80, 0x303030);
    ASSERT_TRUE(platform_.MoveWindow(w, 40, 50, 200, 150));
    Settle();
    Rect r;
    ASSERT_TRUE(platform_.GetWindowRect(w, r));
    EXPECT_EQ(r, (Rect{40, 50, 240, 200}));
    // The flags make the call ignore the position 0, 0 and the stacking argument. Only the size
    // changes: 40 + 120 = 160 and 50 + 90 = 140.
    ASSERT_TRUE(platform_.SetWindowPos(w, kInsertTop, 0, 0, 120, 90, kSwpNoMove | kSwpNoZOrder));
    Settle();
    ASSERT_TRUE(platform_.GetWindowRect(w, r));
    EXPECT_EQ(r, (Rect{40, 50, 160, 140})) << "sized, not moved";
    EXPECT_TRUE(platform_.ShowWindow(w, kShowHide));
    EXPECT_FALSE(platform_.IsWindowVisible(w));
    XDestroyWindow(display_, w);
    XSync(display_, False);
}

TEST_F(X11PlatformTest, TimersFireWhilePumpingUntilKilled) {
    const WindowId owner = platform_.MakeHiddenWindow("timers");
    int fired = 0;
    uint32_t lastId = 0;
    platform_.SetTimerHandler(owner, [&](uint32_t id) {
        ++fired;
        lastId = id;
    });
    ASSERT_TRUE(platform_.SetTimer(owner, 104, 20));
    const auto start = std::chrono::steady_clock::now();
    // Three firings of a 20 ms timer take about 60 ms; the five seconds only keep a timer that
    // never fires from hanging the test.
    while (fired < 3 && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        platform_.WaitForWork(100);
        platform_.PumpMessages();
    }
    EXPECT_GE(fired, 3);
    EXPECT_EQ(lastId, 104u);
    EXPECT_TRUE(platform_.KillTimer(owner, 104));
    // The second call finds no such timer left and says so.
    EXPECT_FALSE(platform_.KillTimer(owner, 104));
    const int before = fired;
    // Up to 100 ms of waiting, five of the timer's periods, so a timer that outlived KillTimer
    // would have time to fire.
    for (int i = 0; i < 5; ++i) {
        platform_.WaitForWork(20);
        platform_.PumpMessages();
    }
    EXPECT_EQ(fired, before);
}

}  // namespace
}  // namespace tk::x11
