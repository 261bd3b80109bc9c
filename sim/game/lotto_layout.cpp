/*
 * Turns element numbers into page positions: each lookup takes an offset from a constant table or
 * works it out by formula, then adds the origin the caller passes. Nothing here keeps state, so
 * results depend on the arguments alone. An origin belonging to another kind of screen shifts the
 * whole answer. Apart from DetectorRect and FindYellowButton, the functions use an index as given,
 * so callers must stay within the ranges in the header.
 */
#include "sim/game/lotto_layout.h"

namespace tk::simgame {

namespace {
struct Offsets {
    int left, top, right, bottom;
};
// The reader places these from the origin; entries 16 and 10 coincide on
// the dialogs because the Play Again button is searched in entry 10.
constexpr Offsets kDetector[24] = {
    {112, -28, 217, -4},   {-553, 290, -235, 511}, {423, 218, 488, 278}, {121, 324, 282, 338},
    {-41, 80, 68, 81},     {120, 373, 281, 388},   {645, -30, 683, 9},   {214, 373, 377, 391},
    {120, 354, 281, 365},  {217, 390, 377, 403},   {216, 405, 376, 421}, {217, 353, 376, 368},
    {-609, -60, -183, 183}, {124, -33, 195, -12},  {122, -41, 193, -19}, {122, -42, 195, -21},
    {-53, -60, 227, 66},   {549, 506, 663, 541},   {111, -3, 189, 31},   {410, 210, 452, 255},
    {343, 209, 390, 263},  {425, 229, 482, 281},   {146, 92, 206, 152},  {540, 77, 564, 102},
};

constexpr Point kBallShift[6] = {{0, 0}, {57, 0}, {114, 0}, {28, 32}, {85, 32}, {57, 69}};
constexpr Point kGoalPoint[12] = {{-66, 198}, {-68, 237}, {-65, 304}, {-67, 346},
                                  {-66, 413}, {-67, 453}, {664, 196}, {667, 238},
                                  {665, 306}, {666, 346}, {665, 413}, {666, 453}};
constexpr Offsets kGoalBox[6] = {{19, 191, 71, 246},  {21, 303, 73, 355},  {19, 407, 73, 462},
                                 {542, 196, 592, 246}, {536, 306, 589, 360}, {539, 406, 592, 460}};
// Bottom row first, matching the row numbers used for PickTileClosed; the rows narrow upwards as
// they lose one tile each.
constexpr Offsets kPyramidRow[6] = {{43, 385, 546, 441}, {76, 319, 514, 376}, {107, 252, 481, 309},
                                    {138, 186, 452, 243}, {171, 120, 422, 175}, {203, 56, 388, 110}};
constexpr Offsets kTileRow[6] = {{68, 400, 518, 457}, {98, 332, 486, 389}, {130, 266, 456, 321},
                                 {163, 196, 424, 252}, {195, 131, 388, 183}, {226, 62, 353, 113}};
constexpr Offsets kColourBox[6] = {{241, 211, 311, 277}, {334, 212, 406, 278}, {431, 212, 497, 277},
                                   {246, 308, 313, 374}, {337, 309, 409, 371}, {432, 308, 505, 367}};

// Fields follow YellowButton: position, normal picture, lit picture, then a corner for each. Only
// button 5 moves when lit, one pixel to the right.
constexpr YellowButton kYellow[] = {
    {3, 3011, 3012, {129, 326}, {129, 326}},  {8, 3013, 3014, {126, 356}, {126, 356}},
    {5, 3015, 3016, {127, 376}, {128, 376}},  {11, 3017, 3018, {224, 355}, {224, 355}},
    {7, 3019, 3020, {223, 375}, {223, 375}},  {9, 3021, 3022, {224, 395}, {224, 395}},
    {16, 3023, 3024, {223, 408}, {223, 408}},
};

Rect From(Point o, const Offsets& f) { return At(o, f.left, f.top, f.right, f.bottom); }

// Tiles of a row spread evenly about the row's middle, 60 pixels apart,
// vertically centred in the row.
Point SpreadTile(const Rect& row, int count, int index) {
    // Span runs from the first tile's centre to the last one's: 8 tiles give 420, so the first
    // centre lies 210 left of the middle. Subtracting 9 turns a centre into the left edge of a
    // 19-pixel tile.
    int span = 60 * (count - 1);
    int firstCentre = row.left + row.Width() / 2 - span / 2;
    return Point{firstCentre + 60 * index - 9, row.top + (row.Height() - 19) / 2};
}
}  // namespace

Rect DetectorRect(int position, Point o) {
    // A position outside the table gives a fixed rectangle that ignores the origin, so the table
    // is never read out of bounds.
    if (position < 0 || position >= 24) return Rect{0, 10, 0, 10};
    return From(o, kDetector[position]);
}

Rect BallRect(int ball, Point o) {
    Point s = kBallShift[ball];
    return At(o, 225 + s.x, -46 + s.y, 262 + s.x, -12 + s.y);
}

Rect CellRect(int e, Point o) {
    // Three cells to a row; p counts pairs of rows, and each pair adds a 14-pixel gap. Cell 7 has
    // r 2, c 1, p 1, so dx is 55, dy is 108, and its corner is (191, 290) from the origin.
    int r = e / 3, c = e % 3, p = e / 6;
    int bx = 0, by = 0;
    // Rows count on from the left card, so by takes back the height of its six rows: cell 18 has
    // 282 + 42 - 325 = -1. The growing bx offsets the one pixel each row loses through - r.
    if (e >= 18) {
        by = -325;
        bx = e < 24 ? 186 : (e < 30 ? 189 : 191);
    }
    int dx = bx + 57 * c - r, dy = 47 * r + by + 14 * p;
    return At(o, 136 + dx, 182 + dy, 171 + dx, 221 + dy);
}

Point GoalNumberPoint(int k, Point o) { return Point{o.x + kGoalPoint[k].x, o.y + kGoalPoint[k].y}; }

Rect GoalNumberBox(int k, Point o) {
    Point p = GoalNumberPoint(k, o);
    return Rect{p.x - 13, p.y - 13, p.x + 13, p.y + 13};
}

Rect GoalBox(int goal, Point o) { return From(o, kGoalBox[goal]); }

Rect SideArea(int side, Point o) {
    return side == 0 ? At(o, -15, 184, 81, 430) : At(o, 530, 191, 617, 450);
}

Point BadgeTopLeft(int side, Point o) {
    // Between the first two goal boxes of the side, clear of both.
    return side == 0 ? Point{o.x + 38, o.y + 266} : Point{o.x + 556, o.y + 269};
}

Rect CardCover(Point o) { return At(o, 118, 166, 482, 498); }

Rect PyramidRow(int row, Point o) { return From(o, kPyramidRow[row]); }
Rect TileRow(int row, Point o) { return From(o, kTileRow[row]); }
int PyramidRowTiles(int row) { return 8 - row; }
int TileRowTiles(int row) { return 7 - row; }

Point PyramidTileAt(int row, int index, Point o) {
    return SpreadTile(PyramidRow(row, o), PyramidRowTiles(row), index);
}
Point BlueTileAt(int row, int index, Point o) {
    return SpreadTile(TileRow(row, o), TileRowTiles(row), index);
}

Rect CharacterPanelArea(Point o) { return At(o, 192, 381, 401, 446); }
// Panels are 43 wide at a step of 51, which leaves 8 pixels between neighbours and keeps all four
// inside CharacterPanelArea.
Point CharacterPanelAt(int index, Point o) { return Point{o.x + 196 + 51 * index, o.y + 393}; }

Rect ColourBox(int index, Point o) { return From(o, kColourBox[index]); }
Rect ColourSettleArea(Point o) { return At(o, 300, 284, 340, 300); }

// Returns a pointer into the constant table, valid for the whole run, or null when no yellow
// button stands for the position.
const YellowButton* FindYellowButton(int position) {
    for (const auto& b : kYellow)
        if (b.position == position) return &b;
    return nullptr;
}

}  // namespace tk::simgame
