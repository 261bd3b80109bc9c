// The simulated desktop's pointer and keyboard: the program's synthesised
// input and the scripted user's go the same way, to the window under the
// pointer (mouse) or the foreground window (keys).
#include <algorithm>

#include "platform/sim/sim_platform.h"

namespace tk::sim {

namespace {
// Turns pointer and key requests into simulated state, a log record and a call to the receiving
// window's handler. The scripted user and the program share MovePointer, Button and Key, told
// apart by byProgram; the first two end in DeliverMouse, which reads the target from cursor_.
// State is updated before delivery, so a handler that queries the platform sees the new position,
// button or key. buttons_ and inputLog_ hold physical buttons, while handlers get logical ones.
constexpr int kPhysicalLeft = 0, kPhysicalRight = 1, kPhysicalMiddle = 2;
}  // namespace

void SimPlatform::DeliverMouse(SimMouseEvent::Kind kind, int physical, bool byProgram) {
    WindowId target = WindowFromPoint(cursor_);
    // Logged before any early return, so clicks on the bare desktop or on a window without a
    // handler are still counted.
    inputLog_.push_back(SimInputRecord{kind == SimMouseEvent::kMove   ? SimInputRecord::kMove
                                       : kind == SimMouseEvent::kDown ? SimInputRecord::kDown
                                                                      : SimInputRecord::kUp,
                                       now_, physical, cursor_, target, byProgram});
    if (target == kDesktop) return;
    // A press activates the window it lands on, as it does on Windows.
    if (kind == SimMouseEvent::kDown) {
        WindowId top = TopLevelOf(target);
        if (foreground_ != top) Activate(top);
    }
    auto it = windows_.find(target);
    if (it == windows_.end() || !it->second.onMouse) return;
    SimMouseEvent ev;
    ev.kind = kind;
    ev.button = physical;
    // With the swap on, physical left (0) arrives as logical 1 and right (1) as 0; middle stays 2.
    if (swapped_ && physical != kPhysicalMiddle)
        ev.button = physical == kPhysicalLeft ? kPhysicalRight : kPhysicalLeft;
    ev.screen = cursor_;
    // Child rectangles are in screen coordinates too, so one subtraction is enough at any depth.
    ev.at = Point{cursor_.x - it->second.rect.left, cursor_.y - it->second.rect.top};
    auto handler = it->second.onMouse;  // the handler may destroy the window
    handler(ev);
}

Rect SimPlatform::VirtualDesk() const {
    // Starting from the primary monitor keeps left and top at or below 0. A 1280 x 1024 primary
    // with a monitor at {-800, 0, 0, 600} gives {-800, 0, 1280, 1024}.
    Rect v{0, 0, screen_.Width(), screen_.Height()};
    for (const Rect& m : monitors_) {
        v.left = std::min(v.left, m.left);
        v.top = std::min(v.top, m.top);
        v.right = std::max(v.right, m.right);
        v.bottom = std::max(v.bottom, m.bottom);
    }
    return v;
}

int SimPlatform::ScaleAt(Point p) const {
    for (size_t i = 0; i < monitors_.size(); ++i) {
        const Rect& m = monitors_[i];
        // monitorScales_ runs parallel to monitors_, so both must grow together. The primary
        // monitor isn't tested here; its points fall through to primaryScale_.
        if (p.x >= m.left && p.x < m.right && p.y >= m.top && p.y < m.bottom) return monitorScales_[i];
    }
    return primaryScale_;
}

int SimPlatform::WindowScale(WindowId window) {
    const SimWindow* w = Window(window);
    if (!w) return primaryScale_;
    return ScaleAt(Point{(w->rect.left + w->rect.right) / 2, (w->rect.top + w->rect.bottom) / 2});
}

int SimPlatform::WindowDpi(WindowId window) {
    if (!reportsDpi_ || !Window(window)) return 0;
    // A scale of 150 gives 144.
    return 96 * WindowScale(window) / 100;
}

bool SimPlatform::OnAMonitor(Point p) const {
    if (p.x >= 0 && p.y >= 0 && p.x < screen_.Width() && p.y < screen_.Height()) return true;
    for (const Rect& m : monitors_)
        if (p.x >= m.left && p.y >= m.top && p.x < m.right && p.y < m.bottom) return true;
    return false;
}

void SimPlatform::MovePointer(Point to, bool byProgram) {
    // The pointer stays on a monitor.
    if (!OnAMonitor(to)) {
        // The first clamp reaches the outer edge, the second handles gaps inside the bounding
        // rectangle. With a 1280 x 1024 primary and a monitor at {1280, 0, 2080, 600}, (3000, 300)
        // becomes (2079, 300), but (1500, 900) passes the first clamp unchanged and ends at (1279,
        // 900).
        const Rect v = VirtualDesk();
        to.x = std::clamp(to.x, v.left, v.right - 1);
        to.y = std::clamp(to.y, v.top, v.bottom - 1);
        if (!OnAMonitor(to)) {
            to.x = std::clamp(to.x, 0, screen_.Width() - 1);
            to.y = std::clamp(to.y, 0, screen_.Height() - 1);
        }
    }
    cursor_ = to;
    DeliverMouse(SimMouseEvent::kMove, 0, byProgram);
}

void SimPlatform::Button(int physical, bool down, bool byProgram) {
    // physical indexes a three-element array, so it must be 0 to 2.
    buttons_[physical] = down;
    DeliverMouse(down ? SimMouseEvent::kDown : SimMouseEvent::kUp, physical, byProgram);
}

void SimPlatform::Key(int virtualKey, bool down, bool byProgram) {
    // A lost key changes neither keysDown_ nor the log, so a lost release leaves the key held.
    // With a loss time of 50 and a switch at 1000, a key at 1049 is lost and one at 1050 arrives.
    if (byProgram && now_ - foregroundSince_ < keyLossMs_) return;
    if (down)
        keysDown_.insert(virtualKey);
    else
        keysDown_.erase(virtualKey);
    inputLog_.push_back(SimInputRecord{down ? SimInputRecord::kKeyDown : SimInputRecord::kKeyUp,
                                       now_, virtualKey, cursor_, foreground_, byProgram});
    auto it = windows_.find(foreground_);
    if (it == windows_.end() || !it->second.onKey) return;
    // Read after keysDown_ changed: pressing Ctrl itself reports ctrl true, releasing it false.
    SimKeyEvent ev{virtualKey, down, keysDown_.count(kVkControl) != 0};
    auto handler = it->second.onKey;
    handler(ev);
}

// The user's input skips FinishWork, so it doesn't move the clock on.
void SimPlatform::UserMoveTo(Point screen) { MovePointer(screen, false); }
void SimPlatform::UserButton(int physicalButton, bool down) { Button(physicalButton, down, false); }
void SimPlatform::UserKey(int virtualKey, bool down) { Key(virtualKey, down, false); }

bool SimPlatform::GetCursorPos(Point& screen) {
    screen = cursor_;
    return true;
}

bool SimPlatform::SetCursorPos(int x, int y) {
    MovePointer(Point{x, y}, true);
    return true;
}

int SimPlatform::GetSystemMetrics(int index) {
    switch (index) {
        case kMetricScreenWidth: return screen_.Width();
        case kMetricScreenHeight: return screen_.Height();
        case kMetricIconWidth:
        case kMetricIconHeight: return 32;
        case kMetricSwapButton: return swapped_ ? 1 : 0;
        case kMetricVirtualLeft: return VirtualDesk().left;
        case kMetricVirtualTop: return VirtualDesk().top;
        case kMetricVirtualWidth: return VirtualDesk().right - VirtualDesk().left;
        case kMetricVirtualHeight: return VirtualDesk().bottom - VirtualDesk().top;
        default: return 0;
    }
}

int16_t SimPlatform::GetAsyncKeyState(int virtualKey) {
    bool down = false;
    switch (virtualKey) {
        // Mouse keys report physical buttons, whatever the swap setting.
        case kVkLButton: down = buttons_[kPhysicalLeft]; break;
        case kVkRButton: down = buttons_[kPhysicalRight]; break;
        case kVkMButton: down = buttons_[kPhysicalMiddle]; break;
        default: down = keysDown_.count(virtualKey) != 0; break;
    }
    // Only the top bit is used, which makes the result negative while held.
    return down ? int16_t(0x8000) : int16_t(0);
}

uint32_t SimPlatform::SendMouseInput(int32_t dx, int32_t dy, uint32_t flags) {
    // Must come first, so that the log time and the key loss check include the work pending after
    // a screen copy.
    FinishWork();
    if (flags & kMouseMove) {
        Point to = cursor_;
        if ((flags & kMouseAbsolute) && (flags & kMouseVirtualDesk)) {
            const Rect v = VirtualDesk();
            // The 64-bit product avoids overflow on wide desks. With left -800 and width 2080, dx
            // 32768 gives 1040, so x is 240.
            to.x = v.left + int((int64_t(dx) * (v.right - v.left)) >> 16);
            to.y = v.top + int((int64_t(dy) * (v.bottom - v.top)) >> 16);
        } else if (flags & kMouseAbsolute) {
            // The shift rounds down: at width 1280, dx 51 lands on pixel 0 and dx 52 on pixel 1.
            to.x = int((int64_t(dx) * screen_.Width()) >> 16);
            to.y = int((int64_t(dy) * screen_.Height()) >> 16);
        } else {
            to.x += dx;
            to.y += dy;
        }
        MovePointer(to, true);
    }
    static constexpr struct { uint32_t flag; int button; bool down; } kButtons[] = {
        {kMouseLeftDown, kPhysicalLeft, true},     {kMouseLeftUp, kPhysicalLeft, false},
        {kMouseRightDown, kPhysicalRight, true},   {kMouseRightUp, kPhysicalRight, false},
        {kMouseMiddleDown, kPhysicalMiddle, true}, {kMouseMiddleUp, kPhysicalMiddle, false},
    };
    // Buttons follow the move, so a combined call clicks at the new position. Each button's down
    // precedes its up, so both flags together make a full click.
    for (const auto& b : kButtons)
        if (flags & b.flag) Button(b.button, b.down, true);
    return 1;
}

uint32_t SimPlatform::SendKeyInput(int virtualKey, bool keyUp) {
    FinishWork();
    Key(virtualKey, !keyUp, true);
    // Counts the event as sent even when Key dropped it.
    return 1;
}

}  // namespace tk::sim
