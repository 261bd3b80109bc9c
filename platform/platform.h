// The one narrow door from the portable core to the operating system.
//
// Everything the program needs from the OS goes through this interface:
// windows and their state, copies of the screen, window timers and the
// message pump, the pointer and synthesised input, files, the clock and
// threads. Each method mirrors one OS call; the numbers it takes are the
// OS's own (platform/platform_codes.h). Three adapters implement it: win32 (the real desktop), x11
// (the Linux edition) and sim (a simulated desktop in virtual time, used by the tests and
// the tools).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/bitmap.h"
#include "core/calendar_time.h"
#include "core/types.h"
#include "platform/file_result.h"
#include "platform/platform_codes.h"

namespace tk {

class Platform {
public:
    virtual ~Platform() = default;

    // --- window queries ---
    virtual WindowId DesktopWindow() = 0;
    // Every top-level window, topmost first (EnumWindows).
    virtual std::vector<WindowId> TopLevelWindows() = 0;
    // Every descendant of the window, each followed by its own (EnumChildWindows).
    virtual std::vector<WindowId> ChildWindows(WindowId parent) = 0;
    // The window still exists (IsWindow).
    virtual bool IsWindow(WindowId window) = 0;
    // The window and all its ancestors have the visible style (IsWindowVisible).
    virtual bool IsWindowVisible(WindowId window) = 0;
    // The window is minimised (IsIconic).
    virtual bool IsIconic(WindowId window) = 0;
    // The style bits (GetWindowLongA GWL_STYLE); 0 for no window.
    virtual uint32_t WindowStyle(WindowId window) = 0;
    // The class name as read into a buffer of bufferSize characters (GetClassNameA).
    virtual std::string WindowClassName(WindowId window, int bufferSize) = 0;
    // The title as read into a buffer of bufferSize characters (GetWindowTextA).
    virtual std::string WindowTitle(WindowId window, int bufferSize) = 0;
    // The parent window, or none for a top-level window (GetParent).
    virtual WindowId ParentWindow(WindowId window) = 0;
    // The window's outer rectangle in screen coordinates, with right and
    // bottom as the OS gives them (one past the last pixel).
    virtual bool GetWindowRect(WindowId window, Rect& rect) = 0;
    // The deepest visible window at a screen point (WindowFromPoint).
    virtual WindowId WindowFromPoint(Point screen) = 0;
    // A top-level window with this class and title; "" matches any (FindWindowA).
    virtual WindowId FindTopWindow(const std::string& className, const std::string& title) = 0;

    // --- window control and the foreground ---
    virtual WindowId GetForegroundWindow() = 0;
    // Activates the window and brings it to the top (SetForegroundWindow).
    virtual bool SetForegroundWindow(WindowId window) = 0;
    // Moves, sizes and restacks as the kSwp flags say (SetWindowPos); x, y in
    // the parent's coordinates, sizes outer, insertAfter a window or kInsert*.
    virtual bool SetWindowPos(WindowId window, WindowId insertAfter, int x, int y, int width,
                              int height, uint32_t flags) = 0;
    // Moves and sizes the window (MoveWindow).
    virtual bool MoveWindow(WindowId window, int x, int y, int width, int height) = 0;
    // Hides, shows, minimises or restores (ShowWindow, kShow*); returns whether it was visible.
    virtual bool ShowWindow(WindowId window, int command) = 0;

    // --- window timers and the message pump ---
    // Who receives the timers of this window (replaces an earlier handler).
    virtual void SetTimerHandler(WindowId window, std::function<void(uint32_t id)> handler) = 0;
    // Arms or re-arms the window's timer id, periodic every ms (SetTimer).
    virtual bool SetTimer(WindowId window, uint32_t id, uint32_t ms) = 0;
    // Disarms the window's timer id (KillTimer); false when it was not armed.
    virtual bool KillTimer(WindowId window, uint32_t id) = 0;
    // Takes and dispatches every waiting message of this thread, due timers
    // included; may be called again from inside a handler.
    virtual void PumpMessages() = 0;
    // Blocks this thread without dispatching anything (Sleep).
    virtual void Sleep(uint32_t ms) = 0;

