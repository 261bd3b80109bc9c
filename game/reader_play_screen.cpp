// The play screen's readers: the drawn balls, the card cells and the goals,
// as records with their values, daubs and click points.
#include "game/screen_reader.h"
#include "game/screen_layout.h"
#include "imaging/capture.h"
#include "imaging/color_tests.h"
#include "imaging/picture_filter.h"
#include "imaging/template_search.h"

namespace tk {

namespace {

// A card cell or goal number as read: blank cells are marked when they
// show the daub colour.
mainType BoardRecord(const PixelSource& source, WindowId window, const Rect& r, int value, Point click) {
    mainType m;
    m.onBoard = true;
    m.x = click.x;
    m.y = click.y;
    // The daub is looked for only where no digit was read, so this sets at most one of mark, wild
    // flag and number.
    if (value == 0)
        m.marked = CountColor(source, window, Rgb(kDaubRed), r.left, r.top, r.right, r.bottom,
                              kDaubTolerance) != 0;
    else if (value == ScreenReader::kWild)
        m.wild = true;
    else
        m.number = value;
    return m;
}

}  // namespace

// Builds a picture's filter on first use and keeps it. The picture id is enough as a key because
// tolerance and percentage are the same constants for every filter.
PictureFilter& ScreenReader::SideFilter(int picture) {
    for (auto& [id, filter] : sideFilters_)
        if (id == picture) return filter;
    const Bitmap& tmpl = ResourcePicture(picture);
    // Tolerance and allowed misses must agree with the FindImageApprox call in ReadGoals; a
    // stricter filter could drop a place that search would accept.
    const int allowed = AllowedMismatches(kSideAreaPercent, tmpl.Width(), tmpl.Height());
    sideFilters_.emplace_back(picture, PictureFilter(tmpl, kSideAreaTolerance, allowed));
    return sideFilters_.back().second;
}

// Starts the Board afresh, so it must run before ReadCards, which only appends.
void ScreenReader::ReadBalls() {
    reader_.Board.clear();
    for (const OriginPoint& shift : kBallShifts) {
        const Rect r = OriginRect{kBallCell.left + shift.dx, kBallCell.top + shift.dy,
                                  kBallCell.right + shift.dx, kBallCell.bottom + shift.dy}
                           .At(GameOrigin());
        int v = ReadBallNumber(r);
        mainType m;
        m.wild = v == kWild;
        // kWild is a marker value, not a number, so a wild ball carries 0 here.
        m.number = m.wild ? 0 : v;
        m.x = r.left + kBallClickInset;
        m.y = r.top + kBallClickInset;
        reader_.Board.push_back(m);
    }
}

// Appends 36 cells behind the balls: right after ReadBalls, cell e sits at index
// kBallShifts.size() + e.
void ScreenReader::ReadCards() {
    for (int e = 0; e < 36; ++e) {
        const OriginPoint d = CardCellShift(e);
        const Rect r = OriginRect{kCardCell.left + d.dx, kCardCell.top + d.dy,
                                  kCardCell.right + d.dx, kCardCell.bottom + d.dy}
                           .At(GameOrigin());
        reader_.Board.push_back(
            BoardRecord(Pixels(), GameWindow(), r, ReadCellDigit(r, false), CentreOf(r)));
    }
}

// Refills Goals and ClaimPoints. Goal numbers come in pairs, one box per pair, and the side areas
// are searched only if no early return is taken.
void ScreenReader::ReadGoals() {
    std::vector<mainType>& goals = reader_.Goals;
    std::vector<Point>& claims = reader_.ClaimPoints;
    goals.clear();
    claims.clear();
    const bool complete = settings_.complete;
    std::vector<Point> preferred, ordinary;

    for (size_t k = 0; k < kGoalNumberPoints.size(); ++k) {
        const Point p = kGoalNumberPoints[k].At(GameOrigin());
        const Rect r{p.x - kGoalNumberHalf, p.y - kGoalNumberHalf, p.x + kGoalNumberHalf,
                     p.y + kGoalNumberHalf};
        const Point click{r.left + 5, r.top + 5};
        // Passing true lets red digits be read in their own face and asks for grey ink before
        // unread print counts as wild.
        goals.push_back(BoardRecord(Pixels(), GameWindow(), r, ReadCellDigit(r, true), click));
        // An odd k closes a pair: k = 3 judges goals 2 and 3 with box 1.
        if (k % 2 == 0) continue;

        const Rect box = kGoalBoxes[k / 2].At(GameOrigin());
        // A box showing the panel green gives no claim, though both its goals are already
        // recorded.
        if (CountColor(Pixels(), GameWindow(), Rgb(kPanelGreen), box.left, box.top, box.right,
                       box.bottom, kPanelGreenTolerance) > 0)
            continue;
        const mainType& a = goals[k - 1];
        const mainType& b = goals[k];
        const bool bothBlank = a.number == 0 && !a.wild && b.number == 0 && !b.wild;
        // A wholly blank pair counts only when both halves are daubed; a number or wild in either
        // half is enough otherwise.
        if (bothBlank && !(a.marked && b.marked)) continue;
        if (complete) claims.push_back(CentreOf(box));
        else (bothBlank ? preferred : ordinary).push_back(CentreOf(box));
    }

    // Without complete, one group alone is claimed, daubed pairs before the rest, and the side
    // areas are skipped. With complete, all pairs stay in goal order and a side area may follow.
    if (!complete) {
        if (!preferred.empty()) {
            claims = preferred;
            return;
        }
        if (!ordinary.empty()) {
            claims = ordinary;
            return;
        }
    }

    // The side areas are large: each picture is searched only over the
    // part of the area where it may match, mostly none of it.
    auto search = [&](const Rect& area, const std::array<int, 2>& pictures) {
        Bitmap& capture = sideCapture_;
        CaptureArea(Pixels(), GameWindow(), area.left, area.top, area.right, area.bottom, capture,
                    false);
        // One grid per captured area serves the filters of both pictures.
        sideGrid_.Set(capture);
        for (int picture : pictures) {
            for (const Rect& part : SideFilter(picture).Places(sideGrid_)) {
                Point hit;
                // Parts are relative to the area while the search takes window coordinates: with
                // area.left 100, a part.left of 20 becomes 120.
                if (FindImageApprox(Pixels(), GameWindow(), picture, kSideAreaTolerance, hit,
                                    area.left + part.left,
                                    area.top + part.top, area.left + part.right,
                                    area.top + part.bottom, false, false, kSideAreaPercent))
                    return true;
            }
        }
        return false;
    };
    auto found = [&](const Rect& area, const std::array<int, 2>& pictures) {
        // Misses are kept as well as hits. The key leaves out the pictures, which works because
        // each area is always searched for the same pair.
        if (const auto kept = readings_.Recall(Pixels(), GameWindow(), area, kSideAreaReading))
            return *kept != 0;
        const bool yes = search(area, pictures);
        readings_.Keep(Pixels(), GameWindow(), area, kSideAreaReading, yes);
        return yes;
    };
    const Rect left = kLeftSideArea.At(GameOrigin());
    const Rect right = kRightSideArea.At(GameOrigin());
    // The right area is searched only when the left has nothing, so at most one side claim is
    // added, at the area's centre rather than at the hit.
    if (found(left, kLeftSidePictures)) claims.push_back(CentreOf(left));
    else if (found(right, kRightSidePictures)) claims.push_back(CentreOf(right));
}

}  // namespace tk
