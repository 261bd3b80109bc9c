// The simulated desktop: a desktop background, windows with real state
// (class, title, rectangle, style, parent, z-order) that paint themselves
// into a composed screen, a pointer and keyboard whose input reaches the
// window under the pointer or in front, a clock that moves only when the
// program waits, window timers fired by the message pump, and threads that
// run at well-defined moments. Tests and the tools run the whole program
// on it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/file_platform.h"

namespace tk::sim {

// Files in memory, in which files can be made read-only or unreadable
// (the simulated desktop keeps its files on the disk unless given these).
class MemoryFiles : public FileStore {
public:
    FileResult Read(const std::string& path, std::string& data) override;
    FileResult Write(const std::string& path, const std::string& data) override;
    bool AppendText(const std::string& path, const std::string& text) override;
    bool Remove(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool MakeFolder(const std::string& path) override;

    // A folder must exist before files can be made in it ("" = root).
    void AddFolder(const std::string& folder) { folders_.insert(folder); }
    void SetReadOnly(const std::string& path, bool readOnly);
    // A file that is there but cannot be read (access denied).
    void SetUnreadable(const std::string& path) { unreadable_.insert(path); }
    bool Exists(const std::string& path) const { return files_.count(path) != 0; }
    std::map<std::string, std::string> files_;

private:
    bool FolderExists(const std::string& path) const;
    std::set<std::string> folders_{""};
    std::set<std::string> readOnly_;
    std::set<std::string> unreadable_;
};

// Input as a window of the simulated desktop receives it.
struct SimMouseEvent {
    enum Kind { kMove, kDown, kUp } kind = kMove;
    int button = 0;  // logical: 0 primary, 1 secondary, 2 middle (swap applied)
    Point at;        // window coordinates of the receiving window
    Point screen;
};
struct SimKeyEvent {
    int virtualKey = 0;
    bool down = true;
    bool ctrl = false;  // the Ctrl key was held when this event came
};

struct SimWindow {
    WindowId id = kNoWindow;
    WindowId parent = kNoWindow;     // none for a top-level window
    std::string className;
    std::string title;
    // Screen coordinates, right/bottom one past the last pixel; while the
    // window is minimised this is where it comes back to.
    Rect rect;
    uint32_t style = kStyleVisible;
    bool topmost = false;
    // What the window shows, in window coordinates: first the fill colour,
    // then the content bitmap, then whatever paint draws. Children are
    // drawn over it, clipped to it.
    Bitmap content;
    ColorWord fill = 0xC0C0C0;
    std::function<void(Bitmap& canvas)> paint;
    // paint draws every pixel of the canvas, so neither the fill nor the
    // content need be put under it.
    bool paintCoversAll = false;
    // What the window's owner hears.
    std::function<void(const SimMouseEvent&)> onMouse;
    std::function<void(const SimKeyEvent&)> onKey;  // foreground top-level only
    std::function<void()> onSize;                   // after the size changed
    std::function<void()> onClose;                  // just before it is destroyed
    std::vector<WindowId> children;                 // creation order, last on top
    // paint draws the same picture for the same size whenever it is
    // called, so its canvas can be kept until the size changes.
    bool paintIsStatic = false;
    // When set, paint draws the same picture for the same size as long as
    // this gives the same number: the canvas, and a copy of the screen
    // showing it, are kept until the number changes. It is asked just
    // before the window would be painted, so it may bring the picture's
    // source up to date first. (paint, paintIsStatic and paintVersion are
    // set before the window is first shown and kept.)
    std::function<uint64_t()> paintVersion;
    // Where the screen compositions paint the window, kept between them.
    mutable Bitmap canvas;
    mutable bool canvasPainted = false;
    mutable ColorWord paintedFill = 0;
    mutable Bitmap::Stamp paintedContent;
    mutable uint64_t paintedVersion = 0;
    // The number of the last composition that drew the window.
    mutable uint64_t drawnIn = 0;

