// The support commands of the Help and Options menus: the instructions,
// the website, feature requests and bug reports. Requests and reports are
// written into the "reports" folder beside the program for the user to
// send on; nothing goes over the network.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace tk {
class Platform;
}

namespace tk::windows::SupportLibrary {

// The class and title of the bug-report window; the program's controller
// stays quiet while a window of this class exists.
inline constexpr const wchar_t* kBugReportClass = L"libBRDlg";
inline constexpr const wchar_t* kBugReportTitle = L"Send Bug Report";

struct BugReportExtras {
    Platform& platform;
    std::string screenText;  // the status line's screen slot (3)
    std::string settingsPath;
    std::string debugLogPath;
};

// Opens "Ticketeer.html" beside the program in the user's browser.
void HelpFile();
// Opens the project's website.
void Forum();
// What opens the manual and the website: the shell's "open" of the file or
// address until another is set (the tests see what would open); none
// brings the shell's back.
using Opener = std::function<void(const std::wstring& target)>;
void SetOpener(Opener open);
// Asks for a feature in a small modal form and saves it as
// "reports/feature-YYYYMMDD-HHMMSS.txt".
void RequestAFeature(HWND owner);
// Shows the "Send Bug Report" window, owned by the active window (which
// takes no input meanwhile, though its timers run), and returns when it is
// closed. Send
// writes "reports/bug-YYYYMMDD-HHMMSS/" with the user's text, context,
// the screen text and version, copies of the settings file and the debug
// log, and a picture of gameWindow (when not null).
void BugReport(const std::string& context, HWND gameWindow, const BugReportExtras& extras);

}  // namespace tk::windows::SupportLibrary
