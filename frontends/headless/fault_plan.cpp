#include "frontends/headless/fault_plan.h"

#include <algorithm>
#include <cmath>

namespace tk::headless {

namespace {

constexpr const char* kFaultNames[] = {"cover",      "cover-on-top", "minimise", "move", "resize-little",
                                       "resize-lot", "switch",       "hold",     "jiggle", "zoom",
                                       "reopen"};
// Readings this long after a fault's end are not compared with the truth
// either: the page may still be coming back (repainted, re-found).
constexpr uint64_t kFaultSettleMs = 5000;
// How long the user waits after the browser is back before pressing
// AutoPlay again.
constexpr uint64_t kRestartMonitorMs = 6000;
// After the browser was opened again: its zoom is reset three seconds
// after the program adopted it, and the page sized after that.
constexpr uint64_t kReopenMonitorMs = 9000;

}  // namespace

FaultPlan::FaultPlan(sim::SimPlatform& desk, FaultTarget target, const FaultScene& scene, uint32_t seed,
                     uint64_t everyMs)
    : desk_(desk),
      target_(std::move(target)),
      scene_(scene),
      seed_(seed),
      everyMs_(everyMs),
      user_(desk),
      random_(uint64_t(seed) * 0x9E3779B97F4A7C15ull + 0x5EED) {
    static_assert(sizeof kFaultNames / sizeof kFaultNames[0] == size_t(Fault::kCount));
    nextFault_ = desk_.Now() + NextGap();
    fileManager_ = desk_.FindTopWindow("CabinetWClass", "Documents");
    notepad_ = desk_.FindTopWindow("Notepad", "notes.txt - Notepad");
}

uint64_t FaultPlan::NextGap() {
    double u = double(random_() >> 11) * (1.0 / 9007199254740992.0);
    return uint64_t(std::max(1000.0, -double(everyMs_) * std::log(1.0 - u)));
}

void FaultPlan::StartWhenDue() {
    if (desk_.Now() >= nextFault_) Start();
}

std::string FaultPlan::KindCounts() const {
    std::string counts;
    for (size_t k = 0; k < size_t(Fault::kCount); ++k) {
        if (!counts.empty()) counts += ' ';
        counts += std::string(kFaultNames[k]) + "=" + std::to_string(kindCounts_[k]);
    }
    return counts;
}

void FaultPlan::Start() {
    const Fault kind = Fault(Below(size_t(Fault::kCount)));
    ++kindCounts_[size_t(kind)];
    ++faults_;
    simdesk::SimBrowser& browser = target_.browser();
    const WindowId w = browser.Window();
    const uint64_t t = desk_.Now();
    const uint64_t lasts = 2000 + Below(6000);
    uint64_t end = t + lasts;
    Rect outer;
    desk_.GetWindowRect(w, outer);
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;
    const Point page{outer.left + browser.PageOrigin().x, outer.top + browser.PageOrigin().y};
    switch (kind) {
        case Fault::kCover:
        case Fault::kCoverOnTop:
            user_.Close(end, user_.Cover(t, w, kind == Fault::kCoverOnTop));
            break;
        case Fault::kMinimise:
            // A minimised browser is no game window, which ends
            // AutoPlay; once it is back the user presses it again.
            user_.Minimise(t, w);
            user_.Restore(end, w);
            pressOnAt_ = end + kRestartMonitorMs;
            break;
        case Fault::kMove: {
            const int x = int(Below(uint64_t(std::max(1, scene_.screenWidth - width - 240))));
            const int y = int(Below(uint64_t(std::max(1, scene_.screenHeight - 60 - height))));
            user_.MoveWindow(t, w, x, y);
            break;
        }
        case Fault::kResizeLittle:
        case Fault::kResizeLot: {
            const int most = kind == Fault::kResizeLot ? 320 : 24;
            const int least = kind == Fault::kResizeLot ? 120 : 2;
            const int sign = Below(2) ? 1 : -1;
            const int dw = sign * (least + int(Below(uint64_t(most - least))));
            const int dh = sign * (least + int(Below(uint64_t(most - least))));
            user_.Resize(t, w, std::max(200, width + dw), std::max(150, height + dh));
            user_.Resize(end, w, width, height);
            break;
        }
        case Fault::kSwitch:
            user_.SwitchTo(t, Below(2) ? fileManager_ : notepad_);
            user_.SwitchTo(end, w);
            break;
        case Fault::kHold: {
            Point spot{page.x + 3, page.y + 3};
            user_.MoveTo(t, spot);
            user_.Press(t);
            user_.Release(t + 3600 + Below(3000));
            end = t + 3600 + 3000;
            pressOnAt_ = end + 1000;
            break;
        }
        case Fault::kJiggle:
            for (uint64_t at = t; at < end; at += 5 + Below(20))
                user_.MoveTo(at, Point{page.x + int(Below(848)), page.y + int(Below(600))});
            user_.MoveTo(end, scene_.autoPlayPress);
            break;
        case Fault::kZoom: {
            // The user zooms the page, sees the game go wrong and puts
            // the zoom back (the program resets it only for a browser
            // window it has newly adopted).
            static constexpr int kZooms[] = {75, 90, 110, 125, 150};
            const int zoom = kZooms[Below(5)];
            const int before = browser.Zoom();
            desk_.At(t, [current = target_.browser, zoom] { current().SetZoom(zoom); });
            desk_.At(end, [current = target_.browser, before] { current().SetZoom(before); });
            break;
        }
        case Fault::kReopen: {
            // Closing the browser ends AutoPlay (no game window); the
            // new window is adopted afresh, its zoom reset once the
            // program has watched it for a few seconds with AutoPlay
            // off, and then the user presses AutoPlay again.
            const simdesk::BrowserKind browserKind = browser.Kind();
            const int zoom = browser.Zoom();
            const uint32_t noise = seed_ + uint32_t(faults_) * 7919u;
            target_.close();
            const int openZoom = scene_.openZoom;
            desk_.At(end, [target = target_, &desk = desk_, browserKind, outer, zoom, noise, openZoom] {
                target.open(browserKind, outer, noise);
                target.browser().SetZoom(zoom == 100 ? openZoom : zoom);
                desk.SetForegroundWindow(target.browser().Window());
            });
            pressOnAt_ = end + kReopenMonitorMs;
            break;
        }
        case Fault::kCount: break;
    }
    faultUntil_ = std::max(end, pressOnAt_) + kFaultSettleMs;
    nextFault_ = faultUntil_ + NextGap();
}

}  // namespace tk::headless