    int Width() const { return rect.right - rect.left; }
    int Height() const { return rect.bottom - rect.top; }
};

// What to create: a top-level window when parent is none; a child's rect
// is given in screen coordinates too.
struct SimWindowSpec {
    std::string className;
    std::string title;
    Rect rect;
    WindowId parent = kNoWindow;
    uint32_t style = kStyleVisible | kStyleOverlappedWindow;
    bool topmost = false;
    ColorWord fill = 0xC0C0C0;
};

// Every input event, as the desktop delivered it; lets tests count clicks
// and see where they went.
struct SimInputRecord {
    enum Kind { kMove, kDown, kUp, kKeyDown, kKeyUp } kind = kMove;
    uint64_t time = 0;     // virtual ms since the simulation began
    int code = 0;          // physical button 0/1/2, or the virtual key
    Point screen;
    WindowId target = kNoWindow;  // window under the pointer, or in front for keys
    bool byProgram = true;        // sent through the port, not by the scripted user
};

class SimPlatform : public FilePlatform {
public:
    SimPlatform(int screenWidth = 1280, int screenHeight = 1024);

    // --- the simulated world, for tests and tools ---
    Bitmap& Screen() { return screen_; }  // the desktop background
    // Adds a plain visible top-level window on top of the others.
    WindowId AddWindow(const Rect& rect, Bitmap content = {}, ColorWord fill = 0xC0C0C0);
    // Creates a window on top of its siblings (below topmost ones unless
    // it is topmost itself); it does not take the foreground.
    WindowId NewWindow(const SimWindowSpec& spec);
    // Destroys the window and its children (onClose first, deepest last).
    void DestroyWindow(WindowId id);
    // New windows take the handles of destroyed ones, the last destroyed
    // first (a top-level window's own handle before its children's), as
    // Windows hands a closed window's handle to a new one (off at first:
    // every window gets a handle never used before).
    void SetReuseWindowIds(bool reuse) { reuseIds_ = reuse; }
    SimWindow* Window(WindowId id);
    // The screen as a person would see it: desktop, then windows bottom
    // to top, then the outlines the program drew.
    Bitmap ComposeScreen() const;
    void SetProgramPath(std::string path) { programPath_ = std::move(path); }
    void SetDebugLogPath(std::string path) { debugLogPath_ = std::move(path); }
    // Outlines drawn on the screen by DrawScreenFrame, most recent last.
    struct Outline { WindowId window; Rect rect; ColorWord color; };
    const std::vector<Outline>& Outlines() const { return outlines_; }
    void SetCaptureFails(bool fails) { captureFails_ = fails; }

    // Pointer and keyboard as the person at the desktop uses them; the
    // same delivery as the program's input, logged with byProgram false.
    void UserMoveTo(Point screen);
    void UserButton(int physicalButton, bool down);
    void UserKey(int virtualKey, bool down);
    void SetSwappedButtons(bool swapped) { swapped_ = swapped; }
    // Another monitor beside the primary one (which is the screen given to
    // the constructor, at 0, 0); edges as the OS gives them (right and
    // bottom one past). It may lie left of or above the primary one.
    void AddMonitor(const Rect& edges, int scalePercent = 100) {
        monitors_.push_back(edges);
        monitorScales_.push_back(scalePercent);
    }
    // The display scaling of the primary monitor (per cent; 100 at first).
    void SetPrimaryScale(int percent) { primaryScale_ = percent; }
    // The display scaling of the monitor under the point (the primary
    // one's off every monitor), and of the one under a window's centre.
    int ScaleAt(Point screen) const;
    int WindowScale(WindowId window);
    // Whether WindowDpi tells the scale, as Windows does, or answers 0, as
    // an X11 desktop does (on at first).
    void SetReportsDpi(bool reports) { reportsDpi_ = reports; }
    // The rectangle around every monitor, edges as the OS gives them.
    Rect VirtualDesk() const;
    bool OnAMonitor(Point screen) const;
    // The program's own work after a screen copy takes virtual time, as
    // reading what it copied does on a real desktop: after a copy of N
    // pixels the clock moves on by N / 1,000,000 times a number of
    // milliseconds drawn between least and most (from seed), before the
    // program's next screen copy, pointer or key input or wait. Off (no
    // time) at first; what moves on by itself meanwhile (a game whose
    // screen changes) has changed by the time the program acts on what it
    // copied.
    void SetWorkAfterCopy(double leastMsPerMegapixel, double mostMsPerMegapixel, uint32_t seed);
    // Key events the program sends less than ms after the foreground
    // changed are lost, as under Wine (off by default).
    void SetKeyLossAfterSwitch(uint32_t ms) { keyLossMs_ = ms; }
    const std::vector<SimInputRecord>& InputLog() const { return inputLog_; }
    void ClearInputLog() { inputLog_.clear(); }
    // Every sound the program asked to play, in order.
    const std::vector<std::string>& SoundsPlayed() const { return soundsPlayed_; }

