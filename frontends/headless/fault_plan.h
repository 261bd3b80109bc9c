// The user who gets in the way of a headless AutoPlay run: one fault at a
// time (the browser covered, minimised, moved, resized, switched away
// from, zoomed, closed and opened again; the button held; the mouse
// jiggled), at moments drawn from the seed (exponential gaps), each booked
// on the desktop's clock so that it happens whatever the program is doing
// then.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "core/types.h"
#include "platform/sim/scripted_user.h"
#include "platform/sim/sim_platform.h"
#include "sim/desktop/browser.h"

namespace tk::headless {

// The browser the user gets in the way of; the user may close it and open
// another like it.
struct FaultTarget {
    std::function<simdesk::SimBrowser&()> browser;
    std::function<void()> close;
    std::function<void(simdesk::BrowserKind kind, const Rect& outer, uint32_t noiseSeed)> open;
};

// Where the run's world stands: the screen's size, the zoom a browser
// opens at, where the user presses AutoPlay.
struct FaultScene {
    int screenWidth = 0;
    int screenHeight = 0;
    int openZoom = 100;
    Point autoPlayPress;
};

class FaultPlan {
public:
    // The first fault's moment is drawn now.
    FaultPlan(sim::SimPlatform& desk, FaultTarget target, const FaultScene& scene, uint32_t seed,
              uint64_t everyMs);

    // Starts the next fault once its moment has come.
    void StartWhenDue();
    // The readings before this moment are made while the user is in the way
    // or just after (the page may still be coming back).
    uint64_t FaultedUntil() const { return faultUntil_; }
    // When the user presses AutoPlay again if it is off (0: not waiting);
    // Pressed() when that moment has been dealt with.
    uint64_t PressAgainAt() const { return pressOnAt_; }
    void Pressed() { pressOnAt_ = 0; }
    uint64_t Faults() const { return faults_; }
    // How many of each kind: "cover=3 cover-on-top=1 ...".
    std::string KindCounts() const;

private:
    enum class Fault {
        kCover,       // a normal window over the browser, taking the focus
        kCoverOnTop,  // an always-on-top one that does not take it
        kMinimise,
        kMove,
        kResizeLittle,
        kResizeLot,
        kSwitch,      // to another window and back
        kHold,        // the button held still over the page: AutoPlay stops
        kJiggle,      // the mouse moving over the page while the program clicks
        kZoom,        // the page zoomed for a while, then put back
        kReopen,      // the browser closed, and opened again at the game
        kCount
    };
    uint64_t Below(uint64_t n) { return n > 0 ? random_() % n : 0; }
    uint64_t NextGap();
    void Start();

    sim::SimPlatform& desk_;
    FaultTarget target_;
    FaultScene scene_;
    uint32_t seed_;
    uint64_t everyMs_;
    sim::ScriptedUser user_;
    std::mt19937_64 random_;
    uint64_t nextFault_ = 0;
    uint64_t faultUntil_ = 0;
    uint64_t pressOnAt_ = 0;
    uint64_t faults_ = 0;
    uint64_t kindCounts_[size_t(Fault::kCount)] = {};
    WindowId fileManager_ = kNoWindow;
    WindowId notepad_ = kNoWindow;
};

}  // namespace tk::headless
