// Which desktop windows may show the game, and the search for a browser's
// page-area child.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/types.h"

namespace tk {

class Platform;

// Class-name fragments of shell, system and other programs' windows, in
// the order they are tested.
const std::array<const char*, 40>& ExcludedClassFragments();

// A top-level window that may be the game's browser: visible and not
// minimised, titled, of no excluded class, not the store app, and more
// than 450 x 400 pixels.
bool IsCandidateWindow(Platform& platform, WindowId window);

// Substring test, optionally ignoring ASCII letter case.
bool ContainsFragment(const std::string& text, const std::string& fragment, bool caseSensitive);

// The first descendant (in enumeration order) whose class name contains
// every required fragment and none of the excluded ones; none if no match.
WindowId FindChildWindow(Platform& platform, WindowId parent,
                         const std::vector<std::string>& required,
                         const std::vector<std::string>& excluded, bool caseSensitive);

}  // namespace tk
