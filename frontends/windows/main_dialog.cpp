/*
 * Runs the main window as a dialog, modal or modeless, and joins the portable program object to
 * Windows. Messages enter at Proc, which finds the object and hands them to Handle; commands go on
 * to the play controller or to the other dialogs. In the other direction, callbacks set in
 * OnInitDialog carry status texts, game counts and notes to the labels and the run log. The skin's
 * layout and its expanded flag are shared by control placement, window sizing and button enabling,
 * so a density change or a collapse must update them in step with the controls.
 */
#include "frontends/windows/main_dialog.h"

#include <psapi.h>
#include <shellapi.h>

#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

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
#include "ui/window_place.h"

namespace tk::windows {
namespace {

#ifndef WM_DPICHANGED
// Defined here for SDK headers whose Windows target does not declare it.
#define WM_DPICHANGED 0x02E0
#endif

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
    // A resize can itself change the frame, for instance when a menu bar wraps onto another row,
    // so the client area is measured again and corrected once more. With a client of 380 x 290 and
    // 400 x 300 wanted, the outer size grows by 20 x 10.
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

// Gives -1 when the system has no figures to offer. Kilobytes keep the result within Windows'
// 32-bit long.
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

// A rectangle as the system gives it (right and bottom one past the last
// pixel) as the portable code takes it (inclusive).
Rect Inclusive(const RECT& r) { return Rect{r.left, r.top, r.right - 1, r.bottom - 1}; }

// The callback is a plain function pointer, so the lambda can capture nothing and the vector's
// address travels in the LPARAM. A 1920 x 1080 monitor at the origin comes out as 0, 0 to 1919,
// 1079.
std::vector<MonitorArea> Monitors() {
    std::vector<MonitorArea> monitors;
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR monitor, HDC, LPRECT, LPARAM out) -> BOOL {
            MONITORINFO info{};
            info.cbSize = sizeof info;
            if (GetMonitorInfoW(monitor, &info))
                reinterpret_cast<std::vector<MonitorArea>*>(out)->push_back(
                    {Inclusive(info.rcMonitor), Inclusive(info.rcWork), (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
            // Going on after a monitor that could not be queried leaves out only that one; FALSE
            // would end the enumeration.
            return TRUE;
        },
        LPARAM(&monitors));
    return monitors;
}

}  // namespace

// A platform passed in is borrowed and must outlive the dialog; without one the dialog makes and
// owns its own. platform_ then refers to the object ownPlatform_ holds, so ownPlatform_ has to be
// initialised first.
MainDialog::MainDialog(win32::Win32Platform* platform)
    : ownPlatform_(platform ? nullptr : std::make_unique<win32::Win32Platform>()),
      platform_(platform ? *platform : *ownPlatform_) {
    // Registered by name, a message has the same number in every program of the session that
    // registers that name. A failed registration gives 0, which Handle excludes when it compares.
    activateMessage_ = RegisterWindowMessageW(kActivateMessageName);
    firstCopyMessage_ = RegisterWindowMessageW(kFirstCopyMessageName);
}

MainDialog::~MainDialog() {
    if (window_) {
        HWND w = window_;
        window_ = nullptr;
        DestroyWindow(w);
    }
    // These callbacks capture this and reach the run log and the labels, so they are unhooked
    // before the members are destroyed.
    program_.status.onInvalidate = nullptr;
    program_.status.onChange = nullptr;
    program_.controller.counter.onCount = nullptr;
    DestroyIcons();
}

// Returns once End has closed the dialog. The window is already destroyed by then, so window_ is
// cleared to keep the destructor from destroying it again.
void MainDialog::Run() {
    modal_ = true;
    DialogBoxParamW(ResourceModule(), MAKEINTRESOURCEW(IDD_MAIN), nullptr, Proc, LPARAM(this));
    window_ = nullptr;
}

// The caller runs the message loop. WM_INITDIALOG is sent during creation, so the window is
// already set up on return. modal_ is false so that End uses DestroyWindow.
HWND MainDialog::Create() {
    modal_ = false;
    return CreateDialogParamW(ResourceModule(), MAKEINTRESOURCEW(IDD_MAIN), nullptr, Proc,
                              LPARAM(this));
}

// Any number but the three named gives the collapse button, so the number has to be checked first,
// as WM_DRAWITEM does.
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
    // Messages sent before WM_INITDIALOG, such as WM_SETFONT, find no object stored yet and get
    // the default processing. Comparing window_ also turns messages away once it has been cleared.
    auto* self = reinterpret_cast<MainDialog*>(GetWindowLongPtrW(window, DWLP_USER));
    if (!self || self->window_ != window) return FALSE;
    return self->Handle(message, wParam, lParam);
}

// TRUE tells the dialog manager that the message is dealt with; FALSE lets its default processing
// run.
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
        // SetClientSize can bring this message during OnInitDialog, before the labels are made;
        // PlaceStatusSlots then does nothing.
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
        // The system uses the low four bits itself, so they are masked off: 0xF022 still counts as
        // SC_MINIMIZE, 0xF020. Hiding is only scheduled, because the window is not minimised until
        // the default processing has run.
        if ((wParam & 0xFFF0) == SC_MINIMIZE && program_.ctx.settings.minimizeToTray)
            program_.controller.ScheduleHideToTray();
        return FALSE;  // the default processing minimises
    case WM_DPICHANGED:
        OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return TRUE;
    case WM_QUERYDRAGICON:
        SetWindowLongPtrW(window_, DWLP_MSGRESULT, LONG_PTR(icon_));
        return TRUE;
    case WM_CLOSE:
        OnClose();
        return TRUE;
    case WM_MOVE:
        OnMoved();
        return FALSE;
    case WM_EXITSIZEMOVE:
        // OnMoved has followed the drag step by step; the place is saved once, when the drag ends.
        KeepPlace();
        return FALSE;
    case WM_DISPLAYCHANGE:
        // Monitors may have changed in size or number, so the place is chosen again among those
        // there are now.
        PlaceWindow();
        return FALSE;
    case WM_ENDSESSION:
        // wParam is zero when the end of the session was called off. When it is real, no WM_CLOSE
        // need follow, so the place is saved here.
        if (wParam) KeepPlace();
        return FALSE;
    case WM_TRAY_NOTIFY:
        if (wParam == TRAY_ICON_ID) OnTrayNotify(lParam);
        return TRUE;
    case WM_HOTKEY:
        if (wParam == kStopKeyId) program_.controller.StopAutoPlay();
        return TRUE;
    case WM_TIMER:
        // The controller's timers do not come this way: they reach it through the handler set in
        // OnInitDialog.
        if (wParam == kResourceTimer) LogResources();
        return TRUE;
    case WM_DESTROY:
        if (stopKey_) UnregisterHotKey(window_, kStopKeyId);
        stopKey_ = false;
        KillTimer(window_, kResourceTimer);
        // Ends the request to keep the display awake, which is still in force if the window goes
        // while AutoPlay runs.
        SetThreadExecutionState(ES_CONTINUOUS);
        tray_.Remove();
        return FALSE;
    default:
        // Registered numbers are known only at run time, so they cannot be case labels. The
        // restore comes first because PlaceWindow merely postpones its work while the window is
        // minimised.
        if (message == activateMessage_ && activateMessage_ != 0) {
            RestoreFromTray(true);
            PlaceWindow();
            return TRUE;
        }
        if (message == firstCopyMessage_ && firstCopyMessage_ != 0) {
            // The sender receives a dialog's answer from DWLP_MSGRESULT; the TRUE below only marks
            // the message as handled.
            SetWindowLongPtrW(window_, DWLP_MSGRESULT, kFirstCopyAnswer);
            return TRUE;
        }
        return FALSE;
    }
}

