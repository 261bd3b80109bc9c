// The game window's run log: one line per event, flushed at once so that
// scripts can follow it while the window runs, and the counts behind the
// summary line written when the window closes.
#pragma once

#include <cstdio>
#include <string>

namespace tk::gamewindow {

class RunLog {
public:
    // An empty path keeps the counts but writes nothing.
    explicit RunLog(const std::wstring& path);
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    // False when a path was given and the file could not be opened.
    bool Ok() const { return ok_; }

    // A press the game received, in the game's page coordinates; hit is
    // null when it hit nothing.
    void Press(int x, int y, const char* hit);
    void Screen(const char* name);
    void GameOver();
    void Zoom(int percent);
    void Page(int width, int height);
    void Summary();

private:
    void Line(const std::string& text);

    std::FILE* file_ = nullptr;
    bool ok_ = true;
    int gameOvers_ = 0;
    int presses_ = 0;
    int stray_ = 0;
};

}  // namespace tk::gamewindow
