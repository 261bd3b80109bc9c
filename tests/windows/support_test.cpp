// The support commands' windows: the bug-report window and the
// feature-request form, shown for real and driven with messages.
#include "frontends/windows/support_library.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>

#include "frontends/windows/window_text.h"
#include "platform/win32/win32_platform.h"
#include "tests/windows/modal_script.h"
#include "tests/windows/temp_program_platform.h"
#include "ui/skin_layout.h"

namespace tk::windows {
namespace {

using test::Do;
using test::ModalScript;
using test::WaitFor;

// The message boxes the commands show are titled with the program's name.
constexpr const wchar_t* kMessageBoxTitle = L"Ticketeer";

// The edit control that takes the user's text.
HWND EditOf(HWND form) { return FindWindowExW(form, nullptr, L"EDIT", nullptr); }
// Matches the button's whole window text, so a changed caption, even by an added "&", makes this
// return null.
HWND ButtonOf(HWND form, const wchar_t* text) { return FindWindowExW(form, nullptr, L"BUTTON", text); }

// Closes whatever a failed script left open.
void CloseAll() {
    // The box goes first, since its loop runs inside that of the form. This is called from the
    // script's timer, on the thread that made the windows, as DestroyWindow requires.
    if (HWND box = test::FindTop(L"#32770", kMessageBoxTitle)) EndDialog(box, IDCANCEL);
    for (const wchar_t* cls : {SupportLibrary::kBugReportClass, L"TicketeerFeatureForm"})
        if (HWND form = test::FindTop(cls, nullptr)) DestroyWindow(form);
}

// form and box are members because the WaitFor steps keep references to them; they have to outlive
// the script that fills them in.
class SupportTest : public ::testing::Test {
protected:
    void RunBugReport(std::vector<ModalScript::Step> steps) {
        // Set up before the call below, which returns only when the window has closed; until then
        // the steps run from that window's message loop.
        ModalScript script(std::move(steps), CloseAll);
        // The status text and the settings path given here are what the Send test looks for in the
        // finished report.
        SupportLibrary::BugReport("Help > Submit a bug report", nullptr,
                                  {platform, "Monitoring game...", platform.Beside("Norvane.ini"), ""});
        EXPECT_TRUE(script.Finished());
        EXPECT_FALSE(script.TimedOut());
    }
    test::TempProgramPlatform platform;
    HWND form = nullptr;
    HWND box = nullptr;
};

TEST_F(SupportTest, TheBugReportWindowHasItsClassAndTitleAndTabMovesOn) {
    // Waits for class and title together, so a window with only one of them right ends in a
    // timeout.
    RunBugReport({WaitFor(SupportLibrary::kBugReportClass, SupportLibrary::kBugReportTitle, form),
                  Do([&] {
                      EXPECT_EQ(WindowText(form), L"Send Bug Report");
                      // A failed assert leaves only this action; Do still answers true and the
                      // script goes on to the next step.
                      ASSERT_TRUE(EditOf(form));
                      EXPECT_EQ(GetFocus(), EditOf(form));
                      // Posted, so that the form's message loop sees the key and moves the focus.
                      // A sent message would go straight to the edit control. The next step waits
                      // for the result.
                      PostMessageW(EditOf(form), WM_KEYDOWN, VK_TAB, 0);
                  }),
                  [&] { return GetFocus() == ButtonOf(form, L"Send"); },
                  Do([&] { PostMessageW(ButtonOf(form, L"Cancel"), BM_CLICK, 0, 0); })});
    EXPECT_FALSE(IsWindow(form));
    // Cancel must leave nothing behind, not even the folder for the reports.
    EXPECT_FALSE(std::filesystem::exists(files::Wide(platform.Beside("reports"))));
}

// Laid out at the screen's density (also run at 120, 144 and 192 dpi by
// scripts/windows-dpi-tests.sh): the form, its controls and its font grow.
TEST_F(SupportTest, TheBugReportWindowIsLaidOutAtTheScreensDensity) {
    const int dpi = win32::Win32Platform::DpiOfWindow(kNoWindow);
    SCOPED_TRACE(dpi);
    RunBugReport({WaitFor(SupportLibrary::kBugReportClass, SupportLibrary::kBugReportTitle, form), Do([&] {
                      RECT client;
                      GetClientRect(form, &client);
                      // The client area is measured, so the caption and borders do not count. 420
                      // by 260 is the size at 96 dpi; at 144 dpi it is 630 by 390.
                      EXPECT_EQ(client.right, ScaleToDpi(420, dpi));
                      EXPECT_EQ(client.bottom, ScaleToDpi(260, dpi));
                      LOGFONTW font{};
                      GetObjectW(HFONT(SendMessageW(EditOf(form), WM_GETFONT, 0, 0)), sizeof font, &font);
                      // A font height may be negative, which in Windows means the height of the
                      // characters without internal leading; only the size matters here.
                      EXPECT_EQ(std::abs(font.lfHeight), ScaleToDpi(11, dpi));
                      RECT cancel;
                      GetWindowRect(ButtonOf(form, L"Cancel"), &cancel);
                      // Turns the button's screen coordinates into the form's. The count of 2
                      // treats the rectangle as its two corner points.
                      MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&cancel), 2);
                      // One pixel of leeway, because scaled values are rounded: a margin of 10
                      // comes to 12.5 at 120 dpi.
                      EXPECT_NEAR(cancel.right, client.right - ScaleToDpi(10, dpi), 1);
                      EXPECT_NEAR(cancel.bottom, client.bottom - ScaleToDpi(10, dpi), 1);
                      PostMessageW(ButtonOf(form, L"Cancel"), BM_CLICK, 0, 0);
                  })});
}

