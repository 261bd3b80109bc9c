// The reference pictures: their sizes, and that no detector or marker
// picture can be taken for another element's picture at the tolerance and
// mismatch allowance its search uses; our window's pictures at 200 % and
// the numbers the Windows program carries them under.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/bitmap.h"
#include "frontends/windows/resource_ids.h"
#include "imaging/capture.h"
#include "imaging/image_files.h"
#include "imaging/resample.h"
#include "imaging/template_search.h"

namespace tk {
namespace {

// One searched picture with the search that looks for it. percent < 0 is
// the exact search. Pictures of one element (its shades, or the yellow
// dialog buttons, which the detectors tell apart by place alone) share a
// group and may match each other.
struct Searched {
    int id, width, height, tolerance, percent;
    const char* group;
};

const Searched kSearched[] = {
    // markers and the site's home icon
    {218, 19, 19, 35, -1, "intro marker"},
    {210, 19, 19, 35, -1, "box marker"},
    {195, 19, 19, 15, -1, "dialog marker"},
    {157, 19, 19, 35, 10, "play marker"},
    {988, 23, 23, 45, 15, "home icon"},
    // the site's buttons between games
    {987, 85, 8, 55, 20, "CONTINUE"},
    {986, 85, 8, 55, 20, "CONTINUE"},
    {991, 78, 9, 55, 20, "CONTINUE GAME"},
    {992, 83, 8, 55, 20, "CONTINUE GAME"},
    {989, 82, 9, 55, 20, "BACK TO GAME"},
    {990, 83, 9, 55, 20, "BACK TO GAME"},
    // the game's yellow dialog buttons
    {224, 145, 8, 55, 10, "yellow button"},
    {225, 145, 8, 55, 10, "yellow button"},
    {208, 148, 9, 95, 10, "yellow button"},
    {209, 145, 10, 95, 10, "yellow button"},
    {204, 145, 10, 55, 10, "yellow button"},
    {205, 145, 10, 55, 10, "yellow button"},
    {202, 150, 8, 55, 10, "yellow button"},
    {203, 150, 8, 55, 10, "yellow button"},
    {200, 146, 8, 55, 10, "yellow button"},
    {201, 146, 8, 55, 10, "yellow button"},
    {196, 145, 10, 55, 10, "yellow button"},
    {197, 145, 10, 55, 10, "yellow button"},
    {198, 146, 9, 55, 10, "yellow button"},
    {199, 146, 9, 55, 10, "yellow button"},
    // tiles, bars and patches of the detectors
    {229, 27, 21, 35, 10, "arrow tile"},
    {206, 19, 19, 35, 15, "close cross"},
    {207, 19, 19, 35, 15, "close cross"},
    {222, 96, 4, 55, 10, "yellow bar"},
    {223, 96, 5, 55, 10, "yellow bar"},
    {175, 10, 27, 25, 10, "gold side bar"},
    {176, 10, 27, 25, 10, "gold side bar"},
    {214, 19, 19, 35, 10, "artwork patch"},
    {221, 19, 19, 25, 10, "dark arrow tile"},
    {216, 21, 21, 35, 10, "gold shape"},
    {189, 13, 19, 25, -1, "digit tile"},
    // the reader's pictures
    {211, 19, 19, 25, -1, "wood tile"},
    {217, 19, 19, 75, -1, "blue tile"},
    {215, 43, 41, 75, -1, "gold-cornered panel"},
    {212, 17, 17, 25, 10, "leaf"},
    {213, 16, 17, 25, 10, "gem"},
};

// Our own window's pictures, never searched for.
struct Sized {
    int id, width, height;
};
const Sized kDialogPictures[] = {
    {156, 227, 328}, {158, 23, 23}, {128, 32, 32}, {133, 16, 16}, {134, 16, 16},
    {138, 100, 33},  {139, 100, 33}, {140, 100, 33}, {141, 100, 33}, {142, 100, 33},
    {143, 100, 33},  {144, 100, 33}, {145, 100, 33}, {146, 100, 33}, {147, 100, 33},
    {148, 100, 33},  {149, 100, 33}, {150, 100, 33}, {151, 100, 33}, {152, 100, 33},
    {153, 100, 33},  {154, 100, 33}, {155, 100, 33}, {159, 100, 33}, {160, 100, 33},
    {161, 100, 33},  {162, 100, 33}, {163, 100, 33}, {164, 100, 33},
};

Bitmap Load(int id) {
    Bitmap b;
    EXPECT_TRUE(LoadResourceBitmap(id, b)) << "picture " << id;
    return b;
}

bool Search(const Searched& s, const Bitmap& tmpl, const Bitmap& where) {
    Point p;
    return s.percent < 0 ? MatchTemplate(where, tmpl, s.tolerance, p)
                         : MatchTemplateApprox(where, tmpl, s.tolerance, s.percent, p);
}

// The picture inside a larger area that carries its edge pixels outwards,
// as if it were part of a bigger stretch of the same artwork.
Bitmap Extended(const Bitmap& b, int marginX, int marginY) {
    Bitmap out(b.Width() + 2 * marginX, b.Height() + 2 * marginY);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) {
            int sx = std::clamp(x - marginX, 0, b.Width() - 1);
            int sy = std::clamp(y - marginY, 0, b.Height() - 1);
            out.SetPixel(x, y, b.Pixel(sx, sy));
        }
    return out;
}

// Each channel moved by up to amplitude either way.
Bitmap WithNoise(const Bitmap& b, int amplitude, std::mt19937& rng) {
    Bitmap out = b;
    std::uniform_int_distribution<int> d(-amplitude, amplitude);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width() * 3; ++x)
            out.Row(y)[x] = uint8_t(std::clamp(out.Row(y)[x] + d(rng), 0, 255));
    return out;
}

