// Screen copies of the simulated desktop. The last copy's composition
// still holds while nothing it was composed of has changed: the desktop's
// picture, each window's place, style, fill, content, children and place
// in the stack, and the picture of each window that copy drew (a plain or
// static one's follows from the rest, a versioned one's from its number;
// a window painted afresh each time is never taken as unchanged).
#include "platform/sim/sim_platform.h"

namespace tk::sim {

void SimPlatform::RememberComposition(const Rect& area) {
    composedArea_ = area;
    composedDesktop_ = screen_.ContentStamp();
    composedLooks_.clear();
    auto remember = [&](auto& self, const SimWindow& w) -> void {
        composedLooks_.push_back(WindowLook{w.id, w.children.size(), w.rect, w.style, w.fill,
                                            w.content.ContentStamp(), bool(w.paint), w.paintIsStatic,
                                            bool(w.paintVersion), w.drawnIn == compositions_,
                                            w.paintedVersion});
        for (WindowId c : w.children)
            if (auto it = windows_.find(c); it != windows_.end()) self(self, it->second);
    };
    for (WindowId id : zOrder_) remember(remember, windows_.at(id));
}

bool SimPlatform::CompositionStillShown(const Rect& area) const {
    if (!(area == composedArea_) || !(screen_.ContentStamp() == composedDesktop_))
        return false;
    size_t at = 0;
    auto same = [&](auto& self, const SimWindow& w) -> bool {
        if (at == composedLooks_.size()) return false;
        const WindowLook& look = composedLooks_[at++];
        if (look.id != w.id || look.children != w.children.size() || !(look.rect == w.rect) ||
            look.style != w.style || look.fill != w.fill || !(look.content == w.content.ContentStamp()) ||
            look.painted != bool(w.paint) || look.paintIsStatic != w.paintIsStatic ||
            look.versioned != bool(w.paintVersion))
            return false;
        // The version is asked where the composition would paint the
        // window, and in the same order.
        if (look.drawn && w.paint && !w.paintIsStatic && (!w.paintVersion || w.paintVersion() != look.version))
            return false;
        for (WindowId c : w.children)
            if (auto it = windows_.find(c); it != windows_.end() && !self(self, it->second)) return false;
        return true;
    };
    for (WindowId id : zOrder_)
        if (!same(same, windows_.at(id))) return false;
    return at == composedLooks_.size();
}

// A capture sees the windows as they paint themselves; the program's
// outlines are gone by then, as the windows repaint over them. A picture
// that still holds this desktop's last copy of the same area, untouched
// since (by its content stamp), keeps its pixels while that copy's
// composition still holds; it counts as written all the same, as after a
// real desktop's copy, so that whatever the program keeps derived from it
// is made again as it would be there.
bool SimPlatform::CopyScreen(int left, int top, int right, int bottom, Bitmap& out) {
    FinishWork();
    if (workMost_ > 0) {
        // xorshift64*: the share of the range this copy's work takes.
        workDraws_ ^= workDraws_ >> 12;
        workDraws_ ^= workDraws_ << 25;
        workDraws_ ^= workDraws_ >> 27;
        const double u = double((workDraws_ * 0x2545F4914F6CDD1Dull) >> 11) / 9007199254740992.0;
        const double pixels = double(right - left + 1) * double(bottom - top + 1);
        workPending_ = uint64_t(pixels / 1e6 * (workLeast_ + u * (workMost_ - workLeast_)) + 0.5);
    }
    if (captureFails_) {
        out.Reset(right - left + 1, bottom - top + 1);
        return false;
    }
    const Rect area{left, top, right + 1, bottom + 1};
    if (!out.Empty() && out.ContentStamp() == copied_ && CompositionStillShown(area)) {
        out.Data();  // moves the stamp on
        copied_ = out.ContentStamp();
        return true;
    }
    out.SetSize(right - left + 1, bottom - top + 1);  // composed over in full
    if (out.Empty()) return false;
    Compose(out, left, top);
    RememberComposition(area);
    copied_ = out.ContentStamp();
    return true;
}

}  // namespace tk::sim
