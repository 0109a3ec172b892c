#pragma once
// The runtime's one-shot timers in milliseconds. They are separate from the
// tweening facility: Tweener::reset() leaves them alone, and they keep running
// while the display is stopped.
#include <cstdint>
#include <functional>

namespace plat {

/// A one-shot millisecond timer on the virtual clock. start() on a running
/// timer keeps its count; stop() pauses; reset() stops and zeroes the count.
/// When it fires it stops and its count returns to zero, so a later start()
/// waits a full delay again. A timer may be destroyed, started or reset from
/// inside any timer's callback, its own included.
class MsTimer {
public:
    MsTimer(int delayMs, std::function<void()> onFire);
    ~MsTimer();
    MsTimer(const MsTimer&) = delete;
    MsTimer& operator=(const MsTimer&) = delete;

    void start();
    void stop();
    void reset();
    bool running() const { return running_; }
    double elapsedMs() const { return elapsedMs_; }
    int delayMs() const { return delayMs_; }

    /// Advances every running timer; called by Runtime::step (and tests). Timers
    /// that fall due in one call fire in the order they fall due (ties: oldest
    /// timer first). A timer started during the call first counts in the next.
    static void advanceAll(double ms);
    /// Number of live timers (for tests).
    static std::size_t liveCount();

private:
    int delayMs_;
    std::function<void()> onFire_;
    bool running_ = false;
    double elapsedMs_ = 0.0;
    uint64_t serial_;
};

} // namespace plat
