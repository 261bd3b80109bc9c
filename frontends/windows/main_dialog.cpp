#include "frontends/windows/main_dialog.h"

#include <psapi.h>
#include <shellapi.h>

#include <cstdio>
#include <ctime>

#include "app/bug_report.h"
#include "frontends/windows/about_dialog.h"
#include "frontends/windows/child_rect.h"
#include "frontends/windows/dib_draw.h"
#include "frontends/windows/gdi_objects.h"
#include "frontends/windows/options_dialog.h"
#include "frontends/windows/resource_ids.h"
#include "frontends/windows/support_library.h"
#include "frontends/windows/web_addresses.h"
#include "frontends/windows/window_text.h"
#include "platform/files.h"
#include "settings/config.h"
#include "settings/settings.h"
#include "ui/hint_panel_layout.h"
#include "ui/hint_words.h"
#include "ui/skin_layout.h"

namespace tk::windows {
namespace {

// The run log's resource line, every 10 seconds.
constexpr UINT_PTR kResourceTimer = 120;
constexpr UINT kResourceIntervalMs = 10000;
// The stop key's hot-key number.
constexpr int kStopKeyId = 1;

WindowId W(HWND h) { return WindowId(reinterpret_cast<uintptr_t>(h)); }

void MoveChild(HWND child, const RECT& r) {
    MoveWindow(child, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

// Makes the window's client area exactly width x height, its top-left
// corner where it is.
void SetClientSize(HWND window, int width, int height) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        RECT client, outer;
        GetClientRect(window, &client);
        GetWindowRect(window, &outer);
        const int dw = width - client.right, dh = height - client.bottom;
        if (dw == 0 && dh == 0) return;
        SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + dw,
                     outer.bottom - outer.top + dh, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

long PrivateMemoryKB() {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(),
                              reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters))
        return -1;
    // Some systems leave the private figure empty; the commit charge is
    // the same memory counted the other way.
    const SIZE_T bytes = counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage;
    return long(bytes / 1024);
}

}  // namespace

MainDialog::MainDialog() {
    activateMessage_ = RegisterWindowMessageW(kActivateMessageName);
    firstCopyMessage_ = RegisterWindowMessageW(kFirstCopyMessageName);
}

MainDialog::~MainDialog() {
    if (window_) {
        HWND w = window_;
        window_ = nullptr;
        DestroyWindow(w);
    }
    program_.status.onInvalidate = nullptr;
    program_.status.onChange = nullptr;
    program_.controller.counter.onCount = nullptr;
}

void MainDialog::Run() {
    modal_ = true;
    DialogBoxParamW(ResourceModule(), MAKEINTRESOURCEW(IDD_MAIN), nullptr, Proc, LPARAM(this));
    window_ = nullptr;
}

HWND MainDialog::Create() {
    modal_ = false;
    return CreateDialogParamW(ResourceModule(), MAKEINTRESOURCEW(IDD_MAIN), nullptr, Proc,
                              LPARAM(this));
}

BitmapButton& MainDialog::button(int id) {
    switch (id) {
    case IDC_AUTOPLAY: return autoPlayButton_;
    case IDC_PLAY_HINT: return playHintButton_;
    case IDC_SHOW_HINT: return showHintButton_;
    default: return collapseButton_;
    }
}

INT_PTR CALLBACK MainDialog::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        auto* self = reinterpret_cast<MainDialog*>(lParam);
        self->window_ = window;
    }
    auto* self = reinterpret_cast<MainDialog*>(GetWindowLongPtrW(window, DWLP_USER));
    if (!self || self->window_ != window) return FALSE;
    return self->Handle(message, wParam, lParam);
}

