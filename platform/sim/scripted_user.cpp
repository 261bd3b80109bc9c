/*
 * Turns each call into a small function booked on the simulated desktop with At, which runs once
 * the virtual clock reaches the given time. The booked functions hold a pointer to the desktop and
 * not to the ScriptedUser, so the desktop must outlive them but this object need not. Bookings for
 * the same time run in the order they were made.
 */
#include "platform/sim/scripted_user.h"

namespace tk::sim {

namespace {
// Asked when the button event runs, so a swap made after booking still counts.
int PrimaryButton(SimPlatform& d) { return d.GetSystemMetrics(kMetricSwapButton) ? 1 : 0; }
}  // namespace

void ScriptedUser::MoveTo(uint64_t at, Point screen) {
    desktop_.At(at, [d = &desktop_, screen] { d->UserMoveTo(screen); });
}

void ScriptedUser::Press(uint64_t at) {
    desktop_.At(at, [d = &desktop_] { d->UserButton(PrimaryButton(*d), true); });
}

void ScriptedUser::Release(uint64_t at) {
    desktop_.At(at, [d = &desktop_] { d->UserButton(PrimaryButton(*d), false); });
}

void ScriptedUser::Hold(uint64_t at, uint64_t ms) {
    Press(at);
    Release(at + ms);
}

void ScriptedUser::Click(uint64_t at, Point screen) {
    MoveTo(at, screen);
    // Click(1000, p) books the move and the press both at 1000 and the release at 1060; the move
    // is booked first, so the press lands on p.
    Hold(at, 60);
}

void ScriptedUser::SwitchTo(uint64_t at, WindowId window) {
    desktop_.At(at, [d = &desktop_, window] { d->SetForegroundWindow(window); });
}

WindowId ScriptedUser::Cover(uint64_t at, WindowId covered, bool alwaysOnTop) {
    // The rectangle is read now, not at the booked time, so a later move of the covered window is
    // not followed.
    Rect r{};
    desktop_.GetWindowRect(covered, r);
    SimWindowSpec spec;
    spec.className = "Notepad";
    spec.title = "Untitled - Notepad";
    spec.rect = r;
    spec.style = kStyleOverlappedWindow;  // hidden until then
    spec.fill = Rgb(0xFFFFFF);
    spec.topmost = alwaysOnTop;
    WindowId cover = desktop_.NewWindow(spec);
    desktop_.At(at, [d = &desktop_, cover, alwaysOnTop] { d->ShowWindow(cover, alwaysOnTop ? kShowShowNA : kShowShow); });
    return cover;
}

void ScriptedUser::Minimise(uint64_t at, WindowId window) {
    desktop_.At(at, [d = &desktop_, window] { d->ShowWindow(window, kShowMinimize); });
}

void ScriptedUser::Restore(uint64_t at, WindowId window) {
    desktop_.At(at, [d = &desktop_, window] { d->ShowWindow(window, kShowRestore); });
}

void ScriptedUser::Resize(uint64_t at, WindowId window, int width, int height) {
    desktop_.At(at, [d = &desktop_, window, width, height] {
        d->SetWindowPos(window, kInsertTop, 0, 0, width, height, kSwpNoMove | kSwpNoZOrder);
    });
}

void ScriptedUser::MoveWindow(uint64_t at, WindowId window, int x, int y) {
    desktop_.At(at, [d = &desktop_, window, x, y] {
        d->SetWindowPos(window, kInsertTop, x, y, 0, 0, kSwpNoSize | kSwpNoZOrder);
    });
}

void ScriptedUser::Close(uint64_t at, WindowId window) {
    desktop_.At(at, [d = &desktop_, window] { d->DestroyWindow(window); });
}

}  // namespace tk::sim
