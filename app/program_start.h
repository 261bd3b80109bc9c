// The program's start-up once its main window exists: the random seed,
// the settings, the window's place in the z-order, the start-up sound,
// and the play controller's share (status, timers). The Windows dialog
// runs it from its initialisation; the headless runs use it as it is.
#pragma once

#include <string>

#include "core/types.h"
#include "platform/file_result.h"

namespace tk {

struct Context;
class ControllerHost;
class NorvaneDisplay;
class PlayController;

// In this order: the panel gets the blank screen state; the program's
// random source is seeded with the wall clock's seconds; the settings are
// loaded (from iniPath when given, else from the file beside the
// program); the window is made topmost and brought in front with "Always
// on top", made not topmost without it; the start-up sound plays when
// wanted; then the controller starts (status, monitoring, the minute
// before the elapsed time shows). Gives how reading the settings went: a
// file that could not be read leaves the defaults in use.
FileResult StartProgram(Context& ctx, PlayController& controller, ControllerHost& host,
                  NorvaneDisplay& display, WindowId mainWindow, const std::string& iniPath = "");

}  // namespace tk
