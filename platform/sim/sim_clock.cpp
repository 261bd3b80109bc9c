// The simulated desktop's time: a clock that moves only when the program
// waits, scripted happenings, queued threads, window timers and the
// message pump that fires them.
#include <algorithm>
#include <limits>
#include <thread>

#include "platform/sim/sim_platform.h"

namespace tk::sim {

namespace {
// Windows clamps timer intervals to these.
constexpr uint32_t kTimerMinimum = 10;
constexpr uint32_t kTimerMaximum = 0x7FFFFFFF;
constexpr uint64_t kNever = std::numeric_limits<uint64_t>::max();
}  // namespace

// Keeps events_ sorted by time, with equal times in booking order, since upper_bound inserts
// behind those already there. RunDueWork and NextWake rely on this and look only at the front.
void SimPlatform::At(uint64_t when, std::function<void()> fn) {
    auto pos = std::upper_bound(events_.begin(), events_.end(), when,
                                [](uint64_t w, const Pending& p) { return w < p.when; });
    events_.insert(pos, Pending{when, ++seq_, std::move(fn)});
}

bool SimPlatform::StartThread(std::function<void()> work) {
    if (threadStartFails_) return false;
    if (realThreads_) {
        std::thread(std::move(work)).detach();
        return true;
    }
    // The body runs on the simulation's own thread, once RunDueWork finds it due or RunThreads
    // drains the queue.
    threads_.push_back(Pending{now_ + threadDelay_, ++seq_, std::move(work)});
    return true;
}

void SimPlatform::RunThreads() {
    while (!threads_.empty()) {
        // Taken off the queue before it runs, because the body may queue further work; due times
        // are ignored here.
        auto work = std::move(threads_.front().fn);
        threads_.pop_front();
        work();
    }
}

// Runs the earliest scripted happening or thread body that is due, if any.
bool SimPlatform::RunDueWork() {
    auto thread = threads_.end();
    for (auto it = threads_.begin(); it != threads_.end(); ++it)
        if (it->when <= now_ && (thread == threads_.end() || it->seq < thread->seq)) thread = it;
    bool eventDue = !events_.empty() && events_.front().when <= now_;
    if (!eventDue && thread == threads_.end()) return false;
    std::function<void()> fn;
    if (eventDue && (thread == threads_.end() || events_.front().when < thread->when ||
                     (events_.front().when == thread->when && events_.front().seq < thread->seq))) {
        fn = std::move(events_.front().fn);
        events_.pop_front();
    } else {
        fn = std::move(thread->fn);
        threads_.erase(thread);
    }
    fn();
    return true;
}

// Fires the timer that has been due longest. Like a Windows timer it is
// already counting its next interval while its handler runs, and a timer
// overdue by several intervals fires once.
bool SimPlatform::FireDueTimer() {
    auto due = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
        if (it->second.due <= now_ &&
            (due == timers_.end() || it->second.due < due->second.due ||
             (it->second.due == due->second.due && it->second.seq < due->second.seq)))
            due = it;
    if (due == timers_.end()) return false;
    auto [window, id] = due->first;
    // Re-armed before the handler runs, so the handler may kill or reset this timer; window and id
    // are copies and outlive the entry. A 100 ms timer due at 1000 but fired at 1350 is next due
    // at 1450, not 1100.
    due->second.due = now_ + due->second.interval;
    due->second.seq = ++seq_;
    auto handler = timerHandlers_.find(window);
    if (handler != timerHandlers_.end() && handler->second) {
        auto fn = handler->second;  // the handler may replace itself
        fn(id);
    }
    return true;
}

uint64_t SimPlatform::NextWake() const {
    uint64_t next = events_.empty() ? kNever : events_.front().when;
    for (const auto& t : threads_) next = std::min(next, t.when);
    for (const auto& [key, t] : timers_) next = std::min(next, t.due);
    return next;
}

// Due work runs before timers, so their handlers see what finished threads and scripted input left
// behind. A fired timer is next due at least 10 ms later, so its loop ends while the clock stands
// still.
void SimPlatform::PumpMessages() {
    while (RunDueWork()) {
    }
    while (FireDueTimer()) {
    }
}

void SimPlatform::SetWorkAfterCopy(double leastMsPerMegapixel, double mostMsPerMegapixel, uint32_t seed) {
    workLeast_ = leastMsPerMegapixel;
    workMost_ = std::max(leastMsPerMegapixel, mostMsPerMegapixel);
    workDraws_ = uint64_t(seed) * 0x9E3779B97F4A7C15ull + 1;
    workPending_ = 0;
}

void SimPlatform::FinishWork() {
    now_ += workPending_;
    workPending_ = 0;
}

// Time passes for everything but this thread's messages.
void SimPlatform::Sleep(uint32_t ms) {
    // Settled first, so that the sleep starts after the pending work: at 100 with 30 pending,
    // Sleep(50) ends at 180.
    FinishWork();
    uint64_t end = now_ + ms;
    for (;;) {
        uint64_t next = events_.empty() ? kNever : events_.front().when;
        for (const auto& t : threads_) next = std::min(next, t.when);
        if (next > end) break;
        // An overdue entry has a time behind now_, and max keeps the clock from running backwards.
        now_ = std::max(now_, next);
        RunDueWork();
    }
    now_ = std::max(now_, end);
}

// Asks done after each pump, before the clock moves again. Work the handlers left pending is then
// charged, and the clock jumps straight to the next wake time instead of ticking.
bool SimPlatform::RunUntil(const std::function<bool()>& done, uint64_t ms) {
    FinishWork();
    uint64_t end = now_ + ms;
    for (;;) {
        PumpMessages();
        if (done && done()) return true;
        FinishWork();
        uint64_t next = NextWake();
        if (next > end) break;
        now_ = std::max(now_, next);
    }
    now_ = std::max(now_, end);
    return done && done();
}

void SimPlatform::RunFor(uint64_t ms) { RunUntil(nullptr, ms); }

void SimPlatform::SetTimerHandler(WindowId window, std::function<void(uint32_t id)> handler) {
    timerHandlers_[window] = std::move(handler);
}

bool SimPlatform::SetTimer(WindowId window, uint32_t id, uint32_t ms) {
    if (!windows_.count(window)) return false;
    // An interval of 0 becomes 10, so a timer cannot be due again at the moment it fires.
    uint32_t interval = std::clamp(ms, kTimerMinimum, kTimerMaximum);
    const Timer timer{now_ + interval, ++seq_, interval};
    auto it = timers_.find({window, id});
    if (it != timers_.end()) {
        it->second = timer;
    } else if (spareTimer_) {
        // The map node kept by KillTimer is reused under a new key, so killing and arming in turn
        // allocates no new node.
        spareTimer_.key() = {window, id};
        spareTimer_.mapped() = timer;
        timers_.insert(std::move(spareTimer_));
        spareTimer_ = {};
    } else {
        timers_.emplace(std::make_pair(window, id), timer);
    }
    return true;
}

bool SimPlatform::KillTimer(WindowId window, uint32_t id) {
    auto node = timers_.extract({window, id});
    if (!node) return false;
    spareTimer_ = std::move(node);
    return true;
}

bool SimPlatform::TimerArmed(WindowId window, uint32_t id) const {
    return timers_.count({window, id}) != 0;
}

}  // namespace tk::sim

