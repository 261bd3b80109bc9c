#include "imaging/image_files.h"

#include <cstring>
#include <limits>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb_image.h>
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace tk {
namespace {

uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }

bool DecodeBmp(const unsigned char* d, size_t size, Bitmap& out, std::string& error) {
    if (size < 54) return error = "BMP file too short", false;
    uint32_t offset = U32(d + 10);
    uint32_t headerSize = U32(d + 14);
    if (headerSize < 40 || headerSize > size - 14) return error = "unsupported BMP header", false;
    int32_t width = int32_t(U32(d + 18));
    int32_t rawHeight = int32_t(U32(d + 22));
    uint16_t planes = U16(d + 26);
    uint16_t bpp = U16(d + 28);
    uint32_t compression = U32(d + 30);
    if (planes != 1) return error = "malformed BMP header", false;
    if (bpp != 24 && bpp != 32) return error = "only 24- and 32-bit BMP files are supported", false;
    bool bitfields = compression == 3;
    if (compression != 0 && !(bitfields && bpp == 32))
        return error = "compressed BMP files are not supported", false;
    if (bitfields) {
        // Only the usual 8-bit channel layout: masks after the 40-byte
        // header (or inside a larger one).
        if (size < 14 + 40 + 12) return error = "malformed BMP header", false;
        const unsigned char* m = d + 14 + 40;
        if (U32(m) != 0x00FF0000u || U32(m + 4) != 0x0000FF00u || U32(m + 8) != 0x000000FFu)
            return error = "unsupported BMP channel masks", false;
    }
    if (rawHeight == std::numeric_limits<int32_t>::min()) return error = "malformed BMP size", false;
    bool topDown = rawHeight < 0;
    int32_t height = topDown ? -rawHeight : rawHeight;
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide)
        return error = "unsupported BMP size", false;
    uint64_t stride = ((uint64_t(width) * bpp + 31) / 32) * 4;
    uint64_t need = uint64_t(offset) + stride * uint64_t(height);
    if (offset < 14 + headerSize || need > size) return error = "BMP pixel data is cut short", false;
    Bitmap b(width, height);
    int bytes = bpp / 8;
    for (int y = 0; y < height; ++y) {
        int fileRow = topDown ? y : height - 1 - y;
        const unsigned char* src = d + offset + stride * uint64_t(fileRow);
        uint8_t* dst = b.Row(y);
        for (int x = 0; x < width; ++x) {
            dst[3 * x] = src[bytes * x];
            dst[3 * x + 1] = src[bytes * x + 1];
            dst[3 * x + 2] = src[bytes * x + 2];
        }
    }
    out = std::move(b);
    return true;
}

bool DecodePng(const unsigned char* d, size_t size, Bitmap& out, std::string& error) {
    if (size > size_t(std::numeric_limits<int>::max())) return error = "PNG file too large", false;
    int w = 0, h = 0, n = 0;
    if (!stbi_info_from_memory(d, int(size), &w, &h, &n)) return error = "malformed PNG file", false;
    if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide)
        return error = "unsupported PNG size", false;
    unsigned char* px = stbi_load_from_memory(d, int(size), &w, &h, &n, 3);
    if (!px) return error = std::string("malformed PNG file: ") + stbi_failure_reason(), false;
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y) {
        uint8_t* dst = b.Row(y);
        const unsigned char* src = px + size_t(y) * w * 3;
        for (int x = 0; x < w; ++x) {
            dst[3 * x] = src[3 * x + 2];
            dst[3 * x + 1] = src[3 * x + 1];
            dst[3 * x + 2] = src[3 * x];
        }
    }
    stbi_image_free(px);
    out = std::move(b);
    return true;
}

void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& s, uint16_t v) {
    s += char(v & 0xFF);
    s += char(v >> 8);
}

}  // namespace

bool DecodeImage(const unsigned char* data, size_t size, Bitmap& out, std::string& error) {
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (data && size >= 8 && std::memcmp(data, kPng, 8) == 0) return DecodePng(data, size, out, error);
    if (data && size >= 2 && data[0] == 'B' && data[1] == 'M') return DecodeBmp(data, size, out, error);
    error = "not a BMP or PNG file";
    return false;
}

std::string EncodeBmp(const Bitmap& b) {
    std::string s;
    uint32_t pixels = uint32_t(b.DataSize());
    s += "BM";
    Put32(s, 54 + pixels);
    Put32(s, 0);
    Put32(s, 54);
    Put32(s, 40);
    Put32(s, uint32_t(b.Width()));
    Put32(s, uint32_t(b.Height()));
    Put16(s, 1);
    Put16(s, 24);
    Put32(s, 0);
    Put32(s, pixels);
    Put32(s, 2835);
    Put32(s, 2835);
    Put32(s, 0);
    Put32(s, 0);
    s.append(reinterpret_cast<const char*>(b.Data()), pixels);
    return s;
}

std::string EncodePng(const Bitmap& b) {
    std::vector<unsigned char> rgb(size_t(b.Width()) * b.Height() * 3);
    for (int y = 0; y < b.Height(); ++y) {
        const uint8_t* src = b.Row(y);
        unsigned char* dst = rgb.data() + size_t(y) * b.Width() * 3;
        for (int x = 0; x < b.Width(); ++x) {
            dst[3 * x] = src[3 * x + 2];
            dst[3 * x + 1] = src[3 * x + 1];
            dst[3 * x + 2] = src[3 * x];
        }
    }
    std::string out;
    auto sink = [](void* ctx, void* data, int size) {
        static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), size_t(size));
    };
    if (b.Empty()) return out;
    stbi_write_png_to_func(sink, &out, b.Width(), b.Height(), 3, rgb.data(), b.Width() * 3);
    return out;
}

}  // namespace tk
