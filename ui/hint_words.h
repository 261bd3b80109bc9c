// The hint panel's move in words, for those who hear the window rather
// than see it: a screen reader speaks them as the panel's name.
#pragma once

#include <string>

#include "core/actions.h"
#include "core/game_records.h"
#include "core/types.h"

namespace tk {

// What the panel's text says while it shows no move.
inline constexpr const char* kNoHintWords = "No hint";

// The first action of list in words: "Next: press START" for a screen
// element, and for code 25 what lies at target in the reading that offered
// it (reader, on the screen state): "Next: mark 23 on the left card",
// "Next: claim a goal", "Next: pick a tile", ... A target that is none of
// these is "the spot the gem marks". kNoHintWords when the list is empty,
// its first code is none the panel shows, or code 25 has no target.
std::string HintInWords(const ActionList& list, Point target, const ScreenState& state,
                        const ReaderLists& reader);

}  // namespace tk
