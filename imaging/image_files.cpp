/*
 * Turns BMP and PNG files held in memory into Bitmaps and Bitmaps back into such files.
 * DecodeImage picks the decoder by the leading bytes; a failed decode puts a message in error and
 * leaves out as it was, because each decoder fills a local picture and moves it out last. A PNG
 * passes three stages in a fixed order: CheckPngChunks proves the chunk structure, PixelDataFits
 * relies on that to inflate the data within a bound, and only then does stb_image decode it.
 * Bitmap rows hold blue, green, red, so the PNG paths swap red and blue both ways.
 */
#include "imaging/image_files.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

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

// The top byte is widened to unsigned before the shift, since 0x80 or more shifted by 24 would not
// fit an int.
uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }

bool DecodeBmp(const unsigned char* d, size_t size, Bitmap& out, std::string& error) {
    // 54 is the 14-byte file header plus the smallest accepted info header of 40 bytes; the fixed
    // offsets read below all lie within it. The returns use the comma operator: the message is
    // assigned, then false is returned.
    if (size < 54) return error = "BMP file too short", false;
    uint32_t offset = U32(d + 10);
    uint32_t headerSize = U32(d + 14);
    // size is at least 54 here, so size - 14 cannot wrap.
    if (headerSize < 40 || headerSize > size - 14) return error = "unsupported BMP header", false;
    int32_t width = int32_t(U32(d + 18));
    int32_t rawHeight = int32_t(U32(d + 22));
    uint16_t planes = U16(d + 26);
    uint16_t bpp = U16(d + 28);
    uint32_t compression = U32(d + 30);
    if (planes != 1) return error = "malformed BMP header", false;
    if (bpp != 24 && bpp != 32) return error = "only 24- and 32-bit BMP files are supported", false;
    // Compression 3 means uncompressed pixels with explicit channel masks, accepted for 32-bit
    // files only.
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
    // The smallest 32-bit integer has no positive counterpart, so it must go before the negation
    // below.
    if (rawHeight == std::numeric_limits<int32_t>::min()) return error = "malformed BMP size", false;
    // A negative height marks a file whose first stored row is the top one.
    bool topDown = rawHeight < 0;
    int32_t height = topDown ? -rawHeight : rawHeight;
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide ||
        int64_t(width) * height > kMaxImagePixels)
        return error = "unsupported BMP size", false;
    // File rows are padded to whole four-byte units: five pixels of 24 bits are 120 bits, giving
    // 16 bytes instead of 15. The sums are in 64 bits because offset alone can fill 32.
    uint64_t stride = ((uint64_t(width) * bpp + 31) / 32) * 4;
    uint64_t need = uint64_t(offset) + stride * uint64_t(height);
    if (offset < 14 + headerSize || need > size) return error = "BMP pixel data is cut short", false;
    Bitmap b(width, height);
    int bytes = bpp / 8;
    for (int y = 0; y < height; ++y) {
        // In a bottom-up file of three rows, y = 0 reads file row 2.
        int fileRow = topDown ? y : height - 1 - y;
        const unsigned char* src = d + offset + stride * uint64_t(fileRow);
        uint8_t* dst = b.Row(y);
        for (int x = 0; x < width; ++x) {
            // The file has the same blue, green, red order as the Bitmap; the fourth byte of a
            // 32-bit pixel is dropped.
            dst[3 * x] = src[bytes * x];
            dst[3 * x + 1] = src[bytes * x + 1];
            dst[3 * x + 2] = src[bytes * x + 2];
        }
    }
    out = std::move(b);
    return true;
}

