// The "Program options" dialog, created from the program's resources and
// driven with the messages its controls send.
#include "frontends/windows/options_dialog.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <map>

#include "app/context.h"
#include "frontends/windows/resource_ids.h"
#include "frontends/windows/window_text.h"
#include "platform/files.h"
#include "settings/settings.h"
#include "tests/windows/accessible_name.h"
#include "tests/windows/modal_script.h"
#include "tests/windows/temp_program_platform.h"

namespace tk::windows {
namespace {

using test::Do;
using test::ModalScript;

// Each test gets a fresh fixture, so it starts with an empty folder of its own and no settings
// file until WriteIni makes one. Run brings the dialog up and returns once it has closed; the
// helpers below it work on the open dialog and belong inside the steps.
class OptionsDialogTest : public ::testing::Test {
protected:
    // A failed assert here leaves only this helper, and the test itself goes on.
    void WriteIni(const std::string& text) { ASSERT_TRUE(platform.WriteFile(ini, text)); }
    std::string IniBytes() {
        std::string data;
        return platform.ReadFile(ini, data) ? data : "<none>";
    }
    // Reads the file into new Settings, so a test sees what reached the disk and not what ctx
    // holds in memory.
    Settings Saved() {
        Settings s;
        LoadSettings(platform, s);
        return s;
    }
    // Loads the settings as the program does, then shows the dialog while
    // the steps run; the dialog's window is in `dialog` from the first
    // step on.
    bool Run(std::vector<ModalScript::Step> steps) {
        LoadSettings(platform, ctx.settings);
        // Put before the caller's steps, so they can use `dialog` at once. Every Run looks the
        // window up again, which replaces the handle left by an earlier run.
        steps.insert(steps.begin(), test::WaitFor(L"#32770", L"Program options", dialog));
        // The script must exist before RunOptionsDialog, which holds the thread until the dialog
        // closes; the dialog's own message loop then runs the script's timer. On a timeout the
        // dialog is looked up again and cancelled, so the test fails instead of hanging.
        ModalScript script(std::move(steps), [this] {
            if (HWND d = test::FindTop(L"#32770", L"Program options")) EndDialog(d, IDCANCEL);
        });
        bool ok = RunOptionsDialog(nullptr, ctx, nullptr, nullptr);
        // Both checks are needed. A timeout also moves the script to its end, so Finished alone
        // would pass; TimedOut alone would miss a dialog that closed before the later steps ran.
        EXPECT_TRUE(script.Finished());
        EXPECT_FALSE(script.TimedOut());
        return ok;
    }

    HWND Item(int id) { return GetDlgItem(dialog, id); }
    bool Checked(int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
    bool Enabled(int id) { return IsWindowEnabled(Item(id)) != FALSE; }
    LRESULT PlayTime() { return SendMessageW(Item(IDC_OPT_PLAY_TIME), CB_GETCURSEL, 0, 0); }
    std::wstring SpeedLabel() { return WindowText(Item(IDC_OPT_SPEED_GROUP)); }
    // Sent, not posted: the dialog has dealt with the click when this returns, so the next line of
    // a step can check the result.
    void Click(int id) { SendMessageW(Item(id), BM_CLICK, 0, 0); }
    // Ends the dialog through one of its buttons, after the step returns.
    void PostClick(int id) { PostMessageW(Item(id), BM_CLICK, 0, 0); }
    void ChoosePlayTime(int index) {
        SendMessageW(Item(IDC_OPT_PLAY_TIME), CB_SETCURSEL, WPARAM(index), 0);
        // CB_SETCURSEL does not notify the parent, so the message that a user's choice would cause
        // is sent by hand.
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_OPT_PLAY_TIME, CBN_SELCHANGE),
                     LPARAM(Item(IDC_OPT_PLAY_TIME)));
    }
    void MoveSlider(int position) {
        SendMessageW(Item(IDC_OPT_SPEED), TBM_SETPOS, TRUE, position);
        // TBM_SETPOS moves the thumb without telling the dialog; this message is what lets it
        // update the speed label.
        SendMessageW(dialog, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, position), LPARAM(Item(IDC_OPT_SPEED)));
    }

