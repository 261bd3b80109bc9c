// The simulated desktop's windows: creation, queries, z-order, the
// foreground, placement, showing and minimising.
#include <algorithm>

#include "platform/sim/sim_platform.h"

namespace tk::sim {

// Makes a window from a rectangle and a fill alone, so that all other settings are the defaults of
// SimWindowSpec, and then moves the picture in. NewWindow cannot refuse here unless the default
// spec names a parent that does not exist.
WindowId SimPlatform::AddWindow(const Rect& rect, Bitmap content, ColorWord fill) {
    SimWindowSpec spec;
    spec.rect = rect;
    spec.fill = fill;
    WindowId id = NewWindow(spec);
    windows_.at(id).content = std::move(content);
    return id;
}

// A parent that does not exist is refused before an id is taken, so a failed call uses none up. A
// child joins the end of its parent's list, which WindowFromPoint reads as the front; only
// top-level windows enter zOrder_. The window must be in windows_ before PlaceAfter runs, as that
// looks it up with at().
WindowId SimPlatform::NewWindow(const SimWindowSpec& spec) {
    if (spec.parent != kNoWindow && !windows_.count(spec.parent)) return kNoWindow;
    SimWindow w;
    // The id freed last is given out first. If window 5 is destroyed along with its child 6, then
    // 6 is freed before 5, and the next new window is 5 again.
    if (reuseIds_ && !freedIds_.empty()) {
        w.id = freedIds_.back();
        freedIds_.pop_back();
    } else {
        w.id = nextId_++;
    }
    w.parent = spec.parent;
    w.className = spec.className;
    w.title = spec.title;
    w.rect = spec.rect;
    // Having a parent settles the child style whatever the spec says, and a child is never
    // topmost, since that flag only orders zOrder_.
    w.style = spec.style | (spec.parent != kNoWindow ? kStyleChild : 0);
    w.topmost = spec.topmost && spec.parent == kNoWindow;
    w.fill = spec.fill;
    WindowId id = w.id;
    windows_.emplace(id, std::move(w));
    if (spec.parent != kNoWindow)
        windows_.at(spec.parent).children.push_back(id);
    else
        PlaceAfter(id, kInsertTop);
    return id;
}

// Takes a window down with all below it. onClose runs first, while the window and its children can
// still be queried; after that the children go before their parent. An unknown id does nothing.
void SimPlatform::DestroyWindow(WindowId id) {
    auto it = windows_.find(id);
    if (it == windows_.end()) return;
    if (it->second.onClose) it->second.onClose();
    // A copy, because each child's own DestroyWindow erases it from the parent's list while this
    // loop runs.
    std::vector<WindowId> children = windows_.at(id).children;
    for (WindowId c : children) DestroyWindow(c);
    SimWindow& w = windows_.at(id);
    if (w.parent != kNoWindow) {
        auto& sib = windows_.at(w.parent).children;
        sib.erase(std::remove(sib.begin(), sib.end(), id), sib.end());
    }
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), id), zOrder_.end());
    // Timers are keyed by window first, so every timer of this window goes here. With reused ids,
    // one left behind would belong to the next window given the same id.
    for (auto t = timers_.begin(); t != timers_.end();)
        t = t->first.first == id ? timers_.erase(t) : std::next(t);
    timerHandlers_.erase(id);
    windows_.erase(id);
    if (reuseIds_) freedIds_.push_back(id);
    // Last, because ActivateNext looks up each id it meets in zOrder_ with at(), so the stack and
    // windows_ must agree again by then.
    if (foreground_ == id) ActivateNext(id);
}

SimWindow* SimPlatform::Window(WindowId id) {
    auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : &it->second;
}

// Climbs the parent links until a window has none. A top-level window gives itself, and an unknown
// id gives kNoWindow.
WindowId SimPlatform::TopLevelOf(WindowId id) const {
    auto it = windows_.find(id);
    while (it != windows_.end() && it->second.parent != kNoWindow) it = windows_.find(it->second.parent);
    return it == windows_.end() ? kNoWindow : it->first;
}

