// The guard for callbacks put off to later: it hands its owner to the work while the owner lives, and
// neither keeps the owner alive nor runs once it is gone.
#include <gtest/gtest.h>

#include <memory>

#include "core/WhileAlive.h"

using namespace kelto;

namespace {

struct Owner {
    int runs = 0;
};

TEST(WhileAlive, RunsOnTheOwnerWhileItLivesAndNeitherKeepsNorRunsItOnceItIsGone) {
    auto owner = std::make_shared<Owner>();
    int ran = 0;
    const auto callback = whileAlive(owner, [&ran](Owner& o) {
        ++o.runs;
        ++ran;
    });
    callback();
    callback();
    EXPECT_EQ(owner->runs, 2) << "handed the owner itself";

    const std::weak_ptr<Owner> watch = owner;
    owner.reset();
    EXPECT_TRUE(watch.expired()) << "the callback held the owner alive";
    callback();
    EXPECT_EQ(ran, 2) << "it ran for an owner that is gone";
}

TEST(WhileAlive, AWeakOwnerThatIsAlreadyGoneNeverRuns) {
    int ran = 0;
    whileAlive(std::weak_ptr<Owner>(), [&ran](Owner&) { ++ran; })();
    EXPECT_EQ(ran, 0);
}

} // namespace