namespace tk::sim {

bool SimPlatform::LocalTime(int64_t secondsSince1970, CalendarTime& out) {
    constexpr int64_t kDay = 86400;
    // Years 1 to 9999 only, as the OS's own conversion.
    constexpr int64_t kFirst = -62135596800, kLast = 253402300799;
    const int64_t t = secondsSince1970 + timeZoneOffset_;
    if (t < kFirst || t > kLast) return false;
    // Division rounds towards zero, so negative times are shifted to round down: -1 gives day -1
    // and second 86399, which is 23:59:59 on 31 December 1969.
    int64_t days = t >= 0 ? t / kDay : (t - (kDay - 1)) / kDay;
    int64_t secs = t - days * kDay;
    // Days since 1970-01-01 to a civil date.
    int64_t z = days + 719468;
    // Years count from 1 March here, which puts the leap day last, in blocks of 400 years or
    // 146097 days. Day 0 gives z 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10, hence 1
    // January 1970.
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    out.day = int(doy - (153 * mp + 2) / 5 + 1);
    out.month = int(mp < 10 ? mp + 3 : mp - 9);
    // January and February still belong to the March-based year that began before them, so they
    // add one.
    out.year = int(yoe + era * 400 + (out.month <= 2));
    out.hour = int(secs / 3600);
    out.minute = int(secs / 60 % 60);
    out.second = int(secs % 60);
    return true;
}

}  // namespace tk::sim