// Reads only the window's own style bit, so IsIconic on a child of a minimised window answers
// false. Callers that care about the whole tree pass the result of TopLevelOf.
bool SimPlatform::Minimised(WindowId topLevel) const {
    auto it = windows_.find(topLevel);
    return it != windows_.end() && (it->second.style & kStyleMinimize);
}

// --- queries ---

std::vector<WindowId> SimPlatform::TopLevelWindows() {
    // zOrder_ runs from the bottom of the stack to the top, so reading it backwards lists the
    // highest window first.
    return std::vector<WindowId>(zOrder_.rbegin(), zOrder_.rend());
}

// Adds every descendant, each child followed at once by its own: a parent with children 2 and 3,
// where 2 holds 4, gives 2, 4, 3. The parent itself is not added, so Resize puts it in the list
// beforehand.
void SimPlatform::CollectChildren(WindowId parent, std::vector<WindowId>& out) const {
    auto it = windows_.find(parent);
    if (it == windows_.end()) return;
    for (WindowId c : it->second.children) {
        out.push_back(c);
        CollectChildren(c, out);
    }
}

std::vector<WindowId> SimPlatform::ChildWindows(WindowId parent) {
    std::vector<WindowId> out;
    CollectChildren(parent, out);
    return out;
}

bool SimPlatform::IsWindow(WindowId window) {
    return window == kDesktop || windows_.count(window) != 0;
}

// A window is visible only if it and all its ancestors have the style bit. The walk ends when the
// parent of a top-level window, kNoWindow, is not found. A minimised window still counts as
// visible.
bool SimPlatform::IsWindowVisible(WindowId window) {
    if (window == kDesktop) return true;
    auto it = windows_.find(window);
    if (it == windows_.end()) return false;
    for (; it != windows_.end(); it = windows_.find(it->second.parent))
        if (!(it->second.style & kStyleVisible)) return false;
    return true;
}

bool SimPlatform::IsIconic(WindowId window) { return Minimised(window); }

uint32_t SimPlatform::WindowStyle(WindowId window) {
    if (window == kDesktop) return kStyleVisible | kStylePopup;
    auto it = windows_.find(window);
    return it == windows_.end() ? 0 : it->second.style;
}

namespace {
// The buffer size counts the closing zero of a C string, as in the Windows calls: "#32769" with
// size 5 comes back as "#327", and size 1 gives an empty string.
std::string Truncated(const std::string& s, int bufferSize) {
    if (bufferSize <= 0) return {};
    return s.substr(0, size_t(bufferSize - 1));
}
}  // namespace

std::string SimPlatform::WindowClassName(WindowId window, int bufferSize) {
    if (window == kDesktop) return Truncated("#32769", bufferSize);
    auto it = windows_.find(window);
    return it == windows_.end() ? std::string() : Truncated(it->second.className, bufferSize);
}

std::string SimPlatform::WindowTitle(WindowId window, int bufferSize) {
    auto it = windows_.find(window);
    return it == windows_.end() ? std::string() : Truncated(it->second.title, bufferSize);
}

// kNoWindow stands both for a top-level window and for an unknown id; IsWindow tells them apart.
WindowId SimPlatform::ParentWindow(WindowId window) {
    auto it = windows_.find(window);
    return it == windows_.end() ? kNoWindow : it->second.parent;
}

