// The screens discovery tells apart. The numbers are the ones the tool
// and the AutoPlay session print, so they stay as they are.
#pragma once

namespace tk {

enum class ScreenKind : int {
    kNone = 0,              // the game is not located
    kIntro = 2,             // title artwork with the star marker
    kPyramid = 3,           // wood tiles in six rows
    kDialog = 4,            // a dialog or pick panel over the game
    kPlay = 5,              // balls, cards and goals
    kSiteLoading = 8,       // the site between games, its side bar's home icon showing
    kSiteInterstitial = 9,  // the site between games, the home icon covered
};

}  // namespace tk