// The given pictures side by side, top-aligned, on a grey ground.
Bitmap SideBySide(const std::vector<const Bitmap*>& pictures) {
    int w = 0, h = 0;
    for (const Bitmap* b : pictures) w += b->Width(), h = std::max(h, b->Height());
    Bitmap out(w, h);
    out.Fill(Rgb(0x808080));
    int x = 0;
    for (const Bitmap* b : pictures) {
        for (int y = 0; y < b->Height(); ++y)
            for (int i = 0; i < b->Width(); ++i) out.SetPixel(x + i, y, b->Pixel(i, y));
        x += b->Width();
    }
    return out;
}

TEST(ReferencePictures, EveryPictureIsThereAtItsSize) {
    for (const Searched& s : kSearched) {
        Bitmap b = Load(s.id);
        EXPECT_EQ(b.Width(), s.width) << "picture " << s.id;
        EXPECT_EQ(b.Height(), s.height) << "picture " << s.id;
    }
    for (const Sized& s : kDialogPictures) {
        Bitmap b = Load(s.id);
        EXPECT_EQ(b.Width(), s.width) << "picture " << s.id;
        EXPECT_EQ(b.Height(), s.height) << "picture " << s.id;
    }
}

TEST(ReferencePictures, EachIsFoundWhereItIsShown) {
    // The searches must be able to find each picture in its own artwork,
    // also with the artwork around it.
    for (const Searched& s : kSearched) {
        Bitmap t = Load(s.id);
        EXPECT_TRUE(Search(s, t, Extended(t, 7, 5))) << "picture " << s.id;
    }
}

TEST(ReferencePictures, NoneIsTakenForAnotherElementsPicture) {
    std::vector<Bitmap> pictures;
    for (const Searched& s : kSearched) pictures.push_back(Load(s.id));
    const size_t n = std::size(kSearched);
    for (size_t a = 0; a < n; ++a) {
        const Searched& sa = kSearched[a];
        for (size_t b = 0; b < n; ++b) {
            if (std::string(sa.group) == kSearched[b].group) continue;
            // As drawn, and as the game draws it: with colour noise up to
            // half the tolerance its own search allows.
            std::mt19937 rng(unsigned(a * n + b));
            Bitmap noisy = WithNoise(pictures[b], kSearched[b].tolerance / 2, rng);
            for (const Bitmap* shown : {&pictures[b], &noisy})
                EXPECT_FALSE(Search(sa, pictures[a], Extended(*shown, sa.width, sa.height)))
                    << "picture " << sa.id << " (" << sa.group << ") is found in picture "
                    << kSearched[b].id << " (" << kSearched[b].group << ")"
                    << (shown == &noisy ? " with noise" : "");
        }
    }
}

TEST(ReferencePictures, NoneIsFoundAcrossTheSeamOfTwoOthers) {
    // Every other element's pictures laid edge to edge, in both orders.
    std::vector<Bitmap> pictures;
    for (const Searched& s : kSearched) pictures.push_back(Load(s.id));
    const size_t n = std::size(kSearched);
    for (size_t a = 0; a < n; ++a) {
        std::vector<const Bitmap*> others;
        for (size_t b = 0; b < n; ++b)
            if (std::string(kSearched[a].group) != kSearched[b].group) others.push_back(&pictures[b]);
        EXPECT_FALSE(Search(kSearched[a], pictures[a], SideBySide(others)))
            << "picture " << kSearched[a].id << " in the forward row";
        std::reverse(others.begin(), others.end());
        EXPECT_FALSE(Search(kSearched[a], pictures[a], SideBySide(others)))
            << "picture " << kSearched[a].id << " in the backward row";
    }
}

