/*
 * Gives out built-in pictures resampled to a requested scale: the first request builds a copy, and
 * later requests near that scale get a reference to the kept one.
 */
#include "imaging/scaled_pictures.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>

#include "imaging/area_average.h"
#include "imaging/bilinear_scale.h"
#include "imaging/capture.h"

namespace tk {
namespace {

struct Kept {
    int id;
    double scale;
    Bitmap picture;
};

}  // namespace

const Bitmap& ScaledResourcePicture(int id, double scale) {
    const Bitmap& original = ResourcePicture(id);
    if (original.Empty() || std::fabs(scale - 1) < 1e-9) return original;
    static std::mutex lock;
    // A deque keeps its elements in place as it grows.
    static std::deque<Kept> kept;
    // Held through the resampling as well, so two threads asking for the same new scale cannot
    // both build it.
    std::lock_guard<std::mutex> hold(lock);
    for (const Kept& k : kept)
        if (k.id == id && std::fabs(k.scale / scale - 1) < 0.01) return k.picture;
    // A 10-pixel side at scale 0.1 rounds to 1 and is raised to 3.
    const int w = std::max(3, int(std::lround(original.Width() * scale)));
    const int h = std::max(3, int(std::lround(original.Height() * scale)));
    Bitmap scaled;
    if (scale < 1) {
        scaled = StretchAreaAverage(original, w, h);
    } else {
        scaled = Bitmap(w, h);
        ScaleBilinear(original, scaled);
    }
    kept.push_back(Kept{id, scale, std::move(scaled)});
    return kept.back().picture;
}

}  // namespace tk
