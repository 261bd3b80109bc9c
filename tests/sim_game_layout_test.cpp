// Every screen of the simulated game puts each picture where the program's
// detectors look for it, and no picture is found where it does not belong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/game/lotto_layout.h"
#include "sim/game/lotto_player.h"
#include "sim/game/lotto_scenes.h"
#include "tests/sim_game_frames.h"

namespace tk::test {
namespace {

using simgame::DetectorRect;

// Ties a screen kind of the truth to the search that must succeed on that kind and fail on the
// others.
struct Marker {
    int kind;
    Search search;
};
const Marker kMarkers[] = {{2, {218, 35, -1}}, {3, {210, 35, -1}}, {4, {195, 15, -1}}, {5, {157, 35, 10}}};
const Search kHomeIcon{988, 45, 15};

// The position is an index into the truth's state string. The pictures are alternatives, and
// finding one of them is enough.
struct Detector {
    int position;
    std::vector<int> pictures;
    int tolerance, percent;
};
// Position 10 has no row here because its rectangle serves position 16. Position 23 is the one
// with an exact search, as its percent is negative.
const Detector kDetectors[] = {
    {1, {987, 986}, 55, 20},   {2, {229}, 35, 10},       {3, {224, 225}, 55, 10},
    {5, {208, 209}, 95, 10},   {6, {206, 207}, 35, 15},  {7, {204, 205}, 55, 10},
    {8, {202, 203}, 55, 10},   {9, {200, 201}, 55, 10},  {11, {196, 197}, 55, 10},
    {12, {991, 992, 989, 990}, 55, 20},                  {16, {198, 199}, 55, 10},
    {17, {222, 223}, 55, 10},  {18, {175, 176}, 25, 10}, {20, {214}, 35, 10},
    {21, {221}, 25, 10},       {22, {216}, 35, 10},      {23, {189}, 25, -1},
};

// The names are copied into strings, so the test parameters do not depend on the scene table.
std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& s : simgame::Scenes()) names.push_back(s.name);
    return names;
}

// Position 6 needs this test of the screen itself, since on the box panel the truth sets that
// position only while the boxes are settling.
bool IsPickPanel(const simgame::LottoGame& g) {
    return g.Screen() == simgame::LottoScreen::kTilePanel || g.Screen() == simgame::LottoScreen::kCharacterPanel ||
           g.Screen() == simgame::LottoScreen::kBoxPanel;
}

void CheckMarkers(const GameFrame& f) {
    const Bitmap& shot = f.shot.capture;
    Rect whole{0, 0, shot.Width() - 1, shot.Height() - 1};
    for (const Marker& m : kMarkers) {
        Point at;
        bool found = FindIn(shot, m.search, whole, at);
        SCOPED_TRACE("marker " + std::to_string(m.search.picture));
        // Works in both directions: the marker of the current kind must be found, and the others
        // must not. On a kind without a marker, such as 9, all four searches have to fail.
        EXPECT_EQ(found, f.truth.kind == m.kind);
        if (found) {
            EXPECT_EQ(at, f.truth.origin);
        }
    }
    int W = shot.Width() - 1;
    Point icon;
    bool iconSeen = FindIn(shot, kHomeIcon, Rect{W - 60, 70, W, 375}, icon);
    // The icon must be found on each screen but the interstitial, which hides it.
    EXPECT_EQ(iconSeen, f.game.Screen() != simgame::LottoScreen::kSiteInterstitial);
    Point iconFound{f.shot.pageOrigin.x + simgame::kHomeIconFound.x, f.shot.pageOrigin.y + simgame::kHomeIconFound.y};
    if (iconSeen) {
        EXPECT_EQ(icon, iconFound);
    }
    // Neither kind has an entry among the markers, so the icon's place serves as the origin. That
    // holds on the interstitial too, although the icon itself is not found there.
    if (f.truth.kind == 8 || f.truth.kind == 9) {
        EXPECT_EQ(f.truth.origin, iconFound);
    }
}

void CheckDetectors(const GameFrame& f) {
    if (f.truth.kind == 2 || f.truth.kind == 8 || f.truth.kind == 0) return;
    const Bitmap& shot = f.shot.capture;
    for (const Detector& d : kDetectors) {
        // The rectangle is laid out from the origin that the truth gives, so a wrong origin would
        // make these searches fail as well.
        Rect area = DetectorRect(d.position == 16 ? 10 : d.position, f.truth.origin);
        bool found = false;
        for (int picture : d.pictures) {
            Point at;
            // Once one picture has matched, the rest are not searched.
            found = found || FindIn(shot, Search{picture, d.tolerance, d.percent}, area, at);
        }
        bool shown = d.position == 6 ? IsPickPanel(f.game) : f.truth.state[d.position] == 'X';
        EXPECT_EQ(found, shown) << "position " << d.position;
        if (d.position == 18 && !found) {
            // the bar's colour fall-back must not see a bar either
            Rect fallback = simgame::At(f.truth.origin, 156, -47, 186, -28);
            // Up to two pixels of each colour are tolerated; a third one fails the check.
            EXPECT_LE(CountIn(shot, 0xEFEFEF, 15, fallback), 2);
            EXPECT_LE(CountIn(shot, 0xF5D300, 15, fallback), 2);
        }
    }
}