void MainDialog::OnInitDialog() {
    // The skin, the client area at its size, and the buttons' faces, all
    // at the density of the monitor the window is on.
    const MainWindowLayout layout = MainWindowLayoutAt(platform_.WindowDpi(W(window_)));
    SetClientSize(window_, layout.skinWidth, layout.skinHeight);
    skin_.Init(window_, IDB_SKIN, layout);
    // SetClientSize may have sent its WM_SIZE before the skin was initialised, or none if the size
    // already fitted, so the skin is told the size directly.
    RECT client;
    GetClientRect(window_, &client);
    skin_.OnSize(window_, client.right, client.bottom);
    autoPlayButton_.Attach(GetDlgItem(window_, IDC_AUTOPLAY));
    playHintButton_.Attach(GetDlgItem(window_, IDC_PLAY_HINT));
    showHintButton_.Attach(GetDlgItem(window_, IDC_SHOW_HINT));
    collapseButton_.Attach(GetDlgItem(window_, IDC_COLLAPSE));
    // With no face numbers set yet, SetFaceSize only stores the size. SetBitmaps then loads each
    // face once, at that size; the other order would load them twice at a scaled density.
    SetButtonFaceSizes(layout);
    autoPlayButton_.SetBitmaps(IDB_AUTOPLAY, IDB_AUTOPLAY_HOVER, IDB_AUTOPLAY_PRESSED, IDB_AUTOPLAY_DISABLED);
    playHintButton_.SetBitmaps(IDB_PLAY_HINT, IDB_PLAY_HINT_HOVER, IDB_PLAY_HINT_PRESSED,
                               IDB_PLAY_HINT_DISABLED);
    showHintButton_.SetBitmaps(IDB_SHOW_HINT, IDB_SHOW_HINT_HOVER, IDB_SHOW_HINT_PRESSED,
                               IDB_SHOW_HINT_DISABLED);
    collapseButton_.SetBitmaps(IDB_COLLAPSE, IDB_COLLAPSE_HOVER, IDB_COLLAPSE_PRESSED,
                               IDB_COLLAPSE_DISABLED);

    // The hint panel, where the skin's display frame is.
    panel_.Attach(GetDlgItem(window_, IDC_HINT_PANEL), program_.display);
    // Has to follow Attach, which gives the panel its display: naming uses the display at once.
    NameHints();
    CreateStatusSlots();
    // The window's icons and the options dialog's two small icons.
    LoadIcons(layout.dpi);

    // The run log follows every status change and count from the start.
    Platform& p = program_.ctx.platform;
    // Made before the callbacks below and before Start, because the callbacks use the log without
    // checking for null.
    runLog_ = std::make_unique<RunLog>(p, BesideProgram(p, kRunLogFileName), RunLogWanted(p));
    program_.status.onInvalidate = [this](int slot) {
        // A slot that already shows the text is not invalidated, which saves painting the skin
        // there again.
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
        // After each controller tick the game's browser window is looked for, until
        // PlaceBesideBrowser finds it. The time this takes is not counted as timer work.
        if (awaitBrowser_) PlaceBesideBrowser();
    });
    tray_.Init(window_, smallIcon_);
    PlaceControls();
    place_.Load(bool(loaded));
    PlaceWindow();
    // At the start the browser's window may not be known yet, so the timer handler gets one later
    // chance to place this window beside it.
    awaitBrowser_ = true;

    // Beyond the buttons: the Pause key stops AutoPlay from any window.
    stopKey_ = RegisterHotKey(window_, kStopKeyId, MOD_NOREPEAT, VK_PAUSE) != FALSE;
    if (!stopKey_) runLog_->Note("the Pause key is held by another program; it does not stop AutoPlay");
    if (runLog_->On()) {
        // One set of figures is logged at once, since the timer brings its first only after a full
        // interval.
        LogResources();
        SetTimer(window_, kResourceTimer, kResourceIntervalMs, nullptr);
    }
}

