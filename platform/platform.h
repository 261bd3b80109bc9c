// The one narrow door from the portable core to the operating system.
//
// Everything the program needs from the OS goes through this interface:
// windows and their rectangles, copies of the screen, files, the clock and
// threads. Two adapters implement it: win32 (the real desktop) and sim (a
// simulated desktop in virtual time, used by the tests and the tools).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/bitmap.h"
#include "core/types.h"

namespace tk {

class Platform {
public:
    virtual ~Platform() = default;

    // --- windows ---
    virtual WindowId DesktopWindow() = 0;
    // The window's outer rectangle in screen coordinates, with right and
    // bottom as the OS gives them (one past the last pixel).
    virtual bool GetWindowRect(WindowId window, Rect& rect) = 0;

    // --- screen ---
    // Copies the screen rectangle (left, top)-(right, bottom), inclusive,
    // into a new 24-bit picture of (right-left+1) x (bottom-top+1). Parts
    // outside the screen come back black. Returns whether the copy worked;
    // the picture is handed out either way.
    virtual bool CopyScreen(int left, int top, int right, int bottom, Bitmap& out) = 0;
    // Draws a one-pixel outline of the window-relative rectangle on the
    // screen (shows which area was searched or found).
    virtual void DrawScreenFrame(WindowId window, const Rect& rect, ColorWord color) = 0;

    // --- files ---
    // Full path of the program file, as the OS reports it.
    virtual std::string ProgramPath() = 0;
    virtual bool ReadFile(const std::string& path, std::string& data) = 0;
    // Replaces the file's contents, creating it when needed.
    virtual bool WriteFile(const std::string& path, const std::string& data) = 0;
    // Appends in text mode (the platform's line ends).
    virtual bool AppendText(const std::string& path, const std::string& text) = 0;
    // Removing a missing file is not an error worth reporting.
    virtual bool RemoveFile(const std::string& path) = 0;
    // Where the debug log lives on this platform.
    virtual std::string DebugLogPath() = 0;

    // --- time and threads ---
    // Milliseconds since start; wraps at 2^32 like the OS tick count.
    virtual uint32_t TickCount() = 0;
    // Runs work on a thread of its own, never joined. False when the
    // thread could not be started (work is then not run).
    virtual bool StartThread(std::function<void()> work) = 0;
};

}  // namespace tk
