// Where the simulated game puts things. Every position here is in PAGE
// coordinates (the page area's top-left corner is 0, 0) and, for the game's
// elements, measured from the centre of the screen's marker, the point the
// program calls the game origin.
#pragma once

#include "core/types.h"

namespace tk::simgame {

inline constexpr int kPageWidth = 848;
inline constexpr int kPageHeight = 600;

// Marker centres (game origins) of each kind of screen.
inline constexpr Point kIntroOrigin{330, 200};
inline constexpr Point kPyramidOrigin{130, 80};
inline constexpr Point kDialogOrigin{80, 100};
inline constexpr Point kPlayOrigin{100, 52};
// The site's side bar along the page's right edge, and its home icon.
inline constexpr int kSideBarLeft = 792;
inline constexpr Point kHomeIconCentre{818, 40};
// The program looks for the home icon loosely (15 % of its pixels may
// miss), and on the side bar's plain background the first place that
// passes is two rows above the icon's own: that is where the program
// measures the site's screens from.
inline constexpr Point kHomeIconFound{818, 38};

// A rectangle given relative to an origin.
constexpr Rect At(Point o, int left, int top, int right, int bottom) {
    return Rect{o.x + left, o.y + top, o.x + right, o.y + bottom};
}
// A w x h box with its top-left corner at (x, y).
constexpr Rect Box(int x, int y, int w, int h) { return Rect{x, y, x + w - 1, y + h - 1}; }
// The centre the reader takes of a rectangle (integer halves of its size).
constexpr Point CentreOf(const Rect& r) {
    return Point{r.left + (r.right - r.left + 1) / 2, r.top + (r.bottom - r.top + 1) / 2};
}
// Where a found picture is reported: its top-left corner plus half its size.
constexpr Point FoundPoint(Point topLeft, int w, int h) { return Point{topLeft.x + w / 2, topLeft.y + h / 2}; }

// The reader's detector rectangle of a screen position (0 to 23).
Rect DetectorRect(int position, Point origin);

// The play screen.
Rect BallRect(int ball, Point origin);        // 0..5, the pyramid of drawn numbers
Rect CellRect(int cell, Point origin);        // 0..35: 0..17 left card, 18..35 right card
Point GoalNumberPoint(int k, Point origin);   // 0..11, two per goal
Rect GoalNumberBox(int k, Point origin);      // the 27 x 27 field around the point
Rect GoalBox(int goal, Point origin);         // 0..5
Rect SideArea(int side, Point origin);        // 0 left, 1 right
// Where the full-card badges (leaf left, gem right) sit inside the side areas.
Point BadgeTopLeft(int side, Point origin);
// The cover over both cards while the game animates a draw or waits
// after a bonus.
Rect CardCover(Point origin);

// The pick screens: rows counted from the bottom.
inline constexpr int kPickRows = 6;
Rect PyramidRow(int row, Point origin);
Rect TileRow(int row, Point origin);
int PyramidRowTiles(int row);
int TileRowTiles(int row);
// Top-left corner of a tile picture (19 x 19) in a row.
Point PyramidTileAt(int row, int index, Point origin);
Point BlueTileAt(int row, int index, Point origin);
inline constexpr int kCharacterPanels = 4;
Rect CharacterPanelArea(Point origin);
Point CharacterPanelAt(int index, Point origin);  // top-left of a 43 x 41 panel
inline constexpr int kColourBoxes = 6;
Rect ColourBox(int index, Point origin);
Rect ColourSettleArea(Point origin);  // where a settling choice shows its green mark

// A yellow dialog button: the whole-button pictures and where they go.
struct YellowButton {
    int position;        // screen position it stands for
    int art, artLit;     // whole buttons (res/test)
    Point normal, lit;   // top-left corners relative to the origin
};
const YellowButton* FindYellowButton(int position);

// The site's buttons between games, relative to the home icon's centre.
inline constexpr Point kContinueAt{-464, 385};
inline constexpr Point kBackToGameAt{-466, 45};
inline constexpr int kSiteButtonWidth = 140;
inline constexpr int kSiteButtonHeight = 30;

}  // namespace tk::simgame