// A minimised window is parked where Windows parks it; its children move
// with it.
bool SimPlatform::GetWindowRect(WindowId window, Rect& rect) {
    if (window == kDesktop) {
        rect = Rect{0, 0, screen_.Width(), screen_.Height()};
        return true;
    }
    auto it = windows_.find(window);
    if (it == windows_.end()) return false;
    rect = it->second.rect;
    WindowId top = TopLevelOf(window);
    if (Minimised(top)) {
        // Stored rectangles stay where they were, and only the answer is shifted. A child 10 right
        // of and 20 below its top-level window's corner is reported at the same offset from the
        // corner of kMinimisedRect, with its size kept.
        const Rect& home = windows_.at(top).rect;
        int dx = kMinimisedRect.left - home.left, dy = kMinimisedRect.top - home.top;
        rect = top == window ? kMinimisedRect
                             : Rect{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
    }
    return true;
}

// Takes the highest shown, unminimised top-level window under the point, then goes down one level
// at a time to the frontmost child there until none contains it. Right and bottom edges lie
// outside: a window from 0 to 100 is hit at 99 but not at 100. A hidden child is passed over with
// all it holds.
WindowId SimPlatform::WindowFromPoint(Point p) {
    auto inside = [&](const SimWindow& w) {
        return (w.style & kStyleVisible) && p.x >= w.rect.left && p.x < w.rect.right &&
               p.y >= w.rect.top && p.y < w.rect.bottom;
    };
    for (auto t = zOrder_.rbegin(); t != zOrder_.rend(); ++t) {
        const SimWindow& w = windows_.at(*t);
        if (!inside(w) || (w.style & kStyleMinimize)) continue;
        const SimWindow* hit = &w;
        for (bool deeper = true; deeper;) {
            deeper = false;
            for (auto c = hit->children.rbegin(); c != hit->children.rend(); ++c) {
                const SimWindow& child = windows_.at(*c);
                if (inside(child)) {
                    hit = &child;
                    deeper = true;
                    break;
                }
            }
        }
        return hit->id;
    }
    return kDesktop;
}

// An empty class name or title matches anything. Of several matches the highest in the stack wins.
WindowId SimPlatform::FindTopWindow(const std::string& className, const std::string& title) {
    for (auto t = zOrder_.rbegin(); t != zOrder_.rend(); ++t) {
        const SimWindow& w = windows_.at(*t);
        if ((className.empty() || w.className == className) && (title.empty() || w.title == title))
            return w.id;
    }
    return kNoWindow;
}

// --- z-order and the foreground ---

// Puts a top-level window at its place in the stack: topmost windows stay
// above all others.
void SimPlatform::PlaceAfter(WindowId id, WindowId insertAfter) {
    // The flag is settled before the place is, since it decides the band. With kInsertTop the
    // window keeps the flag it has.
    SimWindow& w = windows_.at(id);
    if (insertAfter == kInsertTopmost) w.topmost = true;
    if (insertAfter == kInsertNoTopmost || insertAfter == kInsertBottom) w.topmost = false;
    // Taken out before any position is looked up, so that the iterators below stay valid until the
    // insert and the window is not found as its own neighbour.
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), id), zOrder_.end());
    auto at = std::find(zOrder_.begin(), zOrder_.end(), insertAfter);
    // The window joins the band of the one it goes below, or the two bands would mix. With 9
    // topmost in the stack 1, 2, 9, placing 1 after 9 gives 2, 1, 9 with 1 now topmost; kInsertTop
    // gives the same order but leaves 1 an ordinary window.
    if (at != zOrder_.end()) w.topmost = windows_.at(insertAfter).topmost;
    auto firstTopmost = std::find_if(zOrder_.begin(), zOrder_.end(),
                                     [&](WindowId o) { return windows_.at(o).topmost; });
    auto pos = w.topmost ? zOrder_.end() : firstTopmost;  // the top of its band
    if (insertAfter == kInsertBottom) pos = zOrder_.begin();
    if (at != zOrder_.end()) pos = at;  // just below the given window
    zOrder_.insert(pos, id);
}

void SimPlatform::Raise(WindowId topLevel) { PlaceAfter(topLevel, kInsertTop); }

// foregroundSince_ restarts only when the foreground really changes; activating the same window
// again just raises it.
void SimPlatform::Activate(WindowId topLevel) {
    if (foreground_ != topLevel) foregroundSince_ = now_;
    foreground_ = topLevel;
    Raise(topLevel);
}

// When the foreground window goes away (hidden, minimised, closed) the
// highest shown top-level window with a title takes its place (the task
// bar and other untitled helpers never do).
void SimPlatform::ActivateNext(WindowId leaving) {
    // Cleared first, so that no window has the foreground if the search finds none that fits. The
    // one chosen is not raised.
    foreground_ = kNoWindow;
    foregroundSince_ = now_;
    for (auto t = zOrder_.rbegin(); t != zOrder_.rend(); ++t) {
        const SimWindow& w = windows_.at(*t);
        if (*t != leaving && (w.style & kStyleVisible) && !(w.style & kStyleMinimize) &&
            !w.title.empty()) {
            foreground_ = *t;
            return;
        }
    }
}

