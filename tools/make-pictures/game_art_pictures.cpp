// Whole buttons around the detector pictures, for the simulated game to
// draw its screens from: the detectors see only slices or top rows of
// these, and the game needs the rest.
#include "pictures.h"

namespace mkpic {

std::vector<Picture> GameArtPictures() {
    using namespace art;
    std::vector<Picture> out;
    struct Site {
        int id;
        const char* caption;
        unsigned colour;
        const char* name;
    };
    const Site site[] = {
        {3001, "CONTINUE", kSiteButton, "art_continue_button"},
        {3003, "CONTINUE GAME", kSiteGameButton, "art_continue_game_button"},
        {3005, "BACK TO GAME", kSiteBackButton, "art_back_to_game_button"},
    };
    for (const Site& s : site) {
        out.push_back({s.id, s.name, SiteButton(s.caption, s.colour, false)});
        out.push_back({s.id + 1, std::string(s.name) + "_lit", SiteButton(s.caption, s.colour, true)});
    }
    // One yellow button per detector position, with the caption the game
    // gives it; the width and shades match that position's pictures.
    struct Yellow {
        int id, width, litWidth;
        const char* caption;
        const char* name;
    };
    const Yellow yellow[] = {
        {3011, 145, 145, "START", "art_button_left1"},
        {3013, 150, 150, "TAKE BONUS", "art_button_left2"},
        {3015, 148, 145, "NO THANKS", "art_button_left3"},
        {3017, 145, 145, "PLAY", "art_button_right1"},
        {3019, 145, 145, "COLLECT", "art_button_right2"},
        {3021, 146, 146, "OK", "art_button_right3"},
        {3023, 146, 146, "PLAY AGAIN", "art_play_again"},
    };
    for (const Yellow& y : yellow) {
        out.push_back({y.id, y.name, YellowButton(y.width, false, y.caption)});
        out.push_back({y.id + 1, std::string(y.name) + "_lit", YellowButton(y.litWidth, true, y.caption)});
    }
    return out;
}

}  // namespace mkpic
