// Drives modal windows from inside their own message loops: a thread
// timer runs the steps in turn, each tried every 20 ms until it answers
// true. A step that blocks (a click that opens a message box) must post
// its message instead of sending it, so that the next step can run from
// the nested loop.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace tk::windows::test {

class ModalScript {
public:
    using Step = std::function<bool()>;

    // onTimeout is called when a step has waited more than timeoutMs; it
    // should close whatever is open so that the test ends.
    ModalScript(std::vector<Step> steps, std::function<void()> onTimeout, DWORD timeoutMs = 15000)
        : steps_(std::move(steps)), onTimeout_(std::move(onTimeout)), timeoutMs_(timeoutMs) {
        current_ = this;
        stepStart_ = GetTickCount();
        timer_ = SetTimer(nullptr, 0, 20, Tick);
    }
    ~ModalScript() {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    bool Finished() const { return next_ >= steps_.size(); }
    bool TimedOut() const { return timedOut_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        ModalScript* s = current_;
        if (!s || s->busy_ || s->Finished()) return;
        s->busy_ = true;
        if (s->steps_[s->next_]()) {
            ++s->next_;
            s->stepStart_ = GetTickCount();
        } else if (GetTickCount() - s->stepStart_ > s->timeoutMs_ && !s->timedOut_) {
            s->timedOut_ = true;
            s->next_ = s->steps_.size();
            if (s->onTimeout_) s->onTimeout_();
        }
        s->busy_ = false;
    }

    static inline ModalScript* current_ = nullptr;
    std::vector<Step> steps_;
    std::function<void()> onTimeout_;
    DWORD timeoutMs_;
    size_t next_ = 0;
    DWORD stepStart_ = 0;
    bool busy_ = false;
    bool timedOut_ = false;
    UINT_PTR timer_ = 0;
};

// A top-level window of this class (nullptr for any) and title.
inline HWND FindTop(const wchar_t* className, const wchar_t* title) { return FindWindowW(className, title); }

// A step that waits for a top-level window and keeps it in found.
inline ModalScript::Step WaitFor(const wchar_t* className, const wchar_t* title, HWND& found) {
    return [=, &found] { return (found = FindTop(className, title)) != nullptr; };
}

// A step that does something once and goes on.
inline ModalScript::Step Do(std::function<void()> action) {
    return [action] {
        action();
        return true;
    };
}

}  // namespace tk::windows::test
