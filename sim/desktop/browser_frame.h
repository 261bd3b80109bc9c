// Draws a simulated browser's frame: tab strip, toolbar with address bar,
// borders (and IE's status bar). The page area is left for the page.
#pragma once

#include "core/bitmap.h"
#include "sim/desktop/browser.h"

namespace tk::simdesk {

void DrawBrowserFrame(Bitmap& canvas, BrowserKind kind);

// Scales src to fill dst, bilinear (what a zoomed page looks like).
void ScaleBilinear(const Bitmap& src, Bitmap& dst);

}  // namespace tk::simdesk
