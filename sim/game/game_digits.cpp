/*
 * Draws single characters into a field in one of two ways: label digits are sampled from a small
 * dot pattern, the other fonts use a ready-made mask picked at random among those that fit and
 * placed with a little jitter. When the caller passes a list, the glyph's size and position go
 * there instead of into the picture. The random draws come before that choice, so a given seed
 * leads to the same layout either way.
 */
#include "sim/game/game_digits.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "sim/game/digit_masks.h"
#include "sim/game/draw_digit.h"

namespace tk::simgame {

namespace {
// The labels' plain 5 x 7 outline of each character, drawn scaled with
// coverage sampled 4 x 4 per pixel.
const char* Pattern(char ch) {
    // Seven rows of five characters run together, so the cell at column cx and row cy is at index
    // cy * 5 + cx.
    switch (ch) {
        case '0': return ".###.#...##..###.#.###..##...#.###.";
        case '1': return "..#...##....#....#....#....#...###.";
        case '2': return ".###.#...#....#...#...#...#...#####";
        case '3': return "####.....#...#...##.....##...#.###.";
        case '4': return "...#...##..#.#.#..#.#####...#....#.";
        case '5': return "######....####.....#....##...#.###.";
        case '6': return ".###.#....#....####.#...##...#.###.";
        case '7': return "#####....#...#...#...#....#....#...";
        case '8': return ".###.#...##...#.###.#...##...#.###.";
        case '9': return ".###.#...##...#.####....#....#.###.";
        case '*': return ".....#.#.#.###.#####.###.#.#.#.....";
        default: return nullptr;
    }
}

// The masks of each font and character, in the file's order.
const std::vector<const DigitMask*>& MasksOf(int font, char ch) {
    // Built once, at the first call; the pointers refer to the elements behind DigitMasks(), which
    // therefore have to stay in place.
    static const std::map<std::pair<int, char>, std::vector<const DigitMask*>> byCharacter = [] {
        std::map<std::pair<int, char>, std::vector<const DigitMask*>> made;
        for (const DigitMask& m : DigitMasks()) made[{m.font, m.ch}].push_back(&m);
        return made;
    }();
    static const std::vector<const DigitMask*> none;
    auto it = byCharacter.find({font, ch});
    return it == byCharacter.end() ? none : it->second;
}

// One of the font's masks of ch that fits the field, chosen at random
// (the smallest one when none fits).
const DigitMask* ChooseMask(int font, char ch, int maxWidth, int maxHeight, Random& rng) {
    // The first pass counts the fitting masks and the second walks to the picked one: with 5
    // fitting and pick 2, the third fitting mask is returned. The result is null when the font has
    // no mask of ch.
    const std::vector<const DigitMask*>& masks = MasksOf(font, ch);
    auto fits = [&](const DigitMask& m) { return m.width <= maxWidth && m.height <= maxHeight; };
    const DigitMask* smallest = nullptr;
    size_t fitting = 0;
    for (const DigitMask* m : masks) {
        if (!smallest || m->height < smallest->height) smallest = m;
        fitting += fits(*m);
    }
    if (fitting == 0) return smallest;
    size_t pick = rng.Index(fitting);
    for (const DigitMask* m : masks)
        if (fits(*m) && pick-- == 0) return m;
    return smallest;
}

// About the middle of the field, a pixel either way, keeping a blank
// column on each side and off the last row: the mask's top-left corner.
Point PlaceInField(const DigitMask& m, const Rect& field, Random& rng) {
    int x = (field.Width() - m.width) / 2 + int(rng.Index(3)) - 1;
    int y = (field.Height() - m.height) / 2 + int(rng.Index(3)) - 1;
    // An 18-wide mask in a 20-wide field starts at 1, the jitter makes that 0 to 2, and the clamp
    // brings it back to 1. The inner max keeps the upper limit from falling below the lower one,
    // which std::clamp does not allow.
    x = std::clamp(x, 1, std::max(1, field.Width() - 1 - m.width));
    y = std::clamp(y, 0, std::max(0, field.Height() - 1 - m.height));
    return Point{field.left + x, field.top + y};
}

void DrawLabelDigit(Bitmap& picture, char ch, const Rect& field, ColorWord ink, Random& rng,
                    std::vector<PrintedDigit>* printed) {
    const char* pat = Pattern(ch);
    if (!pat) return;
    double h = 18;
    // A field 20 rows high gives a 16-pixel digit, about 11.4 wide with cells of about 2.3 pixels;
    // the jitter below moves it by at most a quarter pixel.
    h = std::min<double>(h, field.Height() - 4);
    double w = h * 5.0 / 7.0, stroke = h / 7.0;
    double x0 = field.left + (field.Width() - w) / 2.0 + (int(rng.Index(16)) - 8) / 32.0;
    double y0 = field.top + (field.Height() - h) / 2.0 + (int(rng.Index(16)) - 8) / 32.0;
    if (printed) {
        printed->push_back({kLabelFont, ch, field, ink, int(std::lround(h * 64)), int(std::lround(x0 * 64)),
                            int(std::lround(y0 * 64))});
        return;
    }
    const int k[3] = {BlueOf(ink), GreenOf(ink), RedOf(ink)};
    for (int py = int(std::floor(y0)); py <= int(std::ceil(y0 + h)); ++py)
        for (int px = int(std::floor(x0)); px <= int(std::ceil(x0 + w)); ++px) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel, measured in pattern cells
                    // from the digit's corner.
                    double gx = (px + (sx + 0.5) / 4 - x0) / stroke;
                    double gy = (py + (sy + 0.5) / 4 - y0) / stroke;
                    int cx = int(std::floor(gx)), cy = int(std::floor(gy));
                    if (cx >= 0 && cx < 5 && cy >= 0 && cy < 7 && pat[cy * 5 + cx] == '#') ++hits;
                }
            if (hits == 0 || !picture.InBounds(px, py)) continue;
            uint8_t* p = picture.Row(py) + 3 * px;
            // Paper 200 and ink 0 with 8 of 16 samples hit give 100.
            for (int i = 0; i < 3; ++i) p[i] = uint8_t(p[i] + (k[i] - p[i]) * hits / 16);
        }
}