TEST(ReferencePictures, ShadesOfOneElementAreNotCopies) {
    const int pairs[][2] = {{987, 986}, {991, 992}, {989, 990}, {224, 225}, {208, 209},
                            {204, 205}, {202, 203}, {200, 201}, {196, 197}, {198, 199},
                            {206, 207}, {222, 223}, {175, 176}};
    for (const auto& pair : pairs) {
        Bitmap a = Load(pair[0]), b = Load(pair[1]);
        Point p;
        // Not the same picture: neither is found in the other exactly.
        EXPECT_FALSE(MatchTemplate(Extended(b, 2, 2), a, 0, p)) << pair[0] << " in " << pair[1];
        EXPECT_FALSE(MatchTemplate(Extended(a, 2, 2), b, 0, p)) << pair[1] << " in " << pair[0];
    }
}

const Searched& SearchOf(int id) {
    for (const Searched& s : kSearched)
        if (s.id == id) return s;
    ADD_FAILURE() << "no search for picture " << id;
    return kSearched[0];
}

TEST(ReferencePictures, AreCutFromTheGamesWholeButtonsWhereTheGameExpectsThem) {
    // The simulated game draws whole buttons (res/test); each picture must
    // be found in its button at the point the game's layout relies on.
    struct Cut {
        int picture, button;
        Point found;
    };
    const Cut cuts[] = {
        // The loose search settles on the lit CONTINUE one row above its slice.
        {987, 3001, {70, 15}}, {986, 3002, {70, 14}}, {991, 3003, {86, 15}},
        {992, 3004, {86, 15}}, {989, 3005, {70, 15}}, {990, 3006, {69, 15}},
        {224, 3011, {72, 4}},  {225, 3012, {72, 4}},  {202, 3013, {75, 4}},
        {203, 3014, {75, 4}},  {208, 3015, {74, 4}},  {209, 3016, {72, 5}},
        {196, 3017, {72, 5}},  {197, 3018, {72, 5}},  {204, 3019, {72, 5}},
        {205, 3020, {72, 5}},  {200, 3021, {73, 4}},  {201, 3022, {73, 4}},
        {198, 3023, {73, 4}},  {199, 3024, {73, 4}},
    };
    for (const Cut& c : cuts) {
        Bitmap picture = Load(c.picture), button = Load(c.button);
        const Searched& s = SearchOf(c.picture);
        Point p;
        bool found = s.percent < 0 ? MatchTemplate(button, picture, s.tolerance, p)
                                   : MatchTemplateApprox(button, picture, s.tolerance, s.percent, p);
        EXPECT_TRUE(found) << "picture " << c.picture;
        EXPECT_EQ(p, c.found) << "picture " << c.picture << " found at " << p.x << "," << p.y;
    }
}