// Repeats the reader's searches and compares whole lists, so the truth must hold the same points
// in the same order, and only those of the first row with a hit.
void CheckPickLists(const GameFrame& f) {
    const Bitmap& shot = f.shot.capture;
    Point o = f.truth.origin;
    std::vector<Rect> pyramidRows, tileRows;
    for (int r = 0; r < simgame::kPickRows; ++r) {
        pyramidRows.push_back(simgame::PyramidRow(r, o));
        tileRows.push_back(simgame::TileRow(r, o));
    }
    switch (f.game.Screen()) {
        case simgame::LottoScreen::kPyramid:
            EXPECT_EQ(RowSearch(shot, 211, 25, pyramidRows), f.truth.pickList);
            break;
        case simgame::LottoScreen::kTilePanel:
            EXPECT_EQ(RowSearch(shot, 217, 75, tileRows), f.truth.colorPickList);
            break;
        case simgame::LottoScreen::kCharacterPanel:
            EXPECT_EQ(RowSearch(shot, 215, 75, {simgame::CharacterPanelArea(o)}), f.truth.colorPickList);
            break;
        case simgame::LottoScreen::kBoxPanel: {
            std::vector<Point> free;
            // A single green pixel within the boxes' area counts as settling. The loop below then
            // does not run, and the truth's list has to be empty too.
            bool settling = CountIn(shot, 0x01ED00, 15, simgame::At(o, 171, 170, 463, 355)) > 0;
            for (int i = 0; i < simgame::kColourBoxes && !settling; ++i) {
                Rect box = simgame::ColourBox(i, o);
                // Six pixels of one of the three colours make a box taken; five are still let
                // through as free.
                bool taken = CountIn(shot, 0x77FF53, 15, box) > 5 || CountIn(shot, 0xFC7F25, 15, box) > 5 ||
                             CountIn(shot, 0xFF64D8, 15, box) > 5;
                if (!taken) free.push_back(simgame::CentreOf(box));
            }
            EXPECT_EQ(free, f.truth.colorPickList);
            // On this screen position 6 means that the boxes are settling, not that the panel is
            // open.
            EXPECT_EQ(settling, f.truth.state[6] == 'X');
            break;
        }
        default:
            EXPECT_TRUE(f.truth.pickList.empty());
            EXPECT_TRUE(f.truth.colorPickList.empty());
            break;
    }
    // the reader's tiles and panels are found nowhere else
    if (f.truth.kind == 3 || f.truth.kind == 4 || f.truth.kind == 5 || f.truth.kind == 9) {
        // The screen that owns the search is passed over, because its hits were compared in the
        // switch above.
        if (f.game.Screen() != simgame::LottoScreen::kPyramid) {
            EXPECT_TRUE(RowSearch(shot, 211, 25, pyramidRows).empty());
        }
        if (f.game.Screen() != simgame::LottoScreen::kTilePanel) {
            EXPECT_TRUE(RowSearch(shot, 217, 75, tileRows).empty());
        }
        if (f.game.Screen() != simgame::LottoScreen::kCharacterPanel) {
            EXPECT_TRUE(RowSearch(shot, 215, 75, {simgame::CharacterPanelArea(o)}).empty());
        }
    }
}

