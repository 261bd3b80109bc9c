// The game's markers, the small pictures whose place tells discovery which
// screen is up and where the game lies, and the site's home icon in the
// side bar beside the game.
#pragma once

#include "core/types.h"
#include "game/screen_kind.h"

namespace tk {

struct Marker {
    int picture;
    int tolerance;
    int approxPercent;  // 0: every pixel must match
    ScreenKind kind;
};

// Searched in this order; the first hit names the screen.
inline constexpr Marker kMarkers[] = {
    {218, 35, 0, ScreenKind::kIntro},
    {210, 35, 0, ScreenKind::kPyramid},
    {195, 15, 0, ScreenKind::kDialog},
    {157, 35, 10, ScreenKind::kPlay},
};

inline constexpr int kHomeIcon = 988;
inline constexpr int kHomeIconTolerance = 45;
inline constexpr int kHomeIconPercent = 15;
// Where the home icon's centre lies in the game's 848 x 600 page, so that
// a sighting of it tells where the page starts.
inline constexpr Point kHomeIconInPage{818, 40};

// The page area all offsets are measured for.
inline constexpr int kPageWidth = 848;
inline constexpr int kPageHeight = 600;

}  // namespace tk
