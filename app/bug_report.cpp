#include "app/bug_report.h"

#include "app/reports_folder.h"
#include "core/bitmap.h"
#include "imaging/image_files.h"
#include "platform/platform.h"

namespace tk {
namespace {

// Takes the game window's picture from the screen; "" when it cannot.
std::string GameWindowPng(Platform& platform, WindowId window) {
    Rect r;
    if (!platform.GetWindowRect(window, r) || r.right <= r.left || r.bottom <= r.top) return "";
    Bitmap picture;
    if (!platform.CopyScreen(r.left, r.top, r.right - 1, r.bottom - 1, picture)) return "";
    return EncodePng(picture);
}

}  // namespace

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
    out.path = folder;
    if (!platform.MakeFolder(folder)) {
        out.error = "The folder " + folder + " could not be made.";
        return out;
    }
    const std::string base = folder + "\\";
    auto write = [&](const std::string& name, const std::string& data) {
        if (platform.WriteFile(base + name, data)) return true;
        out.error = "The file " + base + name + " could not be written.";
        return false;
    };
    auto copy = [&](const std::string& from, const std::string& name) {
        std::string data;
        return from.empty() || !platform.ReadFile(from, data) || write(name, data);
    };

    std::string text = BugReportText(c);
    std::string png;
    if (c.gameWindow != kNoWindow) {
        png = GameWindowPng(platform, c.gameWindow);
        if (png.empty()) text += "\r\n(The game window could not be pictured.)\r\n";
    }
    if (!write("report.txt", text)) return out;
    if (!copy(c.settingsPath, "Norvane.ini")) return out;
    if (!copy(c.debugLogPath, "DebugLog.txt")) return out;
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