    // --- virtual time ---
    // Virtual milliseconds since the simulation began (never wraps).
    uint64_t Now() const { return now_; }
    // Makes TickCount read tick now (start near 2^32 to test the wrap).
    void SetTick(uint32_t tick) { tickBase_ = tick - uint32_t(now_); }
    // Runs fn when the clock reaches the given virtual time (or at the next
    // wait, if that time has passed). Same-time events run in order given.
    void At(uint64_t when, std::function<void()> fn);
    // The program's idle message loop for ms: the clock jumps from one
    // event, thread or due timer to the next, dispatching each.
    void RunFor(uint64_t ms);
    // Runs the loop until done() holds (checked after each dispatch) or ms
    // pass; returns done().
    bool RunUntil(const std::function<bool()>& done, uint64_t ms);
    // Same as RunFor (kept for older callers).
    void Advance(uint32_t ms) { RunFor(ms); }
    // Runs every queued thread body now (they run in start order).
    void RunThreads();
    size_t PendingThreads() const { return threads_.size(); }
    void SetThreadStartFails(bool fails) { threadStartFails_ = fails; }
    // Virtual time a started thread takes before its body runs (default 0:
    // it runs at the program's next wait).
    void SetThreadDelay(uint32_t ms) { threadDelay_ = ms; }
    // Real OS threads instead of queued work (stress tests, sanitizers).
    void SetRealThreads(bool real) { realThreads_ = real; }
    // Timers armed now, for tests: (window, id) -> interval.
    bool TimerArmed(WindowId window, uint32_t id) const;

    // --- Platform ---
    WindowId DesktopWindow() override { return kDesktop; }
    std::vector<WindowId> TopLevelWindows() override;
    std::vector<WindowId> ChildWindows(WindowId parent) override;
    bool IsWindow(WindowId window) override;
    bool IsWindowVisible(WindowId window) override;
    bool IsIconic(WindowId window) override;
    uint32_t WindowStyle(WindowId window) override;
    std::string WindowClassName(WindowId window, int bufferSize) override;
    std::string WindowTitle(WindowId window, int bufferSize) override;
    WindowId ParentWindow(WindowId window) override;
    bool GetWindowRect(WindowId window, Rect& rect) override;
    WindowId WindowFromPoint(Point screen) override;
    WindowId FindTopWindow(const std::string& className, const std::string& title) override;
    WindowId GetForegroundWindow() override { return foreground_; }
    bool SetForegroundWindow(WindowId window) override;
    bool SetWindowPos(WindowId window, WindowId insertAfter, int x, int y, int width, int height,
                      uint32_t flags) override;
    bool MoveWindow(WindowId window, int x, int y, int width, int height) override;
    bool ShowWindow(WindowId window, int command) override;
    void SetTimerHandler(WindowId window, std::function<void(uint32_t id)> handler) override;
    bool SetTimer(WindowId window, uint32_t id, uint32_t ms) override;
    bool KillTimer(WindowId window, uint32_t id) override;
    void PumpMessages() override;
    void Sleep(uint32_t ms) override;
    bool GetCursorPos(Point& screen) override;
    bool SetCursorPos(int x, int y) override;
    int GetSystemMetrics(int index) override;
    int16_t GetAsyncKeyState(int virtualKey) override;
    // An absolute move lands at pixel dx * width >> 16, as measured under
    // Wine (a dx rounded down can land one pixel short).
    uint32_t SendMouseInput(int32_t dx, int32_t dy, uint32_t flags) override;
    uint32_t SendKeyInput(int virtualKey, bool keyUp) override;
    bool CopyScreen(int left, int top, int right, int bottom, Bitmap& out) override;
    int WindowDpi(WindowId window) override;
    void DrawScreenFrame(WindowId window, const Rect& rect, ColorWord color) override;
    std::string ProgramPath() override { return programPath_; }
    std::string TextFromCodePage(const std::string& text) override;
    std::string DebugLogPath() override { return debugLogPath_; }
    void PlaySoundAsync(const std::string& path) override { soundsPlayed_.push_back(path); }
    uint32_t TickCount() override { return tickBase_ + uint32_t(now_); }
    // The simulated desktop keeps its clock in UTC plus a fixed offset.
    bool LocalTime(int64_t secondsSince1970, CalendarTime& out) override;
    void SetTimeZoneOffset(int64_t seconds) { timeZoneOffset_ = seconds; }
    bool StartThread(std::function<void()> work) override;

