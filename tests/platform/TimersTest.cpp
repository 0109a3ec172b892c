/*
 * Checks MsTimer without a real clock: time passes only when advanceAll is called, and it moves
 * the running timers together. The tests cover the count towards the delay, the firing order
 * within one advance, and callbacks that change the set of timers while it is being advanced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plat/Timers.h"

using plat::MsTimer;

TEST(MsTimer, FiresOnceAfterItsDelayAndCountsAcrossAdvances) {
    int fired = 0;
    MsTimer t(1000, [&] { ++fired; });
    MsTimer::advanceAll(2000);   // not started: no count
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(t.elapsedMs(), 0.0);
    t.start();
    for (int i = 0; i < 59; ++i) MsTimer::advanceAll(1000.0 / 60);
    EXPECT_EQ(fired, 0);
    // 59 steps reach about 983.3 ms and the 60th reaches 1000; the extra 1e-9 absorbs rounding in
    // the sum of sixtieths.
    MsTimer::advanceAll(1000.0 / 60 + 1e-9);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(t.running());
    MsTimer::advanceAll(5000);   // one-shot
    EXPECT_EQ(fired, 1);
}

TEST(MsTimer, StartKeepsTheCountStopPausesResetZeroes) {
    int fired = 0;
    MsTimer t(600000, [&] { ++fired; });
    t.start();
    MsTimer::advanceAll(300000);
    t.start();   // a running timer keeps counting from where it is
    EXPECT_EQ(t.elapsedMs(), 300000.0);
    t.stop();
    MsTimer::advanceAll(400000);
    EXPECT_EQ(t.elapsedMs(), 300000.0);
    t.start();
    MsTimer::advanceAll(299000);   // 9:59
    EXPECT_EQ(fired, 0);
    t.reset();
    EXPECT_FALSE(t.running());
    EXPECT_EQ(t.elapsedMs(), 0.0);
    t.start();
    MsTimer::advanceAll(599999);
    EXPECT_EQ(fired, 0);
    // Reaching the delay exactly is enough to fire: 599999 + 1 = 600000.
    MsTimer::advanceAll(1);
    EXPECT_EQ(fired, 1);
    // After firing, a new start waits a full delay.
    t.start();
    MsTimer::advanceAll(599999);
    EXPECT_EQ(fired, 1);
}

TEST(MsTimer, TimersDueInOneAdvanceFireInDueOrder) {
    std::vector<std::string> order;
    MsTimer late(4000, [&] { order.push_back("4000"); });
    MsTimer early(1000, [&] { order.push_back("1000"); });
    MsTimer tie(1000, [&] { order.push_back("1000b"); });
    late.start();
    early.start();
    tie.start();
    // The 4000 ms timer is started first but fires last. The two equal ones keep the order in
    // which they were both made and started.
    MsTimer::advanceAll(5000);
    EXPECT_EQ(order, (std::vector<std::string>{"1000", "1000b", "4000"}));
}

TEST(MsTimer, CallbacksMayDestroyRestartOrCreateTimers) {
    int otherFired = 0, selfFired = 0, newFired = 0;
    auto other = std::make_unique<MsTimer>(100, [&] { ++otherFired; });
    std::unique_ptr<MsTimer> created;
    std::unique_ptr<MsTimer> self;
    self = std::make_unique<MsTimer>(50, [&] {
        ++selfFired;
        other.reset();          // destroys a timer that is also due in this advance
        self->start();          // restarts itself
        created = std::make_unique<MsTimer>(10, [&] { ++newFired; });
        created->start();       // starts counting in the next advance
    });
    self->start();
    other->start();
    // Self fires at 50 and destroys the other timer before its turn at 100. The remaining 150 ms
    // are not credited to the restarted timer, which would otherwise fire three more times.
    MsTimer::advanceAll(200);
    EXPECT_EQ(selfFired, 1);
    EXPECT_EQ(otherFired, 0);
    EXPECT_EQ(newFired, 0);
    EXPECT_TRUE(self->running());
    EXPECT_EQ(self->elapsedMs(), 0.0);
    // The created timer is due at 10 and fires before self at 50, whose callback then replaces it.
    MsTimer::advanceAll(50);
    EXPECT_EQ(selfFired, 2);
    EXPECT_EQ(newFired, 1);

    // A callback that destroys its own timer.
    std::unique_ptr<MsTimer> doomed;
    bool ran = false;
    doomed = std::make_unique<MsTimer>(1, [&] {
        doomed.reset();
        // Still writes through a capture after its timer is gone, so the callback must outlive the
        // timer during the call.
        ran = true;
    });
    doomed->start();
    self->stop();
    MsTimer::advanceAll(5);
    EXPECT_TRUE(ran);
    EXPECT_EQ(doomed, nullptr);
}
