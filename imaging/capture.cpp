/*
 * Supplies pixels to the readers, either live from the screen or from a stored snapshot of a
 * window. RefreshStoredCapture fills a snapshot; CaptureArea then cuts areas out of it, or goes to
 * the screen when the window asked for is the desktop. SnapshotPlanes splits a snapshot's rows
 * into colour planes on demand and remembers which rows are done. Embedded pictures are decoded on
 * first use and shared from then on.
 */
#include "imaging/capture.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "imaging/image_files.h"
#include "imaging/resources.h"

namespace tk {

// The returned planes are filled only for rows asked for since the snapshot last changed, so a
// caller must read within its own top..bottom. The reference is to the one shared object, which a
// later call with another snapshot rebuilds.
const ColourPlanes& SnapshotPlanes::Of(const Bitmap& snapshot, int top, int bottom) {
    // A different content stamp means the pixels changed, so every row is marked unbuilt again.
    if (!built_ || !(stamp_ == snapshot.ContentStamp())) {
        planes_.Prepare(snapshot);
        rowBuilt_.assign(size_t(snapshot.Height()), 0);
        stamp_ = snapshot.ContentStamp();
        built_ = true;
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, snapshot.Height() - 1);
    // Each run of rows not yet built is split in one call.
    for (int y = top; y <= bottom;) {
        if (rowBuilt_[size_t(y)]) {
            ++y;
            continue;
        }
        // With rows 10 to 20 asked for and 13 to 15 built already, the calls cover 10 to 12 and 16
        // to 20.
        int end = y;
        while (end + 1 <= bottom && !rowBuilt_[size_t(end + 1)]) ++end;
        planes_.BuildRows(snapshot, y, end);
        std::fill(rowBuilt_.begin() + y, rowBuilt_.begin() + end + 1, uint8_t(1));
        y = end + 1;
    }
    return planes_;
}

bool CaptureScreenArea(Platform& platform, WindowId window, int left, int top, int right,
                       int bottom, Bitmap& out, bool outline) {
    Rect wr{};
    // On failure the output still gets the requested size, so its dimensions fit the area even
    // when false is returned.
    if (!platform.GetWindowRect(window, wr)) {
        out.Reset(right - left + 1, bottom - top + 1);
        return false;
    }
    bool ok = platform.CopyScreen(wr.left + left, wr.top + top, wr.left + right,
                                      wr.top + bottom, out);
    // Drawn after the copy, so this call's frame is not in the picture it returns.
    if (outline) platform.DrawScreenFrame(window, Rect{left, top, right, bottom}, kAreaPen);
    return ok;
}

bool CaptureArea(const PixelSource& source, WindowId window, int left, int top, int right,
                 int bottom, Bitmap& out, bool outline) {
    if (window == source.platform.DesktopWindow())
        return CaptureScreenArea(source.platform, window, left, top, right, bottom, out, outline);
    return CopyBitmapArea(source.snapshot, left, top, right, bottom, out);
}

bool CopyBitmapArea(const Bitmap& source, int left, int top, int right, int bottom, Bitmap& out) {
    // Resizing the output would destroy the source when both are the same bitmap, so the area goes
    // through a temporary.
    if (&out == &source) {
        Bitmap copy;
        CopyBitmapArea(source, left, top, right, bottom, copy);
        out = std::move(copy);
        return true;
    }
    Bitmap& copy = out;  // its memory is reused
    // Edges are inclusive and may lie outside the source. With left -2 and right 7 the copy is 10
    // wide, x0 is 0, and source column 0 lands in column 2.
    int x0 = std::max(left, 0), x1 = std::min(right, source.Width() - 1);
    int y0 = std::max(top, 0), y1 = std::min(bottom, source.Height() - 1);
    // Cleared to black only where the source does not cover it.
    const bool covered = x0 == left && x1 == right && y0 == top && y1 == bottom;
    if (covered) copy.SetSize(right - left + 1, bottom - top + 1);
    else copy.Reset(right - left + 1, bottom - top + 1);
    // An area wholly beside the source has x0 > x1; without this test the negative width would
    // turn into a huge byte count.
    if (!copy.Empty() && x0 <= x1) {
        for (int y = y0; y <= y1; ++y)
            std::memcpy(copy.Row(y - top) + 3 * (x0 - left), source.Row(y) + 3 * x0,
                        size_t(3) * (x1 - x0 + 1));
    }
    return true;
}

bool RefreshStoredCapture(Platform& platform, WindowId window, Bitmap& snapshot) {
    Rect r{};
    platform.GetWindowRect(window, r);
    // Taken through the desktop at the window's screen rectangle, so snapshot pixel (0, 0) is the
    // window's top left corner.
    return CaptureScreenArea(platform, platform.DesktopWindow(), r.left, r.top, r.right, r.bottom,
                             snapshot, false);
}

bool LoadResourceBitmap(int id, Bitmap& out) {
    const EmbeddedPicture* pic = FindEmbeddedPicture(id);
    if (!pic) return false;
    std::string error;
    return DecodeImage(pic->data, pic->size, out, error);
}

const Bitmap& ResourcePicture(int id) {
    static std::mutex lock;
    static std::map<int, std::unique_ptr<const Bitmap>> decoded;
    // Held through decoding too, so threads asking for the same new id at once decode it only
    // once.
    std::lock_guard<std::mutex> hold(lock);
    auto it = decoded.find(id);
    if (it == decoded.end()) {
        auto picture = std::make_unique<Bitmap>();
        // The entry is stored whether or not loading succeeds, so a failed id is not tried again.
        LoadResourceBitmap(id, *picture);
        it = decoded.emplace(id, std::move(picture)).first;
    }
    // Entries are not erased, and each picture has its own allocation, so the reference outlives
    // later insertions.
    return *it->second;
}

void DrawFrame(Bitmap& b, int left, int top, int right, int bottom, ColorWord pen) {
    for (int x = left; x <= right; ++x) {
        b.SetPixel(x, top, pen);
        b.SetPixel(x, bottom, pen);
    }
    for (int y = top; y <= bottom; ++y) {
        b.SetPixel(left, y, pen);
        b.SetPixel(right, y, pen);
    }
}

void DrawFrameOnBitmap(Bitmap& bitmap, int left, int top, int right, int bottom) {
    DrawFrame(bitmap, left, top, right, bottom, kAreaPen);
}

bool SaveBitmapFile(Platform& platform, const Bitmap& bitmap, const std::string& path) {
    return platform.WriteFile(path, EncodeBmp(bitmap)).ok;
}

}  // namespace tk
