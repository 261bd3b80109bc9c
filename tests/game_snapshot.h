// Builds pictures of the game window the way the game draws them: the
// program's reference pictures and the whole buttons they are cut from,
// pasted where the game puts them, and anti-aliased digits in the number
// fields. Positions are offsets from the game origin.
#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "core/bitmap.h"
#include "core/types.h"
#include "game/screen_layout.h"
#include "imaging/capture.h"
#include "sim/game/digit_masks.h"
#include "sim/game/draw_digit.h"

namespace tk::test {

class GameSnapshot {
public:
    // A window picture of the given size with the game origin at origin.
    explicit GameSnapshot(Point origin = {650, 120}, int width = 1400, int height = 700,
                          uint32_t fill = 0x4B2A7B)
        : origin_(origin), picture_(width, height) {
        picture_.Fill(Rgb(fill));
    }

    Point Origin() const { return origin_; }
    const Bitmap& Picture() const { return picture_; }
    Bitmap& Picture() { return picture_; }

    // The reference picture's top-left corner at the offset; false when
    // the program has no picture of that number.
    bool Paste(int id, int dx, int dy) {
        Bitmap b;
        if (!LoadResourceBitmap(id, b)) return false;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                picture_.SetPixel(origin_.x + dx + x, origin_.y + dy + y, b.Pixel(x, y));
        return true;
    }

    void Fill(const OriginRect& r, uint32_t rrggbb) { picture_.FillRect(r.At(origin_), Rgb(rrggbb)); }

    // n pixels of the colour along the top row of the area, every other
    // column (so they never touch).
    void Dots(const OriginRect& r, uint32_t rrggbb, int n) {
        Rect a = r.At(origin_);
        for (int i = 0; i < n; ++i) picture_.SetPixel(a.left + 1 + 2 * i, a.top + 1, Rgb(rrggbb));
    }

    // The characters centred in the area, their ink two columns apart, in
    // the smallest size the game draws the font at; returns the columns
    // their ink covers (window coordinates).
    std::pair<int, int> Text(const OriginRect& r, const std::string& text, int font, uint32_t ink) {
        Rect a = r.At(origin_);
        int total = -2, height = 0;
        for (char c : text) {
            const simgame::DigitMask* m = Mask(font, c);
            total += InkRight(*m) - InkLeft(*m) + 1 + 2;
            height = std::max(height, m->height);
        }
        int x = a.left + (a.Width() - total) / 2;
        const int y = a.top + (a.Height() - height) / 2;
        const int first = x;
        for (char c : text) {
            const simgame::DigitMask* m = Mask(font, c);
            simgame::DrawDigitMask(picture_, *m, x - InkLeft(*m), y + (height - m->height), Rgb(ink));
            x += InkRight(*m) - InkLeft(*m) + 1 + 2;
        }
        return {first, x - 3};
    }

private:
    static const simgame::DigitMask* Mask(int font, char c) {
        const simgame::DigitMask* best = nullptr;
        for (const auto& m : simgame::DigitMasks())
            if (m.font == font && m.ch == c && (!best || m.size64 < best->size64)) best = &m;
        return best;
    }
    // The first and last columns holding any ink.
    static int InkLeft(const simgame::DigitMask& m) {
        for (int x = 0; x < m.width; ++x)
            for (int y = 0; y < m.height; ++y)
                if (simgame::MaskCoverage(m, x, y) > 0) return x;
        return 0;
    }
    static int InkRight(const simgame::DigitMask& m) {
        for (int x = m.width - 1; x >= 0; --x)
            for (int y = 0; y < m.height; ++y)
                if (simgame::MaskCoverage(m, x, y) > 0) return x;
        return m.width - 1;
    }

    Point origin_;
    Bitmap picture_;
};

}  // namespace tk::test
