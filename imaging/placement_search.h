// The template search's inner work: the first placement of a template in
// an area of colour planes at which at most `allowed` template pixels are
// outside the per-channel tolerance.
//
// Placements are tested in batches of neighbouring ones on a row: each
// template pixel is compared with the run of picture bytes below it in
// every placement of the batch at once, each placement keeps its own miss
// count, and the batch is given up as soon as every placement in it has
// missed more than allowed. Placements are visited row by row from the
// top, each row from the left, so the first one found is the first in
// that order whatever the batch size.
#pragma once

#include <cstdint>
#include <vector>

#include "core/bitmap.h"
#include "core/types.h"
#include "imaging/colour_planes.h"

namespace tk {

// The batch widths the search can run with: 16 placements with SSE2,
// which every x86-64 processor has, and 32 with AVX2.
enum class SearchKernel { kSse2, kAvx2 };

// The widest kernel this processor runs (asked once).
SearchKernel BestSearchKernel();
// Whether this processor runs the kernel.
bool KernelSupported(SearchKernel kernel);

// One template pixel as the kernels compare it: where it lies from the
// placement's corner in the planes, and per channel the acceptance window
// [lo, lo + span] with the sign bit flipped, so that one signed byte
// comparison tests it. Each byte is stored four times over in a word: a
// word is spread over a vector by a plain load.
struct TemplateStep {
    int32_t offset;
    uint32_t lo[3];
    uint32_t span[3];
};

// The template's pixels as steps for planes of the given pitch; false
// when no pixel can match (negative tolerance or an empty template).
bool PrepareTemplate(const Bitmap& tmpl, int tolerance, size_t pitch,
                     std::vector<TemplateStep>& steps);

// Searches the area (inclusive, inside the planes) for the template of
// w x h pixels; topLeft is the placement's corner in plane coordinates.
// Nothing is found when the template is larger than the area; allowed is
// at least 0.
bool SearchPlacements(const ColourPlanes& planes, const Rect& area, int w, int h,
                      const std::vector<TemplateStep>& steps, int allowed, SearchKernel kernel,
                      Point& topLeft);

}  // namespace tk