void MainDialog::PlaceControls() {
    // Positions come from the layout and not from where the controls are now, so repeated calls do
    // not add up shifts. With a collapseDelta of 120, a button with its top at 300 goes to 180
    // while collapsed.
    const MainWindowLayout& layout = skin_.Layout();
    // Collapsed, the buttons move up with the skin's lower part.
    const int shift = skin_.expanded ? 0 : -layout.collapseDelta;
    const ButtonPlaces& places = layout.buttons;
    const std::pair<int, EdgeRect> buttons[] = {{IDC_SHOW_HINT, places.showHint},
                                                {IDC_PLAY_HINT, places.playHint},
                                                {IDC_AUTOPLAY, places.autoPlay},
                                                {IDC_COLLAPSE, places.collapse}};
    for (const auto& [id, r] : buttons)
        MoveChild(GetDlgItem(window_, id), RECT{r.left, r.top + shift, r.right, r.bottom + shift});
    // The panel is not shifted: while the window is collapsed it is hidden and keeps its expanded
    // place.
    const EdgeRect& p = layout.hintPanel;
    MoveChild(panel_.Window(), RECT{p.left, p.top, p.right, p.bottom});
    panel_.SetDpi(layout.dpi);
}

void MainDialog::SetButtonFaceSizes(const MainWindowLayout& layout) {
    // One button's size serves all four, so the layout must give them equal sizes.
    const EdgeRect& b = layout.buttons.showHint;
    for (BitmapButton* button : {&autoPlayButton_, &playHintButton_, &showHintButton_, &collapseButton_})
        button->SetFaceSize(b.right - b.left, b.bottom - b.top);
}

