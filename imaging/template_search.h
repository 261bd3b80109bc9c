// Finding a reference picture inside a rectangle of the game window.
//
// The searches compare pixels per channel within a tolerance. Placements are visited row by row
// from the top, each row from the left; the first that matches wins and
// its centre (offset + size / 2) is reported. Nothing found leaves the
// caller's point untouched.
#pragma once

#include "core/bitmap.h"
#include "core/types.h"
#include "imaging/capture.h"
#include "imaging/colour_planes.h"

namespace tk {

// Every template pixel within tolerance of the picture below it.
bool MatchTemplate(const Bitmap& searched, const Bitmap& tmpl, int tolerance, Point& point);
// Up to trunc(float(percent) / 100 * float(w * h)) template pixels may miss.
bool MatchTemplateApprox(const Bitmap& searched, const Bitmap& tmpl, int tolerance, int percent,
                         Point& point);
// How many template pixels the approximate search lets miss.
int AllowedMismatches(int percent, int templateWidth, int templateHeight);
// Searches the area (inclusive) of planes built once for a picture,
// letting `allowed` template pixels miss (0: every pixel must match); the
// point is the centre in the planes' coordinates. An area reaching outside
// the planes finds nothing.
bool FindInPlanes(const ColourPlanes& planes, const Rect& area, const Bitmap& tmpl, int tolerance,
                  int allowed, Point& point);

// Searches the window rectangle (window coordinates, inclusive) for the
// template; the point comes back in window coordinates.
bool FindTemplateInWindow(const PixelSource& source, WindowId window, const Bitmap& tmpl,
                          int tolerance, Point& point, int left, int top, int right, int bottom,
                          bool outlineFound, bool outlineArea);
bool FindTemplateInWindowApprox(const PixelSource& source, WindowId window, const Bitmap& tmpl,
                                int tolerance, Point& point, int left, int top, int right,
                                int bottom, bool outlineFound, bool outlineArea, int percent);
// The same with a reference picture given by number.
bool FindImage(const PixelSource& source, WindowId window, int id, int tolerance, Point& point,
               int left, int top, int right, int bottom, bool outlineFound, bool outlineArea);
bool FindImageApprox(const PixelSource& source, WindowId window, int id, int tolerance,
                     Point& point, int left, int top, int right, int bottom, bool outlineFound,
                     bool outlineArea, int percent);
// Point in the bitmap's own coordinates.
bool FindImageInBitmap(const Bitmap& bitmap, int id, int tolerance, Point& point);

}  // namespace tk
