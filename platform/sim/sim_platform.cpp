#include "platform/sim/sim_platform.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include "platform/files.h"

namespace tk::sim {

namespace {
// The log's folder is never created: nothing is written unless a person
// made it. Elsewhere than Windows the system drive's path does not exist,
// so the log goes to the same folder name under /tmp.
#ifdef _WIN32
const char* const kDefaultDebugLogPath = "C:\\Norvane\\DebugLog.txt";
#else
const char* const kDefaultDebugLogPath = "/tmp/Norvane/DebugLog.txt";
#endif
}  // namespace

bool RealFiles::Read(const std::string& p, std::string& d) { return files::Read(p, d); }
bool RealFiles::Write(const std::string& p, const std::string& d) { return files::Write(p, d); }
bool RealFiles::AppendText(const std::string& p, const std::string& t) { return files::AppendText(p, t); }
bool RealFiles::Remove(const std::string& p) { return files::Remove(p); }

static std::string FolderOf(const std::string& path) {
    size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

bool MemoryFiles::FolderExists(const std::string& path) const {
    return folders_.count(FolderOf(path)) != 0;
}

bool MemoryFiles::Read(const std::string& path, std::string& data) {
    auto it = files_.find(path);
    if (it == files_.end()) return false;
    data = it->second;
    return true;
}

bool MemoryFiles::Write(const std::string& path, const std::string& data) {
    if (readOnly_.count(path) || !FolderExists(path)) return false;
    files_[path] = data;
    return true;
}

bool MemoryFiles::AppendText(const std::string& path, const std::string& text) {
    if (readOnly_.count(path) || !FolderExists(path)) return false;
    files_[path] += text;
    return true;
}

bool MemoryFiles::Remove(const std::string& path) {
    if (readOnly_.count(path)) return false;
    return files_.erase(path) != 0;
}

void MemoryFiles::SetReadOnly(const std::string& path, bool readOnly) {
    if (readOnly)
        readOnly_.insert(path);
    else
        readOnly_.erase(path);
}

SimPlatform::SimPlatform(int screenWidth, int screenHeight)
    : screen_(screenWidth, screenHeight),
      files_(std::make_unique<RealFiles>()),
      programPath_("C:\\Ticketeer\\Ticketeer.exe"),
      debugLogPath_(kDefaultDebugLogPath) {
    screen_.Fill(Rgb(0x3A6EA5));
}

WindowId SimPlatform::AddWindow(const Rect& rect, Bitmap content, ColorWord fill) {
    SimWindow w;
    w.id = nextId_++;
    w.rect = rect;
    w.content = std::move(content);
    w.fill = fill;
    windows_.push_back(std::move(w));
    return windows_.back().id;
}

SimWindow* SimPlatform::Window(WindowId id) {
    for (auto& w : windows_)
        if (w.id == id) return &w;
    return nullptr;
}

bool SimPlatform::GetWindowRect(WindowId window, Rect& rect) {
    if (window == kDesktop) {
        rect = Rect{0, 0, screen_.Width(), screen_.Height()};
        return true;
    }
    SimWindow* w = Window(window);
    if (!w) return false;
    rect = w->rect;
    return true;
}

Bitmap SimPlatform::ComposeScreen() const {
    Bitmap out = screen_;
    for (const auto& w : windows_) {
        int ww = w.rect.right - w.rect.left, wh = w.rect.bottom - w.rect.top;
        for (int y = 0; y < wh; ++y) {
            int sy = w.rect.top + y;
            if (sy < 0 || sy >= out.Height()) continue;
            for (int x = 0; x < ww; ++x) {
                int sx = w.rect.left + x;
                if (sx < 0 || sx >= out.Width()) continue;
                out.SetPixel(sx, sy, w.content.InBounds(x, y) ? w.content.Pixel(x, y) : w.fill);
            }
        }
    }
    for (const auto& o : outlines_) {
        Rect wr{};
        if (o.window == kDesktop) {
            wr = Rect{0, 0, 0, 0};
        } else {
            auto it = std::find_if(windows_.begin(), windows_.end(),
                                   [&](const SimWindow& w) { return w.id == o.window; });
            if (it == windows_.end()) continue;
            wr = it->rect;
        }
        Rect r{o.rect.left + wr.left, o.rect.top + wr.top, o.rect.right + wr.left,
               o.rect.bottom + wr.top};
        for (int x = r.left; x <= r.right; ++x) {
            out.SetPixel(x, r.top, o.color);
            out.SetPixel(x, r.bottom, o.color);
        }
        for (int y = r.top; y <= r.bottom; ++y) {
            out.SetPixel(r.left, y, o.color);
            out.SetPixel(r.right, y, o.color);
        }
    }
    return out;
}

bool SimPlatform::CopyScreen(int left, int top, int right, int bottom, Bitmap& out) {
    out = Bitmap(right - left + 1, bottom - top + 1);
    if (captureFails_) return false;
    Bitmap screen = ComposeScreen();
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x)
            if (screen.InBounds(left + x, top + y))
                out.SetPixel(x, y, screen.Pixel(left + x, top + y));
    return true;
}

void SimPlatform::DrawScreenFrame(WindowId window, const Rect& rect, ColorWord color) {
    outlines_.push_back(Outline{window, rect, color});
}

bool SimPlatform::ReadFile(const std::string& p, std::string& d) { return files_->Read(p, d); }
bool SimPlatform::WriteFile(const std::string& p, const std::string& d) { return files_->Write(p, d); }
bool SimPlatform::AppendText(const std::string& p, const std::string& t) {
    return files_->AppendText(p, t);
}
bool SimPlatform::RemoveFile(const std::string& p) { return files_->Remove(p); }

bool SimPlatform::StartThread(std::function<void()> work) {
    if (threadStartFails_) return false;
    if (realThreads_) {
        std::thread(std::move(work)).detach();
        return true;
    }
    threads_.push_back(std::move(work));
    return true;
}

void SimPlatform::RunThreads() {
    while (!threads_.empty()) {
        auto work = std::move(threads_.front());
        threads_.pop_front();
        work();
    }
}

void SimPlatform::Advance(uint32_t ms) {
    RunThreads();
    tick_ += ms;  // unsigned: wraps at 2^32 like the OS tick count
}

}  // namespace tk::sim
