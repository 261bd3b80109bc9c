// The recogniser against the digits the simulated game draws: every digit
// at the game's sizes and sub-pixel offsets, anywhere in the fields the
// program reads, with colour noise inside the reading's tolerance.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/context.h"
#include "platform/sim/sim_platform.h"
#include "sim/game/digit_masks.h"
#include "sim/game/draw_digit.h"
#include "textrecog/text_recog.h"

namespace tk {
namespace {

// The size of one area the program reads, with a name used only in the message about a miss.
struct Field {
    const char* name;
    int width, height;
};

// One font with the colours and tolerance it is read with; samples take its fields in turn.
struct Reading {
    int font;
    ColorWord ink, paper;
    int tolerance;
    std::vector<Field> fields;
};

// Reads `samples` random digits of the reading; returns the share read right.
double Accuracy(const Reading& r, int samples, uint32_t seed, std::string& firstMiss) {
    std::vector<const simgame::DigitMask*> masks;
    for (const auto& m : simgame::DigitMasks())
        if (m.font == r.font) masks.push_back(&m);
    // A font without masks scores 0 and so fails the caller's check. Going on would pick an index
    // from an empty list.
    if (masks.empty()) return 0;

    sim::SimPlatform platform(8, 8);
    Context ctx(platform);
    WindowId game = platform.AddWindow(Rect{0, 0, 100, 100});
    TextRecog recog(ctx.Pixels(), ctx.debugLog, ctx.glyphDumps);
    std::mt19937 rng(seed);
    // Half the tolerance keeps the noise within what the reading accepts: 25 gives a jitter of -12
    // to 12 per channel.
    const int noise = r.tolerance / 2;
    std::uniform_int_distribution<int> jitter(-noise, noise);
    int right = 0;
    for (int i = 0; i < samples; ++i) {
        const Field& f = r.fields[size_t(i) % r.fields.size()];
        const simgame::DigitMask& m = *masks[std::uniform_int_distribution<size_t>(0, masks.size() - 1)(rng)];
        // Anywhere that leaves a blank column on each side and keeps off
        // the last row.
        int x = std::uniform_int_distribution<int>(1, f.width - 1 - m.width)(rng);
        // A mask 12 high in a field 27 high starts at row 14 at the latest and ends at row 25,
        // leaving row 26 blank. The recogniser's trimming does not look at that last row.
        int y = std::uniform_int_distribution<int>(0, f.height - 1 - m.height)(rng);
        Bitmap field(f.width, f.height);
        field.Fill(r.paper);
        simgame::DrawDigitMask(field, m, x, y, r.ink);
        for (int py = 0; py < f.height; ++py) {
            uint8_t* p = field.Row(py);
            // The clamp stops a byte from wrapping: white paper can only get darker and black
            // paper only lighter.
            for (int b = 0; b < 3 * f.width; ++b) p[b] = uint8_t(std::clamp(p[b] + jitter(rng), 0, 255));
        }
        // ReadText takes its pixels from the stored snapshot, so the field has to be in place
        // before the call.
        ctx.storedCapture = std::move(field);
        recog.SetSource(game, r.font);
        std::string out;
        recog.ReadText(out, 0, 0, f.width - 1, f.height - 1, r.ink, r.paper, false, r.tolerance, 1,
                       true, false);
        // Only the exact single character counts. An empty result, a second glyph or the '.' of an
        // unknown one is a miss.
        if (out == std::string(1, m.ch)) {
            ++right;
        } else if (firstMiss.empty()) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "'%c' size %d/64 offset %d,%d in the %s read as \"%s\"",
                          m.ch, m.size64, m.dx64, m.dy64, f.name, out.c_str());
            firstMiss = buf;
        }
    }
    return double(right) / samples;
}

TEST(TextRecogAccuracy, ReadsEveryDigitTheGameDraws) {
    const Field ball{"ball circle", 38, 35}, cell{"card cell", 36, 40}, goal{"goal box", 27, 27};
    const ColorWord dark = Rgb(0x232223), white = Rgb(0xFFFFFF);
    const Reading readings[] = {
        {2002, Rgb(0xEFEFEF), Rgb(0x000000), 25, {ball}},
        {2004, dark, white, 15, {cell, goal}},
        {2007, dark, white, 15, {goal, cell}},
    };
    const int kSamples = 10000;
    for (const Reading& r : readings) {
        std::string miss;
        double accuracy = Accuracy(r, kSamples, uint32_t(r.font), miss);
        std::printf("font %d: %.2f %% of %d digits read right\n", r.font, 100 * accuracy, kSamples);
        // With 10000 samples per font, this bound tolerates at most 10 misreadings.
        EXPECT_GE(accuracy, 0.999) << "font " << r.font << ", first miss: " << miss;
    }
}

// The accuracy test draws only from masks that exist, so a character missing from a font would go
// unnoticed there.
TEST(TextRecogAccuracy, TheGameDrawsEveryCharacterOfItsFonts) {
    for (auto [font, chars] : {std::pair{2002, "123456789*"}, {2004, "123456789"}, {2007, "123456789"}})
        for (const char* c = chars; *c; ++c) {
            bool found = false;
            for (const auto& m : simgame::DigitMasks()) found |= m.font == font && m.ch == *c;
            EXPECT_TRUE(found) << "font " << font << " '" << *c << "'";
        }
}

}  // namespace
}  // namespace tk