void MainDialog::LoadIcons(int dpi) {
    // Each at the size the window system asks for at this density, from
    // the image drawn for that size.
    const int big = ScaleToDpi(32, dpi), small = ScaleToDpi(16, dpi);
    // Loaded without LR_SHARED, so the icons belong to the dialog and DestroyIcons has to free
    // them.
    auto load = [](int id, int size) {
        return static_cast<HICON>(LoadImageW(ResourceModule(), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0));
    };
    // A density change comes through here again, so the old set is freed before its handles are
    // overwritten.
    DestroyIcons();
    icon_ = load(IDI_APP, big);
    smallIcon_ = load(IDI_APP, small);
    SendMessageW(window_, WM_SETICON, ICON_BIG, LPARAM(icon_));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, LPARAM(smallIcon_));
    playIcon_ = load(IDI_PLAY, small);
    folderIcon_ = load(IDI_FOLDER, small);
}

// Setting each handle to null lets LoadIcons and later the destructor both call this without
// destroying an icon twice.
void MainDialog::DestroyIcons() {
    for (HICON* icon : {&icon_, &smallIcon_, &playIcon_, &folderIcon_}) {
        if (*icon) DestroyIcon(*icon);
        *icon = nullptr;
    }
}

void MainDialog::OnDpiChanged(int dpi, const RECT& suggested) {
    // The window system's rectangle for the new density first, then the
    // client area made the skin's size there.
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    const MainWindowLayout layout = MainWindowLayoutAt(dpi);
    // A collapsed window stays collapsed: a skin 450 high with a collapseDelta of 120 gives a
    // client area 330 high.
    SetClientSize(window_, layout.skinWidth,
                  skin_.expanded ? layout.skinHeight : layout.skinHeight - layout.collapseDelta);
    // PlaceControls and PlaceStatusSlots read their positions from the skin, so the skin takes the
    // new layout before they run.
    skin_.SetLayout(window_, layout);
    SetButtonFaceSizes(layout);
    PlaceControls();
    PlaceStatusSlots();
    LoadIcons(dpi);
    // LoadIcons has destroyed the small icon the tray was using, so the tray must be given the new
    // one.
    tray_.SetIcon(smallIcon_);
    InvalidateRect(window_, nullptr, TRUE);
}

