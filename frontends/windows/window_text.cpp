/*
 * Converts strings to and from the ANSI code page and reads or replaces window texts. Each
 * conversion calls the system twice, once for the length and once to fill the string.
 */
#include "frontends/windows/window_text.h"

namespace tk::windows {

std::wstring AnsiToWide(const std::string& ansi) {
    // The system call treats a length of 0 as an error, so empty text is answered here.
    if (ansi.empty()) return {};
    int n = MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), nullptr, 0);
    std::wstring out(size_t(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), out.data(), n);
    return out;
}

std::string WideToAnsi(const std::wstring& wide) {
    if (wide.empty()) return {};
    int n = WideCharToMultiByte(CP_ACP, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), int(wide.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::wstring WindowText(HWND window) {
    int length = GetWindowTextLengthW(window);
    if (length <= 0) return {};
    // One more for the terminating null. The length reported beforehand may be larger than the
    // text, so the string is cut to the count really copied.
    std::wstring text(size_t(length) + 1, L'\0');
    text.resize(size_t(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

bool Rename(HWND window, const std::wstring& text) {
    if (!window || WindowText(window) == text) return false;
    SetWindowTextW(window, text.c_str());
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
    return true;
}

}  // namespace tk::windows