INT_PTR MainDialog::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        OnInitDialog();
        return TRUE;
    case WM_PAINT:
        OnPaint();
        return TRUE;
    case WM_ERASEBKGND:
        // The skin covers the whole client area: nothing is erased first.
        SetWindowLongPtrW(window_, DWLP_MSGRESULT, 0);
        return TRUE;
    case WM_SIZE:
        skin_.OnSize(window_, LOWORD(lParam), HIWORD(lParam));
        PlaceStatusSlots();
        return TRUE;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        switch (item->CtlID) {
        case IDC_AUTOPLAY:
        case IDC_PLAY_HINT:
        case IDC_SHOW_HINT:
        case IDC_COLLAPSE:
            button(int(item->CtlID)).DrawItem(*item);
            return TRUE;
        }
        return FALSE;
    }
    case WM_COMMAND:
        OnCommand(LOWORD(wParam));
        return TRUE;
    case WM_HELP:  // F1
        OnCommand(ID_INSTRUCTIONS);
        return TRUE;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MINIMIZE && program_.ctx.settings.minimizeToTray)
            program_.controller.ScheduleHideToTray();
        return FALSE;  // the default processing minimises
    case WM_QUERYDRAGICON:
        SetWindowLongPtrW(window_, DWLP_MSGRESULT, LONG_PTR(icon_));
        return TRUE;
    case WM_CLOSE:
        OnClose();
        return TRUE;
    case WM_TRAY_NOTIFY:
        if (wParam == TRAY_ICON_ID) OnTrayNotify(lParam);
        return TRUE;
    case WM_HOTKEY:
        if (wParam == kStopKeyId) program_.controller.StopAutoPlay();
        return TRUE;
    case WM_TIMER:
        if (wParam == kResourceTimer) LogResources();
        return TRUE;
    case WM_DESTROY:
        if (stopKey_) UnregisterHotKey(window_, kStopKeyId);
        stopKey_ = false;
        KillTimer(window_, kResourceTimer);
        SetThreadExecutionState(ES_CONTINUOUS);
        tray_.Remove();
        return FALSE;
    default:
        if (message == activateMessage_ && activateMessage_ != 0) {
            RestoreFromTray(true);
            return TRUE;
        }
        if (message == firstCopyMessage_ && firstCopyMessage_ != 0) {
            SetWindowLongPtrW(window_, DWLP_MSGRESULT, kFirstCopyAnswer);
            return TRUE;
        }
        return FALSE;
    }
}

void MainDialog::OnInitDialog() {
    // The skin, the client area at its size, and the buttons' faces.
    SetClientSize(window_, kSkinWidth, kSkinHeight);
    skin_.Init(window_, IDB_SKIN);
    RECT client;
    GetClientRect(window_, &client);
    skin_.OnSize(window_, client.right, client.bottom);
    autoPlayButton_.Attach(GetDlgItem(window_, IDC_AUTOPLAY));
    playHintButton_.Attach(GetDlgItem(window_, IDC_PLAY_HINT));
    showHintButton_.Attach(GetDlgItem(window_, IDC_SHOW_HINT));
    collapseButton_.Attach(GetDlgItem(window_, IDC_COLLAPSE));
    autoPlayButton_.SetBitmaps(IDB_AUTOPLAY, IDB_AUTOPLAY_HOVER, IDB_AUTOPLAY_PRESSED, IDB_AUTOPLAY_DISABLED);
    playHintButton_.SetBitmaps(IDB_PLAY_HINT, IDB_PLAY_HINT_HOVER, IDB_PLAY_HINT_PRESSED,
                               IDB_PLAY_HINT_DISABLED);
    showHintButton_.SetBitmaps(IDB_SHOW_HINT, IDB_SHOW_HINT_HOVER, IDB_SHOW_HINT_PRESSED,
                               IDB_SHOW_HINT_DISABLED);
    collapseButton_.SetBitmaps(IDB_COLLAPSE, IDB_COLLAPSE_HOVER, IDB_COLLAPSE_PRESSED,
                               IDB_COLLAPSE_DISABLED);

    // The window's icons.
    icon_ = LoadIconW(ResourceModule(), MAKEINTRESOURCEW(IDI_APP));
    SendMessageW(window_, WM_SETICON, ICON_BIG, LPARAM(icon_));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, LPARAM(icon_));

    // The hint panel, where the skin's display frame is.
    HWND panel = GetDlgItem(window_, IDC_HINT_PANEL);
    MoveWindow(panel, kHintPanelOnSkin.x, kHintPanelOnSkin.y, kHintPanelWidth, kHintPanelHeight, FALSE);
    panel_.Attach(panel, program_.display);
    NameHints();
    CreateStatusSlots();

    // The options dialog's two small icons.
    playIcon_ = static_cast<HICON>(
        LoadImageW(ResourceModule(), MAKEINTRESOURCEW(IDI_PLAY), IMAGE_ICON, 16, 16, 0));
    folderIcon_ = static_cast<HICON>(
        LoadImageW(ResourceModule(), MAKEINTRESOURCEW(IDI_FOLDER), IMAGE_ICON, 16, 16, 0));

    // The run log follows every status change and count from the start.
    Platform& p = program_.ctx.platform;
    runLog_ = std::make_unique<RunLog>(p, BesideProgram(p, kRunLogFileName), RunLogWanted(p));
    program_.status.onInvalidate = [this](int slot) {
        if (skin_.SlotShows(slot, program_.status.Text(slot))) return;
        RECT r = skin_.SlotRect(slot);
        InvalidateRect(window_, &r, TRUE);
    };
    program_.status.onChange = [this](int slot, const std::string& text) {
        runLog_->Status(slot, text);
        statusLabels_.SetText(slot, text);
    };
    program_.controller.counter.onCount = [this](int32_t games) { runLog_->GameCounted(games); };
    // The scale the game was measured at and the zoom keys pressed.
    program_.screen.onNote = [this](const std::string& text) { runLog_->Note(text); };

    // Seed, settings, place in the z-order, sound, "Games: 0", timers.
    const FileResult loaded = program_.Start(W(window_));
    if (!loaded) runLog_->Note(SettingsNotReadText(SettingsPath(p), loaded));
    // The controller's timers, timed for the run log.
    platform_.SetTimerHandler(W(window_), [this](uint32_t id) {
        const uint64_t start = win32::Win32Platform::MicrosecondsNow();
        program_.controller.OnTimer(id);
        timerMicros_ += win32::Win32Platform::MicrosecondsNow() - start;
    });
    tray_.Init(window_, icon_);
    PlaceControls();
    AdaptToHighDpi();

    // Beyond the buttons: the Pause key stops AutoPlay from any window.
    stopKey_ = RegisterHotKey(window_, kStopKeyId, MOD_NOREPEAT, VK_PAUSE) != FALSE;
    if (!stopKey_) runLog_->Note("the Pause key is held by another program; it does not stop AutoPlay");
    if (runLog_->On()) {
        LogResources();
        SetTimer(window_, kResourceTimer, kResourceIntervalMs, nullptr);
    }
}

