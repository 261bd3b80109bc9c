// The run log: a plain text file for people and scripts that says what
// the program did, one line per event. It is written only when the
// settings file asks for it ("RunLog" or "RunLog:" in section "DIAG").
// Each line starts with the local time, "2026-12-14 01:02:03.456 ". The
// file is kept below kRunLogMostBytes: the line that would pass it first
// moves the file to "Ticketeer.1.log" (replacing the one before). Lines:
//   status N: TEXT        each change of a status slot's text
//   game N counted        each game counted
//   resources: gdi=N mem=KB   the program's GDI objects and private memory
//   timing: copy_ms=N timers_ms=N paint_ms=N   where the time went
//   note: TEXT            anything else worth knowing (a key not available)
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace tk {

class Platform;

inline constexpr const char* kRunLogFileName = "Ticketeer.log";
inline constexpr const char* kRunLogSection = "DIAG";
inline constexpr const char* kRunLogKey = "RunLog";
inline constexpr size_t kRunLogMostBytes = size_t(1) << 20;
// The bound can be set lower for a long test run that is to see the file
// move on, in kilobytes ("RunLogKB" in section "DIAG"; 16 at least).
inline constexpr const char* kRunLogBoundKey = "RunLogKB";
inline constexpr size_t kRunLogLeastBytes = size_t(16) << 10;
// mostBytes of the log that takes its bound from the settings file.
inline constexpr size_t kRunLogBoundFromSettings = 0;

class RunLog {
public:
    // Off: every call does nothing. millisNow gives the wall clock in
    // milliseconds since 1970 (the system's clock when not given).
    RunLog(Platform& platform, std::string path, bool on,
           std::function<int64_t()> millisNow = nullptr, size_t mostBytes = kRunLogBoundFromSettings);

    bool On() const { return on_; }
    const std::string& Path() const { return path_; }

    void Status(int slot, const std::string& text);
    void GameCounted(int32_t games);
    void Resources(long gdiObjects, long memoryKB);
    void Note(const std::string& text);
    // Where the window thread's time went since the last such line, in
    // milliseconds: screen copies, the timers' work (copies included),
    // painting.
    void Timing(long copyMs, long timersMs, long paintMs);

private:
    void Line(const std::string& text);
    std::string TimeStamp();

    Platform& platform_;
    std::string path_;
    bool on_;
    std::function<int64_t()> millisNow_;
    size_t mostBytes_;
    size_t bytes_ = 0;  // the file's size as far as this run knows
};

// Where a full run log goes: "Ticketeer.log" becomes "Ticketeer.1.log".
std::string RotatedLogPath(const std::string& path);

// Whether the settings file (iniPath, or the one beside the program when
// empty) asks for the run log.
bool RunLogWanted(Platform& platform, const std::string& iniPath = "");
// The bound the settings file sets for the run log, kRunLogMostBytes when
// it sets none (and never below kRunLogLeastBytes nor above it).
size_t RunLogBound(Platform& platform, const std::string& iniPath = "");

}  // namespace tk
