// A picture split into its blue, green and red planes, the layout the
// template search compares in: many neighbouring placements are tested at
// once against one template pixel by loading a run of bytes from a plane.
//
// Row y holds its blue plane, then its green plane, then its red plane,
// each Stride() bytes long; every plane row is padded with zeros past the
// picture's width so that a vector load starting at any pixel of a row
// stays inside the buffer. The planes of a snapshot are built once and
// then shared by every search of that snapshot; Build reuses the memory
// of the previous picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/bitmap.h"
#include "core/types.h"

namespace tk {

class ColourPlanes {
public:
    // Widest vector load the searches make, in bytes.
    static constexpr int kMostLoad = 32;

    ColourPlanes() = default;
    explicit ColourPlanes(const Bitmap& picture) { Build(picture); }

    void Build(const Bitmap& picture);
    // The planes of the area (inclusive) of the picture, its corner at
    // (0, 0); pixels outside the picture are black, as in a copy of it.
    void Build(const Bitmap& picture, const Rect& area);
    // Sized for the whole picture with no row built yet; BuildRows then
    // splits rows top to bottom (inclusive, inside the picture) of it.
    // Rows not built hold whatever the memory held.
    void Prepare(const Bitmap& picture);
    void BuildRows(const Bitmap& picture, int top, int bottom);

    bool Empty() const { return width_ <= 0 || height_ <= 0; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Bytes from one plane row to the next plane of the same row.
    size_t Stride() const { return stride_; }
    // Bytes from one picture row to the next.
    size_t Pitch() const { return 3 * stride_; }
    // The blue byte of pixel (x, y), y from the top; green and red follow
    // at Stride() and 2 * Stride().
    const uint8_t* At(int x, int y) const { return data_.data() + size_t(y) * Pitch() + size_t(x); }

private:
    // Sizes the planes; false when they are empty.
    bool SetSize(int width, int height);
    // Splits one row of pixels into plane row y and zeroes its padding.
    void SplitRow(const uint8_t* pixels, int y);

    int width_ = 0;
    int height_ = 0;
    size_t stride_ = 0;
    std::vector<uint8_t> data_;
};

}  // namespace tk
