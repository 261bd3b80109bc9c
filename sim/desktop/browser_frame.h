// Draws a simulated browser's frame: tab strip, toolbar with address bar,
// borders (and IE's status bar). The page area is left for the page.
#pragma once

#include "core/bitmap.h"
#include "sim/desktop/browser.h"

namespace tk::simdesk {

void DrawBrowserFrame(Bitmap& canvas, BrowserKind kind);
// Bars of the given height in all (bookmarks, notices) below the frame's
// top part, over the page's first rows.
void DrawBars(Bitmap& canvas, const BrowserFrame& frame, int height);
// The bubble a zoom change shows over the page's top right corner.
void DrawZoomBubble(Bitmap& page, int zoomPercent);

}  // namespace tk::simdesk