void MainDialog::PlaceControls() {
    const ButtonPlaces places;
    const std::pair<int, EdgeRect> buttons[] = {{IDC_SHOW_HINT, places.showHint},
                                                {IDC_PLAY_HINT, places.playHint},
                                                {IDC_AUTOPLAY, places.autoPlay},
                                                {IDC_COLLAPSE, places.collapse}};
    for (const auto& [id, r] : buttons)
        MoveChild(GetDlgItem(window_, id), RECT{r.left, r.top, r.right, r.bottom});
}

void MainDialog::CreateStatusSlots() {
    statusLabels_.Create(window_, GetDlgItem(window_, IDC_HINT_PANEL), GetDlgItem(window_, IDC_COLLAPSE));
    PlaceStatusSlots();
    for (int slot = 0; slot < kStatusSlotCount; ++slot)
        statusLabels_.SetText(slot, program_.status.Text(slot));
}

void MainDialog::PlaceStatusSlots() {
    if (!statusLabels_.Window(0)) return;  // not made yet
    for (int slot = 0; slot < kStatusSlotCount; ++slot) statusLabels_.Place(slot, skin_.SlotRect(slot));
}

void MainDialog::NameHints() {
    const Context& ctx = program_.ctx;
    const NorvaneDisplay& display = program_.display;
    panel_.NameHints([&ctx, &display](const ActionList& list) {
        const Point target{ctx.play.targetX.load(), ctx.play.targetY.load()};
        return HintInWords(list, target, display.screenState(), ctx.reader);
    });
}

// A disabled window loses the keyboard focus, and a dialog with no focused
// control takes no keys but Alt's: the focus goes on to heir first.
void MainDialog::EnableButton(int id, bool enable, int heir) {
    HWND button = GetDlgItem(window_, id);
    if (!enable && GetFocus() == button)
        SendMessageW(window_, WM_NEXTDLGCTL, WPARAM(GetDlgItem(window_, heir)), TRUE);
    EnableWindow(button, enable);
}