TEST(ReferencePictures, YellowButtonsAreToldApartByWhereTheyStand) {
    // A game dialog with its origin at (0, 0): whole buttons drawn where the
    // game puts them, then every yellow-button detector in its own area.
    struct Position {
        int number;
        Rect area;
        int pictures[2];
        int button[2];  // normal and lit whole buttons (res/test)
        Point at[2];    // their top-left corners
    };
    const Position positions[] = {
        {3, {121, 324, 282, 338}, {224, 225}, {3011, 3012}, {{129, 326}, {129, 326}}},
        {8, {120, 354, 281, 365}, {202, 203}, {3013, 3014}, {{126, 356}, {126, 356}}},
        {5, {120, 373, 281, 388}, {208, 209}, {3015, 3016}, {{127, 376}, {128, 376}}},
        {11, {217, 353, 376, 368}, {196, 197}, {3017, 3018}, {{224, 355}, {224, 355}}},
        {7, {214, 373, 377, 391}, {204, 205}, {3019, 3020}, {{223, 375}, {223, 375}}},
        {9, {217, 390, 377, 403}, {200, 201}, {3021, 3022}, {{224, 395}, {224, 395}}},
        {16, {216, 405, 376, 421}, {198, 199}, {3023, 3024}, {{223, 408}, {223, 408}}},
    };
    // Dialogs: which positions show, in which shade.
    struct Scene {
        std::vector<int> shown;
        int shade;
    };
    const Scene scenes[] = {{{11, 7, 9}, 0}, {{11, 7, 9}, 1}, {{3, 8, 5}, 0}, {{3, 8, 5}, 1},
                            {{16}, 0},       {{16}, 1},       {{3, 7}, 1},    {{8, 9}, 0}};
    for (const Scene& scene : scenes) {
        Bitmap dialog(420, 440);
        dialog.Fill(Rgb(0x4B2A7B));
        for (const Position& pos : positions) {
            if (std::find(scene.shown.begin(), scene.shown.end(), pos.number) == scene.shown.end())
                continue;
            Bitmap button = Load(pos.button[scene.shade]);
            Point at = pos.at[scene.shade];
            for (int y = 0; y < button.Height(); ++y)
                for (int x = 0; x < button.Width(); ++x)
                    dialog.SetPixel(at.x + x, at.y + y, button.Pixel(x, y));
        }
        for (const Position& pos : positions) {
            Bitmap area;
            CopyBitmapArea(dialog, pos.area.left, pos.area.top, pos.area.right, pos.area.bottom, area);
            bool found = false;
            for (int id : pos.pictures) found = found || Search(SearchOf(id), Load(id), area);
            bool shown = std::find(scene.shown.begin(), scene.shown.end(), pos.number) !=
                         scene.shown.end();
            EXPECT_EQ(found, shown) << "position " << pos.number << " with buttons "
                                    << ::testing::PrintToString(scene.shown) << " shade "
                                    << scene.shade;
        }
    }
}

TEST(ReferencePictures, RowSearchFindsEachReaderTileOnce) {
    // The reader marks each hit and searches the row again, so a tile must
    // match at one offset only. Three copies in a row on the ground of
    // their screen, then the same search the reader runs.
    struct Tile {
        int id, tolerance;
        uint32_t ground;
    };
    for (const Tile& t : {Tile{211, 25, 0x6A4424}, Tile{217, 75, 0x2B1F4F}, Tile{215, 75, 0x3A2A5A}}) {
        Bitmap tile = Load(t.id);
        Bitmap row(3 * tile.Width() + 40, tile.Height() + 16);
        row.Fill(Rgb(t.ground));
        std::vector<Point> placed;
        for (int i = 0; i < 3; ++i) {
            int left = 6 + i * (tile.Width() + 12), top = 5 + i;
            for (int y = 0; y < tile.Height(); ++y)
                for (int x = 0; x < tile.Width(); ++x)
                    row.SetPixel(left + x, top + y, tile.Pixel(x, y));
            placed.push_back({left + tile.Width() / 2, top + tile.Height() / 2});
        }
        std::vector<Point> hits;
        Point p;
        while (hits.size() < 10 && MatchTemplate(row, tile, t.tolerance, p)) {
            hits.push_back(p);
            DrawFrameOnBitmap(row, p.x - 1, p.y - 1, p.x + 1, p.y + 1);
        }
        EXPECT_EQ(hits, placed) << "picture " << t.id;
    }
}

// Mean brightness (0..255) of an inclusive rectangle.
int Brightness(const Bitmap& b, const Rect& r) {
    long sum = 0;
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x) {
            ColorWord c = b.Pixel(x, y);
            sum += RedOf(c) + GreenOf(c) + BlueOf(c);
        }
    return int(sum / (3L * r.Width() * r.Height()));
}

TEST(SkinPicture, StatusSlotsSitOnGroundsTheirTextCanBeReadOn) {
    // The window is 227 x 328: slot 3 is written in white, the others in black.
    Bitmap skin = Load(156);
    struct Slot {
        Rect r;
        bool dark;
    };
    const Slot slots[] = {
        {{9, 309, 152, 326}, false},  {{168, 309, 222, 324}, false}, {{9, 190, 111, 203}, false},
        {{112, 192, 222, 205}, true}, {{9, 203, 222, 218}, false},
    };
    for (const Slot& s : slots) {
        int v = Brightness(skin, s.r);
        if (s.dark)
            EXPECT_LT(v, 80) << "slot at " << s.r.left << "," << s.r.top;
        else
            EXPECT_GT(v, 160) << "slot at " << s.r.left << "," << s.r.top;
    }
}

