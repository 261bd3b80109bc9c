#include "platform/win32/win32_platform.h"

#include <windows.h>
#include <process.h>

#include <cstring>
#include <memory>

#include "platform/files.h"

namespace tk::win32 {
namespace {
HWND H(WindowId w) { return reinterpret_cast<HWND>(w); }
}  // namespace

WindowId Win32Platform::DesktopWindow() { return reinterpret_cast<WindowId>(GetDesktopWindow()); }

bool Win32Platform::GetWindowRect(WindowId window, Rect& rect) {
    RECT r;
    if (!::GetWindowRect(H(window), &r)) return false;
    rect = Rect{r.left, r.top, r.right, r.bottom};
    return true;
}

// The screen is copied into a 24-bit DIB section, whose rows have exactly
// the layout of our Bitmap (bottom-up, padded to 4 bytes), whatever the
// display's own format.
bool Win32Platform::CopyScreen(int left, int top, int right, int bottom, Bitmap& out) {
    int w = right - left + 1, h = bottom - top + 1;
    out = Bitmap(w, h);
    if (out.Empty()) return false;
    HDC screen = GetDC(nullptr);
    if (!screen) return false;
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = h;  // positive: bottom-up
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool ok = false;
    if (dib && mem) {
        HGDIOBJ old = SelectObject(mem, dib);
        ok = BitBlt(mem, 0, 0, w, h, screen, left, top, SRCCOPY) != 0;
        GdiFlush();
        SelectObject(mem, old);
        if (ok) std::memcpy(out.Data(), bits, out.DataSize());
    }
    if (dib) DeleteObject(dib);
    if (mem) DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return ok;
}

void Win32Platform::DrawScreenFrame(WindowId window, const Rect& r, ColorWord color) {
    HDC dc = GetWindowDC(H(window));
    if (!dc) return;
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ old = SelectObject(dc, pen);
    POINT pts[5] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom},
                    {r.left, r.top}};
    Polyline(dc, pts, 5);
    SelectObject(dc, old);
    DeleteObject(pen);
    ReleaseDC(H(window), dc);
}

std::string Win32Platform::ProgramPath() { return files::ExecutablePath(); }
bool Win32Platform::ReadFile(const std::string& p, std::string& d) { return files::Read(p, d); }
bool Win32Platform::WriteFile(const std::string& p, const std::string& d) { return files::Write(p, d); }
bool Win32Platform::AppendText(const std::string& p, const std::string& t) {
    return files::AppendText(p, t);
}
bool Win32Platform::RemoveFile(const std::string& p) { return files::Remove(p); }
uint32_t Win32Platform::TickCount() { return GetTickCount(); }

namespace {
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
        delete heap;
        return false;
    }
    CloseHandle(reinterpret_cast<HANDLE>(h));
    return true;
}

}  // namespace tk::win32