    // Stays the first member: ctx and ini are initialised from it, in the order of declaration.
    test::TempProgramPlatform platform;
    Context ctx{platform};
    const std::string ini = platform.Beside("Norvane.ini");
    HWND dialog = nullptr;
};

TEST_F(OptionsDialogTest, ShowsTheSettingsAndClearsMegaWhenCompleteIsOn) {
    // mega and complete are both on in the file, a pair the dialog does not show: complete wins
    // and mega is cleared.
    WriteIni("[SPEED]\r\nPlaySpeed:=7\r\n[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=2\r\n"
             "[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=bell.wav\r\n[GAME]\r\nmega=1\r\ncomplete=1\r\n");
    Run({Do([&] {
             EXPECT_FALSE(Checked(IDC_OPT_MEGA));
             EXPECT_TRUE(Checked(IDC_OPT_COMPLETE));
             // Cleared in the settings in memory too, not just in the check box.
             EXPECT_FALSE(ctx.settings.mega);
             EXPECT_EQ(SpeedLabel(), L"Play Speed        7  ");
             EXPECT_EQ(SendMessageW(Item(IDC_OPT_SPEED), TBM_GETPOS, 0, 0), 7);
             EXPECT_EQ(PlayTime(), 2);
             EXPECT_TRUE(Enabled(IDC_OPT_PLAY_TIME));
             EXPECT_TRUE(Checked(IDC_OPT_SOUND_ON_START));
             EXPECT_EQ(WindowText(Item(IDC_OPT_SOUND_FILE)), L"bell.wav");
             for (int id : {IDC_OPT_SOUND_FILE, IDC_OPT_PLAY_SOUND, IDC_OPT_BROWSE}) EXPECT_TRUE(Enabled(id));
             // Seven entries, indexes 0 to 6; the last is "Never Stop", which the other tests
             // expect as 6.
             EXPECT_EQ(SendMessageW(Item(IDC_OPT_PLAY_TIME), CB_GETCOUNT, 0, 0), 7);
         }),
         Do([&] {
             Click(IDC_OPT_SOUND_ON_START);
             for (int id : {IDC_OPT_SOUND_FILE, IDC_OPT_PLAY_SOUND, IDC_OPT_BROWSE}) EXPECT_FALSE(Enabled(id));
             PostClick(IDCANCEL);
         })});
}

TEST_F(OptionsDialogTest, OkSavesWhatTheControlsShow) {
    WriteIni("[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=2\r\n");
    bool ok = Run({Do([&] {
                       Click(IDC_OPT_PLAY_AGAIN);  // unchecked: the list stops at "Never Stop"
                       EXPECT_FALSE(Enabled(IDC_OPT_PLAY_TIME));
                       EXPECT_EQ(PlayTime(), 6);
                       Click(IDC_OPT_PLAY_AGAIN);  // checked again: "Never Stop" stays
                       EXPECT_TRUE(Enabled(IDC_OPT_PLAY_TIME));
                       EXPECT_EQ(PlayTime(), 6);
                       // Unchecked a second time, so that the next line starts from a disabled
                       // list and has to check the box by itself.
                       Click(IDC_OPT_PLAY_AGAIN);
                       ChoosePlayTime(1);  // a play time checks "Always play again"
                       EXPECT_TRUE(Checked(IDC_OPT_PLAY_AGAIN));
                       EXPECT_TRUE(Enabled(IDC_OPT_PLAY_TIME));
                       MoveSlider(10);
                       EXPECT_EQ(SpeedLabel(), L"Play Speed        10  ");
                       Click(IDC_OPT_MEGA);
                       EXPECT_FALSE(Checked(IDC_OPT_COMPLETE));
                       // The file names neither of these two boxes, so they start at their
                       // defaults: one click turns "on top" off and "to tray" on, as the saved
                       // values below show.
                       Click(IDC_OPT_ON_TOP);
                       Click(IDC_OPT_TO_TRAY);
                       // The sound box stays unchecked; the file name is saved all the same.
                       SetDlgItemTextW(dialog, IDC_OPT_SOUND_FILE, L"C:\\Sounds\\bell.wav");
                       PostClick(IDOK);
                   })});
    EXPECT_TRUE(ok);
    EXPECT_TRUE(ctx.play.engineRefresh);
    Settings s = Saved();
    EXPECT_EQ(s.playSpeed, 10);
    EXPECT_EQ(s.playTime, 1);
    EXPECT_TRUE(s.alwaysPlayAgain);
    EXPECT_TRUE(s.mega);
    EXPECT_FALSE(s.complete);
    EXPECT_FALSE(s.alwaysOnTop);
    EXPECT_TRUE(s.minimizeToTray);
    // No step touches this one; it must come through the save with its default.
    EXPECT_TRUE(s.alwaysHint);
    EXPECT_FALSE(s.playSoundOnStart);
    EXPECT_EQ(s.soundFile, "C:\\Sounds\\bell.wav");
}

