#include "game/scale_finder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/browser_zoom.h"
#include "game/marker_search.h"
#include "game/markers.h"
#include "imaging/mean_guided_search.h"
#include "imaging/scaled_pictures.h"
#include "imaging/template_search.h"

namespace tk {
namespace {

constexpr double kSmallest = 0.25, kLargest = 3.0;
// Scales closer than this ratio are one candidate.
constexpr double kSameScale = 1.02;
constexpr int kDisplayScales[] = {100, 125, 150, 175, 200, 225, 250, 300};
// A resampled marker never matches the page's own resampling exactly:
// edges fall between pixels differently. These let that through and
// still tell the markers from the rest of the page.
constexpr int kScaledTolerance = 50;
constexpr int kScaledPercent = 15;
// A marker passes these at scales up to a tenth off its own: the closer
// measurement looks that far around a sighting, a per cent at a time,
// and takes the scale whose picture differs least from the page.
constexpr double kMeasureSpan = 0.12;
constexpr double kMeasureStep = 0.01;
constexpr int kMeasureReach = 3;  // pixels around the sighting's centre
// A band's rows hold about as many placements as a usual window (about
// 1270 x 900): a call costs a few milliseconds, and larger windows take
// more calls.
constexpr int kBandPlacements = 1200000;
constexpr int kFewestBandRows = 32;
// The most a marker at about its own scale differs from the page, on
// average per channel (its edges fall between pixels differently).
constexpr double kMostDifference = 16;

// The mean difference per channel between the picture and the snapshot
// with the picture's centre at the point; -1 where it does not fit. The
// sum stops once the mean is past the bound: what comes back is then
// above the bound and no more exact.
double MeanDifference(const Bitmap& snapshot, const Bitmap& picture, Point centre, double bound) {
    const int left = centre.x - picture.Width() / 2, top = centre.y - picture.Height() / 2;
    if (left < 0 || top < 0 || left + picture.Width() > snapshot.Width() || top + picture.Height() > snapshot.Height())
        return -1;
    const double count = 3.0 * picture.Width() * picture.Height();
    const double most = bound * count;
    long sum = 0;
    for (int y = 0; y < picture.Height() && double(sum) <= most; ++y) {
        const uint8_t* a = picture.Row(y);
        const uint8_t* b = snapshot.Row(top + y) + 3 * left;
        for (int i = 0; i < 3 * picture.Width(); ++i) sum += std::abs(int(a[i]) - int(b[i]));
    }
    return double(sum) / count;
}

double Distance(double a, double b) { return std::fabs(std::log(a / b)); }

// A placement can pass the closer look only where the average brightness
// of picture and page (the channels added) differs by at most three times
// the mean difference; the rest leaves room for the loose search's first
// hit lying a pixel or two off the marker.
constexpr int kMostMeanDifference = int(3 * kMostDifference) + 24;

bool FindMarker(const PixelSource& pixels, WindowId window, const Marker& m, const Rect& area,
                double scale, int percent, Point& at) {
    const Bitmap& picture = ScaledResourcePicture(m.picture, scale);
    if (picture.Empty()) return false;
    const int tolerance = std::max(m.tolerance, kScaledTolerance);
    if (window == pixels.platform.DesktopWindow())
        return FindTemplateInWindowApprox(pixels, window, picture, tolerance, at, area.left, area.top, area.right,
                                          area.bottom, false, false, percent);
    return FindTemplateNearMean(pixels, picture, tolerance, percent, kMostMeanDifference, area, at);
}

// The least mean difference with the picture's centre within reach of the
// point, where it is below the bound; the bound or more otherwise (a large
// number where the picture never fits).
double LeastDifference(const Bitmap& snapshot, const Bitmap& picture, Point centre, int reach,
                       double bound = 1e9) {
    double least = bound;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const double d = MeanDifference(snapshot, picture, Point{centre.x + dx, centre.y + dy}, least);
            if (d >= 0 && d < least) least = d;
        }
    return least;
}

}  // namespace

std::vector<double> CandidateScales(std::span<const double> steps, double display) {
    if (steps.empty()) steps = ZoomStepsOf(ZoomFamily::kChromium);
    std::vector<double> displays;
    if (display > 0) displays.push_back(display);
    else
        for (int d : kDisplayScales) displays.push_back(d / 100.0);
    std::vector<double> scales;
    for (double d : displays)
        for (double z : steps) {
            const double s = d * z;
            if (s < kSmallest / kSameScale || s > kLargest * kSameScale || Distance(s, 1) < std::log(kSameScale))
                continue;
            if (std::none_of(scales.begin(), scales.end(),
                             [s](double t) { return Distance(s, t) < std::log(kSameScale); }))
                scales.push_back(s);
        }
    std::stable_sort(scales.begin(), scales.end(),
                     [](double a, double b) { return Distance(a, 1) < Distance(b, 1); });
    return scales;
}

