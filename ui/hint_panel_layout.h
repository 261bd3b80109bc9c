// Where things go in the hint panel: the element pictures, the game
// picture and its box, and the mapping of a game point into the panel.
#pragma once

#include <array>

#include "core/types.h"
#include "core/game_records.h"

namespace tk {

// The panel's size at the normal pixel density, and where its top-left
// corner lies on the dialog's skin (the panel shows that part of the skin
// as its background, so it looks cut out of it).
inline constexpr int kHintPanelWidth = 212;
inline constexpr int kHintPanelHeight = 177;
inline constexpr Point kHintPanelOnSkin{8, 11};

// The game picture's top-left corner in the panel, and the box it is
// squeezed into when it is larger.
inline constexpr Point kPictureOrigin{1, 6};
inline constexpr int kPictureBoxWidth = 210;
inline constexpr int kPictureBoxHeight = 160;

// The top-left corner of each element's picture. Positions 16, 17 and 18
// differ from one another so that the painter can tell from a hint point
// which of them was hinted.
std::array<Point, kScreenStateLength> ElementPositions();

// The size at which a game picture of the rectangle's size is drawn: its
// own size, each axis squeezed into the box on its own when larger.
int FittedPictureWidth(const Rect& pictureRect);
int FittedPictureHeight(const Rect& pictureRect);

// Maps a point in game window coordinates to where the game picture of
// pictureRect shows it in the panel. False (panel untouched) when the
// rectangle has no area.
bool MapGamePointIntoPanel(const Rect& pictureRect, Point game, Point& panel);

}  // namespace tk
