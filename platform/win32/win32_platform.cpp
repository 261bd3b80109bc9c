/*
 * Carries out the port's requests for windows, input, timers, screen copies, sound and threads
 * through the Windows API. Window ids are the OS handles themselves, cast both ways, and constants
 * pass through unchanged because compile-time checks hold them to the OS's values. Timer ticks
 * reach the program through a handler that SetTimerHandler attaches to the window, and only while
 * messages are dispatched, as PumpMessages does. Screen copies go through a temporary GDI bitmap
 * into the caller's Bitmap, and their time adds up in copyMicros_.
 */
#include "platform/win32/win32_platform.h"

#include <windows.h>
#include <mmsystem.h>
#include <process.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "platform/dib_header.h"
#include "platform/files.h"

namespace tk::win32 {
namespace {
HWND H(WindowId w) { return reinterpret_cast<HWND>(w); }
}  // namespace

WindowId Win32Platform::DesktopWindow() { return reinterpret_cast<WindowId>(GetDesktopWindow()); }

// The port speaks in the OS's own numbers.
static_assert(kStyleVisible == WS_VISIBLE && kStyleMinimize == WS_MINIMIZE &&
              kStyleChild == WS_CHILD && kStylePopup == WS_POPUP &&
              kStyleOverlappedWindow == WS_OVERLAPPEDWINDOW);
// ShowWindow hands its command on as it is, so a number that differed would ask for another way of
// showing; here it stops the build instead.
static_assert(kShowHide == SW_HIDE && kShowNormal == SW_SHOWNORMAL && kShowShow == SW_SHOW &&
              kShowMinimize == SW_MINIMIZE && kShowRestore == SW_RESTORE &&
              kShowShowNA == SW_SHOWNA && kShowNoActivate == SW_SHOWNOACTIVATE);
static_assert(kSwpNoSize == SWP_NOSIZE && kSwpNoMove == SWP_NOMOVE &&
              kSwpNoZOrder == SWP_NOZORDER && kSwpNoActivate == SWP_NOACTIVATE &&
              kSwpNoOwnerZOrder == SWP_NOOWNERZORDER);
// SendMouseInput puts these flags into the INPUT record untranslated, and they may be combined, so
// each bit has to match.
static_assert(kMouseMove == MOUSEEVENTF_MOVE && kMouseAbsolute == MOUSEEVENTF_ABSOLUTE &&
              kMouseLeftDown == MOUSEEVENTF_LEFTDOWN && kMouseLeftUp == MOUSEEVENTF_LEFTUP &&
              kMouseRightDown == MOUSEEVENTF_RIGHTDOWN && kMouseRightUp == MOUSEEVENTF_RIGHTUP &&
              kMouseMiddleDown == MOUSEEVENTF_MIDDLEDOWN && kMouseMiddleUp == MOUSEEVENTF_MIDDLEUP);
static_assert(kVkLButton == VK_LBUTTON && kVkRButton == VK_RBUTTON && kVkMButton == VK_MBUTTON &&
              kVkControl == VK_CONTROL);
// These are the indexes GetSystemMetrics passes straight on; a wrong one would still return a
// plausible number, for another metric.
static_assert(kMetricScreenWidth == SM_CXSCREEN && kMetricScreenHeight == SM_CYSCREEN &&
              kMetricIconWidth == SM_CXICON && kMetricIconHeight == SM_CYICON &&
              kMetricSwapButton == SM_SWAPBUTTON && kMetricVirtualLeft == SM_XVIRTUALSCREEN &&
              kMetricVirtualTop == SM_YVIRTUALSCREEN && kMetricVirtualWidth == SM_CXVIRTUALSCREEN &&
              kMetricVirtualHeight == SM_CYVIRTUALSCREEN);
static_assert(kMouseVirtualDesk == MOUSEEVENTF_VIRTUALDESK && kMouseAbsolute == MOUSEEVENTF_ABSOLUTE);

namespace {
// The LPARAM carries the address of a vector on the caller's stack. That holds because the
// enumerating calls return only when the last window has been reported. TRUE asks for the next
// window.
BOOL CALLBACK Collect(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<WindowId>*>(list)->push_back(reinterpret_cast<WindowId>(window));
    return TRUE;
}

// The one name under which SetTimerHandler stores the handler and TimerProc finds it again.
constexpr const char* kTimerProperty = "TicketeerTimerHandler";

// The OS calls this with no object to go with it, so the handler is read from the window's
// property. A window without one, or with an empty function, ignores the tick. Narrowing the id
// loses nothing, as SetTimer takes 32-bit ids.
void CALLBACK TimerProc(HWND window, UINT, UINT_PTR id, DWORD) {
    auto* handler = static_cast<std::function<void(uint32_t)>*>(GetPropA(window, kTimerProperty));
    if (handler && *handler) (*handler)(uint32_t(id));
}

// Serves both GetClassNameA and GetWindowTextA, which share this signature. The size includes the
// closing zero, so 5 yields at most 4 characters. The length comes from the call's own count, and
// a failed call, counting 0, gives an empty string.
std::string ReadName(int (*read)(HWND, LPSTR, int), HWND window, int bufferSize) {
    if (bufferSize <= 0) return {};
    std::vector<char> buffer(size_t(bufferSize), '\0');
    int n = read(window, buffer.data(), bufferSize);
    return std::string(buffer.data(), size_t(std::max(n, 0)));
}
}  // namespace

std::vector<WindowId> Win32Platform::TopLevelWindows() {
    std::vector<WindowId> list;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&list));
    return list;
}

