/*
 * Paints a game into a page, sets the page in a browser window and pairs the resulting capture
 * with the truth worked out for the same page origin, zoom and browser. The searches work on a
 * copy cut out of the capture, so whatever they draw leaves the capture as it was. Hits come out
 * relative to the cut, and the area's left and top are added back to give capture coordinates.
 */
#include "tests/sim_game_frames.h"

#include "imaging/capture.h"
#include "imaging/color_tests.h"
#include "imaging/template_search.h"
#include "sim/game/lotto_painter.h"
#include "sim/game/lotto_scenes.h"

namespace tk::test {

GameFrame ShootGame(const simgame::LottoGame& game, uint32_t noiseSeed, int zoom, simdesk::BrowserKind browser) {
    simgame::LottoPainter painter;
    GameFrame f{"", game, simdesk::ShootBrowser(painter.Paint(game, noiseSeed), browser, zoom), {}};
    // The truth is filled in last because it needs the page origin that the shot has just fixed.
    f.truth = simgame::TruthOf(
        game, simgame::ShotConditions{f.shot.pageOrigin, browser == simdesk::BrowserKind::kChrome, zoom});
    return f;
}

GameFrame ShootScene(const std::string& scene, uint32_t seed, simdesk::BrowserKind browser) {
    GameFrame f = ShootGame(simgame::StageScene(*simgame::FindScene(scene), seed), seed, 100, browser);
    f.scene = scene;
    return f;
}

bool FindIn(const Bitmap& shot, const Search& s, const Rect& area, Point& found) {
    Bitmap picture, part;
    // A picture that does not load counts as not found, and found keeps its old value, as after a
    // failed match.
    if (!LoadResourceBitmap(s.picture, picture)) return false;
    CopyBitmapArea(shot, area.left, area.top, area.right, area.bottom, part);
    Point at;
    bool ok = s.percent < 0 ? MatchTemplate(part, picture, s.tolerance, at)
                            : MatchTemplateApprox(part, picture, s.tolerance, s.percent, at);
    if (ok) found = Point{area.left + at.x, area.top + at.y};
    return ok;
}

std::vector<Point> RowSearch(const Bitmap& shot, int pictureId, int tolerance, const std::vector<Rect>& rows) {
    Bitmap picture;
    LoadResourceBitmap(pictureId, picture);
    std::vector<Point> hits;
    for (const Rect& row : rows) {
        Bitmap part;
        CopyBitmapArea(shot, row.left, row.top, row.right, row.bottom, part);
        Point p;
        while (MatchTemplate(part, picture, tolerance, p)) {
            // Without this spoiling the same match would come back endlessly. A hit at 40, 20 gets
            // a small frame from 39, 19 to 41, 21.
            DrawFrameOnBitmap(part, p.x - 1, p.y - 1, p.x + 1, p.y + 1);
            hits.push_back(Point{row.left + p.x, row.top + p.y});
        }
        if (!hits.empty()) break;
    }
    return hits;
}

int CountIn(const Bitmap& shot, uint32_t rrggbb, int tolerance, const Rect& area) {
    Bitmap part;
    CopyBitmapArea(shot, area.left, area.top, area.right, area.bottom, part);
    return CountColorInBitmap(part, Rgb(rrggbb), tolerance);
}

}  // namespace tk::test
