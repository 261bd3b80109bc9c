#include "game/browser_kinds.h"

namespace tk {
namespace {

// Chrome's tab strip and toolbar on Windows, above the page.
constexpr int kChromeToolbarHeight = 87;

}  // namespace

const BrowserKindInfo* BrowserKindOf(const std::string& className) {
    using Page = BrowserKindInfo::Page;
    static const BrowserKindInfo kKinds[] = {
        {"IEFrame", Page::kUnmeasured, nullptr, 0},
        {"Chrome_WidgetWin_1", Page::kChildWindow, "Chrome_RenderWidgetHostHWND", 0},
        {"MozillaWindowClass", Page::kUnmeasured, nullptr, 0},
        // X11 class names (WM_CLASS) of an app window (--app=URL): it has
        // no tab strip or toolbar, so its whole area is the page.
        {"Chromium", Page::kWholeWindow, nullptr, kChromeToolbarHeight},
        {"Google-chrome", Page::kWholeWindow, nullptr, kChromeToolbarHeight},
    };
    for (const BrowserKindInfo& k : kKinds)
        if (className.find(k.classFragment) != std::string::npos) return &k;
    return nullptr;
}

}  // namespace tk