// A child may be given: its top-level window is the one activated. Only an unknown window fails.
bool SimPlatform::SetForegroundWindow(WindowId window) {
    WindowId top = TopLevelOf(window);
    if (top == kNoWindow) return false;
    Activate(top);
    return true;
}

// --- placement ---

void SimPlatform::Resize(SimWindow& w, int x, int y, int width, int height, bool move, bool size) {
    int oldW = w.Width(), oldH = w.Height();
    int dx = 0, dy = 0;
    if (move) {
        int ox = 0, oy = 0;  // a child is placed in its parent's coordinates
        if (w.parent != kNoWindow) {
            ox = windows_.at(w.parent).rect.left;
            oy = windows_.at(w.parent).rect.top;
        }
        dx = ox + x - w.rect.left;
        dy = oy + y - w.rect.top;
    }
    // Rectangles are kept in screen coordinates, so a move must shift all descendants too. A child
    // at left 105 in a parent at left 100, moved to x 10, gets dx = 100 + 10 - 105 = 5, and
    // everything inside it shifts by 5.
    if (dx || dy) {
        std::vector<WindowId> tree{w.id};
        CollectChildren(w.id, tree);
        for (WindowId id : tree) {
            Rect& r = windows_.at(id).rect;
            r = Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
        }
    }
    if (size) {
        w.rect.right = w.rect.left + std::max(width, 0);
        w.rect.bottom = w.rect.top + std::max(height, 0);
    }
    // Runs last and only when the size really changed, not for a plain move. The handler may do
    // anything, even destroy the window, so w must not be used after it.
    if ((w.Width() != oldW || w.Height() != oldH) && w.onSize) w.onSize();
}

// Never changes the foreground: the program sizes other programs'
// windows, and Windows does not hand them the activation for that.
bool SimPlatform::SetWindowPos(WindowId window, WindowId insertAfter, int x, int y, int width,
                               int height, uint32_t flags) {
    auto it = windows_.find(window);
    if (it == windows_.end()) return false;
    Resize(it->second, x, y, width, height, !(flags & kSwpNoMove), !(flags & kSwpNoSize));
    // The size handler may have destroyed the window, hence the second look before it is used
    // again. Children are left out, as they have no place in zOrder_.
    if (!(flags & kSwpNoZOrder) && windows_.count(window) && it->second.parent == kNoWindow)
        PlaceAfter(window, insertAfter);
    return true;
}

bool SimPlatform::MoveWindow(WindowId window, int x, int y, int width, int height) {
    auto it = windows_.find(window);
    if (it == windows_.end()) return false;
    Resize(it->second, x, y, width, height, true, true);
    return true;
}

// Returns whether the window's own visible bit was set before the call, not whether the call
// worked; an unknown window gives false too.
bool SimPlatform::ShowWindow(WindowId window, int command) {
    auto it = windows_.find(window);
    if (it == windows_.end()) return false;
    SimWindow& w = it->second;
    bool wasVisible = (w.style & kStyleVisible) != 0;
    bool topLevel = w.parent == kNoWindow;
    switch (command) {
        case kShowHide:
            w.style &= ~kStyleVisible;
            if (foreground_ == window) ActivateNext(window);
            break;
        case kShowMinimize:
        case kShowMinimized:
            // The style changes before ActivateNext, which reads it to pass over windows that are
            // hidden or minimised.
            w.style |= kStyleVisible | kStyleMinimize;
            if (foreground_ == window) ActivateNext(window);
            break;
        case kShowNormal:
        case kShowRestore:
            w.style = (w.style | kStyleVisible) & ~kStyleMinimize;
            if (topLevel) Activate(window);
            break;
        case kShowShow:
            w.style |= kStyleVisible;
            // Showing does not restore: a minimised window stays minimised, and so is not brought
            // to the front.
            if (topLevel && !(w.style & kStyleMinimize)) Activate(window);
            break;
        default:  // the no-activate forms
            w.style |= kStyleVisible;
            break;
    }
    return wasVisible;
}

}  // namespace tk::sim