void CheckPlayScreen(const GameFrame& f) {
    if (f.truth.kind != 5) return;
    const Bitmap& shot = f.shot.capture;
    Point o = f.truth.origin;
    // The first six board entries are the balls and the card follows, so entry 6 is cell 0 and
    // entry 41 is cell 35.
    for (size_t j = 6; j < f.truth.board.size(); ++j) {
        const mainType& cell = f.truth.board[j];
        Rect r = simgame::CellRect(int(j) - 6, o);
        Point c = simgame::CentreOf(r);
        // A square of 15 by 15 pixels round the middle: for a centre at 100, 100 it spans 93 to
        // 107 both ways, which keeps the cell's borders out of the count.
        Rect centre{c.x - 7, c.y - 7, c.x + 7, c.y + 7};
        bool printed = CountIn(shot, 0x232223, 18, centre) > 1;
        EXPECT_EQ(CountIn(shot, 0xEA211F, 25, r) != 0, cell.marked) << "cell " << j;
        // A wild cell has the number 0 in the truth but still carries print, so both conditions
        // are needed.
        EXPECT_EQ(printed, cell.number != 0 || cell.wild) << "cell " << j;
        // the reader looks for the wild symbol's stroke only where it read a 1
        if (cell.number == 1 || cell.wild) {
            // The band is 31 pixels wide and 5 high, 155 in all, and 22 dark ones make the stroke.
            // A printed 1 has to stay below that.
            EXPECT_EQ(CountIn(shot, 0x232223, 15, Rect{c.x - 15, c.y - 2, c.x + 15, c.y + 2}) >= 22, cell.wild)
                << "cell " << j;
        }
    }
    for (size_t k = 0; k < f.truth.goals.size(); ++k) {
        Rect box = simgame::GoalNumberBox(int(k), o);
        EXPECT_EQ(CountIn(shot, 0xEA211F, 25, box) != 0, f.truth.goals[k].marked) << "goal number " << k;
    }
    // Claim points with "complete" on: every goal box without green,
    // then the first side area showing a leaf or gem.
    std::vector<Point> claims;
    // One green pixel is enough to keep a goal from being claimed.
    for (int g = 0; g < 6; ++g)
        if (CountIn(shot, 0x01ED00, 15, simgame::GoalBox(g, o)) == 0) claims.push_back(simgame::CentreOf(simgame::GoalBox(g, o)));
    for (int side = 0; side < 2; ++side) {
        Rect area = simgame::SideArea(side, o);
        Point at;
        if (FindIn(shot, Search{212, 25, 10}, area, at) || FindIn(shot, Search{213, 25, 10}, area, at)) {
            claims.push_back(simgame::CentreOf(area));
            // At most one side area is claimed: the second is searched only when the first shows
            // neither picture.
            break;
        }
    }
    // The order counts as well: goals by index first, the side area last.
    EXPECT_EQ(claims, f.truth.claimPoints);
}

// The parameter is a scene name, and each test below runs once for each scene.
class EveryScreen : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryScreen, MarkersAreFoundOnlyOnTheirOwnScreenAtTheOrigin) {
    for (uint32_t seed : {1u, 2u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CheckMarkers(ShootScene(GetParam(), seed));
    }
}

TEST_P(EveryScreen, EachDetectorFindsItsElementExactlyWhenShown) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CheckDetectors(ShootScene(GetParam(), seed));
    }
}

TEST_P(EveryScreen, PickListsAreWhatTheirSearchesFind) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CheckPickLists(ShootScene(GetParam(), seed));
    }
}

TEST_P(EveryScreen, PlayScreenShowsDaubsWildsAndClaimsAsTheTruthSays) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CheckPlayScreen(ShootScene(GetParam(), seed));
    }
}

// Moments a played game reaches, every few moves, in each browser.
TEST(SimGameLayout, FramesAlongPlayedGamesHoldTheSameRules) {
    // Counted so that a game which ends early cannot let the test pass with hardly a frame
    // checked.
    int frames = 0;
    for (uint32_t seed : {21u, 22u}) {
        simgame::LottoGame game(seed);
        Random rng(seed);
        for (int step = 0; step < 400 && game.GamesFinished() < 1; ++step) {
            // The truth is taken with default shot conditions, so the click comes out in the
            // game's own page coordinates. A negative x means that there is nothing to click at
            // this moment.
            Point p = simgame::NextClick(simgame::TruthOf(game, simgame::ShotConditions{}), rng);
            if (p.x >= 0) game.Click(p);
            // Between 300 and 999 pass after each move, so the frames also catch screens in the
            // middle of a change.
            game.Advance(300 + int(rng.Index(700)));
            if (step % 9 != 0) continue;
            auto browser = simdesk::BrowserKind(step % 3);
            GameFrame f = ShootGame(game, uint32_t(step), 100, browser);
            SCOPED_TRACE(std::string(simgame::ScreenName(game.Screen())) + " at step " + std::to_string(step) +
                         " of seed " + std::to_string(seed));
            // All four checks run on whatever screen came up; those that do not apply to it return
            // early or expect empty lists.
            CheckMarkers(f);
            CheckDetectors(f);
            CheckPickLists(f);
            CheckPlayScreen(f);
            ++frames;
        }
    }
    EXPECT_GT(frames, 20);
}

INSTANTIATE_TEST_SUITE_P(SimGame, EveryScreen, ::testing::ValuesIn(SceneNames()),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // play-midgame becomes play_midgame.
                             std::string n = info.param;
                             for (char& ch : n)
                                 if (ch == '-') ch = '_';
                             return n;
                         });

}  // namespace
}  // namespace tk::test
