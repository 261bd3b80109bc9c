// The program's own picture type.
//
// Pixels are kept exactly as the readers walk them: 24 bits per pixel in
// the order blue, green, red; rows stored bottom-up (the first row in
// memory is the bottom row of the picture); each row padded to a whole
// number of 4-byte words. Every capture is converted to this layout, so
// the palette-based views of displays with 256 colours or fewer do not
// exist in this program: all searches, counts and hashes read this buffer.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/types.h"

namespace tk {

// Whether memory held for pixels is far more than a picture needs: more
// than twice as much, and over 1 MiB beyond it.
inline bool FarBeyond(size_t held, size_t needed) {
    return held / 2 > needed && held - needed > (size_t(1) << 20);
}

class Bitmap {
public:
    Bitmap() = default;
    // A black picture of the given size; a size below 1 in either
    // direction gives an empty picture.
    Bitmap(int width, int height);
    Bitmap(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(const Bitmap& other);
    Bitmap& operator=(Bitmap&& other) noexcept;
    ~Bitmap();

    static constexpr int StrideFor(int width) { return ((width * 24 + 31) / 32) * 4; }

    // Makes this a black picture of the given size, keeping the memory it
    // already holds when that is large enough (a size below 1 empties it).
    void Reset(int width, int height);
    // Gives the picture this size without clearing it: its pixels are
    // whatever its memory held (black where it held none). For a picture
    // about to be painted over in full.
    void SetSize(int width, int height);

    bool Empty() const { return width_ <= 0 || height_ <= 0; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Stride() const { return stride_; }
    // Start of the pixel rows (the bottom row of the picture comes first).
    uint8_t* Data() {
        ++writes_;
        return pixels_.data();
    }
    const uint8_t* Data() const { return pixels_.data(); }
    size_t DataSize() const { return pixels_.size(); }

    // Row y counted from the top of the picture.
    uint8_t* Row(int y) {
        ++writes_;
        return pixels_.data() + size_t(height_ - 1 - y) * stride_;
    }
    const uint8_t* Row(int y) const { return pixels_.data() + size_t(height_ - 1 - y) * stride_; }

    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Pixel (x, y) with y from the top; outside the picture reads black.
    ColorWord Pixel(int x, int y) const {
        if (!InBounds(x, y)) return 0;
        const uint8_t* p = Row(y) + 3 * x;
        return RgbOf(p[2], p[1], p[0]);
    }
    // Writes are ignored outside the picture.
    void SetPixel(int x, int y, ColorWord c) {
        if (!InBounds(x, y)) return;
        uint8_t* p = Row(y) + 3 * x;
        p[0] = BlueOf(c);
        p[1] = GreenOf(c);
        p[2] = RedOf(c);
    }
    void Fill(ColorWord c);
    void FillRect(const Rect& r, ColorWord c);

    // Changes whenever the pixels may have changed: every assignment and
    // Reset, and every access through which they can be written. No two
    // pictures ever share a stamp, so a cache of something derived from a
    // picture can tell whether it is still the picture's.
    struct Stamp {
        uint64_t contents = 0;
        uint64_t writes = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    Stamp ContentStamp() const { return Stamp{contents_, writes_}; }
    // Bytes held for the pixels, in use or kept for reuse.
    size_t MemoryHeld() const { return pixels_.capacity(); }

    // Pictures in existence that hold pixels; lets long runs check that
    // nothing leaks.
    static long LiveCount() { return live_.load(std::memory_order_relaxed); }

    friend bool operator==(const Bitmap& a, const Bitmap& b) {
        return a.width_ == b.width_ && a.height_ == b.height_ && a.pixels_ == b.pixels_;
    }

private:
    void Track(bool was, bool now);
    static uint64_t NextContents();

    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    std::vector<uint8_t> pixels_;
    uint64_t contents_ = NextContents();
    uint64_t writes_ = 0;
    static std::atomic<long> live_;
};

// Width and height of a picture.
void GetBitmapSize(const Bitmap& bitmap, int& width, int& height);

}  // namespace tk
