#include "plat/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "plat/Display.h"

using namespace plat;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Tweener::reset(); }
    void TearDown() override { Tweener::reset(); }

    // Advances in frames of dt until `seconds` have passed; returns the time reached.
    double run(double seconds, double dt = kFrame) {
        const int n = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < n; ++i) {
            Tweener::advance(dt);
            now += dt;
        }
        return now;
    }

    double now = 0;
};

std::shared_ptr<Quad> quad(float x = 0, float y = 0) {
    auto q = std::make_shared<Quad>(10.0f, 10.0f);
    q->x = x;
    q->y = y;
    return q;
}

TEST(Ease, KnownValues) {
    struct Case { Ease e; double t; double want; };
    const Case cases[] = {
        {Ease::Linear, 0.0, 0.0},  {Ease::Linear, 0.3, 0.3},   {Ease::Linear, 1.0, 1.0},
        {Ease::ExpoOut, 0.0, 0.0}, {Ease::ExpoOut, 0.1, 0.5},  {Ease::ExpoOut, 1.0, 1.0},
        {Ease::ExpoIn, 0.0, 0.0},  {Ease::ExpoIn, 0.9, 0.5},   {Ease::ExpoIn, 1.0, 1.0},
        {Ease::ExpoOut, -1.0, 0.0}, {Ease::ExpoIn, 2.0, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ease " << static_cast<int>(c.e) << " t=" << c.t);
        EXPECT_NEAR(easeValue(c.e, c.t), c.want, 1e-12);
    }
    // The ends are exact, so a tween lands exactly on its end value.
    EXPECT_EQ(easeValue(Ease::ExpoOut, 1.0), 1.0);
    EXPECT_EQ(easeValue(Ease::ExpoIn, 0.0), 0.0);
}

TEST_F(TweenTest, ExpoOutTowardTwoCrossesOneAtATenthOfTheDuration) {
    std::vector<std::pair<double, double>> samples;   // (time, value)
    Tweener::setter(std::make_shared<int>(0), "v", 1.0, {{0.0, 2.0}},
                    [&](const std::vector<double>& v) { samples.emplace_back(now + 0.01, v[0]); });
    for (int i = 0; i < 100; ++i) {
        Tweener::advance(0.01);
        now += 0.01;
    }
    ASSERT_EQ(samples.size(), 100u);
    EXPECT_LT(samples[8].second, 1.0);               // t = 0.09
    EXPECT_NEAR(samples[9].second, 1.0, 1e-9);       // t = 0.10
    EXPECT_GT(samples[10].second, 1.0);              // t = 0.11
    EXPECT_NEAR(samples[49].second, 2.0 * (1 - std::pow(2.0, -5.0)), 1e-9);
    EXPECT_EQ(samples.back().second, 2.0);

    // On alpha the same tween is clamped: it shows full opacity from 0.1 s on and never more.
    auto q = quad();
    q->setAlpha(0);
    Tweener::to(q, 1.0, {{Prop::Alpha, 2.0}});
    run(0.09, 0.01);
    EXPECT_LT(q->alpha(), 1.0f);
    run(0.02, 0.01);
    EXPECT_EQ(q->alpha(), 1.0f);
}

// A cover fades linearly over 7 s; at 4.1 s a 4 s default fade replaces it,
// starting from where the first one got to.
TEST_F(TweenTest, ReplacedFadeNeverCompletesAndTheNewOneStartsFromTheCurrentValue) {
    auto cover = quad();
    int firstUpdates = 0;
    bool firstDone = false;
    double secondDoneAt = -1;
    Tweener::to(cover, 7.0, {{Prop::Alpha, 0.0}})->ease(Ease::Linear)
        .onUpdate([&] { ++firstUpdates; })
        .onComplete([&] { firstDone = true; });
    run(4.1);
    EXPECT_NEAR(cover->alpha(), 1.0 - 4.1 / 7.0, 1e-3);   // about 0.41
    const float at41 = cover->alpha();

    Tweener::to(cover, 4.0, {{Prop::Alpha, 0.0}})->onComplete([&] { secondDoneAt = now; });
    const int updatesBefore = firstUpdates;
    run(kFrame);
    EXPECT_EQ(firstUpdates, updatesBefore);   // replaced at once: it does not move again
    EXPECT_LT(cover->alpha(), at41);
    EXPECT_GT(cover->alpha(), at41 * 0.95f);   // expo-out from 0.41, not from 1

    run(10.0);
    EXPECT_FALSE(firstDone);
    EXPECT_NEAR(secondDoneAt, 8.1, kFrame + 1e-9);
    EXPECT_EQ(cover->alpha(), 0.0f);
    EXPECT_EQ(Tweener::activeCount(), 0u);
}

// Shake: three 0.1 s x tweens from x=100: to 105 at once, to 95 and back to 100
// after 0.07 s. Without overwrite(false) the later ones kill the earlier ones.
TEST_F(TweenTest, ShakeNeedsNonOverwritingTweens) {
    struct Case { bool overwrite; int completions; };
    for (const Case c : {Case{false, 3}, Case{true, 1}}) {
        SCOPED_TRACE(c.overwrite ? "overwriting" : "non-overwriting");
        Tweener::reset();
        auto q = quad(100);
        int completions = 0;
        float maxX = q->x;
        auto done = [&] { ++completions; };
        Tweener::to(q, 0.1, {{Prop::X, 105}})->overwrite(c.overwrite).onComplete(done)
            .onUpdate([&] { maxX = std::max(maxX, q->x); });
        Tweener::to(q, 0.1, {{Prop::X, 95}})->delay(0.07).overwrite(c.overwrite).onComplete(done);
        Tweener::to(q, 0.1, {{Prop::X, 100}})->delay(0.07).overwrite(c.overwrite).onComplete(done);
        run(0.5);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(q->x, 100.0f);
        if (!c.overwrite) {
            EXPECT_GT(maxX, 102.0f);   // it did move out before coming back
        }
    }
}

TEST_F(TweenTest, OverwriteTakesOnlyTheSharedPropertiesAndIsKeyedByTarget) {
    auto a = quad(0, 0);
    auto b = quad(0, 0);
    bool xyDone = false, bDone = false;
    Tweener::to(a, 1.0, {{Prop::X, 10}, {Prop::Y, 20}})->onComplete([&] { xyDone = true; });
    Tweener::to(b, 1.0, {{Prop::X, 10}})->onComplete([&] { bDone = true; });
    Tweener::to(a, 0.5, {{Prop::X, -10}});   // takes X of a only
    run(2.0);
    EXPECT_TRUE(xyDone);   // it still had Y
    EXPECT_TRUE(bDone);    // another target
    EXPECT_EQ(a->x, -10.0f);
    EXPECT_EQ(a->y, 20.0f);
    EXPECT_EQ(b->x, 10.0f);

    // A Bezier path owns x and y together: an x tween kills it, and it kills an x tween.
    bool pathDone = false, xDone = false;
    Tweener::bezier(a, 1.0, 0, 0, 50, 50)->onComplete([&] { pathDone = true; });
    Tweener::to(a, 1.0, {{Prop::X, 0}});
    Tweener::to(b, 1.0, {{Prop::X, 0}})->onComplete([&] { xDone = true; });
    Tweener::bezier(b, 1.0, 0, 0, 50, 50);
    run(2.0);
    EXPECT_FALSE(pathDone);
    EXPECT_FALSE(xDone);
    EXPECT_EQ(b->x, 50.0f);
}

TEST_F(TweenTest, SetterTweensAreReplacedByOwnerAndKey) {
    auto owner = std::make_shared<int>(1);
    auto other = std::make_shared<int>(2);
    std::vector<std::string> completed;
    std::vector<double> last;
    auto tween = [&](std::shared_ptr<int> o, const std::string& key, const std::string& tag) {
        Tweener::setter(o, key, 0.2, {{0.0, 10.0}, {5.0, -5.0}},
                        [&](const std::vector<double>& v) { last = v; })
            ->onComplete([&completed, tag] { completed.push_back(tag); });
    };
    tween(owner, "xy", "first");
    tween(owner, "xy", "second");   // replaces first
    tween(owner, "zoom", "otherKey");
    tween(other, "xy", "otherOwner");
    run(0.5);
    EXPECT_EQ(completed, (std::vector<std::string>{"second", "otherKey", "otherOwner"}));
    EXPECT_EQ(last, (std::vector<double>{10.0, -5.0}));
}

TEST_F(TweenTest, RepeatingTimerFiresTwentyRepeatsThenCompletesAfterOneMorePeriod) {
    // A timer of 0.05 s repeated 20 times: onRepeat at 0.05 k for k = 1..20,
    // and onComplete one period after the 20th repeat, at 1.05 s.
    for (const double dt : {0.05, kFrame, 0.01}) {
        SCOPED_TRACE(::testing::Message() << "frame " << dt);
        Tweener::reset();
        now = 0;
        std::vector<double> repeats;
        double completedAt = -1;
        Tweener::timer(0.05)->repeat(20)
            .onRepeat([&] { repeats.push_back(now + dt); })
            .onComplete([&] { completedAt = now + dt; });
        run(1.5, dt);
        ASSERT_EQ(repeats.size(), 20u);
        for (int k = 1; k <= 20; ++k) {
            EXPECT_GE(repeats[k - 1], 0.05 * k - 1e-9);
            EXPECT_LT(repeats[k - 1], 0.05 * k + dt - 1e-9);
        }
        EXPECT_GE(completedAt, 1.05 - 1e-9);
        EXPECT_LT(completedAt, 1.05 + dt - 1e-9);
    }

    // One long step crosses every boundary: all repeats, in order, then completion.
    Tweener::reset();
    std::vector<std::string> calls;
    Tweener::timer(0.05)->repeat(20).onRepeat([&] { calls.push_back("r"); })
        .onComplete([&] { calls.push_back("c"); });
    Tweener::advance(1.04);
    EXPECT_EQ(calls.size(), 20u);
    Tweener::advance(0.01);
    ASSERT_EQ(calls.size(), 21u);
    EXPECT_EQ(calls.back(), "c");
}

TEST_F(TweenTest, ZeroLengthCompletesOnTheNextAdvanceNeverInsideTheCall) {
    auto q = quad(0);
    int timerDone = 0, tweenDone = 0, chainedDone = 0;
    Tweener::timer(0)->onComplete([&] {
        ++timerDone;
        // Made during an advance: it waits for the next one, even at zero length.
        Tweener::timer(0)->onComplete([&] { ++chainedDone; });
    });
    Tweener::to(q, 0, {{Prop::X, 50}})->onComplete([&] { ++tweenDone; });
    EXPECT_EQ(timerDone + tweenDone, 0);
    EXPECT_EQ(q->x, 0.0f);
    EXPECT_EQ(Tweener::activeCount(), 2u);

    Tweener::advance(0);
    EXPECT_EQ(timerDone, 1);
    EXPECT_EQ(tweenDone, 1);
    EXPECT_EQ(q->x, 50.0f);
    EXPECT_EQ(chainedDone, 0);
    Tweener::advance(kFrame);
    EXPECT_EQ(chainedDone, 1);
    EXPECT_EQ(Tweener::activeCount(), 0u);
}

TEST_F(TweenTest, ResetAndStopKillWithoutCallbacks) {
    auto a = quad(0);
    auto b = quad(0);
    int calls = 0;
    auto count = [&] { ++calls; };
    Tweener::to(a, 1.0, {{Prop::X, 100}})->onUpdate(count).onComplete(count);
    Tweener::to(a, 1.0, {{Prop::Y, 100}})->delay(0.5).onComplete(count);
    Tweener::setter(a, "pan", 1.0, {{0.0, 1.0}}, [&](const std::vector<double>&) { ++calls; });
    bool bDone = false, timerDone = false;
    Tweener::to(b, 1.0, {{Prop::X, 100}})->onComplete([&] { bDone = true; });
    Tweener::timer(1.0)->onComplete([&] { timerDone = true; });
    run(0.2);
    const float ax = a->x;
    calls = 0;

    Tweener::stop(a.get());   // its tweens, delayed ones and the setter it owns
    run(2.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(a->x, ax);
    EXPECT_EQ(a->y, 0.0f);
    EXPECT_TRUE(bDone);
    EXPECT_TRUE(timerDone);

    // reset: everything, timers included, with and without a step in between.
    Tweener::to(b, 1.0, {{Prop::X, 0}})->onUpdate(count).onComplete(count);
    Tweener::timer(0.3)->repeat(3).onRepeat(count).onComplete(count);
    run(0.1);
    Tweener::timer(0)->onComplete(count);
    calls = 0;
    Tweener::reset();
    EXPECT_EQ(Tweener::activeCount(), 0u);
    run(3.0);
    EXPECT_EQ(calls, 0);
}

// What waits on a tween that a reset cancels can close itself: each watch runs once, at the next
// reset only, after every tween is gone; a forgotten one never runs, and one set during a reset
// waits for the following reset.
TEST_F(TweenTest, AResetRunsEachWatchSetBeforeItOnce) {
    std::vector<std::string> log;
    bool tweenDone = false;
    Tweener::timer(1.0)->onComplete([&] { tweenDone = true; });
    Tweener::watchNextReset([&] {
        log.push_back("a:" + std::to_string(Tweener::activeCount()));
        Tweener::watchNextReset([&] { log.push_back("set during the reset"); });
    });
    const int forgotten = Tweener::watchNextReset([&] { log.push_back("forgotten"); });
    Tweener::watchNextReset([&] { log.push_back("b"); });
    Tweener::forgetResetWatch(forgotten);
    run(0.5);
    EXPECT_TRUE(log.empty()) << "a watch waits for a reset, not for time";
    Tweener::reset();
    EXPECT_EQ(log, (std::vector<std::string>{"a:0", "b"}));
    run(2.0);
    EXPECT_FALSE(tweenDone);
    Tweener::reset();
    EXPECT_EQ(log, (std::vector<std::string>{"a:0", "b", "set during the reset"}));
    Tweener::reset();
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TweenTest, BezierRunsFromThePositionAtItsStartThroughTheControlPoint) {
    auto q = quad(0, 0);
    auto t = Tweener::bezier(q, 1.0, 50, 100, 100, 0);
    t->ease(Ease::Linear).delay(0.5);
    run(0.25, 0.25);
    q->x = -100;   // moved before the path starts: the path starts here
    run(0.25, 0.25);
    EXPECT_EQ(q->x, -100.0f);
    run(0.5, 0.5);
    // B(1/2) = S/4 + C/2 + E/4
    EXPECT_NEAR(q->x, -100 / 4.0 + 50 / 2.0 + 100 / 4.0, 1e-4);
    EXPECT_NEAR(q->y, 0 + 100 / 2.0 + 0, 1e-4);
    run(0.5, 0.5);
    EXPECT_EQ(q->x, 100.0f);
    EXPECT_EQ(q->y, 0.0f);
    EXPECT_TRUE(t->done());
}

TEST_F(TweenTest, PropertiesGoThroughTheObjectsSetters) {
    auto q = quad();
    q->setAlpha(0.5f);
    Tweener::to(q, 1.0, {{Prop::Width, 50}, {Prop::ScaleY, 2}, {Prop::Rotation, 1.5}, {Prop::Alpha, 3}})
        ->ease(Ease::Linear);
    run(0.5, 0.5);
    EXPECT_NEAR(q->width(), 30.0f, 1e-4);   // 10 -> 50
    EXPECT_NEAR(q->rotation, 0.75f, 1e-6);
    EXPECT_NEAR(q->scaleY, 1.5f, 1e-6);
    EXPECT_EQ(q->alpha(), 1.0f);            // 1.75 is clamped
    run(0.5, 0.5);
    EXPECT_NEAR(q->width(), 50.0f, 1e-4);
    EXPECT_EQ(q->scaleY, 2.0f);
    EXPECT_EQ(q->scaleX, 1.0f);
}

TEST_F(TweenTest, OnUpdateSeesTheAppliedValuesAndCompletionComesLast) {
    auto q = quad(0);
    std::vector<std::string> log;
    Tweener::to(q, 0.1, {{Prop::X, 10}})->ease(Ease::Linear)
        .onUpdate([&] { log.push_back("u" + std::to_string(static_cast<int>(std::lround(q->x)))); })
        .onComplete([&] { log.push_back("c" + std::to_string(static_cast<int>(std::lround(q->x)))); });
    run(0.1, 0.05);
    EXPECT_EQ(log, (std::vector<std::string>{"u5", "u10", "c10"}));
}

TEST_F(TweenTest, CallbacksMayCreateKillAndResetDuringAnAdvance) {
    auto q = quad(0);
    auto r = quad(0);
    std::vector<std::string> log;

    // 1: kills tween 3 (later in the list) and itself goes on; 2: kills itself in onUpdate.
    TweenPtr third;
    Tweener::timer(0.1)->onComplete([&] {
        log.push_back("first");
        third->kill();
        // Replaces tween 4 before it moves again in this very pass.
        Tweener::to(r, 1.0, {{Prop::X, -1}})->ease(Ease::Linear).onComplete([&] { log.push_back("fifth"); });
    });
    TweenPtr second = Tweener::to(q, 1.0, {{Prop::X, 100}});
    second->onUpdate([&, tag = std::string("second")] {
        second->kill();
        log.push_back(tag);   // the running callback's captures outlive the kill
    });
    third = Tweener::timer(0.1);
    third->onComplete([&] { log.push_back("third"); });
    Tweener::to(r, 0.1, {{Prop::X, 50}})->onUpdate([&] { log.push_back("fourth"); });
    run(0.05, 0.05);
    log.clear();
    run(0.05, 0.05);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_LT(r->x, 49.0f);   // tween 4 did not take its last step to 50
    EXPECT_TRUE(second->done());
    EXPECT_TRUE(third->done());
    run(1.0, 0.05);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "fifth"}));
    EXPECT_EQ(r->x, -1.0f);

    // reset from inside a callback: no later tween of the pass runs, and the tweens made
    // after the reset in that callback survive it.
    log.clear();
    Tweener::timer(0)->onComplete([&] {
        log.push_back("resetter");
        Tweener::reset();
        Tweener::timer(0)->onComplete([&] { log.push_back("after reset"); });
    });
    Tweener::timer(0)->onComplete([&] { log.push_back("killed"); });
    Tweener::advance(kFrame);
    Tweener::advance(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"resetter", "after reset"}));
}

TEST_F(TweenTest, ATweenKeepsItsTargetAliveAndLetsGoWhenDone) {
    auto q = quad(0);
    std::weak_ptr<Quad> watch = q;
    auto handle = Tweener::to(q, 0.5, {{Prop::X, 10}});
    handle->onComplete([q] { (void)q; });   // a capture of the target in a callback
    q->dispose();                            // disposed: the tween keeps setting values
    q.reset();
    run(0.25);
    ASSERT_FALSE(watch.expired());
    EXPECT_GT(watch.lock()->x, 0.0f);
    run(0.5);
    EXPECT_TRUE(handle->done());
    EXPECT_TRUE(watch.expired());   // neither the tween nor its callbacks hold it now
}

} // namespace
