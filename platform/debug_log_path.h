// Where the Windows program keeps its debug log. The folder is never made
// by the program: nothing is written unless a person made it.
#pragma once

namespace tk {

inline constexpr const char* kWindowsDebugLogPath = "C:\\Norvane\\DebugLog.txt";

}  // namespace tk
