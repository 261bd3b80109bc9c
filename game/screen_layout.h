// Where the game draws what the reading pass looks at, measured from the
// game origin (the centre of the marker discovery matched), and the
// reference pictures, tolerances and colours each look uses.
#pragma once

#include "input/mouse_input.h"

#include <array>
#include <span>

#include "core/types.h"

namespace tk {

// A rectangle given as offsets from the game origin (inclusive edges).
struct OriginRect {
    int left, top, right, bottom;
    Rect At(Point origin) const {
        return Rect{origin.x + left, origin.y + top, origin.x + right, origin.y + bottom};
    }
};

struct OriginPoint {
    int dx, dy;
    Point At(Point origin) const { return Point{origin.x + dx, origin.y + dy}; }
};

// The point a rectangle is clicked at: the mouse input's centre rule.
inline Point CentreOf(const Rect& r) { return RectCentre(r.left, r.top, r.right, r.bottom); }

// The rectangle every detector entry holds before placement, and that
// entries 24 and 25 keep.
inline constexpr Rect kUnplacedDetectorRect{0, 10, 0, 10};
// Detector entries 0 to 23, from the origin.
extern const std::array<OriginRect, 24> kDetectorLayout;
// The line between the two halves of the board.
inline constexpr OriginPoint kBoardCentreOffset{299, 330};

// How one screen element is looked for.
struct DetectorSpec {
    int position;
    std::array<int, 2> pictures;  // tried in order; 0 ends the list
    int percent;                  // allowed mismatch; -1 for an exact search
    int tolerance;
};
// Every template detector, by screen-state position; nullptr for
// positions no detector sets. Positions 12 and 18 have their own rules
// besides their entry here.
const DetectorSpec* FindDetectorSpec(int position);

// Position 12: the CONTINUE GAME slices move the entry further left than
// the BACK TO GAME slices.
inline constexpr std::array<int, 4> kButton12Pictures{991, 992, 989, 990};
inline constexpr OriginRect kButton12BoxContinueGame{-90, -15, 50, 15};  // from the hit
inline constexpr OriginRect kButtonBoxCentred{-70, -15, 70, 15};         // from the hit

// Position 18's colour fall-back.
inline constexpr OriginRect kSideBarColourArea{156, -47, 186, -28};
inline constexpr int kSideBarColourTolerance = 15;
inline constexpr int kSideBarColourMinimum = 3;  // more than 2
inline constexpr std::array<uint32_t, 2> kSideBarColours{0xEFEFEF, 0xF5D300};

// --- pick lists ---

struct RowSearchSpec {
    int picture;
    int tolerance;
    std::span<const OriginRect> rows;  // searched from the first
};
extern const RowSearchSpec kBoxRows;   // kind 3, wood tiles, bottom row first
extern const RowSearchSpec kTileRows;  // kind 4 tile panel, bottom row first
extern const RowSearchSpec kPanelChoiceArea;  // kind 4 panel choice, one area

inline constexpr OriginRect kBoxPickDisplay{33, 46, 560, 452};
inline constexpr OriginRect kTilePanelDisplay{64, 60, 524, 461};
inline constexpr OriginRect kPanelChoiceDisplay{141, 289, 418, 437};
inline constexpr OriginRect kColourBoxDisplay{50, 93, 512, 414};

// The colour-box panel: a green pixel here means it is not up yet.
inline constexpr OriginRect kColourBoxGreenArea{171, 170, 463, 355};
inline constexpr uint32_t kPanelGreen = 0x01ED00;
inline constexpr int kPanelGreenTolerance = 15;
extern const std::array<OriginRect, 6> kColourBoxes;
// A box holding more than this many pixels of one of these colours is
// already taken.
inline constexpr std::array<uint32_t, 3> kTakenBoxColours{0x77FF53, 0xFC7F25, 0xFF64D8};
inline constexpr int kTakenBoxTolerance = 15;
inline constexpr int kTakenBoxMaxPixels = 5;

// --- the play screen ---

inline constexpr OriginRect kBallCell{225, -46, 262, -12};
extern const std::array<OriginPoint, 6> kBallShifts;
inline constexpr int kBallClickInset = 5;

inline constexpr OriginRect kCardCell{136, 182, 171, 221};
// Offset of card cell e (0..35) from kCardCell.
OriginPoint CardCellShift(int e);

extern const std::array<OriginPoint, 12> kGoalNumberPoints;
inline constexpr int kGoalNumberHalf = 13;  // box (p - 13, p + 13)
extern const std::array<OriginRect, 6> kGoalBoxes;

inline constexpr OriginRect kLeftSideArea{-15, 184, 81, 430};
inline constexpr OriginRect kRightSideArea{530, 191, 617, 450};
inline constexpr std::array<int, 2> kLeftSidePictures{212, 213};
inline constexpr std::array<int, 2> kRightSidePictures{213, 212};
inline constexpr int kSideAreaTolerance = 25;
inline constexpr int kSideAreaPercent = 10;

inline constexpr OriginRect kPlayScreenDisplay{-94, 159, 683, 478};

// Colours of the play screen.
inline constexpr uint32_t kDaubRed = 0xEA211F;
inline constexpr int kDaubTolerance = 25;

}  // namespace tk