void MainDialog::PlaceWindow() {
    // A minimised window's rectangle does not tell where it will stand, so the choice waits until
    // OnMoved sees it restored.
    if (IsIconic(window_)) {
        placeWhenRestored_ = true;
        return;
    }
    // Cleared before the move below: SetWindowPos sends WM_MOVE, and with the flag still set
    // OnMoved would call this again.
    placeWhenRestored_ = false;
    RECT outer;
    GetWindowRect(window_, &outer);
    // The game's browser window only when it is already known: the start
    // does not wait for it.
    std::optional<Rect> browser;
    const HWND game = HWND(program_.screen.Locator().GameWindow());
    RECT gameRect;
    if (game && !IsIconic(game) && GetWindowRect(game, &gameRect)) browser = Inclusive(gameRect);
    const Point to = place_.Choose(outer.right - outer.left, outer.bottom - outer.top,
                                   Point{outer.left, outer.top}, Monitors(), browser);
    if (to.x != outer.left || to.y != outer.top)
        SetWindowPos(window_, nullptr, to.x, to.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainDialog::PlaceBesideBrowser() {
    const HWND game = HWND(program_.screen.Locator().GameWindow());
    RECT gameRect, outer;
    // Returning here leaves awaitBrowser_ set, so the next timer tick tries again. Once both
    // windows are up, the flag is cleared and this placing is not repeated, even if no place is
    // found.
    if (!game || IsIconic(game) || IsIconic(window_) || !GetWindowRect(game, &gameRect)) return;
    awaitBrowser_ = false;
    GetWindowRect(window_, &outer);
    const std::optional<Point> to = place_.ChooseBesideBrowser(outer.right - outer.left, outer.bottom - outer.top,
                                                               Monitors(), Inclusive(gameRect));
    if (to && (to->x != outer.left || to->y != outer.top))
        SetWindowPos(window_, nullptr, to->x, to->y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainDialog::OnMoved() {
    RECT outer;
    GetWindowRect(window_, &outer);
    // place_ is told of the minimised state because the position reported then is not one the user
    // chose.
    const bool minimised = IsIconic(window_) != FALSE;
    place_.Moved(Point{outer.left, outer.top}, minimised);
    if (placeWhenRestored_ && !minimised) PlaceWindow();
}

void MainDialog::KeepPlace() {
    const FileResult kept = place_.Keep();
    // Failing to save is only noted, so closing goes on. The log does not exist before
    // OnInitDialog has made it.
    if (!kept && runLog_) runLog_->Note("the window's place could not be saved: " + kept.reason);
}

void MainDialog::CreateStatusSlots() {
    statusLabels_.Create(window_, GetDlgItem(window_, IDC_HINT_PANEL), GetDlgItem(window_, IDC_COLLAPSE));
    PlaceStatusSlots();
    // The status line's onChange is not hooked up yet, so the labels take the present texts here;
    // later ones arrive through that callback.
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
    // The lambda holds references into program_, which must outlive the panel's use of it. Target
    // and screen state are read when a hint is shown, not when this is set up.
    panel_.NameHints([&ctx, &display](const ActionList& list) {
        const Point target{ctx.play.targetX.load(), ctx.play.targetY.load()};
        return HintInWords(list, target, display.screenState(), ctx.reader);
    });
}

// A disabled window loses the keyboard focus, and a dialog with no focused
// control takes no keys but Alt's: the focus goes on to heir first.
void MainDialog::EnableButton(int id, bool enable, int heir) {
    HWND button = GetDlgItem(window_, id);
    // WM_NEXTDLGCTL, unlike a bare SetFocus, also keeps the dialog's default button in order. The
    // heir has to be an enabled control, which is why callers name the button that stays usable.
    if (!enable && GetFocus() == button)
        SendMessageW(window_, WM_NEXTDLGCTL, WPARAM(GetDlgItem(window_, heir)), TRUE);
    EnableWindow(button, enable);
}

void MainDialog::OnPaint() {
    if (IsIconic(window_)) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window_, &ps);
        SendMessageW(window_, WM_ICONERASEBKGND, WPARAM(dc), 0);
        RECT r;
        GetClientRect(window_, &r);
        // Centres the icon, rounding half a pixel up: a client 37 wide and an icon 32 wide give
        // (37 - 32 + 1) / 2 = 3.
        const int x = (r.right - GetSystemMetrics(SM_CXICON) + 1) / 2;
        const int y = (r.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2;
        DrawIcon(dc, x, y, icon_);
        EndPaint(window_, &ps);
        return;
    }
    // Paint time adds up here until LogResources reports it, together with the hint panel's, and
    // clears it.
    const uint64_t start = win32::Win32Platform::MicrosecondsNow();
    skin_.Paint(window_, program_.status);
    paintMicros_ += win32::Win32Platform::MicrosecondsNow() - start;
}

// The place is saved while the window still exists, and the tray icon goes before the window that
// receives its messages.
void MainDialog::OnClose() {
    KeepPlace();
    tray_.Remove();
    End();
}

void MainDialog::End() {
    // A window made by DialogBoxParamW must be closed with EndDialog, which ends its modal loop;
    // one made by CreateDialogParamW is destroyed directly.
    if (modal_) EndDialog(window_, IDOK);
    else DestroyWindow(window_);
}

// Buttons, menu items and F1 all arrive here as a bare number; the notification code has been
// dropped.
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
    // Posted, so closing starts after this command has returned and takes the same path as the
    // window's close box.
    case ID_APP_EXIT: PostMessageW(window_, WM_CLOSE, 0, 0); break;
    default: break;  // Escape (IDCANCEL) and the hidden test button do nothing
    }
}

void MainDialog::OnCollapse() {
    RECT outer;
    GetWindowRect(window_, &outer);
    const int delta = skin_.Layout().collapseDelta;
    skin_.collapseDelta = delta;
    // expanded holds the state being left until the end of the method. With a delta of 120,
    // collapsing moves the buttons up by 120 and takes 120 off the window's height; expanding does
    // the reverse.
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
        // With the hint panel hidden there is nowhere to show a hint. The collapse button stays
        // enabled, so it can take the focus.
        EnableButton(IDC_SHOW_HINT, false, IDC_COLLAPSE);
        skin_.expanded = 0;
    } else {
        Rename(GetDlgItem(window_, IDC_COLLAPSE), L"&Collapse");
        // Expanding during AutoPlay must not bring the button back; SetAutoPlayLook enables it
        // when AutoPlay stops.
        EnableButton(IDC_SHOW_HINT, !program_.ctx.play.autoPlay, IDC_COLLAPSE);
        skin_.expanded = 1;
    }
    SetCollapseLook(skin_.expanded);
}

