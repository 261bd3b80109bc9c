// Readings that depend only on the pixels of one area of the stored
// snapshot, kept with those pixels.
//
// Most of a game screen stays as it was from one reading to the next: the
// card numbers, the goals and the side areas change only when something
// happens. A reading of an area whose pixels are the same as when it was
// last read gives the same answer, so it is answered from the record at
// the cost of comparing the pixels. Readings of the live screen, and of
// areas reaching outside the snapshot, are never kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/types.h"
#include "imaging/capture.h"

namespace tk {

class AreaMemo {
public:
    // At most this many areas are kept; beyond it the oldest record is
    // replaced, so that a game moving about the screen cannot make the
    // records grow without end.
    static constexpr size_t kMaxAreas = 128;

    // The value kept for the area (window coordinates, inclusive) and kind
    // of reading, when the snapshot still shows the pixels it was read
    // from; nothing otherwise.
    std::optional<int> Recall(const PixelSource& source, WindowId window, const Rect& area, int kind);
    // Keeps the value read from the area with the pixels the snapshot shows
    // now; does nothing where Recall never answers.
    void Keep(const PixelSource& source, WindowId window, const Rect& area, int kind, int value);
    // Drops every value (their memory stays for reuse).
    void Forget();

    // Values kept now.
    size_t Kept() const;

private:
    struct Record {
        Rect area{};
        int kind = 0;
        int value = 0;
        bool valid = false;
        std::vector<uint8_t> pixels;  // the area's rows, 3 bytes a pixel, no padding
    };
    // The record of the area and kind; kNone when there is none.
    size_t Find(const Rect& area, int kind) const;
    static bool Keepable(const PixelSource& source, WindowId window, const Rect& area);

    static constexpr size_t kNone = size_t(-1);
    std::vector<Record> records_;
    size_t next_ = 0;     // where the next lookup starts: readings come in the same order
    size_t replace_ = 0;  // the record replaced when all kMaxAreas are in use
};

}  // namespace tk