// A name an older version stored in the code page shows as it was; any
// name typed or chosen now comes back whole, also outside the code page.
TEST_F(OptionsDialogTest, TheSoundFileComesBackAsChosen) {
    // The bytes E4 and E9 in the file below mean ä and é in code page 1252; under another code
    // page the expected text would differ.
    if (GetACP() != 1252) GTEST_SKIP() << "the system's ANSI code page is not 1252";
    // A hex escape takes in every hex digit that follows it. Here an "n" and a "." end the two
    // escapes; a new name with a letter from a to f in that place would need the string split.
    WriteIni("[SOUND]\r\nSoundFile:=C:\\Kl\xE4nge\\caf\xE9.wav\r\n");
    bool ok = Run({Do([&] {
        EXPECT_EQ(WindowText(Item(IDC_OPT_SOUND_FILE)), L"C:\\Kl\u00E4nge\\caf\u00E9.wav");
        SetDlgItemTextW(dialog, IDC_OPT_SOUND_FILE, L"C:\\J\u00FCrgen\\\u97F3\\d\u00E9j\u00E0.wav");
        PostClick(IDOK);
    })});
    EXPECT_TRUE(ok);
    // The name is stored as UTF-8: ü becomes C3 BC, and the character U+97F3, which code page 1252
    // lacks, becomes E9 9F B3.
    EXPECT_EQ(Saved().soundFile, "C:\\J\xC3\xBCrgen\\\xE9\x9F\xB3\\d\xC3\xA9j\xC3\xA0.wav");
}

