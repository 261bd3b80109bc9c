/*
 * Splits rows of blue, green, red bytes into three separate planes held in one buffer, for a whole
 * picture or an area of it. SetSize settles the layout, then the pixels go through Split, which
 * takes the shuffled path where the processor has AVX2 and the plain loop elsewhere, with the same
 * result. Prepare followed by BuildRows does this in portions; BuildRows needs a picture of the
 * size Prepare was given.
 */
#include "imaging/colour_planes.h"

#include <algorithm>
#include <cstring>

#include "imaging/cpu_features.h"

namespace tk {
namespace {

typedef uint8_t Bytes16 __attribute__((vector_size(16)));

// Splits n pixels of blue, green, red bytes into the three planes.
void SplitPlain(const uint8_t* src, int n, uint8_t* blue, uint8_t* green, uint8_t* red) {
    for (int x = 0; x < n; ++x) {
        blue[x] = src[3 * x];
        green[x] = src[3 * x + 1];
        red[x] = src[3 * x + 2];
    }
}

#if defined(__x86_64__) || defined(__i386__)
// The same, 16 pixels at a time with byte shuffles.
__attribute__((target("avx2"))) void SplitShuffled(const uint8_t* src, int n, uint8_t* blue,
                                                   uint8_t* green, uint8_t* red) {
    int x = 0;
    for (; x + 16 <= n; x += 16, src += 48) {
        Bytes16 a, b, c;
        std::memcpy(&a, src, 16);
        std::memcpy(&b, src + 16, 16);
        std::memcpy(&c, src + 32, 16);
        // Indices 0 to 15 are bytes of a and 16 to 31 bytes of b, so 0, 3 up to 30 pick the blue
        // of pixels 0 to 10; the trailing zeros fill lanes the second shuffle replaces. There 17
        // to 29 mean bytes 1 to 13 of c, the blue of pixels 11 to 15.
        Bytes16 lowB = __builtin_shufflevector(a, b, 0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 0, 0, 0, 0, 0);
        Bytes16 lowG = __builtin_shufflevector(a, b, 1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 0, 0, 0, 0, 0);
        Bytes16 lowR = __builtin_shufflevector(a, b, 2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 0, 0, 0, 0, 0, 0);
        Bytes16 B = __builtin_shufflevector(lowB, c, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 17, 20, 23, 26, 29);
        Bytes16 G = __builtin_shufflevector(lowG, c, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 18, 21, 24, 27, 30);
        Bytes16 R = __builtin_shufflevector(lowR, c, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 19, 22, 25, 28, 31);
        std::memcpy(blue + x, &B, 16);
        std::memcpy(green + x, &G, 16);
        std::memcpy(red + x, &R, 16);
    }
    // src has moved along with x, so only the planes need the offset: n = 20 leaves four pixels
    // here.
    SplitPlain(src, n - x, blue + x, green + x, red + x);
}
#endif

void Split(const uint8_t* src, int n, uint8_t* blue, uint8_t* green, uint8_t* red) {
#if defined(__x86_64__) || defined(__i386__)
    if (CpuHasAvx2()) return SplitShuffled(src, n, blue, green, red);
#endif
    SplitPlain(src, n, blue, green, red);
}

}  // namespace

void ColourPlanes::Build(const Bitmap& picture) {
    Build(picture, Rect{0, 0, picture.Width() - 1, picture.Height() - 1});
}

// Leaves data_ for the caller to size, since only a clipped area needs it zeroed. A width of 100
// gives a stride of 131, so a 32-byte load at pixel 99 ends with byte 130.
bool ColourPlanes::SetSize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    if (Empty()) {
        width_ = height_ = 0;
        stride_ = 0;
        data_.clear();
        return false;
    }
    // A load of kMostLoad bytes from the last pixel of a row ends inside
    // the row's padding.
    stride_ = size_t(width_) + kMostLoad - 1;
    // Memory far beyond the new size is given back rather than kept.
    if (FarBeyond(data_.capacity(), size_t(height_) * Pitch())) std::vector<uint8_t>().swap(data_);
    return true;
}

void ColourPlanes::Prepare(const Bitmap& picture) {
    if (SetSize(picture.Width(), picture.Height())) data_.resize(size_t(height_) * Pitch());
}

void ColourPlanes::SplitRow(const uint8_t* pixels, int y) {
    const size_t pad = stride_ - size_t(width_);
    uint8_t* blue = data_.data() + size_t(y) * Pitch();
    Split(pixels, width_, blue, blue + stride_, blue + 2 * stride_);
    // Reused memory may hold old pixels here, so the padding is cleared with each row.
    std::memset(blue + width_, 0, pad);
    std::memset(blue + stride_ + width_, 0, pad);
    std::memset(blue + 2 * stride_ + width_, 0, pad);
}

void ColourPlanes::BuildRows(const Bitmap& picture, int top, int bottom) {
    for (int y = std::max(top, 0); y <= bottom && y < height_; ++y) SplitRow(picture.Row(y), y);
}

void ColourPlanes::Build(const Bitmap& picture, const Rect& area) {
    if (!SetSize(area.Width(), area.Height())) return;
    const bool inside = area.left >= 0 && area.top >= 0 && area.right < picture.Width() &&
                        area.bottom < picture.Height();
    if (inside) {
        data_.resize(size_t(height_) * Pitch());
        for (int y = 0; y < height_; ++y) SplitRow(picture.Row(area.top + y) + 3 * area.left, y);
        return;
    }
    // No later step writes the pixels outside the picture or the padding, so all bytes start as
    // zero.
    data_.assign(size_t(height_) * Pitch(), 0);
    const int x0 = std::max(area.left, 0), x1 = std::min(area.right, picture.Width() - 1);
    const int y0 = std::max(area.top, 0), y1 = std::min(area.bottom, picture.Height() - 1);
    for (int y = y0; y <= y1 && x0 <= x1; ++y) {
        // With area.left = -3, picture column 0 lands at byte 3 of the plane row.
        uint8_t* blue = data_.data() + size_t(y - area.top) * Pitch() + size_t(x0 - area.left);
        Split(picture.Row(y) + 3 * x0, x1 - x0 + 1, blue, blue + stride_, blue + 2 * stride_);
    }
}

}  // namespace tk