// EnumChildWindows goes down through all levels, so the list holds grandchildren as well as direct
// children.
std::vector<WindowId> Win32Platform::ChildWindows(WindowId parent) {
    std::vector<WindowId> list;
    EnumChildWindows(H(parent), Collect, reinterpret_cast<LPARAM>(&list));
    return list;
}

bool Win32Platform::IsWindow(WindowId w) { return ::IsWindow(H(w)) != 0; }
bool Win32Platform::IsWindowVisible(WindowId w) { return ::IsWindowVisible(H(w)) != 0; }
bool Win32Platform::IsIconic(WindowId w) { return ::IsIconic(H(w)) != 0; }
// The style comes back as a signed number; the cast keeps all 32 bits, including WS_POPUP, which
// is the sign bit.
uint32_t Win32Platform::WindowStyle(WindowId w) { return uint32_t(GetWindowLongA(H(w), GWL_STYLE)); }

std::string Win32Platform::WindowClassName(WindowId w, int bufferSize) {
    return ReadName(GetClassNameA, H(w), bufferSize);
}

std::string Win32Platform::WindowTitle(WindowId w, int bufferSize) {
    return ReadName(GetWindowTextA, H(w), bufferSize);
}

// For a popup window GetParent answers its owner, so the result is not always a window that
// contains this one.
WindowId Win32Platform::ParentWindow(WindowId w) { return reinterpret_cast<WindowId>(GetParent(H(w))); }

WindowId Win32Platform::WindowFromPoint(Point p) {
    return reinterpret_cast<WindowId>(::WindowFromPoint(POINT{p.x, p.y}));
}

// FindWindowA takes null, not an empty string, to mean any class or any title, so empty arguments
// are turned into null.
WindowId Win32Platform::FindTopWindow(const std::string& className, const std::string& title) {
    return reinterpret_cast<WindowId>(FindWindowA(className.empty() ? nullptr : className.c_str(),
                                                  title.empty() ? nullptr : title.c_str()));
}

WindowId Win32Platform::GetForegroundWindow() {
    return reinterpret_cast<WindowId>(::GetForegroundWindow());
}

bool Win32Platform::SetForegroundWindow(WindowId w) { return ::SetForegroundWindow(H(w)) != 0; }

bool Win32Platform::SetWindowPos(WindowId w, WindowId insertAfter, int x, int y, int width,
                                 int height, uint32_t flags) {
    return ::SetWindowPos(H(w), H(insertAfter), x, y, width, height, flags) != 0;
}

bool Win32Platform::MoveWindow(WindowId w, int x, int y, int width, int height) {
    return ::MoveWindow(H(w), x, y, width, height, TRUE) != 0;
}

bool Win32Platform::ShowWindow(WindowId w, int command) { return ::ShowWindow(H(w), command) != 0; }

// The window property holds a bare pointer, while timerHandlers_ owns the function. Keeping it on
// the heap gives it an address that does not change when the map grows. Setting a new handler
// frees the old one, so the property is pointed at the new one straight away.
void Win32Platform::SetTimerHandler(WindowId w, std::function<void(uint32_t id)> handler) {
    auto& slot = timerHandlers_[w];
    slot = std::make_unique<std::function<void(uint32_t)>>(std::move(handler));
    SetPropA(H(w), kTimerProperty, slot.get());
}

// TimerProc is called when the timer's message is dispatched, on the thread that pumps the
// window's messages. Calling again with an id in use replaces that timer.
bool Win32Platform::SetTimer(WindowId w, uint32_t id, uint32_t ms) {
    return ::SetTimer(H(w), id, ms, TimerProc) != 0;
}

