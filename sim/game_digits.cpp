/*
 * Draws one character into a field by laying a 5 by 7 cell pattern over it, centred but for a
 * small random shift. Each pixel is tested at 16 points, and the number that land in a filled cell
 * decides how far the pixel moves towards the ink. What was painted before therefore shows through
 * at the edges.
 */
#include "sim/game_digits.h"

#include <algorithm>
#include <cmath>

namespace tk::sim {

namespace {
// A plain 5 x 7 outline of each character, drawn scaled with coverage
// sampled 4 x 4 per pixel.
const char* Pattern(char ch) {
    // Each string holds seven rows of five cells, so column 2 of row 1 is character 7.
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
}  // namespace

void DrawGameDigit(Bitmap& picture, int font, char ch, const Rect& field, ColorWord ink,
                   Random& rng) {
    const char* pat = Pattern(ch);
    // An unlisted character returns before rng is drawn from.
    if (!pat) return;
    double h = font == kBallFont ? 22 : 18;
    h = std::min<double>(h, field.Height() - 4);
    double w = h * 5.0 / 7.0, stroke = h / 7.0;
    // A draw of 8 gives no shift, a draw of 0 a quarter pixel left.
    double x0 = field.left + (field.Width() - w) / 2.0 + (int(rng.Index(16)) - 8) / 32.0;
    double y0 = field.top + (field.Height() - h) / 2.0 + (int(rng.Index(16)) - 8) / 32.0;
    const int k[3] = {BlueOf(ink), GreenOf(ink), RedOf(ink)};
    for (int py = int(std::floor(y0)); py <= int(std::ceil(y0 + h)); ++py)
        for (int px = int(std::floor(x0)); px <= int(std::ceil(x0 + w)); ++px) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    double gx = (px + (sx + 0.5) / 4 - x0) / stroke;
                    double gy = (py + (sy + 0.5) / 4 - y0) / stroke;
                    // Floor sends a point just left of the pattern, say -0.3, to column -1; a
                    // plain cast would give 0 and widen the edge.
                    int cx = int(std::floor(gx)), cy = int(std::floor(gy));
                    if (cx >= 0 && cx < 5 && cy >= 0 && cy < 7 && pat[cy * 5 + cx] == '#') ++hits;
                }
            if (hits == 0 || !picture.InBounds(px, py)) continue;
            uint8_t* p = picture.Row(py) + 3 * px;
            // With 8 hits and ink 0, 200 becomes 100; 16 hits give the ink exactly.
            for (int i = 0; i < 3; ++i) p[i] = uint8_t(p[i] + (k[i] - p[i]) * hits / 16);
        }
}

}  // namespace tk::sim
