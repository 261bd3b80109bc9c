// The tool's commands; each takes the words after its name and returns
// the exit code (or throws Failure for exit code 2).
#pragma once

#include <string>
#include <vector>

namespace tk::tool {

using Words = std::vector<std::string>;

int CmdHash(const Words& words);
int CmdFind(const Words& words);
int CmdCount(const Words& words);
int CmdSettings(const Words& words);
int CmdSolve(const Words& words);
int CmdSimshot(const Words& words);
int CmdRead(const Words& words);
int CmdText(const Words& words);
int CmdNumber(const Words& words);
int CmdNumbers(const Words& words);
int CmdTeachGlyphs(const Words& words);
int CmdAutoplay(const Words& words);

}  // namespace tk::tool
