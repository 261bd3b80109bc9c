#include "app/run_log.h"

#include <utility>

#include "platform/platform.h"
#include "settings/config.h"

namespace tk {

RunLog::RunLog(Platform& platform, std::string path, bool on)
    : platform_(platform), path_(std::move(path)), on_(on) {}

void RunLog::Line(const std::string& text) {
    if (!on_) return;
    // A line never spans two: texts that carry a line break are kept on one.
    std::string line;
    line.reserve(text.size() + 1);
    for (char c : text) line += (c == '\r' || c == '\n') ? ' ' : c;
    line += '\n';
    platform_.AppendText(path_, line);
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
    return config.GetInt(kRunLogSection, kRunLogKey, 0) != 0;
}

}  // namespace tk
