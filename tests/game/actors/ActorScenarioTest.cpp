// Actors on the scenario harness: statuses, death, pushes, bounces, weight classes, saving.
#include <gtest/gtest.h>

#include "actors/Actor.h"
#include "behaviors/deathbehaviors/DeathBehavior.h"
#include "behaviors/weightclasses/WeightClass.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/Squid.h"
#include "plat/Serial.h"
#include "states/GameState.h"
#include "support/Scenario.h"

using namespace kelto;
using namespace kelto::test;

namespace {
using Strings = std::vector<std::string>;
int count(const Strings& list, const std::string& s) { return static_cast<int>(std::count(list.begin(), list.end(), s)); }
} // namespace

TEST(ActorStatus, DurationsAreNeverShortenedAndStunCountsOnce) {
    struct Row {
        const char* name;
        std::function<void(Actor&)> apply;
        StatusType type;
        int expected;
    };
    const Row rows[] = {
        {"second stun counts as one", [](Actor& a) { a.stun(1); a.stun(3); }, StatusType::Stunned, 1},
        {"stun of 2 then 1 keeps 2", [](Actor& a) { a.stun(2); a.stun(1); }, StatusType::Stunned, 2},
        {"freeze 1 then 2 lengthens", [](Actor& a) { a.freeze(1); a.freeze(2); }, StatusType::Frozen, 2},
        {"freeze 2 then 1 keeps 2", [](Actor& a) { a.freeze(2); a.freeze(1); }, StatusType::Frozen, 2},
        {"smoke thaws", [](Actor& a) { a.freeze(2); a.addEffect(StatusType::SmokeyFlavor); }, StatusType::Frozen, 0},
        {"freeze puts out smoke", [](Actor& a) { a.addEffect(StatusType::SmokeyFlavor); a.freeze(1); },
         StatusType::SmokeyFlavor, 0},
    };
    for (const Row& r : rows) {
        Scenario s(".R");
        auto rat = s.at(0, 0);
        r.apply(*rat);
        const Status* st = rat->getEffect(r.type);
        EXPECT_EQ(st ? st->duration : 0, r.expected) << r.name;
        EXPECT_FALSE(rat->isFrozen() && rat->hasEffect(StatusType::SmokeyFlavor)) << r.name;
    }
}

TEST(ActorStatus, UpkeepCountsEveryStatusDownOnceAndDropsSpentOnes) {
    Scenario s(".R");
    auto rat = s.at(0, 0);
    rat->stun(1);
    rat->addEffect(StatusType::SmokeyFlavor, 2);
    rat->freeze(2);   // puts the smoke out first
    s.upkeep();
    EXPECT_FALSE(rat->hasEffect(StatusType::Stunned));
    ASSERT_TRUE(rat->isFrozen());
    EXPECT_EQ(rat->getEffect(StatusType::Frozen)->duration, 1);
    s.upkeep();
    EXPECT_TRUE(rat->statusEffects.empty());
}

TEST(ActorStatus, TwoSmokeAdditionsRunTwoPuffChainsThatEndWithTheStatus) {
    Scenario s(".R .");
    auto rat = s.at(0, 0);
    auto effects = [&] { return s.level().listOfUpdatables.size(); };
    const auto before = effects();
    rat->addEffect(StatusType::SmokeyFlavor, 1);
    rat->addEffect(StatusType::SmokeyFlavor, 1);
    EXPECT_EQ(effects(), before + 2);
    s.upkeep();   // the status goes: no further puffs
    s.settle(2);
    const auto quiet = s.level().listOfUpdatables.size();
    s.settle(2);
    EXPECT_LE(s.level().listOfUpdatables.size(), quiet);
}

TEST(ActorDeath, ThreeDamageAtOneBarrierDiesOnceWithThePointsReadBeforeTheKill) {
    Scenario s(".R .L");
    s.services.bonusPoints = 3;
    auto rat = s.at(0, 0);
    rat->takeDamage(3);
    rat->takeDamage(1);
    rat->die();
    EXPECT_EQ(s.messages(), Strings{"Rat died"});
    EXPECT_EQ(s.services.count("addKill"), 1);
    EXPECT_EQ(s.board(), Scenario::normalize(". .L"));
    s.clearLogs();
    s.at(1, 0)->takeDamage(1);   // a licorice rat gives no points
    EXPECT_EQ(s.messages(), Strings{"Licorice Rat died"});
    EXPECT_EQ(s.services.count("addKill"), 0);
}

