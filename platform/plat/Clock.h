#pragma once
// The one clock of the program. Nothing in the game or the layer reads wall
// time: the main loop advances this clock by the real frame time, tests
// advance it by hand, and every timer, tween and clip takes its time from the
// step that advances it.

namespace plat {

/// Virtual time in seconds since start-up, advanced only by Runtime::step (or a test).
class Clock {
public:
    static double now() { return now_; }
    static void advance(double seconds) { now_ += seconds; }
    static void resetForTest() { now_ = 0.0; }

private:
    static inline double now_ = 0.0;
};

} // namespace plat
