#include "plat/Timers.h"

#include <algorithm>
#include <map>
#include <vector>

namespace plat {

namespace {

/// Live timers by creation serial; the serial tells a destroyed timer from a
/// new one that got its address.
struct TimerRegistry {
    std::map<uint64_t, MsTimer*> live;
    uint64_t nextSerial = 1;
};

TimerRegistry& registry() {
    // Never destroyed: timers held by other statics may unregister at exit.
    static auto* r = new TimerRegistry;
    return *r;
}

} // namespace

MsTimer::MsTimer(int delayMs, std::function<void()> onFire)
    : delayMs_(std::max(0, delayMs)), onFire_(std::move(onFire)), serial_(registry().nextSerial++) {
    registry().live.emplace(serial_, this);
}

MsTimer::~MsTimer() { registry().live.erase(serial_); }

void MsTimer::start() { running_ = true; }

void MsTimer::stop() { running_ = false; }

void MsTimer::reset() {
    running_ = false;
    elapsedMs_ = 0.0;
}

std::size_t MsTimer::liveCount() { return registry().live.size(); }

void MsTimer::advanceAll(double ms) {
    if (!(ms > 0)) return;
    auto& reg = registry();
    struct Due {
        uint64_t serial;
        double remaining;
    };
    // Count first, then fire: a callback may add, remove or restart timers.
    std::vector<Due> due;
    for (auto& [serial, t] : reg.live) {
        if (!t->running_) continue;
        double remaining = t->delayMs_ - t->elapsedMs_;
        t->elapsedMs_ += ms;
        if (t->elapsedMs_ >= t->delayMs_) due.push_back({serial, remaining});
    }
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.remaining < b.remaining; });
    for (const Due& d : due) {
        auto it = reg.live.find(d.serial);
        if (it == reg.live.end()) continue;              // destroyed by an earlier callback
        MsTimer* t = it->second;
        if (!t->running_ || t->elapsedMs_ < t->delayMs_) continue;   // stopped or reset meanwhile
        t->running_ = false;
        t->elapsedMs_ = 0.0;
        auto fn = t->onFire_;   // the callback may destroy its own timer
        if (fn) fn();
    }
}

} // namespace plat
