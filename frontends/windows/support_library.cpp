/*
 * Carries out the support commands. The manual and the website go through Open, which hands the
 * target to the opener that was set or else to the shell. The two report commands fill in a
 * TextForm whose onConfirm writes the report and tells the user the outcome; its result decides
 * whether the form closes, so after a failed save the typed text is still there for another try.
 */
#include "frontends/windows/support_library.h"

#include <shellapi.h>

#include "app/bug_report.h"
#include "app/feature_request.h"
#include "app/reports_folder.h"
#include "frontends/windows/text_form_window.h"
#include "frontends/windows/web_addresses.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/win32/win32_platform.h"
#include "settings/config.h"
#include "version.h"

namespace tk::windows::SupportLibrary {
namespace {

void ShellOpen(const std::wstring& target) {
    ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOW);
}

Opener& CurrentOpener() {
    // One opener for the whole program, made on first use. It starts empty, and an empty
    // std::function tests false, which sends Open to the shell.
    static Opener opener;
    return opener;
}

void Open(const std::wstring& target) {
    if (CurrentOpener()) CurrentOpener()(target);
    else ShellOpen(target);
}

void Tell(HWND owner, const std::string& text, bool failed) {
    // Modal to its owner: both callbacks pass the form itself, so it takes no input until the
    // message is dismissed, and only then does the callback return.
    MessageBoxW(owner, files::Wide(text).c_str(), L"Ticketeer",
                MB_OK | (failed ? MB_ICONWARNING : MB_ICONINFORMATION));
}

}  // namespace

void HelpFile() {
    win32::Win32Platform platform;
    Open(files::Wide(BesideProgram(platform, "Ticketeer.html")));
}

void Forum() { Open(kWebsiteUrl); }

void SetOpener(Opener open) { CurrentOpener() = std::move(open); }

void RequestAFeature(HWND owner) {
    TextForm form{L"TicketeerFeatureForm", L"Request a feature",
                  L"Which feature would you like? Describe it below; Save keeps it for you to send.",
                  L"Save", nullptr};
    form.onConfirm = [](HWND w, const std::string& text) {
        win32::Win32Platform platform;
        ReportOutcome out = WriteFeatureRequest(platform, text, LocalNow(platform));
        if (out.ok)
            Tell(w, "Your request was saved as\n" + out.path +
                        "\n\nPlease send that file to the developers (see the website).", false);
        else
            Tell(w, out.error, true);
        return out.ok;
    };
    RunTextForm(owner, form);
}

void BugReport(const std::string& context, HWND gameWindow, const BugReportExtras& extras) {
    TextForm form{kBugReportClass, kBugReportTitle,
                  L"What went wrong? Describe what you did and what you saw:", L"Send", nullptr};
    // Capturing by reference works because RunTextForm returns only after its message loop has
    // ended, so context, gameWindow and extras outlive every call of this.
    form.onConfirm = [&](HWND w, const std::string& text) {
        BugReportContent content;
        content.userText = text;
        content.context = context;
        content.screenText = extras.screenText;
        content.version = TK_VERSION_TEXT;
        content.settingsPath = extras.settingsPath;
        content.debugLogPath = extras.debugLogPath;
        content.gameWindow = reinterpret_cast<WindowId>(gameWindow);
        // The time is read when the button is pressed, not when the window opens, so another try
        // after a failure carries its own time.
        ReportOutcome out = SaveBugReport(extras.platform, content, LocalNow(extras.platform));
        if (out.ok)
            Tell(w, "The report was saved in\n" + out.path +
                        "\n\nPlease send that folder to the developers (see the website).", false);
        else
            Tell(w, "The report could not be saved. " + out.error, true);
        return out.ok;
    };
    // Owned by the window the command came from, so that it shows above
    // it even when that window stays on top.
    RunTextForm(GetActiveWindow(), form);
}

}  // namespace tk::windows::SupportLibrary
