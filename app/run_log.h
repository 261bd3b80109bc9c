// The run log: a plain text file for people and scripts that says what
// the program did, one line per event. It is written only when the
// settings file asks for it ("RunLog" in section "DIAG"). Lines:
//   status N: TEXT        each change of a status slot's text
//   game N counted        each game counted
//   resources: gdi=N mem=KB   the program's GDI objects and private memory
//   timing: copy_ms=N timers_ms=N paint_ms=N   where the time went
//   note: TEXT            anything else worth knowing (a key not available)
#pragma once

#include <cstdint>
#include <string>

namespace tk {

class Platform;

inline constexpr const char* kRunLogFileName = "Ticketeer.log";
inline constexpr const char* kRunLogSection = "DIAG";
inline constexpr const char* kRunLogKey = "RunLog";

class RunLog {
public:
    // Off: every call does nothing.
    RunLog(Platform& platform, std::string path, bool on);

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

    Platform& platform_;
    std::string path_;
    bool on_;
};

// Whether the settings file (iniPath, or the one beside the program when
// empty) asks for the run log.
bool RunLogWanted(Platform& platform, const std::string& iniPath = "");

}  // namespace tk
