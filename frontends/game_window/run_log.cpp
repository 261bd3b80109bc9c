/*
 * Turns each event into one text line through Line, which does nothing without an open file, while
 * the counters behind Summary advance either way.
 */
#include "frontends/game_window/run_log.h"

#include <cstdio>

namespace tk::gamewindow {

RunLog::RunLog(const std::wstring& path) {
    // ok_ keeps its initial true here, so running without a log doesn't count as a failure.
    if (path.empty()) return;
    // Binary mode keeps each line end a single byte; an existing file is overwritten.
    file_ = _wfopen(path.c_str(), L"wb");
    ok_ = file_ != nullptr;
}

RunLog::~RunLog() {
    if (file_) std::fclose(file_);
}

void RunLog::Line(const std::string& text) {
    if (!file_) return;
    std::fputs(text.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

void RunLog::Press(int x, int y, const char* hit) {
    ++presses_;
    if (!hit) ++stray_;
    Line("press " + std::to_string(x) + " " + std::to_string(y) + " hit=" + (hit ? hit : "none"));
}

void RunLog::Screen(const char* name) { Line(std::string("screen ") + name); }

// Counts before writing, so the first one reads "gameover 1".
void RunLog::GameOver() { Line("gameover " + std::to_string(++gameOvers_)); }

void RunLog::Zoom(int percent) { Line("zoom " + std::to_string(percent)); }

void RunLog::Page(int width, int height) {
    Line("page " + std::to_string(width) + "x" + std::to_string(height));
}

void RunLog::Summary() {
    Line("summary: gameovers=" + std::to_string(gameOvers_) + " presses=" + std::to_string(presses_) +
         " stray=" + std::to_string(stray_));
}

}  // namespace tk::gamewindow