TEST(HintGemPicture, IsAGemOnWhiteThatHoldsNoWhiteItself) {
    // White is drawn as transparent; the gem is centred on its middle pixel.
    Bitmap gem = Load(158);
    const ColorWord white = Rgb(0xFFFFFF);
    for (Point corner : {Point{0, 0}, Point{22, 0}, Point{0, 22}, Point{22, 22}})
        EXPECT_EQ(gem.Pixel(corner.x, corner.y), white);
    for (int y = 4; y <= 18; ++y) EXPECT_NE(gem.Pixel(11, y), white) << "row " << y;
    for (int x = 4; x <= 18; ++x) EXPECT_NE(gem.Pixel(x, 9), white) << "column " << x;
}

// Our window's pictures drawn twice as large, which only the Windows
// program carries: the committed files beside its resource script.
const std::string kSourceDir = TK_SOURCE_DIR;

std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream bytes;
    bytes << f.rdbuf();
    return bytes.str();
}

// The pictures of res/windows/x2/ by the number their file name starts with.
std::map<int, Bitmap> DoubledPictures() {
    std::map<int, Bitmap> out;
    for (const auto& entry : std::filesystem::directory_iterator(kSourceDir + "/res/windows/x2")) {
        const std::string bytes = ReadFile(entry.path().string());
        Bitmap b;
        std::string error;
        EXPECT_TRUE(DecodeImage(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), b, error))
            << entry.path() << ": " << error;
        out[std::atoi(entry.path().filename().string().c_str())] = b;
    }
    return out;
}

// The skin and the button faces: the dialog pictures 100 pixels wide or more.
std::set<int> WindowPictureNumbers() {
    std::set<int> out;
    for (const Sized& s : kDialogPictures)
        if (s.width >= 100) out.insert(s.id);
    return out;
}

// Mean difference per channel between two pictures of one size.
double MeanDifference(const Bitmap& a, const Bitmap& b) {
    long sum = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width() * 3; ++x) sum += std::abs(int(a.Row(y)[x]) - int(b.Row(y)[x]));
    return double(sum) / (3.0 * a.Width() * a.Height());
}

TEST(PicturesAtTwiceTheSize, EachIsItsPictureDrawnTwiceAsLarge) {
    // Shrunk back to 100 %, each must be nearer its own picture than any
    // other of its size (another shade or caption of a button), and near
    // it: the skin, all rectangles and gradients, comes back almost
    // exactly; the captions' letters are hinted apart at 12 and 24 pixels.
    const std::map<int, Bitmap> doubled = DoubledPictures();
    std::set<int> numbers;
    for (const auto& [id, big] : doubled) numbers.insert(id);
    EXPECT_EQ(numbers, WindowPictureNumbers());
    for (const auto& [id, big] : doubled) {
        const Bitmap& small = Load(id);
        ASSERT_EQ(big.Width(), 2 * small.Width()) << "picture " << id;
        ASSERT_EQ(big.Height(), 2 * small.Height()) << "picture " << id;
        const Bitmap shrunk = Resample(big, small.Width(), small.Height());
        const double own = MeanDifference(shrunk, small);
        EXPECT_LT(own, id == IDB_SKIN ? 1.0 : 13.0) << "picture " << id;
        for (const auto& [other, unused] : doubled) {
            const Bitmap& o = Load(other);
            if (other == id || o.Width() != small.Width()) continue;
            EXPECT_LT(own, MeanDifference(shrunk, o)) << "picture " << id << " looks like " << other;
        }
    }
}

TEST(PicturesAtTwiceTheSize, TheProgramCarriesEachTheOffsetAboveItsPicture) {
    // Every bitmap of the resource script: its number, and the file and
    // number of the picture it holds.
    std::istringstream script(ReadFile(kSourceDir + "/frontends/windows/pictures.rc"));
    const std::string twiceFolder = "res/windows/x2/";
    std::set<int> single, twice;
    for (std::string line; std::getline(script, line);) {
        int number = 0;
        char path[256];
        if (std::sscanf(line.c_str(), "%d BITMAP \"%255[^\"]\"", &number, path) != 2) continue;
        const std::string file = path;
        const bool doubled = file.rfind(twiceFolder, 0) == 0;
        const int picture = std::atoi(file.substr(file.rfind('/') + 1).c_str());
        EXPECT_EQ(number, doubled ? picture + IDB_X2_OFFSET : picture) << line;
        EXPECT_TRUE(std::filesystem::exists(kSourceDir + "/" + file)) << line;
        (doubled ? twice : single).insert(picture);
    }
    EXPECT_EQ(single, WindowPictureNumbers());
    EXPECT_EQ(twice, WindowPictureNumbers());
}

}  // namespace
}  // namespace tk
