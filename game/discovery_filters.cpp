/*
 * Decides from a window's state, title, class and size whether it could show the game, and finds a
 * child window by fragments of its class name. The candidate test gives up at the first check that
 * fails, while the child search puts each class name through the required and then the excluded
 * fragments. Nothing is remembered between calls but the constant fragment table.
 */
#include "game/discovery_filters.h"

#include <algorithm>
#include <cctype>

#include "platform/platform.h"

namespace tk {

const std::array<const char*, 40>& ExcludedClassFragments() {
    // The array size must match the list: with fewer names the rest would be null, and
    // IsCandidateWindow hands each entry to find. Matching is by substring and case, so "Button"
    // rules out any class name containing it.
    static const std::array<const char*, 40> kFragments = {
        "ThumbnailClass", "Button", "Shell_TrayWnd", "Progman", "SysListView32",
        "SHELLDLL_DefView", "SysHeader", "CabinetWClass", "Desktop User Picture",
        "DV2ControlHost", "SideBar", "tooltips_class", "WorkerW", "Internet Explorer_Hidden",
        "ComboLBox", "ThumbnailStackClass", "#32770", "libBRDlg", "TCallMonitorForm",
        "HwndWrapper", "WindowsForms", "ACMON", "YahooBuddyMain", "ROCKETDOCK",
        "wndclass NumLock OSD", "BasicWindow", "TStarForm", "RfFloatingBar", "TForm1",
        "Afx:0000000000400000:0", "CompatWindowDesktop", "StartMenuSearchPane",
        "MagnifierWindow", "SymHTMLDialog", "Windows.UI.Core.CoreWindow", "PokkiSimpleAppClass",
        "OSKMainClass", "CisMainWizard", "OtakuSoftware", "Qt5QWindow"};
    return kFragments;
}

bool IsCandidateWindow(Platform& p, WindowId w) {
    // Cheap tests first: visibility and style, then the title.
    if (!p.IsWindowVisible(w) || (p.WindowStyle(w) & kStyleMinimize) != 0) return false;
    std::string title = p.WindowTitle(w, 250);
    if (title.empty()) return false;
    std::string className = p.WindowClassName(w, 100);
    for (const char* fragment : ExcludedClassFragments())
        if (className.find(fragment) != std::string::npos) return false;
    if (title.find("Microsoft Store") != std::string::npos) return false;
    Rect r;
    if (!p.GetWindowRect(w, r)) return false;
    // Both limits are exclusive: 450 x 400 fails, 451 x 401 passes.
    return r.right - r.left > 450 && r.bottom - r.top > 400;
}

bool ContainsFragment(const std::string& text, const std::string& fragment, bool caseSensitive) {
    if (caseSensitive) return text.find(fragment) != std::string::npos;
    // The cast keeps tolower defined for bytes above 127, which are negative where char is signed.
    auto lower = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
    auto it = std::search(text.begin(), text.end(), fragment.begin(), fragment.end(),
                          [&](char a, char b) { return lower(a) == lower(b); });
    // In an empty text, begin is also end, so an empty fragment needs its own test to count as
    // found, as it does with find.
    return it != text.end() || fragment.empty();
}

WindowId FindChildWindow(Platform& p, WindowId parent, const std::vector<std::string>& required,
                         const std::vector<std::string>& excluded, bool caseSensitive) {
    for (WindowId child : p.ChildWindows(parent)) {
        std::string className = p.WindowClassName(child, 16768);
        // Without this, a child with no class name would match whenever the required list is
        // empty.
        if (className.empty()) continue;
        auto has = [&](const std::string& f) { return ContainsFragment(className, f, caseSensitive); };
        if (!std::all_of(required.begin(), required.end(), has)) continue;
        if (std::any_of(excluded.begin(), excluded.end(), has)) continue;
        return child;
    }
    return kNoWindow;
}

}  // namespace tk
