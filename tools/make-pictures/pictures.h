// Every reference picture the program carries, drawn from scratch.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

namespace mkpic {

struct Picture {
    int id;
    std::string name;  // file name after the number: res/<id>_<name>.bmp
    Canvas art;
};

// The game's screen markers and the site's home icon.
std::vector<Picture> MarkerPictures();
// The detectors' buttons, tiles, bars and patches.
std::vector<Picture> DetectorPictures();
// The reader's tiles, panels, leaf and gem.
std::vector<Picture> ReaderPictures();
// Whole buttons the detector pictures are cut from, for the simulated game
// (written under res/test/, numbers from 3001).
std::vector<Picture> GameArtPictures();
// Our own window: skin, button faces, hint gem, icons.
std::vector<Picture> DialogPictures();

// Colours and shapes the game shares between pictures and the screens
// around them.
namespace art {
inline constexpr unsigned kDialogBody = 0x4B2A7B;   // game dialogs behind the yellow buttons
inline constexpr unsigned kSideCream = 0xFFF3D6;    // play-screen side areas (leaf, gem)
inline constexpr unsigned kSiteButton = 0x2098F0;   // site's CONTINUE button
inline constexpr unsigned kSiteGameButton = 0x1830A0;  // CONTINUE GAME
inline constexpr unsigned kSiteBackButton = 0x008898;  // BACK TO GAME
// Pixel size of a site button's caption.
int CaptionPx(const std::string& caption);
// A site button 140x30 with a white caption centred on it.
Canvas SiteButton(const std::string& caption, unsigned base, bool lit);
// A yellow dialog button, width x 20, on the dialog body colour; the
// caption sits in rows 10 to 18, below the rows the detectors look at.
Canvas YellowButton(int width, bool lit, const std::string& caption);
}  // namespace art

}  // namespace mkpic
