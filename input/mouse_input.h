// Synthesised mouse clicks in the game window, and the small shared
// operations of the play loop and the readers: window-to-screen
// conversion, waiting while the message pump runs, rectangle centres,
// distances and point equality.
//
// Points and rectangles are in window coordinates: relative to the
// top-left corner of the window's outer rectangle.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace tk {

class Platform;
class Random;

// How ClickArea presses: button 0 left, 1 right, 2 middle (as the user
// sees them: swapped buttons are honoured).
struct ClickOptions {
    int button = 0;
    bool restoreCursor = true;  // put the pointer back where the user left it
    bool doubleClick = false;
    uint32_t restoreDelayMs = 20;
    uint32_t preDelayMs = 0;   // between the move and the press
    uint32_t holdExtraMs = 8;  // the button is held this plus 0 to 7 ms
};

// Clicks a random point of the rectangle, right and bottom excluded
// (x from left to right - 1, y from top to bottom - 1). Before the pointer
// moves, the top-level window under that point must be the window itself:
// when another window covers the spot (our own dialog included) nothing
// is moved or pressed. After the move, right before each press, the
// pointer must still be on that point and the window still the top-level
// one under it; else the press is skipped (the pointer is still put back).
// False when the window is gone or covered there, or no press was made.
bool ClickArea(Platform& platform, Random& random, WindowId window, const Rect& area,
               const ClickOptions& options);

// One absolute pointer move to the screen pixel; returns the records sent.
uint32_t MoveMouseAbsolute(Platform& platform, int x, int y);
// The absolute input coordinate (0..65535) that lands on the middle of
// pixel `pixel` of a screen `extent` pixels long.
int32_t AbsoluteInputCoordinate(int pixel, int extent);

// Adds the window rectangle's top-left corner to the point.
void WindowToScreen(Platform& platform, WindowId window, Point& point);
// The top-level window that owns whatever lies at the screen point.
WindowId TopLevelWindowAt(Platform& platform, Point screen);

// Dispatches every waiting message of this thread.
void PumpMessages(Platform& platform);
// Waits ms milliseconds, dispatching messages about every millisecond.
void WaitPumping(Platform& platform, uint32_t ms);

// The user holds the primary mouse button (which = 0) or the secondary
// one (which = 1); swapped buttons are honoured.
bool IsPrimaryButtonDown(Platform& platform, int which = 0);

// The centre of an inclusive rectangle: left + width / 2, top + height / 2.
Point RectCentre(int left, int top, int right, int bottom);
float PointDistance(int x1, int y1, int x2, int y2);
// (x, y, -1, -1) tests for "no point".
bool SamePoint(int x1, int y1, int x2, int y2);

}  // namespace tk
