#include "core/bitmap.h"

#include <algorithm>

namespace tk {

std::atomic<long> Bitmap::live_{0};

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
}

Bitmap& Bitmap::operator=(const Bitmap& o) {
    if (this != &o) {
        bool was = !Empty();
        width_ = o.width_;
        height_ = o.height_;
        stride_ = o.stride_;
        pixels_ = o.pixels_;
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
        o.width_ = o.height_ = o.stride_ = 0;
        o.pixels_.clear();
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
    for (int y = t; y <= b; ++y) {
        uint8_t* p = Row(y) + 3 * l;
        for (int x = l; x <= rr; ++x, p += 3) {
            p[0] = BlueOf(c);
            p[1] = GreenOf(c);
            p[2] = RedOf(c);
        }
    }
}

void GetBitmapSize(const Bitmap& bitmap, int& width, int& height) {
    width = bitmap.Width();
    height = bitmap.Height();
}

}  // namespace tk
