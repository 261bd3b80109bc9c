// The X11 adapter: the platform door over Xlib, the XTest extension (the
// synthesised pointer and keys) and MIT-SHM (screen copies).
//
// Top-level windows are the window manager's client windows when one runs
// (its stacking list), the root's mapped children otherwise; a window's
// rectangle is its own area in root coordinates, without a manager's
// frame. Timers and the message pump run over a monotonic clock in the
// calling thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_platform.h"

namespace tk::x11 {

class X11Platform : public FilePlatform {
public:
    // Opens the display ("" for $DISPLAY). Connected() tells whether it
    // worked; every call on an unconnected adapter fails softly.
    explicit X11Platform(const std::string& display = "");
    ~X11Platform() override;
    X11Platform(const X11Platform&) = delete;
    X11Platform& operator=(const X11Platform&) = delete;

    bool Connected() const;
    // Waits until an X event comes or the next timer is due, at most ms.
    void WaitForWork(uint32_t ms);
    // A window of the program's own, never mapped: it carries the timers
    // of a front end that shows no window.
    WindowId MakeHiddenWindow(const std::string& title);

    WindowId DesktopWindow() override;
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

    WindowId GetForegroundWindow() override;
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
    uint32_t SendMouseInput(int32_t dx, int32_t dy, uint32_t flags) override;
    uint32_t SendKeyInput(int virtualKey, bool keyUp) override;

    bool CopyScreen(int left, int top, int right, int bottom, Bitmap& out) override;
    int WindowDpi(WindowId window) override;
    void DrawScreenFrame(WindowId window, const Rect& rect, ColorWord color) override;

    std::string ProgramPath() override;
    std::string TextFromCodePage(const std::string& text) override;
    std::string DebugLogPath() override;

    void PlaySoundAsync(const std::string& path) override;

    uint32_t TickCount() override;
    bool LocalTime(int64_t secondsSince1970, CalendarTime& out) override;
    bool StartThread(std::function<void()> work) override;

private:
    struct Connection;
    struct Timer {
        uint32_t intervalMs = 0;
        std::chrono::steady_clock::time_point due;
    };

    // The managed client windows when a window manager keeps a stacking
    // list; the root's children otherwise. Bottom first.
    std::vector<unsigned long> StackBottomFirst();
    bool ManagerRuns();
    unsigned long TopLevelOf(unsigned long window);

    std::unique_ptr<Connection> x_;
    std::chrono::steady_clock::time_point start_;
    std::map<WindowId, std::function<void(uint32_t)>> timerHandlers_;
    std::map<std::pair<WindowId, uint32_t>, Timer> timers_;
};

// The X key symbol the program means by a Windows virtual key; 0 for one
// it never sends.
unsigned long KeySymOfVirtualKey(int virtualKey);
// A pixel of the screen from an absolute input coordinate (0..65535 over
// extent pixels), the inverse of the mapping the program aims with.
int PixelOfAbsolute(int32_t coordinate, int extent);

}  // namespace tk::x11