bool Win32Platform::KillTimer(WindowId w, uint32_t id) { return ::KillTimer(H(w), id) != 0; }

namespace {
// Sixteen bytes are enough: a longer class name is cut to 15 characters and still cannot equal the
// six of "#32770".
bool IsDialogWindow(HWND window) {
    char name[16] = {};
    return GetClassNameA(window, name, sizeof name) && std::strcmp(name, "#32770") == 0;
}
}  // namespace

// A quit message taken here is put back for the loop that owns it.
void Win32Platform::PumpMessages() {
    // Handles what is waiting and returns once the queue is empty; it does not wait for more.
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Must be followed by the return: if the loop went on, it would take its own quit
            // message again and never end.
            PostQuitMessage(int(msg.wParam));
            return;
        }
        // A dialog in front keeps its keyboard (Tab, Enter, Escape) while a
        // nested wait pumps its messages.
        HWND active = GetActiveWindow();
        // When IsDialogMessageW returns true it has already handled the message, so translating
        // and dispatching it as well would deliver it twice.
        if (active && IsDialogWindow(active) && IsDialogMessageW(active, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void Win32Platform::Sleep(uint32_t ms) { ::Sleep(ms); }

// The caller's point is written only on success.
bool Win32Platform::GetCursorPos(Point& screen) {
    POINT p;
    if (!::GetCursorPos(&p)) return false;
    screen = Point{p.x, p.y};
    return true;
}

bool Win32Platform::SetCursorPos(int x, int y) { return ::SetCursorPos(x, y) != 0; }
int Win32Platform::GetSystemMetrics(int index) { return ::GetSystemMetrics(index); }
// The top bit says the key is down, so as a signed 16-bit number a held key reads as negative.
int16_t Win32Platform::GetAsyncKeyState(int key) { return int16_t(::GetAsyncKeyState(key)); }

// The flags decide what dx and dy mean: with kMouseAbsolute they run from 0 to 65535 across the
// screen, without it they are a relative movement. The result is the number of events accepted, 0
// or 1.
uint32_t Win32Platform::SendMouseInput(int32_t dx, int32_t dy, uint32_t flags) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dx = dx;
    in.mi.dy = dy;
    in.mi.dwFlags = flags;
    return SendInput(1, &in, sizeof(INPUT));
}

// One call is one half of a keystroke; a full press takes a second call with keyUp set. The scan
// code is filled in beside the virtual key for receivers that look at it.
uint32_t Win32Platform::SendKeyInput(int key, bool keyUp) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = WORD(key);
    in.ki.wScan = WORD(MapVirtualKeyA(UINT(key), MAPVK_VK_TO_VSC));
    in.ki.dwFlags = keyUp ? KEYEVENTF_KEYUP : 0;
    return SendInput(1, &in, sizeof(INPUT));
}

// Right and bottom lie just outside the window, so one 100 wide at left 10 has right 110.
// CopyScreen instead takes the last column and row to be copied.
bool Win32Platform::GetWindowRect(WindowId window, Rect& rect) {
    RECT r;
    if (!::GetWindowRect(H(window), &r)) return false;
    rect = Rect{r.left, r.top, r.right, r.bottom};
    return true;
}

// The screen is copied into a 24-bit DIB section, whose rows have exactly
// the layout of our Bitmap (bottom-up, padded to 4 bytes), whatever the
// display's own format.
uint64_t Win32Platform::MicrosecondsNow() {
    LARGE_INTEGER frequency, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return uint64_t(now.QuadPart) * 1000000u / uint64_t(frequency.QuadPart);
}

// The time is added whether or not the copy succeeded, so copyMicros_ counts failed attempts too.
bool Win32Platform::CopyScreen(int left, int top, int right, int bottom, Bitmap& out) {
    const uint64_t start = MicrosecondsNow();
    const bool ok = CopyScreenArea(left, top, right, bottom, out);
    copyMicros_ += MicrosecondsNow() - start;
    return ok;
}

