// Every reference picture the program carries, drawn from scratch.
#pragma once

#include <functional>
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
// The skin and the 24 button faces drawn `scale` times as large (1 gives
// the pictures of DialogPictures), for screens of scale x 96 dpi.
std::vector<Picture> WindowPictures(int scale);

// A Windows icon file, res/windows/<name>.ico: the sizes it holds, and the
// drawing of one size over a given background (drawn over black and over
// white, which gives the alpha).
struct IconFile {
    std::string name;
    std::vector<int> sizes;
    std::function<Canvas(int size, Colour background)> draw;
};
// The application icon and the icons of the two small icon buttons, redrawn
// for each size so that the small ones stay sharp.
std::vector<IconFile> IconFiles();
// The bytes of an .ico file: 32-bit images with alpha, a PNG image for 256.
std::string EncodeIco(const IconFile& icon);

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