// OK on a file that cannot be written: a message box names the file and
// the reason, the dialog stays with the user's choices, and nothing on
// disk or in memory changes.
TEST_F(OptionsDialogTest, AFileThatCannotBeWrittenIsToldAndTheDialogStays) {
    const std::string before = "[SPEED]\r\nPlaySpeed:=3\r\n";
    WriteIni(before);
    ASSERT_TRUE(SetFileAttributesW(files::Wide(ini).c_str(), FILE_ATTRIBUTE_READONLY));
    HWND box = nullptr;
    std::wstring told;
    bool ok = Run({Do([&] {
                       MoveSlider(9);
                       // Posted, because the click opens a message box and would not return before
                       // that box closes. The following steps run from the box's own loop.
                       PostClick(IDOK);
                   }),
                   test::WaitFor(L"#32770", L"Ticketeer", box), Do([&] {
                       // The control with this id holds the message box's text. It is copied now,
                       // as the box is gone by the time the test compares it.
                       told = WindowText(GetDlgItem(box, 0xFFFF));
                       PostMessageW(box, WM_COMMAND, IDOK, 0);
                   }),
                   [&] { return test::FindTop(L"#32770", L"Ticketeer") == nullptr; }, Do([&] {
                       // The step before this waited until the box was gone, so these checks see
                       // the dialog after the failed save.
                       EXPECT_TRUE(IsWindowVisible(dialog));
                       EXPECT_EQ(SendMessageW(Item(IDC_OPT_SPEED), TBM_GETPOS, 0, 0), 9);
                       PostClick(IDCANCEL);
                   })});
    EXPECT_FALSE(ok);
    EXPECT_EQ(told, files::Wide("The settings could not be saved to " + ini + ": the file is read-only."));
    // Still the 3 from the file although the slider stood at 9: a failed save leaves the settings
    // in memory alone.
    EXPECT_EQ(ctx.settings.playSpeed, 3);
    EXPECT_FALSE(ctx.play.engineRefresh);
    // A read-only file can refuse to be deleted, and the fixture removes the whole folder at its
    // end.
    SetFileAttributesW(files::Wide(ini).c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(IniBytes(), before);
}

TEST_F(OptionsDialogTest, DefaultShowsTheDefaultsAndCancelKeepsTheFile) {
    // Speed, on-top, sound, file name, mega and complete all differ from the defaults checked
    // below, so those checks fail if the Default button does nothing.
    const std::string before =
        "[SPEED]\r\nPlaySpeed:=9\r\n[GENERAL]\r\nAlwaysOnTop:=0\r\n[SOUND]\r\nPlaySoundOnStart2:=1\r\n"
        "SoundFile:=C:\\x.wav\r\n[GAME]\r\nmega=1\r\ncomplete=0\r\n";
    WriteIni(before);
    bool ok = Run({Do([&] {
        Click(IDC_OPT_DEFAULT);
        EXPECT_EQ(SpeedLabel(), L"Play Speed        4  ");
        EXPECT_EQ(SendMessageW(Item(IDC_OPT_SPEED), TBM_GETPOS, 0, 0), 4);
        EXPECT_EQ(PlayTime(), 6);
        EXPECT_TRUE(Checked(IDC_OPT_ON_TOP));
        EXPECT_TRUE(Checked(IDC_OPT_COMPLETE));
        EXPECT_FALSE(Checked(IDC_OPT_MEGA));
        EXPECT_FALSE(Checked(IDC_OPT_SOUND_ON_START));
        EXPECT_EQ(WindowText(Item(IDC_OPT_SOUND_FILE)), L"Norvane.wav");
        EXPECT_FALSE(Enabled(IDC_OPT_SOUND_FILE));
        EXPECT_TRUE(Enabled(IDC_OPT_PLAY_TIME));
        PostClick(IDCANCEL);
    })});
    EXPECT_FALSE(ok);
    EXPECT_FALSE(ctx.play.engineRefresh);
    // Default changes only what the controls show; without OK the file keeps its bytes.
    EXPECT_EQ(IniBytes(), before);
}

TEST_F(OptionsDialogTest, EscapeAndTheCloseBoxSaveNothing) {
    // Both ways of closing are posted so that they pass through the dialog's message loop. That
    // matters for Escape, which the loop turns into a cancel. GetFocus works here because the
    // steps run on the dialog's own thread.
    struct Case {
        const char* name;
        void (*close)(HWND dialog);
    } cases[] = {
        {"escape", [](HWND d) { PostMessageW(GetFocus() ? GetFocus() : d, WM_KEYDOWN, VK_ESCAPE, 0); }},
        {"close box", [](HWND d) { PostMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    for (const Case& c : cases) {
        bool ok = Run({Do([&] {
            Click(IDC_OPT_TO_TRAY);
            MoveSlider(2);
            c.close(dialog);
        })});
        EXPECT_FALSE(ok) << c.name;
        // No settings file was written beforehand, so this also shows that cancelling does not
        // create one.
        EXPECT_EQ(IniBytes(), "<none>") << c.name;
    }
}

TEST_F(OptionsDialogTest, ScreenReadersNameTheSoundBoxItsIconButtonsAndTheSlider) {
    // Made before Run, so that it is alive while the step inside the dialog asks for the names.
    test::ComForThread com;
    std::map<int, std::wstring> names;
    Run({Do([&] {
        // The names are collected while the controls exist and compared after the dialog has
        // closed. A name that was never read counts as empty and fails its check.
        for (int id : {IDC_OPT_SOUND_FILE, IDC_OPT_PLAY_SOUND, IDC_OPT_BROWSE, IDC_OPT_SPEED})
            names[id] = test::AccessibleName(Item(id));
        PostClick(IDCANCEL);
    })});
    EXPECT_EQ(names[IDC_OPT_SOUND_FILE], L"Sound file:");
    EXPECT_EQ(names[IDC_OPT_PLAY_SOUND], L"Play the sound");
    EXPECT_EQ(names[IDC_OPT_BROWSE], L"Choose a sound file");
    EXPECT_EQ(names[IDC_OPT_SPEED], L"Play speed");
}

}  // namespace
}  // namespace tk::windows
