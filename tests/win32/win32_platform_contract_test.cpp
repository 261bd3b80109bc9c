// The Windows adapter keeps the platform door's promises: its windows are
// real windows the test makes (frameless, in front, one colour), its files
// real files in a folder of the temporary folder.
#include <windows.h>

#include <filesystem>
#include <map>
#include <memory>

#include "platform/files.h"
#include "platform/win32/win32_platform.h"
#include "tests/platform_contract.h"

namespace tk::contract {
namespace {

// What a test window received, and the colour it paints.
struct Received {
    ColorWord colour = 0;
    std::vector<Point> presses;
    std::vector<int> keys;
};

LRESULT CALLBACK ContractWindowProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lp);
        SetWindowLongPtrA(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* r = reinterpret_cast<Received*>(GetWindowLongPtrA(w, GWLP_USERDATA));
    if (r && msg == WM_ERASEBKGND) {
        RECT all;
        GetClientRect(w, &all);
        HBRUSH brush = CreateSolidBrush(r->colour);
        FillRect(HDC(wp), &all, brush);
        DeleteObject(brush);
        return 1;
    }
    if (r && msg == WM_LBUTTONDOWN) r->presses.push_back(Point{short(LOWORD(lp)), short(HIWORD(lp))});
    if (r && msg == WM_KEYDOWN) r->keys.push_back(int(wp));
    return DefWindowProcA(w, msg, wp, lp);
}

class Win32Harness {
public:
    Win32Harness() {
        WNDCLASSA c{};
        c.lpfnWndProc = ContractWindowProc;
        c.hInstance = GetModuleHandleA(nullptr);
        c.lpszClassName = kClass;
        c.hCursor = LoadCursor(nullptr, IDC_ARROW);
        RegisterClassA(&c);  // fails harmlessly when it exists
        wchar_t temp[MAX_PATH] = {};
        if (GetTempPathW(MAX_PATH, temp) > 0) {
            static int made = 0;
            folder_ = files::Utf8(temp) + "tk-contract-" + std::to_string(GetCurrentProcessId()) + "-" +
                      std::to_string(++made);
            if (!files::MakeFolder(folder_)) folder_.clear();
        }
    }
    ~Win32Harness() {
        for (HANDLE h : locks_) CloseHandle(h);
        for (const auto& [w, r] : received_) DestroyWindow(HWND(w));
        platform_.PumpMessages();
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(std::filesystem::path(files::Wide(folder_)), ignored);
    }
    std::string Unavailable() const { return folder_.empty() ? "no folder for the files" : ""; }
    Platform& Door() { return platform_; }
    WindowId MakeWindow(const Rect& screen, ColorWord colour) {
        auto record = std::make_unique<Received>();
        record->colour = colour;
        HWND w = CreateWindowExA(WS_EX_TOPMOST, kClass, "contract", WS_POPUP | WS_VISIBLE, screen.left,
                                 screen.top, screen.right - screen.left, screen.bottom - screen.top, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), record.get());
        if (!w) return kNoWindow;
        received_[WindowId(w)] = std::move(record);
        UpdateWindow(w);
        Settle();
        return WindowId(w);
    }
    std::vector<Point> Presses(WindowId w) { return received_.at(w)->presses; }
    std::vector<int> KeysDown(WindowId w) { return received_.at(w)->keys; }
    std::string Folder() const { return folder_ + "\\"; }
    // Held open by another with no sharing: a read is refused (a sharing
    // violation), as when another program has the file locked.
    std::string MakeUnreadable(const std::string& path) {
        HANDLE h = CreateFileW(files::Wide(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) return "could not hold the file open";
        locks_.push_back(h);
        return "";
    }
    // Under Wine a copy from the screen's DC that reaches beyond the screen
    // comes back all black, its on-screen part too.
    std::string EdgeCopyFault() const {
        HMODULE ntdll = GetModuleHandleA("ntdll.dll");
        if (ntdll && GetProcAddress(ntdll, "wine_get_version"))
            return "under Wine a screen copy reaching beyond the screen is black on the screen too (BitBlt "
                   "from the screen DC); the adapter does not keep this promise there";
        return "";
    }
    void Settle() {
        platform_.PumpMessages();
        GdiFlush();
    }

private:
    static constexpr const char* kClass = "TkContractWindow";
    win32::Win32Platform platform_;
    std::string folder_;
    std::map<WindowId, std::unique_ptr<Received>> received_;
    std::vector<HANDLE> locks_;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Win32, PlatformContract, Win32Harness);

}  // namespace tk::contract