    // --- pointer and keyboard ---
    virtual bool GetCursorPos(Point& screen) = 0;
    virtual bool SetCursorPos(int x, int y) = 0;
    // One system metric (GetSystemMetrics, kMetric*).
    virtual int GetSystemMetrics(int index) = 0;
    // Bit 15 set while the key or physical mouse button is down (GetAsyncKeyState).
    virtual int16_t GetAsyncKeyState(int virtualKey) = 0;
    // Sends one mouse input record (SendInput; kMouse* flags, absolute dx/dy
    // in 0..65535); returns the records inserted.
    virtual uint32_t SendMouseInput(int32_t dx, int32_t dy, uint32_t flags) = 0;
    // Sends one key event to the foreground window (SendInput); returns the records inserted.
    virtual uint32_t SendKeyInput(int virtualKey, bool keyUp) = 0;

    // --- screen ---
    // Copies the screen rectangle (left, top)-(right, bottom), inclusive,
    // into a new 24-bit picture of (right-left+1) x (bottom-top+1). Parts
    // outside the screen come back black. Returns whether the copy worked;
    // the picture is handed out either way.
    virtual bool CopyScreen(int left, int top, int right, int bottom, Bitmap& out) = 0;
    // The dots per inch the window is drawn at (GetDpiForWindow; 96 is
    // 100 %), 0 when the platform cannot tell.
    virtual int WindowDpi(WindowId window) = 0;
    // Draws a one-pixel outline of the window-relative rectangle on the
    // screen (shows which area was searched or found).
    virtual void DrawScreenFrame(WindowId window, const Rect& rect, ColorWord color) = 0;

    // --- files ---
    // Full path of the program file, as the OS reports it.
    virtual std::string ProgramPath() = 0;
    // A missing file is told apart from one that cannot be read.
    virtual FileResult ReadFile(const std::string& path, std::string& data) = 0;
    // Replaces the file's contents as one change, creating it when needed:
    // a crash at any moment leaves the old contents or the new, whole. A
    // read-only file is refused.
    virtual FileResult WriteFile(const std::string& path, const std::string& data) = 0;
    // Appends in text mode (the platform's line ends).
    virtual bool AppendText(const std::string& path, const std::string& text) = 0;
    // Removing a missing file is not an error worth reporting.
    virtual bool RemoveFile(const std::string& path) = 0;
    // Gives a file another name in its folder, replacing a file of that name.
    virtual bool RenameFile(const std::string& from, const std::string& to) = 0;
    // Makes the folder (its parent must exist); true when it exists afterwards.
    virtual bool MakeFolder(const std::string& path) = 0;
    // Text written in the system's ANSI code page (older settings files),
    // as UTF-8; where there is no such code page, as Latin-1.
    virtual std::string TextFromCodePage(const std::string& text) = 0;
    // Where the debug log lives on this platform.
    virtual std::string DebugLogPath() = 0;

    // --- sound ---
    // Starts playing a sound file and returns at once; whether it plays is
    // the OS's business.
    virtual void PlaySoundAsync(const std::string& path) = 0;

    // --- time and threads ---
    // Milliseconds since start; wraps at 2^32 like the OS tick count.
    virtual uint32_t TickCount() = 0;
    // The calendar fields of a moment (seconds since 1970, UTC) in the
    // user's time zone; false when it cannot be converted.
    virtual bool LocalTime(int64_t secondsSince1970, CalendarTime& out) = 0;
    // Runs work on a thread of its own, never joined. False when the
    // thread could not be started (work is then not run).
    virtual bool StartThread(std::function<void()> work) = 0;
};

}  // namespace tk
