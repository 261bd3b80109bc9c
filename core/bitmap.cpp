#include "core/bitmap.h"

#include <algorithm>
#include <cstring>

namespace tk {

std::atomic<long> Bitmap::live_{0};

uint64_t Bitmap::NextContents() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void Bitmap::Reset(int width, int height) {
    SetSize(width, height);
    std::fill(pixels_.begin(), pixels_.end(), uint8_t(0));
}

void Bitmap::SetSize(int width, int height) {
    const bool was = !Empty();
    if (width > 0 && height > 0) {
        width_ = width;
        height_ = height;
        stride_ = StrideFor(width);
        const size_t bytes = size_t(stride_) * height;
        // Memory far beyond the new size (after a copy of a whole screen,
        // say) is given back rather than kept for good. A small picture
        // reused for pieces of many sizes (a text field, a cell) keeps its
        // memory, so that reading a screen allocates nothing.
        if (FarBeyond(pixels_.capacity(), bytes)) std::vector<uint8_t>().swap(pixels_);
        pixels_.resize(bytes);
        // Row padding stays zero, as pictures compare it.
        if (const int pad = stride_ - 3 * width; pad > 0)
            for (int y = 0; y < height; ++y)
                std::memset(pixels_.data() + size_t(y) * stride_ + 3 * width, 0, size_t(pad));
    } else {
        width_ = height_ = stride_ = 0;
        pixels_.clear();
    }
    contents_ = NextContents();
    Track(was, !Empty());
}

Bitmap::Bitmap(int width, int height) {
    if (width > 0 && height > 0) {
        width_ = width;
        height_ = height;
        stride_ = StrideFor(width);
        pixels_.assign(size_t(stride_) * height, 0);
        Track(false, true);
    }
}

Bitmap::Bitmap(const Bitmap& o)
    : width_(o.width_), height_(o.height_), stride_(o.stride_), pixels_(o.pixels_) {
    Track(false, !Empty());
}

Bitmap::Bitmap(Bitmap&& o) noexcept
    : width_(o.width_), height_(o.height_), stride_(o.stride_), pixels_(std::move(o.pixels_)) {
    o.width_ = o.height_ = o.stride_ = 0;
    o.pixels_.clear();
    o.contents_ = NextContents();
}

Bitmap& Bitmap::operator=(const Bitmap& o) {
    if (this != &o) {
        bool was = !Empty();
        width_ = o.width_;
        height_ = o.height_;
        stride_ = o.stride_;
        pixels_ = o.pixels_;
        contents_ = NextContents();
        Track(was, !Empty());
    }
    return *this;
}

Bitmap& Bitmap::operator=(Bitmap&& o) noexcept {
    if (this != &o) {
        Track(!Empty(), false);
        width_ = o.width_;
        height_ = o.height_;
        stride_ = o.stride_;
        pixels_ = std::move(o.pixels_);
        contents_ = NextContents();
        o.width_ = o.height_ = o.stride_ = 0;
        o.pixels_.clear();
        o.contents_ = NextContents();
    }
    return *this;
}

Bitmap::~Bitmap() { Track(!Empty(), false); }

void Bitmap::Track(bool was, bool now) {
    if (was != now) live_.fetch_add(now ? 1 : -1, std::memory_order_relaxed);
}

void Bitmap::Fill(ColorWord c) { FillRect(Rect{0, 0, width_ - 1, height_ - 1}, c); }

void Bitmap::FillRect(const Rect& r, ColorWord c) {
    int l = std::max(0, r.left), t = std::max(0, r.top);
    int rr = std::min(width_ - 1, r.right), b = std::min(height_ - 1, r.bottom);
    if (l > rr || t > b) return;
    // The first row pixel by pixel (or as bytes, for a grey), the others
    // copied from it.
    const size_t bytes = size_t(3) * (rr - l + 1);
    uint8_t* first = Row(t) + 3 * l;
    if (BlueOf(c) == GreenOf(c) && GreenOf(c) == RedOf(c)) {
        std::memset(first, BlueOf(c), bytes);
    } else {
        for (uint8_t* p = first; p < first + bytes; p += 3) {
            p[0] = BlueOf(c);
            p[1] = GreenOf(c);
            p[2] = RedOf(c);
        }
    }
    for (int y = t + 1; y <= b; ++y) std::memcpy(Row(y) + 3 * l, first, bytes);
}

void GetBitmapSize(const Bitmap& bitmap, int& width, int& height) {
    width = bitmap.Width();
    height = bitmap.Height();
}

}  // namespace tk
