/*
 * Runs the modal options dialog, keeping an OptionsForm and the controls in step. A notification
 * that depends on the user's input first copies the controls into the form; the form then applies
 * its rule, and the results go back to the controls and their enabled states. Edits stay in the
 * form until OK passes the settings to Save, so leaving by Cancel drops them. The state lives on
 * RunOptionsDialog's stack, and the dialog procedure reaches it through the window's DWLP_USER
 * slot.
 */
#include "frontends/windows/options_dialog.h"

#include <commctrl.h>
#include <commdlg.h>

#include <string>

#include "app/context.h"
#include "app/options_form.h"
#include "frontends/windows/resource_ids.h"
#include "frontends/windows/window_text.h"
#include "platform/files.h"
#include "settings/settings.h"

namespace tk::windows {
namespace {

// The play-time list's entries, in the order of their indices.
const wchar_t* const kPlayTimes[] = {L"1 hour",  L"2 hour",  L"4 hour",    L"8 hour",
                                     L"16 hour", L"24 hour", L"Never Stop"};

// The check boxes and the members they show.
struct CheckBinding {
    int control;
    // A pointer to member, so one table row serves both reading and writing a box.
    int OptionsForm::*member;
};
const CheckBinding kChecks[] = {
    {IDC_OPT_ON_TOP, &OptionsForm::alwaysOnTop},
    {IDC_OPT_ALWAYS_HINT, &OptionsForm::alwaysHint},
    {IDC_OPT_TO_TRAY, &OptionsForm::minimizeToTray},
    {IDC_OPT_PLAY_AGAIN, &OptionsForm::alwaysPlayAgain},
    {IDC_OPT_SOUND_ON_START, &OptionsForm::playSoundOnStart},
    {IDC_OPT_MEGA, &OptionsForm::mega},
    {IDC_OPT_COMPLETE, &OptionsForm::complete},
};

struct OptionsDialog {
    Context& ctx;
    HICON playIcon;
    HICON folderIcon;
    OptionsForm form;
};

// Overwrites the form's fields from the controls, so any value needed from before the click must
// be taken first. With nothing selected in the list, playTime becomes -1, which WriteControls
// turns back into an empty selection.
void ReadControls(HWND d, OptionsForm& f) {
    f.playSpeed = int(SendDlgItemMessageW(d, IDC_OPT_SPEED, TBM_GETPOS, 0, 0));
    LRESULT selected = SendDlgItemMessageW(d, IDC_OPT_PLAY_TIME, CB_GETCURSEL, 0, 0);
    f.playTime = selected == CB_ERR ? -1 : int(selected);
    for (const CheckBinding& c : kChecks) f.*c.member = IsDlgButtonChecked(d, c.control) == BST_CHECKED;
    f.soundFile = files::Utf8(WindowText(GetDlgItem(d, IDC_OPT_SOUND_FILE)));
}

void WriteControls(HWND d, const OptionsForm& f) {
    SendDlgItemMessageW(d, IDC_OPT_SPEED, TBM_SETPOS, TRUE, f.playSpeed);
    SendDlgItemMessageW(d, IDC_OPT_PLAY_TIME, CB_SETCURSEL, WPARAM(f.playTime), 0);
    for (const CheckBinding& c : kChecks)
        CheckDlgButton(d, c.control, f.*c.member ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemTextW(d, IDC_OPT_SOUND_FILE, files::Wide(f.soundFile).c_str());
}

// Works from the form, not the controls, so the form must be up to date before the call.
void UpdateEnabling(HWND d, const OptionsForm& f) {
    for (int id : {IDC_OPT_SOUND_FILE, IDC_OPT_PLAY_SOUND, IDC_OPT_BROWSE})
        EnableWindow(GetDlgItem(d, id), f.SoundControlsEnabled());
    EnableWindow(GetDlgItem(d, IDC_OPT_PLAY_TIME), f.PlayTimeEnabled());
}

void ShowSpeedLabel(HWND d, const OptionsForm& f) {
    SetDlgItemTextW(d, IDC_OPT_SPEED_GROUP, AnsiToWide(f.SpeedLabel()).c_str());
}

void ShowAll(HWND d, const OptionsForm& f) {
    ShowSpeedLabel(d, f);
    WriteControls(d, f);
    UpdateEnabling(d, f);
}

// LR_SHARED leaves the loaded icon to the system, so nobody here destroys it; a given icon stays
// the caller's.
HICON ProgramIcon(HICON given, int id) {
    if (given) return given;
    return HICON(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, 16, 16, LR_SHARED));
}

void Initialise(HWND d, OptionsDialog& o) {
    // The fastest speed is the low end of the range. The range has to be set before ShowAll,
    // because the slider clamps its position to the range in force.
    SendDlgItemMessageW(d, IDC_OPT_SPEED, TBM_SETRANGE, TRUE, MAKELPARAM(kFastestPlaySpeed, kSlowestPlaySpeed));
    SendDlgItemMessageW(d, IDC_OPT_SPEED, TBM_SETTICFREQ, 1, 0);
    SendDlgItemMessageW(d, IDC_OPT_BROWSE, BM_SETIMAGE, IMAGE_ICON,
                        LPARAM(ProgramIcon(o.folderIcon, IDI_FOLDER)));
    SendDlgItemMessageW(d, IDC_OPT_PLAY_SOUND, BM_SETIMAGE, IMAGE_ICON,
                        LPARAM(ProgramIcon(o.playIcon, IDI_PLAY)));
    // The list is filled before ShowAll, since only an existing entry can be selected.
    for (const wchar_t* entry : kPlayTimes)
        SendDlgItemMessageW(d, IDC_OPT_PLAY_TIME, CB_ADDSTRING, 0, LPARAM(entry));
    o.form.Init(o.ctx.settings);
    ShowAll(d, o.form);
}

// The system's file-open dialog; the chosen file's full path, or "" when
// the user cancelled.
std::wstring ChooseSoundFile(HWND owner) {
    // The wildcard serves as the starting file name, so the dialog lists only wave files. A path
    // that does not fit the buffer makes the call fail, which reads as a cancel.
    wchar_t file[MAX_PATH] = L"*.wav";
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFile = file;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrDefExt = L"wav";
    ofn.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER;
    return GetOpenFileNameW(&ofn) ? std::wstring(file) : std::wstring();
}

void PlayChosenSound(Platform& platform, const std::wstring& text) {
    if (text.empty()) return;
    std::string folder = GetProgramFolder(platform);
    platform.PlaySoundAsync(MakeAbsolutePath(folder, files::Utf8(text)));
}

// A control's notification; true when it was one of the dialog's own.
bool OnCommand(HWND d, OptionsDialog& o, int id, int code) {
    OptionsForm& f = o.form;
    switch (id) {
    case IDC_OPT_SOUND_ON_START:
        ReadControls(d, f);
        UpdateEnabling(d, f);
        return true;
    case IDC_OPT_PLAY_AGAIN: {
        // Taken before ReadControls replaces it: when the box goes from clear to ticked, the rule
        // gets 0 here and finds 1 in the form.
        int wasChecked = f.alwaysPlayAgain;
        ReadControls(d, f);
        f.PlayAgainClicked(wasChecked);
        WriteControls(d, f);
        UpdateEnabling(d, f);
        return true;
    }
    case IDC_OPT_PLAY_TIME:
        // The list also notifies of focus changes and of opening and closing; only a new selection
        // matters.
        if (code != CBN_SELCHANGE) return false;
        ReadControls(d, f);
        f.PlayTimeChanged();
        WriteControls(d, f);
        UpdateEnabling(d, f);
        return true;
    case IDC_OPT_MEGA:
        ReadControls(d, f);
        f.MegaClicked();
        WriteControls(d, f);
        return true;
    case IDC_OPT_COMPLETE:
        ReadControls(d, f);
        f.CompleteClicked();
        WriteControls(d, f);
        return true;
    case IDC_OPT_BROWSE: {
        std::wstring chosen = ChooseSoundFile(d);
        if (chosen.empty()) return true;
        // Must precede the assignment below, or the old text in the box would replace the chosen
        // path.
        ReadControls(d, f);
        f.soundFile = files::Utf8(chosen);
        SetDlgItemTextW(d, IDC_OPT_SOUND_FILE, chosen.c_str());
        return true;
    }
    case IDC_OPT_PLAY_SOUND:
        ReadControls(d, f);
        PlayChosenSound(o.ctx.platform, WindowText(GetDlgItem(d, IDC_OPT_SOUND_FILE)));
        return true;
    case IDC_OPT_DEFAULT:
        // No ReadControls first: the user's edits are to be replaced. Nothing is saved until OK.
        f.Default();
        ShowAll(d, f);
        return true;
    case IDOK: {
        ReadControls(d, f);
        const FileResult saved = f.Save(o.ctx.platform, o.ctx.settings);
        if (!saved) {
            // The dialog stays, with the user's choices, to be cancelled
            // or tried again once the file can be written.
            const std::string text = SettingsNotSavedText(SettingsPath(o.ctx.platform), saved);
            MessageBoxW(d, files::Wide(text).c_str(), L"Ticketeer", MB_OK | MB_ICONWARNING);
            return true;
        }
        // Set only after a successful save, so a failed one leaves the engine alone.
        o.ctx.play.engineRefresh = true;
        EndDialog(d, IDOK);
        return true;
    }
    // Escape and the close box arrive here too.
    case IDCANCEL:
        EndDialog(d, IDCANCEL);
        return true;
    default:
        return false;
    }
}

INT_PTR CALLBACK OptionsProc(HWND d, UINT msg, WPARAM wp, LPARAM lp) {
    // Null until WM_INITDIALOG has stored it; controls can send messages earlier, hence the checks
    // below.
    auto* o = reinterpret_cast<OptionsDialog*>(GetWindowLongPtrW(d, DWLP_USER));
    switch (msg) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(d, DWLP_USER, lp);
        Initialise(d, *reinterpret_cast<OptionsDialog*>(lp));
        return TRUE;
    case WM_HSCROLL:
        if (!o) return FALSE;
        ReadControls(d, o->form);
        ShowSpeedLabel(d, o->form);
        return TRUE;
    case WM_COMMAND:
        return o && OnCommand(d, *o, LOWORD(wp), HIWORD(wp));
    default:
        return FALSE;
    }
}

}  // namespace

bool RunOptionsDialog(HWND parent, Context& ctx, HICON playIcon, HICON folderIcon) {
    // Registers the slider's window class, without which the dialog could not be created from its
    // template.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    OptionsDialog o{ctx, playIcon, folderIcon, {}};
    INT_PTR result = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_OPTIONS), parent,
                                     OptionsProc, LPARAM(&o));
    // A dialog that could not be created also gives false, like Cancel.
    return result == IDOK;
}

}  // namespace tk::windows
