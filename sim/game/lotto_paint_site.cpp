// The site around the game (side bar, page loading, the interstitial
// between games) and the game's intro artwork.
#include <cmath>

#include "sim/game/game_digits.h"
#include "sim/game/lotto_layout.h"
#include "sim/game/lotto_paint_parts.h"
#include "sim/game/paint_tools.h"

namespace tk::simgame {

namespace {
constexpr int kHomeIcon = 988;

// dim is the weight of black mixed into the finished bar: 0 leaves it as painted, and 0.8 keeps
// about a fifth of each colour.
void PaintSideBarOnly(PaintJob& job, double dim) {
    Bitmap& p = job.page;
    ColorWord bar = CornerColour(job.pictures, kHomeIcon);
    p.FillRect(Rect{kSideBarLeft, 0, kPageWidth - 1, kPageHeight - 1}, bar);
    // A darker line one pixel wide marks the bar's left edge.
    p.FillRect(Rect{kSideBarLeft, 0, kSideBarLeft, kPageHeight - 1}, Mix(bar, Rgb(0x000000), 0.5));
    Paste(p, job.pictures.Get(kHomeIcon), kHomeIconCentre.x - 11, kHomeIconCentre.y - 11);
    // the site's other links: plain light squares with a dark stripe
    for (int i = 0; i < 6; ++i) {
        // The squares start at y = 84 and are 52 pixels apart, so the sixth starts at 344.
        int y = 84 + 52 * i;
        FillRoundRect(p, Rect{809, y, 828, y + 19}, 4, Mix(bar, Rgb(0xFFFFFF), 0.45));
        p.FillRect(Rect{813, y + 8, 824, y + 10}, bar);
    }
    // Dimming reads back each pixel already painted, so it must come last for the icon and the
    // links to darken with the bar.
    if (dim > 0)
        for (int y = 0; y < kPageHeight; ++y)
            for (int x = kSideBarLeft; x < kPageWidth; ++x)
                p.SetPixel(x, y, Mix(p.Pixel(x, y), Rgb(0x000000), dim));
}

// The lit look must be stored under the id right after the normal one: art 3001 turns into 3002
// under the pointer. The hit area takes its size from the normal picture, so it stays the same
// while lit.
void PaintSiteButton(PaintJob& job, int art, Point at) {
    const Bitmap& normal = job.pictures.Get(art);
    Rect box = Box(at.x, at.y, normal.Width(), normal.Height());
    bool lit = job.game.Pointer().x >= 0 && box.Contains(job.game.Pointer().x, job.game.Pointer().y);
    Paste(job.page, lit ? job.pictures.Get(art + 1) : normal, at.x, at.y);
}
}  // namespace

void PaintSideBar(PaintJob& job) { PaintSideBarOnly(job, 0); }

void PaintIntro(PaintJob& job) {
    Bitmap& p = job.page;
    Point o = kIntroOrigin;
    FillGradient(p, Rect{0, 0, kSideBarLeft - 1, kPageHeight - 1}, Rgb(0x1A2A6C), Rgb(0x3B1C5A));
    // rays behind the title
    for (int i = 0; i < 12; ++i) {
        // Twelve rays are 30 degrees apart. Each runs from 60 to 259 pixels from a centre that
        // lies 60 right of and 20 below the intro origin, which leaves the middle free.
        double a = i * 3.14159265 / 6;
        for (int r = 60; r < 260; ++r)
            p.SetPixel(int(o.x + 60 + r * std::cos(a)), int(o.y + 20 + r * std::sin(a)), Rgb(0x4A3C8C));
    }
    // the title ribbon with its star
    ColorWord ribbon = CornerColour(job.pictures, 218);
    FillRoundRect(p, At(o, -150, -24, 270, 24), 10, Mix(ribbon, Rgb(0x000000), 0.25));
    FillRoundRect(p, At(o, -146, -20, 266, 20), 8, ribbon);
    Paste(p, job.pictures.Get(218), o.x - 9, o.y - 9);
    DrawWords(p, o.x + 24, o.y - 5, 220, 10, Rgb(0xFFD54A));
    DrawWords(p, o.x - 130, o.y - 5, 100, 10, Rgb(0xFFD54A));
    // lucky balls under the title
    for (int i = 0; i < 5; ++i) {
        // Balls are 70 pixels apart, and the second and fourth hang 20 lower.
        double cx = o.x - 100 + 70 * i, cy = o.y + 130 + (i % 2) * 20;
        // Each step adds 0x18 to green and 0x30 to blue and leaves red alone. The fifth ball gets
        // 0xC080F0, so no channel overflows into the next; a sixth ball would carry from blue into
        // green.
        FillDisc(p, cx, cy, 24, Rgb(0xC02030 + 0x1830 * i));
        FillDisc(p, cx, cy, 17, Rgb(0xFFFFFF));
        // The digits come out as 4, 6, 8, 1, 3. The remainder by 9 plus '1' keeps them from 1 to
        // 9, so 0 never shows.
        DrawGameDigit(p, kCardFont, char('1' + (2 * i + 3) % 9), Rect{int(cx) - 14, int(cy) - 15, int(cx) + 14, int(cy) + 15},
                      Rgb(0x232223), job.rng, job.printed);
    }
    DrawWords(p, o.x - 90, o.y + 220, 300, 8, Rgb(0xB8B0E0));
}

void PaintSiteLoading(PaintJob& job) {
    Bitmap& p = job.page;
    p.FillRect(Rect{0, 0, kSideBarLeft - 1, kPageHeight - 1}, Rgb(0xECEFF3));
    DrawWords(p, 40, 30, 300, 12, Rgb(0xB4BBC6));
    // The step moves on every 125 units of game time, so the ring turns once in 1000.
    int step = int(job.game.Now() / 125 % 8);
    for (int i = 0; i < 8; ++i) {
        double a = i * 3.14159265 / 4;
        // The dot at the current step has shade 0 and is full blue; the rest fade towards the
        // background going round. At step 3, dot 4 has 0.125 and dot 2 has 0.875. Adding 8 keeps
        // the remainder from going negative.
        double shade = ((i - step + 8) % 8) / 8.0;
        FillDisc(p, 396 + 28 * std::cos(a), 280 + 28 * std::sin(a), 6, Mix(Rgb(0x2A6FD6), Rgb(0xECEFF3), shade));
    }
    DrawWords(p, 346, 330, 100, 8, Rgb(0x9AA3B0));
}

void PaintSiteInterstitial(PaintJob& job) {
    Bitmap& p = job.page;
    p.FillRect(Rect{0, 0, kSideBarLeft - 1, kPageHeight - 1}, Rgb(0x19324F));
    // This screen paints its own side bar, dimmed, which is why PaintInto does not call
    // PaintSideBar for it. The button goes on afterwards and so keeps its full colours.
    PaintSideBarOnly(job, 0.8);
    Point icon = kHomeIconCentre;
    FillRoundRect(p, Rect{200, 40, 640, 500}, 12, Rgb(0xF7F7F7));
    FillGradient(p, Rect{220, 130, 620, 380}, Rgb(0xFFB347), Rgb(0xE0603A));
    DrawWords(p, 240, 160, 300, 14, Rgb(0xFFFFFF));
    DrawWords(p, 240, 190, 220, 14, Rgb(0xFFFFFF));
    for (int i = 0; i < 3; ++i) FillDisc(p, 300 + 110 * i, 300, 34, Rgb(0xFFF1C8));
    DrawWords(p, 240, 400, 360, 8, Rgb(0x9098A4));
    switch (job.game.Interstitial()) {
        case SiteButton::kContinue:
            PaintSiteButton(job, 3001, Point{icon.x + kContinueAt.x, icon.y + kContinueAt.y});
            break;
        // This button and the next share one place and differ only in their art; TruthOf reports
        // both as position 12.
        case SiteButton::kContinueGame:
            PaintSiteButton(job, 3003, Point{icon.x + kBackToGameAt.x, icon.y + kBackToGameAt.y});
            break;
        case SiteButton::kBackToGame:
            PaintSiteButton(job, 3005, Point{icon.x + kBackToGameAt.x, icon.y + kBackToGameAt.y});
            break;
    }
}

}  // namespace tk::simgame