// SetBitmaps also ends the button's hover state and releases the mouse capture, so the new faces
// start from the normal one.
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
        // The hint buttons are off while AutoPlay runs. Their focus goes to the AutoPlay button,
        // which stays enabled because it now stops the play.
        EnableButton(IDC_SHOW_HINT, false, IDC_AUTOPLAY);
        EnableButton(IDC_PLAY_HINT, false, IDC_AUTOPLAY);
    } else {
        autoPlayButton_.SetBitmaps(IDB_AUTOPLAY, IDB_AUTOPLAY_HOVER, IDB_AUTOPLAY_PRESSED,
                                   IDB_AUTOPLAY_DISABLED);
        // The counterpart of the check in OnCollapse: the button comes back only if the hint panel
        // is visible.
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

// A hidden window has no taskbar button, so the tray icon is the user's way back to it.
void MainDialog::HideToTray() {
    ShowWindow(window_, SW_HIDE);
    tray_.Add();
}

void MainDialog::OnTrayNotify(LPARAM mouseMessage) {
    // The tray icon's callback carries the mouse message itself in lParam.
    switch (UINT(mouseMessage)) {
    case WM_CONTEXTMENU:
    case WM_RBUTTONDOWN: tray_.ShowMenu(); break;
    case WM_LBUTTONDBLCLK: RestoreFromTray(true); break;
    default: break;
    }
}

void MainDialog::RestoreFromTray(bool toFront) {
    // SW_RESTORE undoes both the hiding and the minimising that came before it. The move this
    // causes reaches OnMoved, which carries out any postponed placing.
    ShowWindow(window_, SW_RESTORE);
    tray_.Remove();
    if (toFront) SetForegroundWindow(window_);
}

void MainDialog::OnOptions() {
    Context& ctx = program_.ctx;
    if (!RunOptionsDialog(window_, ctx, playIcon_, folderIcon_)) return;
    // When the dialog reports true, the settings are loaded again into the shared context, and the
    // z-order is applied at once without moving, sizing or restarting anything.
    LoadSettings(ctx.platform, ctx.settings);
    SetWindowPos(window_, ctx.settings.alwaysOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE);
}

void MainDialog::OnBugReport() {
    GameScreen& screen = program_.screen;
    StatusLine& status = program_.status;
    const ScreenKind kind = screen.Locator().Kind();
    // The screen slot doubles as a field of the report: kind 2 at origin 100, 50 is written there
    // as "Screen: 2:100,50" and read back below. With no screen recognised, the slot's present
    // text goes into the report.
    if (kind != ScreenKind::kNone) {
        char text[64];
        const Point origin = screen.GetGameOrigin();
        // The longest text is 8 + 11 + 1 + 11 + 1 + 11 = 43 characters, which fits the buffer with
        // its ending null.
        std::snprintf(text, sizeof text, "Screen: %d:%d,%d", int(kind), int(origin.x), int(origin.y));
        status.SetStatusText(kStatusScreen, text, true);
    }
    Platform& p = program_.ctx.platform;
    SupportLibrary::BugReportExtras extras{p, status.Text(kStatusScreen), CConfig(p).Path(),
                                           DebugLogOfThisRun(program_.ctx.debugLog)};
    const WindowId game = screen.Locator().GameWindow();
    SupportLibrary::BugReport("hlpmenu", game == kNoWindow ? nullptr : HWND(uintptr_t(game)), extras);
    // Clears the slot again, so the report's text does not stay in the window.
    status.SetStatusText(kStatusScreen, " ", true);
}

void MainDialog::LogResources() {
    runLog_->Resources(GdiObjectCount(), PrivateMemoryKB());
    // The platform's figure is a running total, so the last logged value is subtracted: 5,200,000
    // after 5,000,000 microseconds is logged as 200 milliseconds. The timer and paint sums are
    // instead set back to zero below, so each line covers just the time since the one before.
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
