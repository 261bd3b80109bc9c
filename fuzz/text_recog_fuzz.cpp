// The glyph reader on small random pictures: bytes 0 and 1 are the width
// and height (1 to 64), byte 2 picks the font, byte 3 the reading's
// switches, then one byte a pixel (ink or paper, a little off colour).
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/context.h"
#include "platform/sim/sim_platform.h"
#include "textrecog/text_recog.h"

namespace {

constexpr tk::ColorWord kInk = tk::Rgb(0x232223);
constexpr tk::ColorWord kPaper = tk::Rgb(0xFFFFFF);
// The program's fonts, and one the table does not have.
constexpr int kFonts[] = {2002, 2004, 2007, 2003};

tk::ColorWord PixelOf(uint8_t b) {
    int off = b & 0x1F;
    if (b & 0x80) return tk::RgbOf(uint8_t(255 - off), uint8_t(255 - off), uint8_t(255 - (off >> 1)));
    return tk::RgbOf(uint8_t(0x23 + off), uint8_t(0x22 + off), uint8_t(0x23 + (off >> 1)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const int width = 1 + data[0] % 64, height = 1 + data[1] % 64;
    const int font = kFonts[data[2] % 4];
    const uint8_t flags = data[3];
    data += 4;
    size -= 4;

    tk::sim::SimPlatform platform(64, 64);
    platform.SetFiles(std::make_unique<tk::sim::MemoryFiles>());
    platform.SetProgramPath("C:\\Games\\Release\\Ticketeer.exe");
    tk::WindowId game = platform.AddWindow(tk::Rect{0, 0, 100, 100});
    tk::Context ctx(platform);

    tk::Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            size_t i = size_t(y) * width + x;
            picture.SetPixel(x, y, i < size ? PixelOf(data[i]) : kPaper);
        }
    ctx.storedCapture = picture;

    tk::TextRecog recog(ctx.Pixels(), ctx.debugLog, ctx.glyphDumps);
    recog.SetSource(game, font);
    const bool invert = flags & 1, trim = flags & 2;
    const int gap = (flags >> 2) & 3;
    const int tolerance = 5 + 10 * ((flags >> 4) & 3);
    std::string out;
    std::string text = recog.ReadText(out, 0, 0, width - 1, height - 1, kInk, kPaper, false,
                                      tolerance, gap, trim, invert);
    (void)tk::TextRecog::TextToNumber(text);
    return 0;
}