// Draws the mask with its top-left pixel at `at`, or hands it to the host.
void DrawOrPrint(Bitmap& picture, const DigitMask& m, Point at, const Rect& field, ColorWord ink,
                 std::vector<PrintedDigit>* printed) {
    if (!printed) {
        DrawDigitMask(picture, m, at.x, at.y, ink);
        return;
    }
    // Goes back from the mask's corner to the pen: with at.x 100, left 1 and dx64 16, x64 is 99 *
    // 64 + 16 = 6352.
    printed->push_back({m.font, m.ch, field, ink, m.size64, (at.x - m.left) * 64 + m.dx64,
                        (at.y + m.top) * 64 + m.dy64});
}
}  // namespace

void DrawGameDigit(Bitmap& picture, int font, char ch, const Rect& field, ColorWord ink,
                   Random& rng, std::vector<PrintedDigit>* printed) {
    if (font == kLabelFont) {
        DrawLabelDigit(picture, ch, field, ink, rng, printed);
        return;
    }
    // The balls' digits stay inside the ball's dark disc.
    int maxHeight = font == kBallFont ? field.Height() - 8 : field.Height() - 1;
    const DigitMask* m = ChooseMask(font, ch, field.Width() - 2, maxHeight, rng);
    // A character without masks is left out silently.
    if (!m) return;
    Point at = PlaceInField(*m, field, rng);
    DrawOrPrint(picture, *m, at, field, ink, printed);
}

void DrawWildSymbol(Bitmap& picture, const Rect& field, ColorWord ink, Random& rng,
                    std::vector<PrintedDigit>* printed) {
    // The mask is chosen even when the 1 is left to the host, since the strokes are placed by its
    // inked columns.
    const DigitMask* m = ChooseMask(kCardFont, '1', field.Width() - 2, field.Height() - 1, rng);
    if (!m) return;
    Point at = PlaceInField(*m, field, rng);
    DrawOrPrint(picture, *m, at, field, ink, printed);
    int first = m->width, last = -1;
    for (int x = 0; x < m->width; ++x)
        for (int y = 0; y < m->height; ++y)
            if (MaskCoverage(*m, x, y) > 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    int cx = field.left + field.Width() / 2, cy = field.top + field.Height() / 2;
    // FillRect includes its right and bottom edges: with the first inked column at 111, the stroke
    // ends at 109 and column 110 stays blank.
    picture.FillRect(Rect{cx - 15, cy - 1, at.x + first - 2, cy}, ink);
    picture.FillRect(Rect{at.x + last + 2, cy - 1, cx + 15, cy}, ink);
}

}  // namespace tk::simgame
