// Windows icon files: one 32-bit image with alpha per size. Each image is
// drawn twice, over black and over white; the difference between the two
// gives its alpha and the black one its colour, so the canvas stays RGB.
#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include "pictures.h"

namespace mkpic {
namespace {

void Put16(std::string& s, unsigned v) {
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
}

void Put32(std::string& s, uint32_t v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}

// Straight (not premultiplied) RGBA, top row first.
std::vector<uint8_t> Rgba(const Canvas& onBlack, const Canvas& onWhite) {
    std::vector<uint8_t> out;
    out.reserve(size_t(onBlack.W()) * onBlack.H() * 4);
    auto q = [](float v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); };
    for (int y = 0; y < onBlack.H(); ++y)
        for (int x = 0; x < onBlack.W(); ++x) {
            Colour b = onBlack.Get(x, y), w = onWhite.Get(x, y);
            float a = 1 - ((w.r - b.r) + (w.g - b.g) + (w.b - b.b)) / (3 * 255.0f);
            a = std::clamp(a, 0.0f, 1.0f);
            uint8_t alpha = q(a * 255);
            if (!alpha) {
                out.insert(out.end(), {0, 0, 0, 0});
                continue;
            }
            out.insert(out.end(), {q(b.r / a), q(b.g / a), q(b.b / a), alpha});
        }
    return out;
}

// A BMP-style entry: the header (height doubled for the mask), BGRA rows
// bottom-up, then the 1-bit mask (set where fully transparent).
std::string BmpEntry(int n, const std::vector<uint8_t>& rgba) {
    std::string s;
    int maskStride = ((n + 31) / 32) * 4;
    Put32(s, 40);
    Put32(s, uint32_t(n));
    Put32(s, uint32_t(2 * n));
    Put16(s, 1);
    Put16(s, 32);
    Put32(s, 0);
    Put32(s, uint32_t(n * n * 4 + maskStride * n));
    for (int i = 0; i < 4; ++i) Put32(s, 0);
    for (int y = n - 1; y >= 0; --y)
        for (int x = 0; x < n; ++x) {
            const uint8_t* p = &rgba[(size_t(y) * n + x) * 4];
            s += char(p[2]);
            s += char(p[1]);
            s += char(p[0]);
            s += char(p[3]);
        }
    for (int y = n - 1; y >= 0; --y) {
        std::string row(size_t(maskStride), '\0');
        for (int x = 0; x < n; ++x)
            if (!rgba[(size_t(y) * n + x) * 4 + 3]) row[size_t(x / 8)] |= char(0x80 >> (x % 8));
        s += row;
    }
    return s;
}

std::string PngEntry(int n, const std::vector<uint8_t>& rgba) {
    std::string out;
    auto sink = [](void* ctx, void* data, int size) {
        static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), size_t(size));
    };
    stbi_write_png_to_func(sink, &out, n, n, 4, rgba.data(), n * 4);
    return out;
}

}  // namespace

std::string EncodeIco(const IconFile& icon) {
    std::vector<std::string> images;
    for (int n : icon.sizes) {
        auto rgba = Rgba(icon.draw(n, Hex(0x000000)), icon.draw(n, Hex(0xFFFFFF)));
        images.push_back(n >= 256 ? PngEntry(n, rgba) : BmpEntry(n, rgba));
    }
    std::string s;
    Put16(s, 0);
    Put16(s, 1);  // icon
    Put16(s, unsigned(images.size()));
    uint32_t offset = uint32_t(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        int n = icon.sizes[i];
        s += char(n >= 256 ? 0 : n);  // 0 stands for 256
        s += char(n >= 256 ? 0 : n);
        s += char(0);  // no palette
        s += char(0);
        Put16(s, 1);   // planes
        Put16(s, 32);  // bits per pixel
        Put32(s, uint32_t(images[i].size()));
        Put32(s, offset);
        offset += uint32_t(images[i].size());
    }
    for (const auto& img : images) s += img;
    return s;
}

}  // namespace mkpic
