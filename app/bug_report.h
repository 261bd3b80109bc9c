// Writing a bug report: a folder the user can zip and send, with what the
// user wrote, what the program was doing, its settings, its debug log and
// a picture of the game window. Nothing is sent over a network.
#pragma once

#include <cstddef>
#include <string>

#include "core/calendar_time.h"
#include "core/types.h"

namespace tk {

class DebugLog;
class Platform;

inline constexpr size_t kMostDebugLogBytes = size_t(1) << 20;

struct BugReportContent {
    std::string userText;      // what the user wrote (UTF-8)
    std::string context;       // what the program was doing
    std::string screenText;    // the status line's screen slot
    std::string version;       // the program's version
    std::string settingsPath;  // copied as "Norvane.ini" when it exists
    // Copied as "DebugLog.txt" when it exists, its last kMostDebugLogBytes
    // at most; give it only when this run wrote the log (an older file
    // there is someone else's).
    std::string debugLogPath;
    WindowId gameWindow = kNoWindow;  // pictured as "game-window.png" when set
};

struct ReportOutcome {
    bool ok = false;
    std::string path;   // the folder or file written
    std::string error;  // what failed, when not ok
};

// The debug log's path when this run wrote it (its first line of a run
// removes whatever was there before), else "": an older file there is not
// this run's.
std::string DebugLogOfThisRun(const DebugLog& log);

// The text of "report.txt".
std::string BugReportText(const BugReportContent& content);

// Makes folder (its parent must exist) and writes the report into it. A
// settings file or debug log that does not exist is left out; a game
// window that cannot be pictured is noted in the report instead; any file
// that cannot be written is a failure.
ReportOutcome WriteBugReport(Platform& platform, const std::string& folder, const BugReportContent& content);

// Writes the report into "reports/bug-YYYYMMDD-HHMMSS" beside the program,
// making the reports folder when needed.
ReportOutcome SaveBugReport(Platform& platform, const BugReportContent& content, const CalendarTime& now);

}  // namespace tk