uint32_t U32Be(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// A chunk type as text for a message: its four letters, or its bytes in
// hexadecimal when they are not letters.
std::string ChunkName(const unsigned char* type) {
    // CheckPngChunks tells the two forms apart by length: letters give four characters, the
    // hexadecimal form ten.
    bool letters = true;
    for (int i = 0; i < 4; ++i)
        letters = letters && ((type[i] >= 'A' && type[i] <= 'Z') || (type[i] >= 'a' && type[i] <= 'z'));
    if (letters) return std::string(reinterpret_cast<const char*>(type), 4);
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08X", unsigned(U32Be(type)));
    return hex;
}

// Walks the chunks up to IEND before anything is decoded: every length
// inside the file, every type four letters, every CRC right, IHDR first
// and its size within the limits. Empty IDAT chunks carry no data and are
// left out of the copy handed to the decoder (kept is then set).
bool CheckPngChunks(const unsigned char* d, size_t size, std::string& kept, bool& changed,
                    std::string& error) {
    changed = false;
    // Copies the signature, so the caller must have made sure that eight bytes exist.
    kept.assign(reinterpret_cast<const char*>(d), 8);
    size_t pos = 8;
    bool first = true;
    for (;;) {
        // Twelve bytes are the least a chunk takes: length, type and CRC of four bytes each. pos
        // never passes size, because each length is checked against what remains, so the
        // subtraction cannot wrap.
        if (size - pos < 12) return error = "PNG file cut short", false;
        const uint32_t length = U32Be(d + pos);
        const unsigned char* type = d + pos + 4;
        const std::string name = ChunkName(type);
        if (length > size - pos - 12) return error = "PNG chunk " + name + " runs past the end", false;
        if (name.size() != 4) return error = "PNG chunk type " + name + " is not four letters", false;
        // The CRC covers type and data but not the length field, and is stored right after the
        // data.
        if (PngCrc(type, size_t(length) + 4) != U32Be(type + 4 + length))
            return error = "PNG chunk " + name + " fails its CRC check", false;
        if (first) {
            if (name != "IHDR" || length != 13) return error = "PNG file does not start with IHDR", false;
            const uint32_t w = U32Be(type + 4), h = U32Be(type + 8);
            if (w == 0 || h == 0 || w > uint32_t(kMaxImageSide) || h > uint32_t(kMaxImageSide) ||
                int64_t(w) * h > kMaxImagePixels)
                return error = "unsupported PNG size " + std::to_string(w) + "x" + std::to_string(h), false;
            first = false;
        }
        const size_t whole = size_t(length) + 12;
        if (name == "IDAT" && length == 0) changed = true;
        else kept.append(reinterpret_cast<const char*>(d + pos), whole);
        pos += whole;
        // The walk succeeds only here; bytes after IEND are neither checked nor copied.
        if (name == "IEND") return true;
    }
}

// The bytes of filtered scanlines a picture of this header holds, all
// seven passes of an interlaced one included; 0 for a header the decoder
// would refuse anyway.
uint64_t PngRawBytes(uint32_t w, uint32_t h, int depth, int colourType, bool interlaced) {
    int channels = 0;
    switch (colourType) {
        case 0: case 3: channels = 1; break;
        case 2: channels = 3; break;
        case 4: channels = 2; break;
        case 6: channels = 4; break;
        default: return 0;
    }
    const uint64_t bits = uint64_t(channels) * uint64_t(depth);
    // Each scanline has one filter byte before its pixels, which are rounded up to whole bytes:
    // ten 1-bit grey pixels take 1 + 2 = 3 bytes. A pass without columns or rows holds nothing,
    // not even filter bytes.
    auto pass = [bits](uint64_t pw, uint64_t ph) { return pw && ph ? ph * (1 + (pw * bits + 7) / 8) : 0; };
    if (!interlaced) return pass(w, h);
    // First column, first row, column step and row step of each interlace pass.
    static constexpr int kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                          {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    uint64_t total = 0;
    for (const auto& p : kPasses) {
        // Rounds up the number of columns the pass touches: for w = 10 the second pass starts at 4
        // with step 8, so (10 - 4 + 7) / 8 = 1.
        const uint64_t pw = w > uint32_t(p[0]) ? (w - p[0] + p[2] - 1) / p[2] : 0;
        const uint64_t ph = h > uint32_t(p[1]) ? (h - p[1] + p[3] - 1) / p[3] : 0;
        total += pass(pw, ph);
    }
    return total;
}

// The decoder inflates the pixel data into a buffer that grows as long as
// the stream goes on, so a small file could make it inflate gigabytes.
// Inflating first into a buffer of the picture's own size (and a little
// room for encoders that add some bytes) bounds that work.
bool PixelDataFits(const unsigned char* d, size_t size, std::string& error) {
    std::string idat;
    const unsigned char* ihdr = nullptr;
    // Lengths are used here without a bounds check, so CheckPngChunks must have accepted these
    // same bytes first.
    for (size_t pos = 8; size - pos >= 12;) {
        const uint32_t length = U32Be(d + pos);
        const unsigned char* type = d + pos + 4;
        if (!ihdr && std::memcmp(type, "IHDR", 4) == 0) ihdr = type + 4;
        // The IDAT chunks together form one zlib stream, so they are joined before inflating.
        if (std::memcmp(type, "IDAT", 4) == 0) idat.append(reinterpret_cast<const char*>(type + 4), length);
        if (std::memcmp(type, "IEND", 4) == 0) break;
        pos += size_t(length) + 12;
    }
    if (!ihdr) return error = "PNG file does not start with IHDR", false;
    const uint64_t raw = PngRawBytes(U32Be(ihdr), U32Be(ihdr + 4), ihdr[8], ihdr[9], ihdr[12] != 0);
    if (raw == 0) return true;  // the decoder says what is wrong with the header
    constexpr uint64_t kRoom = 64 * 1024;
    // The inflate call takes both sizes as int.
    if (raw + kRoom > uint64_t(std::numeric_limits<int>::max()) ||
        idat.size() > size_t(std::numeric_limits<int>::max()))
        return error = "PNG pixel data too large", false;
    std::vector<char> inflated(size_t(raw + kRoom));
    // A negative result covers a corrupt stream as well as one that does not fit the buffer. The
    // inflated bytes are discarded; the decoder inflates again for itself.
    if (stbi_zlib_decode_buffer(inflated.data(), int(inflated.size()), idat.data(), int(idat.size())) < 0)
        return error = "malformed PNG file: pixel data corrupt or far larger than the picture", false;
    return true;
}

bool DecodePng(const unsigned char* d, size_t size, Bitmap& out, std::string& error) {
    if (size > size_t(std::numeric_limits<int>::max())) return error = "PNG file too large", false;
    std::string kept;
    bool changed = false;
    if (!CheckPngChunks(d, size, kept, changed, error)) return false;
    if (changed) {
        // From here d points into kept, which therefore has to live until decoding is done.
        d = reinterpret_cast<const unsigned char*>(kept.data());
        size = kept.size();
    }
    if (!PixelDataFits(d, size, error)) return false;
    int w = 0, h = 0, n = 0;
    if (!stbi_info_from_memory(d, int(size), &w, &h, &n)) return error = "malformed PNG file", false;
    if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide)
        return error = "unsupported PNG size", false;
    // The final 3 asks for red, green, blue whatever the file holds, so palettes are expanded and
    // alpha is dropped; n receives the file's own channel count. The rows come without padding.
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

// Lowest byte first, as BMP stores numbers: 0x12345678 is written as 78 56 34 12.
void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& s, uint16_t v) {
    s += char(v & 0xFF);
    s += char(v >> 8);
}

}  // namespace