TEST_F(SupportTest, WindowTimersKeepRunningWhileTheBugReportIsOpen) {
    // A window timer of the thread, as the main dialog's are.
    static int ticks = 0;
    // The counter is static because a timer callback cannot capture; it is reset so that a
    // repeated run does not start with old ticks.
    ticks = 0;
    HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(owner);
    // This timer belongs to a window other than the form. It ticks only if the form's loop also
    // dispatches messages for the thread's other windows; the script's own timer, which has no
    // window, would not show that.
    SetTimer(owner, 1, 20, [](HWND, UINT, UINT_PTR, DWORD) { ++ticks; });
    RunBugReport({WaitFor(SupportLibrary::kBugReportClass, SupportLibrary::kBugReportTitle, form),
                  [] { return ticks >= 5; }, Do([&] { PostMessageW(form, WM_CLOSE, 0, 0); })});
    KillTimer(owner, 1);
    DestroyWindow(owner);
    EXPECT_GE(ticks, 5);
}

TEST_F(SupportTest, SendWritesTheReportBesideTheProgramAndSaysWhere) {
    // Gives the report a settings file to take along; its exact bytes are compared at the end.
    ASSERT_TRUE(platform.WriteFile(platform.Beside("Norvane.ini"), "[SPEED]\r\nPlaySpeed:=3\r\n"));
    std::wstring said;
    RunBugReport({WaitFor(SupportLibrary::kBugReportClass, SupportLibrary::kBugReportTitle, form),
                  Do([&] {
                      SetWindowTextW(EditOf(form), L"The hint was wrong.");
                      PostMessageW(ButtonOf(form, L"Send"), BM_CLICK, 0, 0);
                  }),
                  WaitFor(L"#32770", kMessageBoxTitle, box), Do([&] {
                      // Finds the message among the box's children by a word it must contain,
                      // without relying on a control id. If none has it, said stays empty and the
                      // check below fails.
                      for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
                          if (WindowText(c).find(L"reports") != std::wstring::npos) said = WindowText(c);
                      PostMessageW(box, WM_COMMAND, IDOK, 0);
                  })});
    // No step closes the form: after a successful Send it goes away by itself once the box is
    // answered.
    EXPECT_FALSE(IsWindow(form));
    EXPECT_NE(said.find(L"reports\\bug-"), std::wstring::npos) << files::Utf8(said);

    std::vector<std::filesystem::path> reports;
    for (const auto& entry : std::filesystem::directory_iterator(files::Wide(platform.Beside("reports"))))
        reports.push_back(entry.path());
    // An assert, as reports[0] is read next. One click on Send must make exactly one entry.
    ASSERT_EQ(reports.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so a result of 0 means the
    // name begins with "bug-".
    EXPECT_EQ(reports[0].filename().wstring().rfind(L"bug-", 0), 0u);
    std::string report, settings;
    ASSERT_TRUE(platform.ReadFile(files::Utf8((reports[0] / L"report.txt").wstring()), report));
    EXPECT_NE(report.find("The hint was wrong."), std::string::npos);
    EXPECT_NE(report.find("Monitoring game..."), std::string::npos);
    ASSERT_TRUE(platform.ReadFile(files::Utf8((reports[0] / L"Norvane.ini").wstring()), settings));
    // The settings file is copied into the report's folder unchanged.
    EXPECT_EQ(settings, "[SPEED]\r\nPlaySpeed:=3\r\n");
}

TEST_F(SupportTest, AnEmptyFeatureRequestIsRefusedAndTheFormStays) {
    HWND owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(owner);
    // Built by hand, since RunBugReport opens the other window. The order is the same: first the
    // script, then the call that blocks.
    ModalScript script({WaitFor(L"TicketeerFeatureForm", L"Request a feature", form),
                        Do([&] {
                            EXPECT_EQ(GetWindow(form, GW_OWNER), owner);
                            // The form is modal to its owner, which is disabled meanwhile and has
                            // to be usable again after the form closes, as checked at the end.
                            EXPECT_FALSE(IsWindowEnabled(owner));
                            PostMessageW(ButtonOf(form, L"Save"), BM_CLICK, 0, 0);
                        }),
                        WaitFor(L"#32770", kMessageBoxTitle, box),
                        Do([&] { PostMessageW(box, WM_COMMAND, IDOK, 0); }),
                        [&] { return !IsWindow(box); },
                        Do([&] {
                            // Checked only after the box has gone, so it shows that refusing the
                            // empty text did not close the form as well.
                            EXPECT_TRUE(IsWindow(form));
                            // Escape in the text cancels the form.
                            PostMessageW(EditOf(form), WM_KEYDOWN, VK_ESCAPE, 0);
                        })},
                       CloseAll);
    // Returns after the Escape of the last step has closed the form.
    SupportLibrary::RequestAFeature(owner);
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(IsWindow(form));
    EXPECT_TRUE(IsWindowEnabled(owner));
    DestroyWindow(owner);
}

}  // namespace
}  // namespace tk::windows
