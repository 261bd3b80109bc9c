/*
 * Exercises the picture decoder with files made by the encoders and then altered byte by byte.
 * Valid variants must give back the same pixels, while damaged ones must be refused with a reason.
 * Helpers build what the encoders are not asked for: 32-bit BMPs in either row order, and single
 * PNG chunks with a correct CRC. The last test feeds random damage and asks only that decoding
 * returns.
 */
#include "imaging/image_files.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/test_support.h"

namespace tk {
namespace {

bool Decode(const std::string& data, Bitmap& out, std::string& error) {
    return DecodeImage(reinterpret_cast<const unsigned char*>(data.data()), data.size(), out, error);
}

// Writes the lowest byte first, as BMP headers store numbers: 100000 (0x000186A0) becomes A0 86 01
// 00. The string must already reach at + 3.
void Put32(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = char((v >> (8 * i)) & 0xFF);
}

// A 32-bit BMP, top-down when asked.
std::string Bmp32(const Bitmap& b, bool topDown) {
    std::string s = EncodeBmp(b);  // take its headers, then rewrite
    std::string px;
    for (int i = 0; i < b.Height(); ++i) {
        int y = topDown ? i : b.Height() - 1 - i;
        for (int x = 0; x < b.Width(); ++x) {
            ColorWord c = b.Pixel(x, y);
            px += char(BlueOf(c));
            px += char(GreenOf(c));
            px += char(RedOf(c));
            px += char(0xFF);
        }
    }
    // 54 bytes are the 14-byte file header and the 40-byte info header; byte 28 holds the bits per
    // pixel. At 4 bytes a pixel each row is already a multiple of 4 long, so the rows above need
    // no padding.
    s.resize(54);
    s[28] = 32;
    // A negative height marks rows stored from the top: height 5 is written as 0xFFFFFFFB.
    if (topDown) Put32(s, 22, uint32_t(-b.Height()));
    return s + px;
}

TEST(ImageFiles, BmpAndPngRoundTripIn24And32BitsBothRowOrders) {
    std::mt19937 rng(3);
    Bitmap b = test::RandomBitmap(7, 5, rng);
    Bitmap out;
    std::string error;
    for (const std::string& file : {EncodeBmp(b), EncodePng(b), Bmp32(b, false), Bmp32(b, true)}) {
        ASSERT_TRUE(Decode(file, out, error)) << error;
        EXPECT_EQ(out, b);
    }
}

TEST(ImageFiles, MalformedFilesAreRefusedWithAReason) {
    Bitmap b(4, 4);
    std::string good = EncodeBmp(b);
    // Each call starts from the good file again, so a case differs from it in one header field
    // only.
    auto with = [&](size_t at, uint32_t v) {
        std::string s = good;
        Put32(s, at, v);
        return s;
    };
    std::string eightBit = good;
    eightBit[28] = 8;
    std::string cases[] = {
        "",
        "hello",
        good.substr(0, 60),          // pixels cut short
        with(18, 0),                 // zero width
        with(18, 100000),            // absurd width
        with(22, 0x80000000u),       // the most negative height
        with(30, 1),                 // RLE compression
        with(10, 0xFFFFFFF0u),       // pixel offset far past the end
        with(14, 0xFFFFFFFFu),       // header size past the end
        eightBit,
        std::string("\x89PNG\r\n\x1a\n", 8) + "garbage",
    };
    for (const auto& c : cases) {
        Bitmap out(1, 1);
        std::string error;
        EXPECT_FALSE(Decode(c, out, error)) << c.size();
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(out.Width(), 1) << "a failed read leaves the picture alone";
    }
}

// PNG chunks, for building files the encoder would not write.
std::string Chunk(const std::string& type, const std::string& data) {
    // PNG numbers go highest byte first, the reverse of Put32.
    auto be = [](uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    const std::string body = type + data;
    // The length counts the data alone, but the CRC covers the type and the data.
    return be(uint32_t(data.size())) + body +
           be(PngCrc(reinterpret_cast<const unsigned char*>(body.data()), body.size()));
}

TEST(PngCrc, IsTheCrcEveryPngCarries) {
    const std::string iend = "IEND";
    EXPECT_EQ(PngCrc(reinterpret_cast<const unsigned char*>(iend.data()), 4), 0xAE426082u);
}

TEST(ImageFiles, AnEmptyDataChunkBeforeTheRealOneStillDecodes) {
    std::mt19937 rng(5);
    const Bitmap b = test::RandomBitmap(7, 5, rng);
    std::string png = EncodePng(b);
    const size_t afterHeader = 8 + 25;  // signature, then IHDR's 13 bytes in a chunk
    png.insert(afterHeader, Chunk("IDAT", ""));
    Bitmap out;
    std::string error;
    ASSERT_TRUE(Decode(png, out, error)) << error;
    EXPECT_EQ(out, b);
}

TEST(ImageFiles, DamagedOrOversizedPngChunksAreRefusedWithOneLineOfText) {
    const std::string good = EncodePng(Bitmap(3, 2));
    std::string badCrc = good;
    // The width's four bytes start at 16, so this turns 3 into 259 while the stored CRC still
    // belongs to 3.
    badCrc[8 + 8 + 2] ^= 1;  // a bit of IHDR's width
    std::string oddType = good;
    const std::string junk("\x01\n\xff\x7f", 4);
    oddType.insert(8 + 25, Chunk(junk, "x"));
    auto header = [&](uint32_t w, uint32_t h) {
        std::string ihdr{char(w >> 24), char(w >> 16), char(w >> 8), char(w),
                         char(h >> 24), char(h >> 16), char(h >> 8), char(h), 8, 2, 0, 0, 0};
        // Chunk computes a matching CRC for the new header, so a bad checksum cannot be what gets
        // these files refused. 4097 x 4096 is 16781312 pixels, just 4096 over 2^24.
        return good.substr(0, 8) + Chunk("IHDR", ihdr) + good.substr(8 + 25);
    };
    const std::string cases[] = {
        badCrc,
        oddType,
        header(16384, 16384),  // each side allowed, the whole far too large
        header(4097, 4096),
        good.substr(0, good.size() - 6),  // IEND cut short
    };
    for (const std::string& c : cases) {
        Bitmap out(1, 1);
        std::string error;
        EXPECT_FALSE(Decode(c, out, error));
        ASSERT_FALSE(error.empty());
        // The odd chunk type contains a newline and bytes outside printable ASCII, so copying it
        // raw into the message would fail here.
        for (char ch : error) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << error;
    }
}

TEST(ImageFiles, RandomDamageNeverCrashes) {
    std::mt19937 rng(11);
    Bitmap b = test::RandomBitmap(9, 6, rng);
    std::string files[] = {EncodeBmp(b), EncodePng(b)};
    for (int round = 0; round < 2000; ++round) {
        std::string s = files[round % 2];
        int flips = 1 + int(rng() % 8);
        for (int i = 0; i < flips; ++i) s[rng() % s.size()] = char(rng());
        // One file in four is also cut, to anywhere from 0 bytes to one less than its size. This
        // comes after the flips because they take a remainder by the size, which must not be 0.
        if (rng() % 4 == 0) s.resize(rng() % s.size());
        Bitmap out;
        std::string error;
        // The result is ignored, since some damage may leave a readable file.
        Decode(s, out, error);
    }
}

}  // namespace
}  // namespace tk