void ScaleFinder::Start(std::vector<double> scales) {
    scales_ = std::move(scales);
    scale_ = 0;
    band_ = 0;
    roundDone_ = false;
}

namespace {

// Every marker at one scale, its top-left corner in the rows from firstTop
// to lastTop and the whole of it inside the area.
bool FindInRows(const PixelSource& pixels, WindowId window, const Rect& area, int firstTop, int lastTop,
                double scale, ScaledSighting& out) {
    for (const Marker& m : kMarkers) {
        const int height = ScaledResourcePicture(m.picture, scale).Height();
        const Rect rows{area.left, firstTop, area.right, std::min(area.bottom, lastTop + height - 1)};
        Point at = out.at;
        if (!FindMarker(pixels, window, m, rows, scale, kScaledPercent, at)) continue;
        // Passing the loose search is not enough: the picture must differ
        // little from the page on the whole, as the marker at its own
        // scale does and other parts of the game do not.
        if (LeastDifference(pixels.snapshot, ScaledResourcePicture(m.picture, scale), at, 2) > kMostDifference)
            continue;
        out = ScaledSighting{scale, at, m.kind};
        return true;
    }
    return false;
}

// A marker at 1:1 passes the loose search at scales up to a fifth off its
// own, and its centre then lies up to a tenth of its size off the
// sighting's: the search at 1:1 looks that far around it.
constexpr double kAtOneReach = 0.12;

// The sighting's marker found at 1:1 around it, as the search at 1:1 finds
// markers: the page is at 1:1, whatever scale saw it first.
bool AtOneAround(const PixelSource& pixels, WindowId window, const ScaledSighting& seen) {
    const Marker* m = MarkerOf(seen.kind);
    if (!m) return false;
    const Bitmap& picture = ResourcePicture(m->picture);
    if (picture.Empty()) return false;
    const int reachX = picture.Width() / 2 + int(kAtOneReach * picture.Width()) + 2;
    const int reachY = picture.Height() / 2 + int(kAtOneReach * picture.Height()) + 2;
    const Rect around{std::max(0, seen.at.x - reachX), std::max(0, seen.at.y - reachY), seen.at.x + reachX,
                      seen.at.y + reachY};
    Point at;
    return FindMarkerAtOneToOne(pixels, window, *m, around, at);
}

}  // namespace

bool ScaleFinder::FindAt(const PixelSource& pixels, WindowId window, const Rect& area, double scale,
                         ScaledSighting& out) {
    return FindInRows(pixels, window, area, area.top, area.bottom, scale, out);
}

int ScaleFinder::BandsOf(const Rect& area) {
    const int rows = std::max(kFewestBandRows, kBandPlacements / std::max(1, area.Width()));
    return std::max(1, (area.Height() + rows - 1) / rows);
}

bool ScaleFinder::Step(const PixelSource& pixels, WindowId window, const Rect& area, ScaledSighting& out) {
    if (scales_.empty()) return false;
    // The area may have changed size since the last call: its bands with it.
    const int bands = BandsOf(area);
    if (band_ >= bands) {
        band_ = 0;
        ++scale_;
    }
    if (scale_ >= scales_.size()) scale_ = 0;
    const int rows = (area.Height() + bands - 1) / bands;
    const int first = area.top + band_ * rows;
    const int last = std::min(area.bottom, first + rows - 1);
    const double scale = scales_[scale_];
    if (++band_ >= bands && scale_ + 1 >= scales_.size()) roundDone_ = true;
    ScaledSighting seen;
    if (first > last || !FindInRows(pixels, window, area, first, last, scale, seen)) return false;
    seen.scale = AtOneAround(pixels, window, seen) ? 1 : Refine(pixels, window, seen);
    out = seen;
    scale_ = 0;
    band_ = 0;
    roundDone_ = false;
    return true;
}

double ScaleFinder::Refine(const PixelSource& pixels, WindowId, const ScaledSighting& seen) const {
    const Marker* marker = MarkerOf(seen.kind);
    if (!marker || pixels.snapshot.Empty()) return seen.scale;
    double best = seen.scale, bestDifference = -1;
    for (double f = 1 - kMeasureSpan; f <= 1 + kMeasureSpan + 1e-9; f += kMeasureStep) {
        // On a grid of hundredths, so that the pictures kept stay few.
        const double scale = std::round(seen.scale * f * 100) / 100;
        const double d = LeastDifference(pixels.snapshot, ScaledResourcePicture(marker->picture, scale), seen.at,
                                         kMeasureReach, bestDifference < 0 ? 1e9 : bestDifference);
        if (bestDifference < 0 || d < bestDifference) {
            bestDifference = d;
            best = scale;
        }
    }
    // The candidate nearest the measurement: the scales a browser can show.
    double nearest = 0;
    for (double s : scales_)
        if (nearest == 0 || Distance(s, best) < Distance(nearest, best)) nearest = s;
    return nearest > 0 && Distance(nearest, best) < std::log(1.04) ? nearest : best;
}

}  // namespace tk
