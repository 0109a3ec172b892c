/*
 * Runs a Scheduler over shared-pointer probes that append their names to a log, then reads the log
 * to learn who was advanced and in what order. Changes made between passes are tried first, then
 * changes made by a probe's hook in the middle of a pass, checked against that pass and the next.
 * The last test leaves the scheduler as the probe's lasting owner, so removal from inside the hook
 * tests lifetime as well.
 */
#include "plat/Scheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace plat;

namespace {

/// Records its advances in a shared log and runs an optional hook while advancing.
class Probe : public IAnimatable {
public:
    Probe(std::string n, std::vector<std::string>& log) : name(std::move(n)), log_(log) {}
    void advanceTime(double) override {
        log_.push_back(name);
        if (hook) hook();
        ++advances;   // after the hook: the probe must still be alive if it removed itself
    }
    std::string name;
    std::function<void()> hook;
    int advances = 0;

private:
    std::vector<std::string>& log_;
};

using Log = std::vector<std::string>;

TEST(Scheduler, AddIsIdempotentAndKeepsOrder) {
    Log log;
    Scheduler s;
    auto a = std::make_shared<Probe>("a", log);
    auto b = std::make_shared<Probe>("b", log);
    s.add(a);
    s.add(b);
    s.add(a);
    // Neither the second add of a nor the null counts: the size stays 2, and a keeps its first
    // place in the log.
    s.add(nullptr);
    EXPECT_EQ(s.size(), 2u);
    EXPECT_TRUE(s.contains(a.get()));
    s.advanceTime(0.1);
    EXPECT_EQ(log, (Log{"a", "b"}));

    s.remove(a.get());
    s.remove(a.get());
    EXPECT_FALSE(s.contains(a.get()));
    s.advanceTime(0.1);
    EXPECT_EQ(log, (Log{"a", "b", "b"}));
    s.purge();
    EXPECT_EQ(s.size(), 0u);
    s.advanceTime(0.1);
    EXPECT_EQ(log.size(), 3u);
}

TEST(Scheduler, ChangesDuringAPassTakeEffectSafely) {
    struct Case {
        std::string what;
        Log firstPass;
        Log secondPass;
    };
    // Removals count at once, while additions wait for the next pass. With a, b, c, d queued,
    // "remove and re-add" logs a, b, d and then a, b, d, c, since c has lost its old place.
    const Case cases[] = {
        {"remove later", {"a", "b", "d"}, {"a", "b", "d"}},
        {"remove self", {"a", "b", "c", "d"}, {"a", "c", "d"}},
        {"add new", {"a", "b", "c", "d"}, {"a", "b", "c", "d", "n"}},
        {"add again", {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
        {"remove and re-add", {"a", "b", "d"}, {"a", "b", "d", "c"}},
        {"purge then add", {"a", "b"}, {"n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Log log;
        Scheduler s;
        auto a = std::make_shared<Probe>("a", log);
        auto b = std::make_shared<Probe>("b", log);
        auto cc = std::make_shared<Probe>("c", log);
        auto d = std::make_shared<Probe>("d", log);
        auto n = std::make_shared<Probe>("n", log);
        for (auto& p : {a, b, cc, d}) s.add(p);
        bool once = true;
        // The hook would act again in the second pass wherever b is still scheduled, so once
        // limits the change to the first.
        b->hook = [&] {
            if (!once) return;
            once = false;
            if (c.what == "remove later") s.remove(cc.get());
            if (c.what == "remove self") s.remove(b.get());
            if (c.what == "add new") s.add(n);
            if (c.what == "add again") s.add(a);
            if (c.what == "remove and re-add") { s.remove(cc.get()); s.add(cc); }
            if (c.what == "purge then add") { s.purge(); s.add(n); }
        };
        s.advanceTime(0.1);
        EXPECT_EQ(log, c.firstPass);
        log.clear();
        s.advanceTime(0.1);
        EXPECT_EQ(log, c.secondPass);
        EXPECT_EQ(s.size(), c.secondPass.size());
    }
}

TEST(Scheduler, AnObjectRemovingItselfStaysAliveUntilItsAdvanceReturns) {
    Log log;
    Scheduler s;
    std::weak_ptr<Probe> watch;
    {
        auto p = std::make_shared<Probe>("p", log);
        watch = p;
        // A raw pointer is captured because a shared one would make the probe own itself through
        // its hook, and watch could never expire.
        p->hook = [&s, raw = p.get()] { s.remove(raw); };
        s.add(p);
    }
    s.advanceTime(0.1);   // Probe::advanceTime touches itself after the hook
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(s.size(), 0u);
}

} // namespace
