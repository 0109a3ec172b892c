#pragma once
// The runtime's one-shot timers in milliseconds. They are separate from the
// tweening facility: Tweener::reset() leaves them alone, and they keep running
// while the display is stopped.
#include <functional>

namespace plat {

/// A one-shot millisecond timer on the virtual clock. start() on a running
/// timer keeps its count; stop() pauses; reset() stops and zeroes the count.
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

    /// Advances every running timer; called by Runtime::step (and tests).
    static void advanceAll(double ms);

private:
    int delayMs_;
    std::function<void()> onFire_;
    bool running_ = false;
    double elapsedMs_ = 0.0;
};

} // namespace plat
