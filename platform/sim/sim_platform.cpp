#include "platform/sim/sim_platform.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include "platform/debug_log_path.h"
#include "platform/files.h"

namespace tk::sim {

namespace {
// Elsewhere than Windows the system drive's path does not exist, so the
// log goes to the same folder name under /tmp.
#ifdef _WIN32
const char* const kDefaultDebugLogPath = kWindowsDebugLogPath;
#else
const char* const kDefaultDebugLogPath = "/tmp/Norvane/DebugLog.txt";
#endif
}  // namespace

static std::string FolderOf(const std::string& path) {
    size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

bool MemoryFiles::FolderExists(const std::string& path) const {
    return folders_.count(FolderOf(path)) != 0;
}

FileResult MemoryFiles::Read(const std::string& path, std::string& data) {
    if (folders_.count(path)) return FileResult::Failed(kReasonFolderInTheWay);
    auto it = files_.find(path);
    if (it == files_.end()) return FileResult::Failed(kReasonNoFile, true);
    if (unreadable_.count(path)) return FileResult::Failed(kReasonAccessDenied);
    data = it->second;
    return {};
}

FileResult MemoryFiles::Write(const std::string& path, const std::string& data) {
    if (folders_.count(path)) return FileResult::Failed(kReasonFolderInTheWay);
    if (readOnly_.count(path)) return FileResult::Failed(kReasonReadOnly);
    if (!FolderExists(path)) return FileResult::Failed(kReasonNoFolder, true);
    files_[path] = data;
    return {};
}

bool MemoryFiles::Rename(const std::string& from, const std::string& to) {
    auto it = files_.find(from);
    if (it == files_.end() || readOnly_.count(to) || !FolderExists(to)) return false;
    std::string data = std::move(it->second);
    files_.erase(it);
    files_[to] = std::move(data);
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

bool MemoryFiles::MakeFolder(const std::string& path) {
    if (folders_.count(path)) return true;
    if (!FolderExists(path) || files_.count(path)) return false;
    folders_.insert(path);
    return true;
}

void MemoryFiles::SetReadOnly(const std::string& path, bool readOnly) {
    if (readOnly)
        readOnly_.insert(path);
    else
        readOnly_.erase(path);
}

SimPlatform::SimPlatform(int screenWidth, int screenHeight)
    : screen_(screenWidth, screenHeight),
      programPath_("C:\\Ticketeer\\Ticketeer.exe"),
      debugLogPath_(kDefaultDebugLogPath) {
    screen_.Fill(Rgb(0x3A6EA5));
}

namespace {
// Copies the part of src at (sx, sy) of size w x h to dst at (dx, dy),
// clipped to both pictures.
void Blit(const Bitmap& src, int sx, int sy, Bitmap& dst, int dx, int dy, int w, int h) {
    if (sx < 0) { w += sx; dx -= sx; sx = 0; }
    if (sy < 0) { h += sy; dy -= sy; sy = 0; }
    if (dx < 0) { w += dx; sx -= dx; dx = 0; }
    if (dy < 0) { h += dy; sy -= dy; dy = 0; }
    w = std::min({w, src.Width() - sx, dst.Width() - dx});
    h = std::min({h, src.Height() - sy, dst.Height() - dy});
    for (int y = 0; y < h; ++y)
        std::memcpy(dst.Row(dy + y) + 3 * dx, src.Row(sy + y) + 3 * sx, size_t(3) * std::max(w, 0));
}

Rect Intersect(const Rect& a, const Rect& b) {
    return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

bool IsEmpty(const Rect& r) { return r.left >= r.right || r.top >= r.bottom; }
int64_t Area(const Rect& r) { return IsEmpty(r) ? 0 : int64_t(r.right - r.left) * (r.bottom - r.top); }

// The parts of r (right and bottom exclusive) outside cover: up to four
// rectangles; returns how many.
size_t Subtract(const Rect& r, const Rect& cover, Rect parts[4]) {
    const Rect c = Intersect(r, cover);
    if (IsEmpty(c)) {
        parts[0] = r;
        return IsEmpty(r) ? 0 : 1;
    }
    const Rect pieces[] = {{r.left, r.top, r.right, c.top},
                           {r.left, c.bottom, r.right, r.bottom},
                           {r.left, c.top, c.left, c.bottom},
                           {c.right, c.top, r.right, c.bottom}};
    size_t n = 0;
    for (const Rect& p : pieces)
        if (!IsEmpty(p)) parts[n++] = p;
    return n;
}
}  // namespace

// Paints the window (and its children) and copies the parts of it inside
// the clips to out. A window whose paint depends on its size alone, or
// whose paint version is unchanged, keeps its canvas from one composition
// to the next.
void SimPlatform::DrawTree(const SimWindow& w, Bitmap& out, int left, int top, const Rect* clips,
                           size_t clipCount) const {
    Rect shown{0, 0, 0, 0};
    for (size_t i = 0; i < clipCount; ++i) {
        const Rect r = Intersect(w.rect, clips[i]);
        if (IsEmpty(r)) continue;
        shown = IsEmpty(shown) ? r : Rect{std::min(shown.left, r.left), std::min(shown.top, r.top),
                                          std::max(shown.right, r.right), std::max(shown.bottom, r.bottom)};
    }
    if (IsEmpty(shown)) return;
    w.drawnIn = compositions_;
    Bitmap& canvas = w.canvas;
    const bool kept = w.canvasPainted && canvas.Width() == w.Width() && canvas.Height() == w.Height() &&
                      w.paintedFill == w.fill && w.paintedContent == w.content.ContentStamp() &&
                      (w.paintIsStatic || (w.paintVersion && w.paintVersion() == w.paintedVersion));
    if (!kept) {
        canvas.SetSize(w.Width(), w.Height());
        if (!w.paint || !w.paintCoversAll) {
            canvas.Fill(w.fill);
            if (!w.content.Empty()) Blit(w.content, 0, 0, canvas, 0, 0, canvas.Width(), canvas.Height());
        }
        if (w.paint) w.paint(canvas);
        w.canvasPainted = true;
        w.paintedFill = w.fill;
        w.paintedContent = w.content.ContentStamp();
        if (w.paintVersion) w.paintedVersion = w.paintVersion();
    }
    // The children are drawn over the window wherever it shows, so the
    // window's own picture is left out under the largest of them.
    const SimWindow* cover = nullptr;
    int64_t most = 0;
    for (WindowId c : w.children) {
        auto it = windows_.find(c);
        if (it == windows_.end() || !(it->second.style & kStyleVisible)) continue;
        const int64_t a = Area(Intersect(w.rect, it->second.rect));
        if (a > most) most = a, cover = &it->second;
    }
    Rect inside[kMostClips];
    size_t insideCount = 0;
    for (size_t i = 0; i < clipCount && i < kMostClips; ++i) {
        const Rect r = Intersect(w.rect, clips[i]);
        if (IsEmpty(r)) continue;
        inside[insideCount++] = r;
        Rect parts[4];
        const size_t partCount = Subtract(r, cover ? cover->rect : Rect{0, 0, 0, 0}, parts);
        for (size_t k = 0; k < partCount; ++k) {
            const Rect& p = parts[k];
            Blit(canvas, p.left - w.rect.left, p.top - w.rect.top, out, p.left - left, p.top - top,
                 p.right - p.left, p.bottom - p.top);
        }
    }
    for (WindowId c : w.children) {
        auto it = windows_.find(c);
        if (it != windows_.end() && (it->second.style & kStyleVisible))
            DrawTree(it->second, out, left, top, inside, insideCount);
    }
}

// Paints the screen area whose top-left corner is (left, top) into out:
// the desktop, then each shown top-level window from the bottom up. A
// window is drawn only where the largest window above it that overlaps it
// leaves it showing (windows are opaque).
void SimPlatform::Compose(Bitmap& out, int left, int top) const {
    ++compositions_;
    const Rect clip{left, top, left + out.Width(), top + out.Height()};
    auto shown = [](const SimWindow& w) { return (w.style & kStyleVisible) && !(w.style & kStyleMinimize); };
    // The parts of the area (or of a window's share of it) no window from
    // zOrder_[from] up covers wholly, as far as its largest cover tells.
    Rect parts[kMostClips];
    size_t partCount = 0;
    auto showing = [&](const Rect& area, size_t from) {
        const SimWindow* cover = nullptr;
        int64_t most = 0;
        for (size_t j = from; j < zOrder_.size(); ++j) {
            const SimWindow& above = windows_.at(zOrder_[j]);
            if (!shown(above)) continue;
            const int64_t a = Area(Intersect(area, above.rect));
            if (a > most) most = a, cover = &above;
        }
        partCount = Subtract(area, cover ? cover->rect : Rect{0, 0, 0, 0}, parts);
    };
    showing(clip, 0);
    for (size_t i = 0; i < partCount; ++i) {
        const Rect& p = parts[i];
        const Rect local{p.left - left, p.top - top, p.right - left - 1, p.bottom - top - 1};
        out.FillRect(local, 0);
        Blit(screen_, p.left, p.top, out, local.left, local.top, p.right - p.left, p.bottom - p.top);
    }
    for (size_t i = 0; i < zOrder_.size(); ++i) {
        const SimWindow& w = windows_.at(zOrder_[i]);
        if (!shown(w)) continue;
        showing(Intersect(w.rect, clip), i + 1);
        if (partCount > 0) DrawTree(w, out, left, top, parts, partCount);
    }
}

Bitmap SimPlatform::ComposeScreen() const {
    Bitmap out(screen_.Width(), screen_.Height());
    Compose(out, 0, 0);
    for (const auto& o : outlines_) {
        Rect wr{};
        if (o.window != kDesktop) {
            auto it = windows_.find(o.window);
            if (it == windows_.end()) continue;
            wr = it->second.rect;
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

void SimPlatform::DrawScreenFrame(WindowId window, const Rect& rect, ColorWord color) {
    outlines_.push_back(Outline{window, rect, color});
}

std::string SimPlatform::TextFromCodePage(const std::string& t) { return files::Utf8FromLatin1(t); }

}  // namespace tk::sim
