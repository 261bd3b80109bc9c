// The main window's place across runs: read from the settings file at
// start, chosen on the monitors (see ui/window_place.h), and written back
// when a move ends and when the program closes, each time only when it
// differs from the place the file holds. The place kept is the window's
// normal one: where a minimised window lies is never its place.
#pragma once

#include <optional>
#include <vector>

#include "core/types.h"
#include "platform/file_result.h"
#include "ui/window_place.h"

namespace tk {

class Platform;

class WindowPlaceKeeper {
public:
    // The settings file beside the program.
    explicit WindowPlaceKeeper(Platform& platform) : platform_(platform) {}

    // Reads the place the file keeps. settingsRead: whether the start-up
    // could read the settings; when not, the file is never written.
    void Load(bool settingsRead);

    // Where a window of width x height at top-left current goes: the
    // first time the stored place (the window has just been made), later
    // the current one, each kept while the window is wholly visible there.
    // browser: the game's browser window when it is known. The place
    // chosen is the window's place from then on.
    Point Choose(int width, int height, Point current, const std::vector<MonitorArea>& monitors,
                 std::optional<Rect> browser);

    // On a first start (no place kept) the window opens before the game's
    // browser is known; once it is, the window goes beside it, once, and
    // only while the user has not moved the window from where it opened.
    // The place for that, or none.
    std::optional<Point> ChooseBesideBrowser(int width, int height,
                                             const std::vector<MonitorArea>& monitors, const Rect& browser);

    // The window's top-left corner after it moved; moves while it is
    // minimised are passed by.
    void Moved(Point topLeft, bool minimised);

    // Writes the place when it differs from the one the file holds (after
    // a move, and at the end); success when there was nothing to write.
    FileResult Keep();

private:
    Platform& platform_;
    bool writable_ = false;
    bool chosen_ = false;
    std::optional<Point> stored_;
    std::optional<Point> place_;
    // Where a first start opened the window, until it went beside the
    // browser or the user moved it.
    std::optional<Point> firstPlace_;
};

}  // namespace tk
