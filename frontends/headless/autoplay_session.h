// Headless AutoPlay: the whole program against the simulated game on a
// simulated desktop, in virtual time. The desktop holds a task bar, a file
// manager, a Notepad window, a browser showing the game (zoomed, and in
// Chrome with a page of the wrong size, for the program to put right) and
// the program's own window. The program starts as its window starts it,
// monitors for a few seconds, then AutoPlay is pressed and the run goes on
// until enough games are counted, the time is up, AutoPlay stops by
// itself, or the game stops making progress.
//
// Every fresh reading the program makes is checked against the game's
// truth, every click the game receives is sorted by what it hit, and every
// click the program sends is checked to land on the game's window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/bitmap.h"
#include "sim/desktop/browser.h"

namespace tk::headless {

struct AutoPlayOptions {
    int games = 3;               // stop once the program has counted this many
    uint64_t limitMs = 0;        // virtual time limit; 0: none
    uint32_t seed = 1;           // the game's seed (and the page noise)
    int speed = 0;               // playSpeed 1..10; 0 keeps the settings' value
    std::string iniPath;         // where the settings file lies; empty: defaults
    std::string iniText;         // and what it holds
    simdesk::BrowserKind browser = simdesk::BrowserKind::kChrome;
    int displayScale = 100;        // the monitor's display scaling, per cent
    int defaultZoomPercent = 100;  // where the browser's Ctrl+0 goes
    bool bars = false;             // a bookmarks bar, and a notice bar a minute in
    // The user changes the display scaling to this, per cent, once the
    // program monitors the game, before AutoPlay (0: never): the game shows
    // at another scale in the same window.
    int rescaleTo = 0;
    uint64_t monitorMs = 6000;   // monitoring before AutoPlay is pressed
    uint64_t stuckMs = 10 * 60 * 1000;  // no progress for this long fails the run
    // A user who gets in the way now and then (covers, minimises, moves or
    // resizes the browser, switches windows, holds the button, moves the
    // mouse while the program clicks, changes the zoom), at random moments
    // that follow from the seed, on average every faultEveryMs.
    bool faults = false;
    uint64_t faultEveryMs = 5 * 60 * 1000;
    // The race between a reading and its press, as real desktops show it:
    // the program's work on each screen copy takes virtual time (a window
    // copy some 20 to 120 ms), and a pick that ends a bonus settles for a
    // spread of times, so that its result screen now and then replaces the
    // panel between the reading of the panel and a press chosen from it.
    bool race = false;
    // The program's check that the screen read is still there right before
    // each press (off only to measure what it saves).
    bool pressCheck = true;
};

// One row per game the program counted.
struct GameProgress {
    int games = 0;
    int gameOvers = 0;
    uint64_t virtualMs = 0;
    uint64_t clicks = 0;
    uint64_t stray = 0;
    uint64_t misreads = 0;
};

struct AutoPlayReport {
    int games = 0;          // counted by the program
    int gameOvers = 0;      // game-over screens the game reached
    uint64_t clicks = 0;    // clicks the game received
    uint64_t stray = 0;     // of those, clicks that hit nothing
    uint64_t strayAimed = 0;  // of those, aimed at a screen read in full
    uint64_t outside = 0;   // program clicks that left the game's window
    uint64_t readings = 0;  // fresh readings checked against the truth
    uint64_t misreads = 0;  // readings that differed from it
    uint64_t dropped = 0;   // presses the program dropped: the screen had changed since the reading
    uint64_t searching = 0; // readings while discovery looked for a new screen's markers
    uint64_t steps = 0;     // play steps (ticks of the step timer)
    uint64_t faults = 0;    // times the user got in the way
    uint64_t faulted = 0;   // readings during or just after that, not compared
    uint64_t restarts = 0;  // times the user pressed AutoPlay again
    std::string faultKinds; // how many of each kind, "cover=3 minimise=1 ..."
    uint64_t virtualMs = 0; // from the program's start to the end
    bool started = false;   // AutoPlay came on when pressed
    bool stuck = false;     // the game made no progress for stuckMs
    bool stoppedByItself = false;  // AutoPlay went off before the end
    std::string firstMisread;  // what the first misread got wrong
    std::string zoomAndPage;   // how the browser was put right
};

// Virtual milliseconds as "HH:MM:SS" (hours beyond 99 widen the field).
std::string VirtualClock(uint64_t ms);

class AutoPlaySession {
public:
    explicit AutoPlaySession(const AutoPlayOptions& options);
    ~AutoPlaySession();
    AutoPlaySession(const AutoPlaySession&) = delete;
    AutoPlaySession& operator=(const AutoPlaySession&) = delete;

    // Each change of a status slot, with the virtual time since the start.
    std::function<void(uint64_t virtualMs, int slot, const std::string& text)> onStatus;
    // Each game the program counts.
    std::function<void(const GameProgress&)> onGame;
    // Every frameEvery-th play step: the composed screen and the hint
    // panel's picture.
    int frameEvery = 0;
    std::function<void(uint64_t step, const Bitmap& screen, const Bitmap& panel)> onFrame;
    // Every hour of virtual time and at the end (for watching memory).
    std::function<void(uint64_t virtualMs)> onHour;

    AutoPlayReport Run();

private:
    struct Parts;
    AutoPlayOptions options_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace tk::headless
