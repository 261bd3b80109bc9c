// The simulated desktop: a screen framebuffer, windows with rectangles, a
// clock that moves only when the program waits, and threads that run at
// well-defined moments. Tests and the tools run the whole program on it.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace tk::sim {

// Files the simulated program sees: the real file system, or an in-memory
// one in which files can be made read-only.
class FileStore {
public:
    virtual ~FileStore() = default;
    virtual bool Read(const std::string& path, std::string& data) = 0;
    virtual bool Write(const std::string& path, const std::string& data) = 0;
    virtual bool AppendText(const std::string& path, const std::string& text) = 0;
    virtual bool Remove(const std::string& path) = 0;
};

class RealFiles : public FileStore {
public:
    bool Read(const std::string& path, std::string& data) override;
    bool Write(const std::string& path, const std::string& data) override;
    bool AppendText(const std::string& path, const std::string& text) override;
    bool Remove(const std::string& path) override;
};

class MemoryFiles : public FileStore {
public:
    bool Read(const std::string& path, std::string& data) override;
    bool Write(const std::string& path, const std::string& data) override;
    bool AppendText(const std::string& path, const std::string& text) override;
    bool Remove(const std::string& path) override;

    // A folder must exist before files can be made in it ("" = root).
    void AddFolder(const std::string& folder) { folders_.insert(folder); }
    void SetReadOnly(const std::string& path, bool readOnly);
    bool Exists(const std::string& path) const { return files_.count(path) != 0; }
    std::map<std::string, std::string> files_;

private:
    bool FolderExists(const std::string& path) const;
    std::set<std::string> folders_{""};
    std::set<std::string> readOnly_;
};

struct SimWindow {
    WindowId id = kNoWindow;
    Rect rect;  // screen coordinates, right/bottom one past the last pixel
    // What the window shows, in window coordinates; painted at rect's
    // top-left corner. Missing pixels show the window's fill colour.
    Bitmap content;
    ColorWord fill = 0xC0C0C0;
};

class SimPlatform : public Platform {
public:
    SimPlatform(int screenWidth = 1280, int screenHeight = 1024);

    // --- the simulated world, for tests and tools ---
    Bitmap& Screen() { return screen_; }  // the desktop background
    // Adds a window on top of the others; returns its id.
    WindowId AddWindow(const Rect& rect, Bitmap content = {}, ColorWord fill = 0xC0C0C0);
    SimWindow* Window(WindowId id);
    // The screen as a person would see it: desktop, then windows bottom
    // to top.
    Bitmap ComposeScreen() const;
    void SetFiles(std::unique_ptr<FileStore> files) { files_ = std::move(files); }
    FileStore& Files() { return *files_; }
    void SetProgramPath(std::string path) { programPath_ = std::move(path); }
    void SetDebugLogPath(std::string path) { debugLogPath_ = std::move(path); }
    // Outlines drawn on the screen by DrawScreenFrame, most recent last.
    struct Outline { WindowId window; Rect rect; ColorWord color; };
    const std::vector<Outline>& Outlines() const { return outlines_; }
    void SetCaptureFails(bool fails) { captureFails_ = fails; }

    // Virtual time: moves the clock and runs pending thread work.
    void Advance(uint32_t ms);
    void SetTick(uint32_t tick) { tick_ = tick; }
    // Runs every queued thread body now (they run in start order).
    void RunThreads();
    size_t PendingThreads() const { return threads_.size(); }
    void SetThreadStartFails(bool fails) { threadStartFails_ = fails; }
    // Real OS threads instead of queued work (stress tests, sanitizers).
    void SetRealThreads(bool real) { realThreads_ = real; }

    // --- Platform ---
    WindowId DesktopWindow() override { return kDesktop; }
    bool GetWindowRect(WindowId window, Rect& rect) override;
    bool CopyScreen(int left, int top, int right, int bottom, Bitmap& out) override;
    void DrawScreenFrame(WindowId window, const Rect& rect, ColorWord color) override;
    std::string ProgramPath() override { return programPath_; }
    bool ReadFile(const std::string& path, std::string& data) override;
    bool WriteFile(const std::string& path, const std::string& data) override;
    bool AppendText(const std::string& path, const std::string& text) override;
    bool RemoveFile(const std::string& path) override;
    std::string DebugLogPath() override { return debugLogPath_; }
    uint32_t TickCount() override { return tick_; }
    bool StartThread(std::function<void()> work) override;

    static constexpr WindowId kDesktop = 1;

private:
    Bitmap screen_;
    std::vector<SimWindow> windows_;  // bottom to top
    WindowId nextId_ = 0x100;
    std::unique_ptr<FileStore> files_;
    std::string programPath_;
    std::string debugLogPath_;
    std::vector<Outline> outlines_;
    bool captureFails_ = false;
    uint32_t tick_ = 0;
    std::deque<std::function<void()>> threads_;
    bool threadStartFails_ = false;
    bool realThreads_ = false;
};

}  // namespace tk::sim
