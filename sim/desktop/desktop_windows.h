// Other windows of a simulated desktop, to give window discovery something
// to pass over: each opens on top (not in front) and returns its id.
#pragma once

#include "platform/sim/sim_platform.h"

namespace tk::simdesk {

// An Explorer folder window ("CabinetWClass").
WindowId OpenFileManager(sim::SimPlatform& desktop, const Rect& outer);
// A small editor window ("Notepad"): an acceptable class, to be told
// apart by its place and size only.
WindowId OpenToolWindow(sim::SimPlatform& desktop, const Rect& outer);
// The store app's frame; its title says "Microsoft Store".
WindowId OpenStoreWindow(sim::SimPlatform& desktop, const Rect& outer);
// A dialog standing for the program's own main window ("#32770").
WindowId OpenOwnDialog(sim::SimPlatform& desktop, const Rect& outer, bool topmost);
// The support library's bug-report window.
WindowId OpenBugReportWindow(sim::SimPlatform& desktop, const Rect& outer);
// The task bar along the bottom of the screen (topmost, no title).
WindowId OpenTaskBar(sim::SimPlatform& desktop);

}  // namespace tk::simdesk