// The standard CRC-32 that PNG uses, one table lookup per byte, starting from all ones and
// complemented at the end; zero bytes give 0. The table is built on the first call.
uint32_t PngCrc(const unsigned char* data, size_t size) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

bool DecodeImage(const unsigned char* data, size_t size, Bitmap& out, std::string& error) {
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The null and size tests come first, so short or missing data ends in the message below
    // without being read.
    if (data && size >= 8 && std::memcmp(data, kPng, 8) == 0) return DecodePng(data, size, out, error);
    if (data && size >= 2 && data[0] == 'B' && data[1] == 'M') return DecodeBmp(data, size, out, error);
    error = "not a BMP or PNG file";
    return false;
}

// Writes the 54 header bytes field by field, then the Bitmap's memory unchanged. The positive
// height declares the bottom row first, so this relies on the Bitmap storing its rows in that
// order, padded to four bytes.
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
    // Horizontal and vertical resolution in pixels per metre, about 72 per inch.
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
    // The writer hands over its output through this callback; ctx is the address of out.
    auto sink = [](void* ctx, void* data, int size) {
        static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), size_t(size));
    };
    // An empty picture gives an empty string and never reaches the writer.
    if (b.Empty()) return out;
    stbi_write_png_to_func(sink, &out, b.Width(), b.Height(), 3, rgb.data(), b.Width() * 3);
    return out;
}

}  // namespace tk
