/*
 * Gathers a bug report into one folder: the text first, then the settings, the end of the debug
 * log and the window picture. SaveBugReport makes the parent folder and names the new one by the
 * time; WriteBugReport fills it. Sources that are absent or unreadable are passed over, while the
 * first failed write ends the work with its error and leaves the files already written in place.
 */
#include "app/bug_report.h"

#include "app/reports_folder.h"
#include "core/bitmap.h"
#include "diag/debug_log.h"
#include "imaging/image_files.h"
#include "platform/platform.h"

namespace tk {
namespace {

// Takes the game window's picture from the screen; "" when it cannot.
std::string GameWindowPng(Platform& platform, WindowId window) {
    Rect r;
    if (!platform.GetWindowRect(window, r) || r.right <= r.left || r.bottom <= r.top) return "";
    Bitmap picture;
    // The right and bottom edges are passed as the last pixel inside: a window from 0 to 800 is
    // copied from 0 to 799.
    if (!platform.CopyScreen(r.left, r.top, r.right - 1, r.bottom - 1, picture)) return "";
    return EncodePng(picture);
}

// The log's end, at most kMostDebugLogBytes, from the start of a line.
std::string LastPartOfLog(const std::string& log) {
    if (log.size() <= kMostDebugLogBytes) return log;
    size_t from = log.size() - kMostDebugLogBytes;
    const size_t lineStart = log.find('\n', from);
    // Skips the line that the cut went through. With a log 100 bytes over the limit and the next
    // line break at 130, the text starts at 131 and the note reports 131 bytes left out. Without a
    // line break the cut stays in mid-line.
    from = lineStart == std::string::npos ? from : lineStart + 1;
    return "(the debug log's first " + std::to_string(from) + " bytes are left out)\n" + log.substr(from);
}

}  // namespace

std::string DebugLogOfThisRun(const DebugLog& log) { return log.Fresh() ? std::string() : log.Path(); }

std::string BugReportText(const BugReportContent& c) {
    std::string text = "Ticketeer bug report\r\n";
    text += "Version: " + c.version + "\r\n";
    text += "Context: " + c.context + "\r\n";
    text += "Screen: " + c.screenText + "\r\n";
    text += "\r\nWhat happened:\r\n" + c.userText + "\r\n";
    return text;
}

ReportOutcome WriteBugReport(Platform& platform, const std::string& folder, const BugReportContent& c) {
    ReportOutcome out;
    // Set before anything can fail, so a failed outcome names the folder too.
    out.path = folder;
    if (!platform.MakeFolder(folder)) {
        out.error = "The folder " + folder + " could not be made.";
        return out;
    }
    const std::string base = folder + "\\";
    auto write = [&](const std::string& name, const std::string& data) {
        const FileResult written = platform.WriteFile(base + name, data);
        if (written) return true;
        out.error = "The file " + base + name + " could not be written: " + written.reason + ".";
        return false;
    };
    auto copy = [&](const std::string& from, const std::string& name) {
        std::string data;
        // True also when there is nothing to copy; only a failed write gives false.
        return from.empty() || !platform.ReadFile(from, data) || write(name, data);
    };

    std::string text = BugReportText(c);
    std::string png;
    if (c.gameWindow != kNoWindow) {
        // Pictured before report.txt is written, because a failure is noted in that text.
        png = GameWindowPng(platform, c.gameWindow);
        if (png.empty()) text += "\r\n(The game window could not be pictured.)\r\n";
    }
    if (!write("report.txt", text)) return out;
    if (!copy(c.settingsPath, "Norvane.ini")) return out;
    std::string debugLog;
    // Not done through copy, as the log is shortened between reading and writing.
    if (!c.debugLogPath.empty() && platform.ReadFile(c.debugLogPath, debugLog) &&
        !write("DebugLog.txt", LastPartOfLog(debugLog)))
        return out;
    if (!png.empty() && !write("game-window.png", png)) return out;
    out.ok = true;
    return out;
}

ReportOutcome SaveBugReport(Platform& platform, const BugReportContent& content, const CalendarTime& now) {
    std::string reports = MakeReportsFolder(platform);
    if (reports.empty()) {
        ReportOutcome out;
        out.error = "The reports folder beside the program could not be made.";
        return out;
    }
    return WriteBugReport(platform, reports + "\\bug-" + ReportStamp(now), content);
}

}  // namespace tk