TEST(ActorPush, ChainOnFloeMovesTheFarthestFirstAndEachSlides) {
    Scenario s(".K ~fR ~fR ~f ~f .");
    s.bump(1, 0, Direction::E);
    EXPECT_EQ(s.board(), Scenario::normalize(".K ~f ~f ~f ~fR .R"));
    EXPECT_EQ(s.emptied, 1);
}

TEST(ActorPush, BatIsPushedTwoAndOneWhileFrozenIntoWaterItDrowns) {
    {
        Scenario s(".K .B . . .");
        s.bump(1, 0, Direction::E);
        EXPECT_EQ(s.board(), Scenario::normalize(".K . . .B ."));
    }
    {
        Scenario s(".K .B* . .");
        s.bump(1, 0, Direction::E);
        EXPECT_EQ(s.board(), Scenario::normalize(".K . .B* ."));
    }
    {
        Scenario s(".K .B* ~");
        s.bump(1, 0, Direction::E);
        EXPECT_EQ(s.messages(), Strings{"Bat died"});
        EXPECT_EQ(count(s.sounds(), "effect_splash"), 1);
    }
}

TEST(ActorPush, BatOnAVortexDiesWithoutTheVortexMessage) {
    Scenario s(".K .vB .");
    s.bump(1, 0, Direction::E);
    EXPECT_EQ(s.messages(), Strings{"Bat died"});
    EXPECT_EQ(s.board(), Scenario::normalize(".K . ."));
}

TEST(ActorPush, BruteRefusesOnGroundAndIsPushedOnFloe) {
    Scenario s(".K .H . ~f .");
    EXPECT_FALSE(s.at(1, 0)->canBeAttacked(Direction::E));
    s.bump(1, 0, Direction::E);   // a refused bump hands the torch back at once
    EXPECT_EQ(s.board(), Scenario::normalize(".K .H . ~f ."));
    EXPECT_EQ(s.emptied, 1);
}

TEST(ActorPush, ExplosionRoom) {
    struct Row {
        const char* fixture;
        bool room;
    };
    const Row rows[] = {
        {".K .R .", true},        {".K .R #", false},       {".K .R .P", false},
        {".K .R .R .", true},     {".K .R .Y", false},      {".K .R .R #", false},
        {".K .R ~q", true},       {".K .R ~", true},
    };
    for (const Row& r : rows) {
        Scenario s(r.fixture);
        EXPECT_EQ(s.at(1, 0)->roomToBeForcePushed(Direction::E), r.room) << r.fixture;
    }
}

TEST(ActorBounce, WallOneTileAwayStopsBeforeItAndAnAdjacentWallReverses) {
    {
        Scenario s(".R:E . #");
        auto rat = s.at(0, 0);
        s.act(rat, [&] { rat->getBounced(); });
        EXPECT_EQ(s.board(), Scenario::normalize(". .R #"));
    }
    {
        Scenario s(". . .R:E #");
        auto rat = s.at(2, 0);
        s.act(rat, [&] { rat->getBounced(); });
        EXPECT_EQ(s.board(), Scenario::normalize(".R . . #"));
        EXPECT_EQ(rat->facing, Direction::W);
    }
}

TEST(ActorBounce, OffTheBoardCountsAsAWall) {
    // Westward the board ends at once: the rat hops in place and flies two tiles back east.
    Scenario s(".R:W . .");
    auto rat = s.at(0, 0);
    s.act(rat, [&] { rat->getBounced(); });
    EXPECT_EQ(s.board(), Scenario::normalize(". . .R"));
    EXPECT_EQ(s.emptied, 1);
}

TEST(ActorBounce, BruteCrushesOnLandAndDrownsOnOpenWater) {
    {
        Scenario s(".H:E . .R");
        auto brute = s.at(0, 0);
        s.act(brute, [&] { brute->getBounced(); });
        EXPECT_EQ(s.messages(), Strings({"Rat was crushed", "Rat died"}));
        EXPECT_EQ(s.board(), Scenario::normalize(". . .H"));
    }
    {
        Scenario s(".H:E . ~B");
        auto brute = s.at(0, 0);
        s.act(brute, [&] { brute->getBounced(); });
        EXPECT_EQ(s.messages(), Strings({"Bat died", "Brute died"}));
        // Two drownings on one tile: the second summons a squid there.
        EXPECT_EQ(s.board(), Scenario::normalize(". . ~q"));
    }
}