bool Win32Platform::CopyScreenArea(int left, int top, int right, int bottom, Bitmap& out) {
    // Both ends are included: left 0 and right 99 make 100 columns. The bitmap gets its new size
    // before anything can fail, so after a false return it may have the right size without the
    // screen's pixels.
    int w = right - left + 1, h = bottom - top + 1;
    out.Reset(w, h);
    if (out.Empty()) return false;
    HDC screen = GetDC(nullptr);
    if (!screen) return false;
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi = Dib24Header(w, h);
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool ok = false;
    if (dib && mem) {
        HGDIOBJ old = SelectObject(mem, dib);
        ok = BitBlt(mem, 0, 0, w, h, screen, left, top, SRCCOPY) != 0;
        // GDI may hold drawing calls back in a batch. The flush makes sure the blit has reached
        // the memory before it is read directly through bits.
        GdiFlush();
        // The old bitmap goes back first, since one still selected into a device context cannot be
        // deleted.
        SelectObject(mem, old);
        // One block copy is enough because the rows match: 5 pixels take 15 bytes, padded to 16,
        // on both sides.
        if (ok) std::memcpy(out.Data(), bits, out.DataSize());
    }
    // Either object may have failed to be created without the other, so each is released on its
    // own.
    if (dib) DeleteObject(dib);
    if (mem) DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return ok;
}

// GetDpiForWindow and GetDpiForSystem came with Windows 10; Wine may
// answer 0 for another process's window. The screen's own density is the
// answer of last resort.
int Win32Platform::WindowDpi(WindowId window) { return DpiOfWindow(window); }

// Tries the window, then the system, then the screen, and takes the first answer that is not 0. 96
// means 100 percent scaling, so 144 means 150. The result is 0 only if even the screen gives none.
int Win32Platform::DpiOfWindow(WindowId window) {
    using ForWindow = UINT(WINAPI*)(HWND);
    using ForSystem = UINT(WINAPI*)();
    // The functions are looked up by name once, at the first call. Linking to them directly would
    // keep the program from starting on a Windows without them.
    static const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    static const auto forWindow =
        user32 ? reinterpret_cast<ForWindow>(reinterpret_cast<void*>(GetProcAddress(user32, "GetDpiForWindow")))
               : nullptr;
    static const auto forSystem =
        user32 ? reinterpret_cast<ForSystem>(reinterpret_cast<void*>(GetProcAddress(user32, "GetDpiForSystem")))
               : nullptr;
    if (forWindow)
        if (const UINT dpi = forWindow(H(window))) return int(dpi);
    if (forSystem)
        if (const UINT dpi = forSystem()) return int(dpi);
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi;
}

// Points count from the window's outer top left corner, title bar and border included. The lines
// run on r.right and r.bottom themselves, so a frame from 0 to 10 is 11 pixels wide.
void Win32Platform::DrawScreenFrame(WindowId window, const Rect& r, ColorWord color) {
    HDC dc = GetWindowDC(H(window));
    if (!dc) return;
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ old = SelectObject(dc, pen);
    // The fifth point repeats the first, as Polyline does not close the shape by itself.
    POINT pts[5] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom},
                    {r.left, r.top}};
    Polyline(dc, pts, 5);
    SelectObject(dc, old);
    DeleteObject(pen);
    ReleaseDC(H(window), dc);
}

std::string Win32Platform::ProgramPath() { return files::ExecutablePath(); }
std::string Win32Platform::TextFromCodePage(const std::string& t) { return files::Utf8FromCodePage(t); }
// Returns at once while the sound plays; a file that cannot be found stays silent instead of
// giving the default sound.
void Win32Platform::PlaySoundAsync(const std::string& path) {
    sndPlaySoundW(files::Wide(path).c_str(), SND_ASYNC | SND_NODEFAULT);
}
// Wraps to 0 after about 49.7 days. Subtracting two readings as uint32_t still gives the right
// span across the wrap.
uint32_t Win32Platform::TickCount() { return GetTickCount(); }

// A time the C library cannot convert gives false and leaves out as it was.
bool Win32Platform::LocalTime(int64_t secondsSince1970, CalendarTime& out) {
    const __time64_t clock = secondsSince1970;
    std::tm local{};
    if (_localtime64_s(&local, &clock) != 0) return false;
    out = CalendarTimeOf(local);
    return true;
}

namespace {
// Takes ownership of the function StartThread put on the heap and frees it when the work ends.
unsigned __stdcall ThreadMain(void* arg) {
    std::unique_ptr<std::function<void()>> work(static_cast<std::function<void()>*>(arg));
    (*work)();
    return 0;
}
}  // namespace

bool Win32Platform::StartThread(std::function<void()> work) {
    auto* heap = new std::function<void()>(std::move(work));
    uintptr_t h = _beginthreadex(nullptr, 0, ThreadMain, heap, 0, nullptr);
    if (h == 0) {
        // No thread started, so ThreadMain will not free the function; after a successful start it
        // must not be touched here.
        delete heap;
        return false;
    }
    // Closing the handle does not stop the thread, but nothing can wait for it afterwards. The
    // work must therefore keep alive whatever it uses.
    CloseHandle(reinterpret_cast<HANDLE>(h));
    return true;
}

}  // namespace tk::win32
