#include "game/browser_kinds.h"

namespace tk {
namespace {

// Chrome's tab strip and toolbar on Windows, above the page, which an
// app window of Chromium does not have.
constexpr int kChromeToolbarHeight = 87;

bool EndsWith(const std::string& text, const char* end) {
    const std::string e(end);
    return text.size() >= e.size() && text.compare(text.size() - e.size(), e.size(), e) == 0;
}

using Page = BrowserKindInfo::Page;
constexpr ZoomFamily kChromium = ZoomFamily::kChromium;
constexpr ZoomFamily kFirefox = ZoomFamily::kFirefox;
const BrowserKindInfo kKinds[] = {
    {"IEFrame", nullptr, Page::kUnmeasured, nullptr, 0, ZoomFamily::kNoSteps},
    {"Chrome_WidgetWin_1", nullptr, Page::kChildWindow, "Chrome_RenderWidgetHostHWND", 0, kChromium},
    {"MozillaWindowClass", nullptr, Page::kInWindow, nullptr, 0, kFirefox},
    // X11 class names (WM_CLASS). A normal window is titled "PAGE -
    // Chromium" and shows its tab strip and toolbar above the page; an
    // app window (--app=URL) is titled by the page alone and has
    // neither, so its whole area is the page.
    {"Chromium", " - Chromium", Page::kInWindow, nullptr, 0, kChromium},
    {"Chromium", nullptr, Page::kInWindow, nullptr, kChromeToolbarHeight, kChromium},
    {"Google-chrome", " - Google Chrome", Page::kInWindow, nullptr, 0, kChromium},
    {"Google-chrome", nullptr, Page::kInWindow, nullptr, kChromeToolbarHeight, kChromium},
    // Firefox and Firefox ESR ("Navigator" is the instance, the class
    // names the edition).
    {"firefox", nullptr, Page::kInWindow, nullptr, 0, kFirefox},
};

}  // namespace

bool BrowserKindNeedsTitle(const std::string& className) {
    for (const BrowserKindInfo& k : kKinds)
        if (k.titleEnd && className.find(k.classFragment) != std::string::npos) return true;
    return false;
}

const BrowserKindInfo* BrowserKindOf(const std::string& className, const std::string& title) {
    for (const BrowserKindInfo& k : kKinds)
        if (className.find(k.classFragment) != std::string::npos && (!k.titleEnd || EndsWith(title, k.titleEnd)))
            return &k;
    return nullptr;
}

}  // namespace tk
