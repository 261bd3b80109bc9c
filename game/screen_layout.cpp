/*
 * Fixed tables of where and how to look for things on the game's screens, held as offsets from the
 * game origin so that one set serves wherever the game sits. Callers turn an entry into window
 * coordinates with At(origin). Most tables are read by index, so the order of their rows carries
 * meaning. FindDetectorSpec looks up a search by position instead, and CardCellShift computes its
 * offsets.
 */
#include "game/screen_layout.h"

namespace tk {

const std::array<OriginRect, 24> kDetectorLayout = {{
    {112, -28, 217, -4},     // 0
    {-553, 290, -235, 511},  // 1
    {423, 218, 488, 278},    // 2
    {121, 324, 282, 338},    // 3
    {-41, 80, 68, 81},       // 4
    {120, 373, 281, 388},    // 5
    {645, -30, 683, 9},      // 6
    {214, 373, 377, 391},    // 7
    {120, 354, 281, 365},    // 8
    {217, 390, 377, 403},    // 9
    {216, 405, 376, 421},    // 10
    {217, 353, 376, 368},    // 11
    {-609, -60, -183, 183},  // 12
    {124, -33, 195, -12},    // 13
    {122, -41, 193, -19},    // 14
    {122, -42, 195, -21},    // 15
    {-53, -60, 227, 66},     // 16
    {549, 506, 663, 541},    // 17
    {111, -3, 189, 31},      // 18
    {410, 210, 452, 255},    // 19
    {343, 209, 390, 263},    // 20
    {425, 229, 482, 281},    // 21
    {146, 92, 206, 152},     // 22
    {540, 77, 564, 102},     // 23
}};

namespace {

constexpr int kExact = -1;

// Columns are position, pictures, percent, tolerance. The last two are both plain ints, so
// swapping them still compiles. Positions 0, 4, 10, 13, 14, 15 and 19 have a rectangle above but
// no entry here, so their lookup gives nullptr.
constexpr DetectorSpec kDetectors[] = {
    {1, {987, 986}, 20, 55},
    {2, {229, 0}, 10, 35},
    {3, {224, 225}, 10, 55},
    {5, {208, 209}, 10, 95},
    {6, {206, 207}, 15, 35},
    {7, {204, 205}, 10, 55},
    {8, {202, 203}, 10, 55},
    {9, {200, 201}, 10, 55},
    {11, {196, 197}, 10, 55},
    {12, {991, 992}, 20, 55},  // then 989, 990: see kButton12Pictures
    {16, {198, 199}, 10, 55},
    {17, {222, 223}, 10, 55},
    {18, {175, 176}, 10, 25},
    {20, {214, 0}, 10, 35},
    {21, {221, 0}, 10, 25},
    {22, {216, 0}, 10, 35},
    {23, {189, 0}, kExact, 25},
};

constexpr OriginRect kBoxRowRects[] = {
    {43, 385, 546, 441}, {76, 319, 514, 376}, {107, 252, 481, 309},
    {138, 186, 452, 243}, {171, 120, 422, 175}, {203, 56, 388, 110},
};
constexpr OriginRect kTileRowRects[] = {
    {68, 400, 518, 457}, {98, 332, 486, 389}, {130, 266, 456, 321},
    {163, 196, 424, 252}, {195, 131, 388, 183}, {226, 62, 353, 113},
};
constexpr OriginRect kPanelChoiceRect[] = {{192, 381, 401, 446}};

}  // namespace

const DetectorSpec* FindDetectorSpec(int position) {
    for (const DetectorSpec& d : kDetectors)
        if (d.position == position) return &d;
    return nullptr;
}

// The spans refer to the arrays above without copying them, so those arrays must keep static
// storage.
const RowSearchSpec kBoxRows{211, 25, kBoxRowRects};
const RowSearchSpec kTileRows{217, 75, kTileRowRects};
const RowSearchSpec kPanelChoiceArea{215, 75, kPanelChoiceRect};

const std::array<OriginRect, 6> kColourBoxes = {{
    {241, 211, 311, 277}, {334, 212, 406, 278}, {431, 212, 497, 277},
    {246, 308, 313, 374}, {337, 309, 409, 371}, {432, 308, 505, 367},
}};

const std::array<OriginPoint, 6> kBallShifts = {{
    {0, 0}, {57, 0}, {114, 0}, {28, 32}, {85, 32}, {57, 69},
}};

// Cells run three to a row and two rows to a card, and each row leans one pixel left. From 18 on,
// the cards stand in a second column, and -325 undoes the height r and p have built up: cell 18
// has r = 6, p = 3, giving x = 186 - 6 = 180 and y = 282 - 325 + 42 = -1, level with cell 0.
OriginPoint CardCellShift(int e) {
    int r = e / 3, c = e % 3, p = e / 6;
    int bx = 0, by = 0;
    if (e >= 18) {
        by = -325;
        // The base grows per card to offset the lean, as r keeps counting: the cards start at 180,
        // 181 and 181.
        bx = e < 24 ? 186 : e < 30 ? 189 : 191;
    }
    return OriginPoint{bx + 57 * c - r, 47 * r + by + 14 * p};
}

// Points 2g and 2g + 1 lie level with the upper and lower part of kGoalBoxes[g], left side first,
// so both tables must keep the same order.
const std::array<OriginPoint, 12> kGoalNumberPoints = {{
    {-66, 198}, {-68, 237}, {-65, 304}, {-67, 346}, {-66, 413}, {-67, 453},
    {664, 196}, {667, 238}, {665, 306}, {666, 346}, {665, 413}, {666, 453},
}};

const std::array<OriginRect, 6> kGoalBoxes = {{
    {19, 191, 71, 246}, {21, 303, 73, 355}, {19, 407, 73, 462},
    {542, 196, 592, 246}, {536, 306, 589, 360}, {539, 406, 592, 460},
}};

}  // namespace tk