void MainDialog::AdaptToHighDpi() {
    HDC screen = GetDC(nullptr);
    const int dpiSum = GetDeviceCaps(screen, LOGPIXELSX) + GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    WindowSize size;
    if (!HighDpiWindowSize(dpiSum, kSkinWidth, kSkinHeight, size)) return;
    const EdgeRect& p = kHighDpiHintPanel;
    MoveChild(GetDlgItem(window_, IDC_HINT_PANEL), RECT{p.left, p.top, p.right, p.bottom});
    SetWindowPos(window_, nullptr, 0, 0, size.width, size.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainDialog::OnPaint() {
    if (IsIconic(window_)) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window_, &ps);
        SendMessageW(window_, WM_ICONERASEBKGND, WPARAM(dc), 0);
        RECT r;
        GetClientRect(window_, &r);
        const int x = (r.right - GetSystemMetrics(SM_CXICON) + 1) / 2;
        const int y = (r.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2;
        DrawIcon(dc, x, y, icon_);
        EndPaint(window_, &ps);
        return;
    }
    const uint64_t start = win32::Win32Platform::MicrosecondsNow();
    skin_.Paint(window_, program_.status);
    paintMicros_ += win32::Win32Platform::MicrosecondsNow() - start;
}

void MainDialog::OnClose() {
    tray_.Remove();
    End();
}

void MainDialog::End() {
    if (modal_) EndDialog(window_, IDOK);
    else DestroyWindow(window_);
}

void MainDialog::OnCommand(int id) {
    PlayController& controller = program_.controller;
    switch (id) {
    case IDC_AUTOPLAY: controller.OnAutoPlay(); break;
    case IDC_SHOW_HINT: controller.OnShowHint(); break;
    case IDC_PLAY_HINT: controller.OnPlayHint(); break;
    case IDC_COLLAPSE: OnCollapse(); break;
    case ID_PROGRAM_OPTIONS:
    case ID_TRAY_OPTIONS: OnOptions(); break;
    case ID_REQUEST_FEATURE: SupportLibrary::RequestAFeature(window_); break;
    case ID_ROOM_GAME: ShellExecuteW(nullptr, L"open", kGamePageUrl, nullptr, nullptr, SW_SHOW); break;
    case ID_ABOUT: RunAboutDialog(window_); break;
    case ID_WEBSITE: SupportLibrary::Forum(); break;
    case ID_INSTRUCTIONS: SupportLibrary::HelpFile(); break;
    case ID_BUG_REPORT: OnBugReport(); break;
    case ID_TRAY_RESTORE: RestoreFromTray(false); break;
    case ID_APP_EXIT: PostMessageW(window_, WM_CLOSE, 0, 0); break;
    default: break;  // Escape (IDCANCEL) and the hidden test button do nothing
    }
}

void MainDialog::OnCollapse() {
    RECT outer;
    GetWindowRect(window_, &outer);
    const int delta = kCollapseDelta;
    skin_.collapseDelta = delta;
    const int shift = skin_.expanded ? -delta : delta;
    ShowWindow(GetDlgItem(window_, IDC_HINT_PANEL), skin_.expanded ? SW_HIDE : SW_SHOW);
    for (int id : {IDC_AUTOPLAY, IDC_SHOW_HINT, IDC_PLAY_HINT, IDC_COLLAPSE}) {
        HWND b = GetDlgItem(window_, id);
        RECT r = ChildRect(window_, b);
        OffsetRect(&r, 0, shift);
        MoveChild(b, r);
    }
    SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top + shift,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (skin_.expanded) {
        Rename(GetDlgItem(window_, IDC_COLLAPSE), L"&Expand");
        EnableButton(IDC_SHOW_HINT, false, IDC_COLLAPSE);
        skin_.expanded = 0;
    } else {
        Rename(GetDlgItem(window_, IDC_COLLAPSE), L"&Collapse");
        EnableButton(IDC_SHOW_HINT, !program_.ctx.play.autoPlay, IDC_COLLAPSE);
        skin_.expanded = 1;
    }
    SetCollapseLook(skin_.expanded);
}

void MainDialog::SetCollapseLook(int expanded) {
    if (expanded)
        collapseButton_.SetBitmaps(IDB_COLLAPSE, IDB_COLLAPSE_HOVER, IDB_COLLAPSE_PRESSED,
                                   IDB_COLLAPSE_DISABLED);
    else
        collapseButton_.SetBitmaps(IDB_EXPAND, IDB_EXPAND_HOVER, IDB_EXPAND_PRESSED, IDB_EXPAND_DISABLED);
    UpdateWindow(window_);
    InvalidateRect(window_, nullptr, TRUE);
}

void MainDialog::SetAutoPlayLook(bool on) {
    // The button's name follows its face.
    Rename(GetDlgItem(window_, IDC_AUTOPLAY), on ? L"&Stop" : L"&AutoPlay");
    if (on) {
        autoPlayButton_.SetBitmaps(IDB_STOP, IDB_STOP_HOVER, IDB_STOP_PRESSED, IDB_STOP_DISABLED);
        EnableButton(IDC_SHOW_HINT, false, IDC_AUTOPLAY);
        EnableButton(IDC_PLAY_HINT, false, IDC_AUTOPLAY);
    } else {
        autoPlayButton_.SetBitmaps(IDB_AUTOPLAY, IDB_AUTOPLAY_HOVER, IDB_AUTOPLAY_PRESSED,
                                   IDB_AUTOPLAY_DISABLED);
        EnableButton(IDC_SHOW_HINT, skin_.expanded != 0, IDC_AUTOPLAY);
        EnableButton(IDC_PLAY_HINT, true, IDC_AUTOPLAY);
    }
    // While AutoPlay runs the display stays awake: a locked or dark screen
    // has nothing to read.
    SetThreadExecutionState(on ? ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED
                               : ES_CONTINUOUS);
    UpdateWindow(window_);
    InvalidateRect(window_, nullptr, TRUE);
}

WindowId MainDialog::AutoPlayButtonWindow() { return W(GetDlgItem(window_, IDC_AUTOPLAY)); }

int64_t MainDialog::SecondsSince1970() { return int64_t(std::time(nullptr)); }

void MainDialog::HideToTray() {
    ShowWindow(window_, SW_HIDE);
    tray_.Add();
}

void MainDialog::OnTrayNotify(LPARAM mouseMessage) {
    switch (UINT(mouseMessage)) {
    case WM_CONTEXTMENU:
    case WM_RBUTTONDOWN: tray_.ShowMenu(); break;
    case WM_LBUTTONDBLCLK: RestoreFromTray(true); break;
    default: break;
    }
}

void MainDialog::RestoreFromTray(bool toFront) {
    ShowWindow(window_, SW_RESTORE);
    tray_.Remove();
    if (toFront) SetForegroundWindow(window_);
}

void MainDialog::OnOptions() {
    Context& ctx = program_.ctx;
    if (!RunOptionsDialog(window_, ctx, playIcon_, folderIcon_)) return;
    LoadSettings(ctx.platform, ctx.settings);
    SetWindowPos(window_, ctx.settings.alwaysOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE);
}

void MainDialog::OnBugReport() {
    GameScreen& screen = program_.screen;
    StatusLine& status = program_.status;
    const ScreenKind kind = screen.Locator().Kind();
    if (kind != ScreenKind::kNone) {
        char text[64];
        const Point origin = screen.GetGameOrigin();
        std::snprintf(text, sizeof text, "Screen: %d:%d,%d", int(kind), int(origin.x), int(origin.y));
        status.SetStatusText(kStatusScreen, text, true);
    }
    Platform& p = program_.ctx.platform;
    SupportLibrary::BugReportExtras extras{p, status.Text(kStatusScreen), CConfig(p).Path(),
                                           DebugLogOfThisRun(program_.ctx.debugLog)};
    const WindowId game = screen.Locator().GameWindow();
    SupportLibrary::BugReport("hlpmenu", game == kNoWindow ? nullptr : HWND(uintptr_t(game)), extras);
    status.SetStatusText(kStatusScreen, " ", true);
}

void MainDialog::LogResources() {
    runLog_->Resources(GdiObjectCount(), PrivateMemoryKB());
    const uint64_t copy = platform_.CopyMicros();
    const uint64_t paint = paintMicros_ + panel_.PaintMicros();
    runLog_->Timing(long((copy - copyMicrosLogged_) / 1000), long(timerMicros_ / 1000),
                    long(paint / 1000));
    copyMicrosLogged_ = copy;
    timerMicros_ = 0;
    paintMicros_ = 0;
    panel_.ResetPaintMicros();
}

}  // namespace tk::windows