TEST(ActorBounce, SquidThrowsBackOnceAndTheSecondLanderDrownsWithIt) {
    Scenario s(". . .R:E . ~q");
    auto rat = s.at(2, 0);
    s.act(rat, [&] { rat->getBounced(); });
    EXPECT_EQ(s.board(), Scenario::normalize(". . .R . ~q"));   // thrown two tiles back the way it came
    EXPECT_TRUE(s.messages().empty());
    rat->facing = Direction::E;
    s.act(rat, [&] { rat->getBounced(); });   // onto the squid again in the same cycle
    EXPECT_EQ(s.messages(), Strings({"Squid died", "Rat died"}));
    EXPECT_EQ(s.board(), Scenario::normalize(". . . . ~m"));
}

TEST(ActorWeight, YetiOnWaterKillsTheSquidAndStays) {
    Scenario s(".K ~qY ~");
    auto yeti = s.at(1, 0);
    s.act(yeti, [&] { yeti->checkForWater(); });
    EXPECT_EQ(s.messages(), Strings{"Squid died"});
    EXPECT_EQ(s.board(), Scenario::normalize(".K ~Y"));
}

TEST(ActorWeight, PillarLosingItsFloeDrownsExactlyOnce) {
    Scenario s(". ~fP .");
    auto pillar = s.at(1, 0);
    s.act(pillar, [&] { pillar->checkForWater(); });
    EXPECT_EQ(s.messages(), Strings{"Pillar died"});
    EXPECT_EQ(count(s.sounds(), "effect_splash"), 1);
    EXPECT_EQ(s.board(), Scenario::normalize(". ~m ."));
}

TEST(ActorMove, HandOffModes) {
    struct Row {
        const char* fixture;
        int mode;
        bool handedAtOnce;   // the torch list empties before the tween has run
        const char* after;
    };
    const Row rows[] = {
        {".R .", Actor::PASS_WHEN_CLEAR, true, ". .R"},
        {".R ~", Actor::PASS_WHEN_CLEAR, false, ". ~m"},   // onto water: the checks give it up, after drowning
        {".R .", Actor::PASS_WHEN_DONE_ANIMATING, false, ". .R"},
    };
    for (const Row& r : rows) {
        Scenario s(r.fixture);
        auto rat = s.at(0, 0);
        s.game().addTorch(rat);
        rat->moveInDirection(Direction::E, r.mode);
        EXPECT_EQ(s.emptied == 1, r.handedAtOnce) << r.fixture << " mode " << r.mode;
        s.settle();
        EXPECT_EQ(s.emptied, 1) << r.fixture << " mode " << r.mode;
        EXPECT_EQ(s.board(), Scenario::normalize(r.after)) << r.fixture << " mode " << r.mode;
    }
    // NO_TURN never gives the torch up on a plain tile.
    Scenario s(".R .");
    auto rat = s.at(0, 0);
    s.game().addTorch(rat);
    rat->moveInDirection(Direction::E, Actor::NO_TURN);
    s.settle(1);
    EXPECT_EQ(s.emptied, 0);
    EXPECT_EQ(s.game().torchHolders.size(), 1u);
}

TEST(ActorSave, ActorReadsBackToTheSameTextAndALoadedSquidGivesNoPoints) {
    Scenario s(".R* ~q");
    auto rat = s.at(0, 0);
    std::string error;
    const std::string text = plat::SerialWriter::serialize(*rat, &error);
    ASSERT_TRUE(error.empty()) << error;
    auto back = std::dynamic_pointer_cast<Actor>(plat::SerialReader::unserialize(text, &error));
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(plat::SerialWriter::serialize(*back), text);
    EXPECT_EQ(back->statusEffects, rat->statusEffects);
    ASSERT_TRUE(back->weightClassObject);
    EXPECT_EQ(back->weightClassObject->actor, back.get());

    auto squid = s.tile(1, 0)->getSquid();
    auto loaded = std::dynamic_pointer_cast<Squid>(plat::SerialReader::unserialize(plat::SerialWriter::serialize(*squid)));
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(std::dynamic_pointer_cast<NoPointsDeath>(loaded->deathBehavior));
}
