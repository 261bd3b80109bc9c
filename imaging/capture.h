// Screen capture and the bitmap utilities around it: every reader works on
// pictures cut from one stored snapshot of the game window.
#pragma once

#include <string>
#include <vector>

#include "core/bitmap.h"
#include "core/types.h"
#include "imaging/colour_planes.h"
#include "platform/platform.h"

namespace tk {

// The colour planes of a stored snapshot, built row by row as searches
// need them and then shared by every later search of the same snapshot;
// a snapshot refreshed or written to is noticed by its content stamp.
// The rows outside every searched area are never split.
class SnapshotPlanes {
public:
    // The planes with at least rows top to bottom (inclusive) built.
    const ColourPlanes& Of(const Bitmap& snapshot, int top, int bottom);
    // The next search builds the planes again (into the same memory).
    void Forget() { built_ = false; }

private:
    ColourPlanes planes_;
    std::vector<uint8_t> rowBuilt_;
    Bitmap::Stamp stamp_{};
    bool built_ = false;
};

// Where searches and counts take their pixels from: the screen, live, when
// they name the desktop window; the stored snapshot of the game window
// (in that window's coordinates) for any other window.
// With planes, the searches of the snapshot share one set of colour
// planes; without, each search builds the planes of its own area.
struct PixelSource {
    Platform& platform;
    const Bitmap& snapshot;
    SnapshotPlanes* planes = nullptr;
};

// Pen colours of the outlines: the searched area in green, a found
// instance in red.
inline constexpr ColorWord kAreaPen = RgbOf(0, 255, 0);
inline constexpr ColorWord kFoundPen = RgbOf(255, 0, 0);

// From the desktop window: a live copy of the screen rectangle. From any
// other window: the rectangle cut out of the stored snapshot, which is in
// the game window's coordinates whatever window is passed.
bool CaptureArea(const PixelSource& source, WindowId window, int left, int top, int right, int bottom,
                 Bitmap& out, bool outline);
// A live copy of the window-relative rectangle from the screen; the
// picture is handed out even when the copy fails.
bool CaptureScreenArea(Platform& platform, WindowId window, int left, int top, int right, int bottom,
                       Bitmap& out, bool outline);
// Copies a sub-rectangle; pixels outside the source come back black.
bool CopyBitmapArea(const Bitmap& source, int left, int top, int right, int bottom, Bitmap& out);
// Replaces the stored snapshot with the window's rectangle taken from the
// screen, right and bottom included (one pixel wider and taller).
bool RefreshStoredCapture(Platform& platform, WindowId window, Bitmap& snapshot);

// One of the program's reference pictures; false (out untouched) when the
// number names none.
bool LoadResourceBitmap(int id, Bitmap& out);
// The same picture decoded once for the whole run and kept; an empty
// picture when the number names none. Safe to call from any thread.
const Bitmap& ResourcePicture(int id);

// One-pixel outline of the rectangle; the inside is untouched.
void DrawFrame(Bitmap& bitmap, int left, int top, int right, int bottom, ColorWord pen);
// The same in the area pen's green: spoils an instance already found so
// that the next search finds the next one.
void DrawFrameOnBitmap(Bitmap& bitmap, int left, int top, int right, int bottom);

// Writes a 24-bit BMP file; false when it cannot be written.
bool SaveBitmapFile(Platform& platform, const Bitmap& bitmap, const std::string& path);

}  // namespace tk
