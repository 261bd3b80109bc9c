// ticketeer-desk-witness: the rest of the desktop for scripts/windows-e2e.sh.
// Every press a window of this program receives is written to its log as
// "press X Y left|right" in screen pixels: a press here is one that missed
// the game.
//
//   ticketeer-desk-witness --log FILE
//       a window over the whole screen that stays below every other window
//       and never takes the focus.
//   ticketeer-desk-witness --cover X,Y,W,H [--topmost] [--noactivate]
//                          --seconds S --log FILE
//       a window over X,Y,W,H for S seconds, as another program's window
//       in front of the game: a normal one that takes the focus, or one
//       kept on top that leaves the focus where it is.
//   ticketeer-desk-witness --send minimize|restore|close|where --title TEXT
//       what a user's click on a window's minimise, restore or close
//       button sends, to the first visible top-level window whose caption
//       holds TEXT; "where" prints where Windows has that window
//       ("rect X,Y,W,H"); exit code 1 when there is none.
#include <windows.h>
#include <windowsx.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

namespace {

constexpr wchar_t kClass[] = L"TicketeerDeskWitness";
constexpr UINT_PTR kEndTimer = 1;

struct Options {
    std::wstring log;
    bool cover = false;
    RECT area{};
    bool topmost = false;
    bool noActivate = false;
    int seconds = 0;
    std::wstring send;
    std::wstring title;
};

struct State {
    FILE* log = nullptr;
    bool desk = false;  // kept at the bottom, never activated
};
State g_state;

void Line(const char* text) {
    std::fputs(text, g_state.log);
    std::fputc('\n', g_state.log);
    std::fflush(g_state.log);
}

void LogPress(HWND window, LPARAM lParam, const char* button) {
    POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ClientToScreen(window, &at);
    char text[64];
    std::snprintf(text, sizeof text, "press %ld %ld %s", long(at.x), long(at.y), button);
    Line(text);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
            LogPress(window, lParam, "left");
            return 0;
        case WM_RBUTTONDOWN:
            LogPress(window, lParam, "right");
            return 0;
        case WM_MOUSEACTIVATE:
            return g_state.desk ? MA_NOACTIVATE : DefWindowProcW(window, message, wParam, lParam);
        case WM_WINDOWPOSCHANGING:
            if (g_state.desk) {
                auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
                pos->hwndInsertAfter = HWND_BOTTOM;
                pos->flags &= ~UINT(SWP_NOZORDER);
            }
            return 0;
        case WM_TIMER:
            if (wParam == kEndTimer) DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

bool ParseArea(const std::wstring& text, RECT& out) {
    long v[4];
    wchar_t tail = 0;
    if (std::swscanf(text.c_str(), L"%ld,%ld,%ld,%ld%lc", &v[0], &v[1], &v[2], &v[3], &tail) != 4)
        return false;
    if (v[2] <= 0 || v[3] <= 0) return false;
    out = RECT{v[0], v[1], v[0] + v[2], v[1] + v[3]};
    return true;
}

// An empty answer when the command line is good, else what is wrong.
std::string Parse(int argc, wchar_t** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::wstring name = argv[i];
        if (name == L"--topmost") {
            o.topmost = true;
            continue;
        }
        if (name == L"--noactivate") {
            o.noActivate = true;
            continue;
        }
        if (i + 1 >= argc) return "an option needs a value";
        std::wstring value = argv[++i];
        if (name == L"--log") {
            o.log = value;
        } else if (name == L"--cover") {
            if (!ParseArea(value, o.area)) return "bad --cover, want X,Y,W,H";
            o.cover = true;
        } else if (name == L"--seconds") {
            o.seconds = _wtoi(value.c_str());
            if (o.seconds <= 0) return "bad --seconds";
        } else if (name == L"--send") {
            if (value != L"minimize" && value != L"restore" && value != L"close" && value != L"where")
                return "bad --send";
            o.send = value;
        } else if (name == L"--title") {
            o.title = value;
        } else {
            return "unknown option";
        }
    }
    if (!o.send.empty()) return o.title.empty() ? "--send needs --title" : "";
    if (o.log.empty()) return "--log FILE is needed";
    if (o.cover && o.seconds == 0) return "--cover needs --seconds";
    return "";
}

struct Search {
    const std::wstring* title;
    HWND found;
};

BOOL CALLBACK FindByTitle(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    if (!IsWindowVisible(window)) return TRUE;
    wchar_t text[256];
    GetWindowTextW(window, text, 256);
    if (std::wcsstr(text, search->title->c_str()) == nullptr) return TRUE;
    search->found = window;
    return FALSE;
}

int Send(const Options& o) {
    Search search{&o.title, nullptr};
    EnumWindows(FindByTitle, reinterpret_cast<LPARAM>(&search));
    if (!search.found) return 1;
    if (o.send == L"where") {
        RECT r;
        GetWindowRect(search.found, &r);
        std::printf("rect %ld,%ld,%ld,%ld\n", long(r.left), long(r.top), long(r.right - r.left),
                    long(r.bottom - r.top));
    } else if (o.send == L"close")
        PostMessageW(search.found, WM_CLOSE, 0, 0);
    else
        PostMessageW(search.found, WM_SYSCOMMAND, o.send == L"minimize" ? SC_MINIMIZE : SC_RESTORE, 0);
    return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    Options o;
    std::string error = Parse(__argc, __wargv, o);
    if (!error.empty()) {
        std::fprintf(stderr, "ticketeer-desk-witness: %s\n", error.c_str());
        return 2;
    }
    if (!o.send.empty()) return Send(o);

    g_state.log = _wfopen(o.log.c_str(), L"ab");
    if (!g_state.log) {
        std::fprintf(stderr, "ticketeer-desk-witness: cannot write the log file\n");
        return 2;
    }
    g_state.desk = !o.cover;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The desk a dark slate, a cover a plain grey: both plain to see on
    // a screenshot.
    wc.hbrBackground = CreateSolidBrush(g_state.desk ? RGB(40, 56, 72) : RGB(150, 150, 150));
    wc.lpszClassName = kClass;
    if (!RegisterClassExW(&wc)) return 1;

    RECT r = o.area;
    DWORD exStyle = WS_EX_TOOLWINDOW;
    if (g_state.desk) {
        r = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        exStyle |= WS_EX_NOACTIVATE;
    }
    if (o.topmost) exStyle |= WS_EX_TOPMOST;
    if (o.noActivate) exStyle |= WS_EX_NOACTIVATE;
    HWND window = CreateWindowExW(exStyle, kClass, g_state.desk ? L"Desk witness" : L"Desk cover", WS_POPUP,
                                  r.left, r.top, r.right - r.left, r.bottom - r.top, nullptr, nullptr,
                                  instance, nullptr);
    if (!window) return 1;
    bool quiet = g_state.desk || o.noActivate;
    ShowWindow(window, quiet ? SW_SHOWNOACTIVATE : SW_SHOW);
    if (g_state.desk) SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (!quiet) SetForegroundWindow(window);
    if (o.seconds > 0) SetTimer(window, kEndTimer, UINT(o.seconds) * 1000u, nullptr);
    char text[96];
    std::snprintf(text, sizeof text, "window %ld,%ld,%ld,%ld", long(r.left), long(r.top),
                  long(r.right - r.left), long(r.bottom - r.top));
    Line(text);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    Line("closed");
    std::fclose(g_state.log);
    return 0;
}
