/*
 * Appends time-stamped lines to a text file and keeps its size bounded. The public event methods
 * only word their text and hand it to Line, which does the on/off check, the stamping, the move to
 * the rotated name and the append. The size is tracked in bytes_ rather than asked of the file
 * each time, so it has to follow each append and move.
 */
#include "app/run_log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

#include "core/calendar_time.h"

#include "platform/platform.h"
#include "settings/config.h"

namespace tk {

RunLog::RunLog(Platform& platform, std::string path, bool on, std::function<int64_t()> millisNow,
               size_t mostBytes)
    : platform_(platform), path_(std::move(path)), on_(on), millisNow_(std::move(millisNow)),
      mostBytes_(mostBytes) {
    if (!millisNow_)
        millisNow_ = [] {
            using namespace std::chrono;
            return int64_t(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
        };
    // An off log skips reading the settings file, as its bound is never used.
    if (mostBytes_ == kRunLogBoundFromSettings) mostBytes_ = on_ ? RunLogBound(platform_) : kRunLogMostBytes;
    // Lines are added to what an earlier run left, so that size counts towards the bound; an
    // unreadable file counts as 0.
    std::string old;
    if (on_ && platform_.ReadFile(path_, old)) bytes_ = old.size();
}

std::string RotatedLogPath(const std::string& path) {
    const size_t dot = path.rfind('.');
    const size_t sep = path.find_last_of("\\/");
    // A dot before the last separator belongs to a folder name, so "a.b/log" becomes "a.b/log.1",
    // not "a.1.b/log".
    if (dot == std::string::npos || (sep != std::string::npos && dot < sep)) return path + ".1";
    return path.substr(0, dot) + ".1" + path.substr(dot);
}

std::string RunLog::TimeStamp() {
    const int64_t ms = millisNow_();
    // Rounds down for times before 1970 too: -1 ms gives second -1 and 999 ms, where plain
    // division would give second 0 and -1 ms.
    const int64_t seconds = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    CalendarTime t;
    platform_.LocalTime(seconds, t);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d ", t.year, t.month, t.day,
                  t.hour, t.minute, t.second, int(ms - seconds * 1000));
    return text;
}

void RunLog::Line(const std::string& text) {
    if (!on_) return;
    // A line never spans two: texts that carry a line break are kept on one.
    std::string line = TimeStamp();
    line.reserve(line.size() + text.size() + 1);
    for (char c : text) line += (c == '\r' || c == '\n') ? ' ' : c;
    line += '\n';
    // Text mode may make each line end two bytes: count it so.
    const size_t size = line.size() + 1;
    // An empty file is never moved, so a line longer than the bound is still written whole.
    // Reaching the bound exactly is allowed: with 16384, a file at 16300 takes a line of 84 but
    // moves for one of 85.
    if (bytes_ > 0 && bytes_ + size > mostBytes_) {
        // Should the move fail, the full file goes rather than the bound.
        if (!platform_.RenameFile(path_, RotatedLogPath(path_))) platform_.RemoveFile(path_);
        bytes_ = 0;
    }
    // A failed append is not counted, and its line is dropped without telling the caller.
    if (platform_.AppendText(path_, line)) bytes_ += size;
}

void RunLog::Status(int slot, const std::string& text) {
    Line("status " + std::to_string(slot) + ": " + text);
}

void RunLog::GameCounted(int32_t games) { Line("game " + std::to_string(games) + " counted"); }

void RunLog::Resources(long gdiObjects, long memoryKB) {
    Line("resources: gdi=" + std::to_string(gdiObjects) + " mem=" + std::to_string(memoryKB));
}

void RunLog::Timing(long copyMs, long timersMs, long paintMs) {
    Line("timing: copy_ms=" + std::to_string(copyMs) + " timers_ms=" + std::to_string(timersMs) +
         " paint_ms=" + std::to_string(paintMs));
}

void RunLog::Note(const std::string& text) { Line("note: " + text); }

bool RunLogWanted(Platform& platform, const std::string& iniPath) {
    CConfig config = iniPath.empty() ? CConfig(platform) : CConfig(platform, iniPath);
    // Every other key of the file is spelled with its colon, so both forms
    // are taken.
    const std::string withColon = std::string(kRunLogKey) + ":";
    return config.GetInt(kRunLogSection, kRunLogKey, 0) != 0 ||
           config.GetInt(kRunLogSection, withColon.c_str(), 0) != 0;
}

size_t RunLogBound(Platform& platform, const std::string& iniPath) {
    CConfig config = iniPath.empty() ? CConfig(platform) : CConfig(platform, iniPath);
    const long kb = config.GetInt(kRunLogSection, kRunLogBoundKey, 0);
    // A missing, zero or negative value gives the largest bound; otherwise 5 is raised to 16 KB
    // and 5000 is cut to 1 MB.
    if (kb <= 0) return kRunLogMostBytes;
    return std::clamp(size_t(kb) << 10, kRunLogLeastBytes, kRunLogMostBytes);
}

}  // namespace tk