    static constexpr WindowId kDesktop = 1;
    // Where Windows parks a minimised top-level window.
    static constexpr Rect kMinimisedRect{-32000, -32000, -31840, -31972};

private:
    // windows (sim_windows.cpp)
    WindowId TopLevelOf(WindowId id) const;
    bool Minimised(WindowId topLevel) const;
    void Raise(WindowId topLevel);
    void PlaceAfter(WindowId topLevel, WindowId insertAfter);
    void Resize(SimWindow& w, int x, int y, int width, int height, bool move, bool size);
    void Activate(WindowId topLevel);
    void ActivateNext(WindowId leaving);
    void CollectChildren(WindowId parent, std::vector<WindowId>& out) const;
    void Compose(Bitmap& out, int left, int top) const;
    // screen copies (sim_screen_copy.cpp)
    void RememberComposition(const Rect& area);
    bool CompositionStillShown(const Rect& area) const;
    // A window is drawn in at most this many parts of the screen.
    static constexpr size_t kMostClips = 4;
    void DrawTree(const SimWindow& w, Bitmap& out, int left, int top, const Rect* clips,
                  size_t clipCount) const;
    // input (sim_input.cpp)
    void MovePointer(Point to, bool byProgram);
    void Button(int physical, bool down, bool byProgram);
    void Key(int virtualKey, bool down, bool byProgram);
    void DeliverMouse(SimMouseEvent::Kind kind, int physical, bool byProgram);
    // time (sim_clock.cpp)
    struct Pending { uint64_t when; uint64_t seq; std::function<void()> fn; };
    struct Timer { uint64_t due; uint64_t seq; uint32_t interval; };
    bool RunDueWork();
    bool FireDueTimer();
    // The work after the last screen copy is done: the clock moves on.
    void FinishWork();
    uint64_t NextWake() const;

    Bitmap screen_;
    std::map<WindowId, SimWindow> windows_;
    std::vector<WindowId> zOrder_;  // top-level windows, bottom to top
    WindowId foreground_ = kNoWindow;
    WindowId nextId_ = 0x100;
    bool reuseIds_ = false;
    std::vector<WindowId> freedIds_;  // destroyed handles, the next to reuse last
    int64_t timeZoneOffset_ = 0;
    std::string programPath_;
    std::string debugLogPath_;
    std::vector<Outline> outlines_;
    bool captureFails_ = false;
    // Compositions made so far; each window keeps the number of the last
    // one that drew it.
    mutable uint64_t compositions_ = 0;
    // What the last screen copy was composed of, window by window bottom
    // up (each followed by its children), and the stamp of the picture it
    // was composed into.
    struct WindowLook {
        WindowId id;
        size_t children;
        Rect rect;
        uint32_t style;
        ColorWord fill;
        Bitmap::Stamp content;
        bool painted, paintIsStatic, versioned;
        bool drawn;        // in that composition
        uint64_t version;  // what paintVersion gave then, for a drawn window
    };
    Rect composedArea_{0, 0, 0, 0};
    Bitmap::Stamp composedDesktop_;
    std::vector<WindowLook> composedLooks_;
    Bitmap::Stamp copied_;

    Point cursor_{0, 0};
    bool buttons_[3] = {false, false, false};  // physical left, right, middle
    bool swapped_ = false;
    std::vector<Rect> monitors_;  // beside the primary one
    std::vector<int> monitorScales_;
    int primaryScale_ = 100;
    bool reportsDpi_ = true;
    std::set<int> keysDown_;
    uint64_t foregroundSince_ = 0;
    uint32_t keyLossMs_ = 0;
    std::vector<SimInputRecord> inputLog_;
    std::vector<std::string> soundsPlayed_;

    uint64_t now_ = 0;
    uint32_t tickBase_ = 0;
    double workLeast_ = 0, workMost_ = 0;
    uint64_t workDraws_ = 0;  // the drawing's state
    uint64_t workPending_ = 0;
    uint64_t seq_ = 0;
    std::deque<Pending> events_;   // scripted happenings, by (when, seq)
    std::deque<Pending> threads_;  // queued thread bodies, by start
    uint32_t threadDelay_ = 0;
    bool threadStartFails_ = false;
    bool realThreads_ = false;
    std::map<std::pair<WindowId, uint32_t>, Timer> timers_;
    // The node of the timer killed last, reused by the next one set: a
    // timer killed and set again each tick costs no allocation.
    decltype(timers_)::node_type spareTimer_;
    std::map<WindowId, std::function<void(uint32_t)>> timerHandlers_;
};

}  // namespace tk::sim
