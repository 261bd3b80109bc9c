/*
 * Saves repeated work on unchanged parts of the snapshot by storing a reading's value beside a
 * copy of the pixels it came from. Recall and Keep both pass through Keepable and Find, so they
 * agree on which areas count and which record belongs to an area and kind. They share next_, which
 * points just past the record last touched, so readings repeated in the same order are found at
 * the first probe.
 */
#include "imaging/area_memo.h"

#include <cstring>

namespace tk {

bool AreaMemo::Keepable(const PixelSource& source, WindowId window, const Rect& area) {
    const Bitmap& s = source.snapshot;
    return window != source.platform.DesktopWindow() && area.left >= 0 && area.top >= 0 &&
           area.right < s.Width() && area.bottom < s.Height() && area.left <= area.right &&
           area.top <= area.bottom;
}

size_t AreaMemo::Find(const Rect& area, int kind) const {
    const size_t n = records_.size();
    for (size_t i = 0; i < n; ++i) {
        // With no records the loop body does not run, so there is no remainder by zero.
        const size_t k = (next_ + i) % n;
        if (records_[k].kind == kind && records_[k].area == area) return k;
    }
    return kNone;
}

std::optional<int> AreaMemo::Recall(const PixelSource& source, WindowId window, const Rect& area,
                                    int kind) {
    if (!Keepable(source, window, area)) return std::nullopt;
    const size_t k = Find(area, kind);
    if (k == kNone || !records_[k].valid) return std::nullopt;
    // Advanced before the pixels are compared, so a changed area does not hold back the lookup
    // that follows.
    next_ = (k + 1) % records_.size();
    const Record& r = records_[k];
    const size_t rowBytes = size_t(area.Width()) * 3;
    const uint8_t* kept = r.pixels.data();
    for (int y = area.top; y <= area.bottom; ++y, kept += rowBytes)
        if (std::memcmp(source.snapshot.Row(y) + 3 * area.left, kept, rowBytes) != 0)
            return std::nullopt;
    return r.value;
}

void AreaMemo::Keep(const PixelSource& source, WindowId window, const Rect& area, int kind,
                    int value) {
    if (!Keepable(source, window, area)) return;
    size_t k = Find(area, kind);
    if (k == kNone) {
        if (records_.size() < kMaxAreas) {
            records_.emplace_back();
            k = records_.size() - 1;
        } else {
            // Slots are replaced in turn, 0 to 127 and round again; refreshing a record through
            // Keep does not move its turn.
            k = replace_;
            replace_ = (replace_ + 1) % kMaxAreas;
        }
    }
    Record& r = records_[k];
    r.area = area;
    r.kind = kind;
    r.value = value;
    r.valid = true;
    const size_t rowBytes = size_t(area.Width()) * 3;
    r.pixels.resize(rowBytes * size_t(area.Height()));
    uint8_t* out = r.pixels.data();
    for (int y = area.top; y <= area.bottom; ++y, out += rowBytes)
        std::memcpy(out, source.snapshot.Row(y) + 3 * area.left, rowBytes);
    next_ = (k + 1) % records_.size();
}

void AreaMemo::Forget() {
    // Area and kind stay in place, so the next Keep of that area refills the same slot.
    for (Record& r : records_) r.valid = false;
}

size_t AreaMemo::Kept() const {
    size_t n = 0;
    for (const Record& r : records_) n += r.valid;
    return n;
}

}  // namespace tk
