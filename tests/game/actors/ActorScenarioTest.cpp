// Actors on the scenario harness: statuses, death, pushes, bounces, weight classes, saving.
#include <gtest/gtest.h>

#include "actors/Actor.h"
#include "behaviors/deathbehaviors/DeathBehavior.h"
#include "behaviors/weightclasses/WeightClass.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/Squid.h"
#include "plat/Serial.h"
#include "config/Configuration.h"
#include "core/Utils.h"
#include "effects/Shadow.h"
#include "states/GameState.h"
#include "terrain/TerrainFactory.h"
#include "world/TileLocator.h"
#include "support/Scenario.h"

using namespace kelto;
using namespace kelto::test;

namespace {
using Strings = std::vector<std::string>;
} // namespace

// Each row applies its calls to a fresh rat and reads the duration of one status. The two rules
// differ: a second stun changes nothing even when it is longer, so 1 then 3 stays 1, while a
// freeze keeps the longer of the two, so 1 then 2 becomes 2.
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
        // A status the rat does not have comes back as null and is read as 0, so a row that
        // expects 0 says the status is gone.
        EXPECT_EQ(st ? st->duration : 0, r.expected) << r.name;
        // Ice and smoke exclude one another whichever came last, so this must hold after all the
        // rows, including those about stuns.
        EXPECT_FALSE(rat->isFrozen() && rat->hasEffect(StatusType::SmokeyFlavor)) << r.name;
    }
}

// The statuses are given different lengths so that one upkeep ends the stun and leaves the ice.
// The second upkeep then has to empty the list itself, not merely bring a duration to zero.
TEST(ActorStatus, UpkeepCountsEveryStatusDownOnceAndDropsSpentOnes) {
    Scenario s(".R");
    auto rat = s.at(0, 0);
    rat->stun(1);
    rat->addEffect(StatusType::SmokeyFlavor, 2);
    rat->freeze(2);   // puts the smoke out first
    s.upkeep();
    EXPECT_FALSE(rat->hasEffect(StatusType::Stunned));
    // Must stop the test on failure, because the next line reads through the pointer getEffect
    // returns, which is null without the status.
    ASSERT_TRUE(rat->isFrozen());
    EXPECT_EQ(rat->getEffect(StatusType::Frozen)->duration, 1);
    s.upkeep();
    EXPECT_TRUE(rat->statusEffects.empty());

    // Stunned, then smoky: both count down in the same upkeep.
    rat->stun(1);
    rat->addEffect(StatusType::SmokeyFlavor, 1);
    s.upkeep();
    // Both statuses run out in the same pass, so dropping the first must not make the pass skip
    // the one behind it.
    EXPECT_TRUE(rat->statusEffects.empty());
}

// Each addition of smoke starts a chain of puffs of its own, and both chains depend on the one
// status. The test follows them over the status's two turns, then checks that neither chain
// outlives it.
TEST(ActorStatus, TwoSmokeAdditionsRunTwoPuffChainsThatEndWithTheStatus) {
    Scenario s(".R .");
    auto rat = s.at(0, 0);
    // The effect's first texture serves as its mark: an object on the level counts as a puff when
    // its current clip shows this frame.
    const auto puffFrame = TerrainFactory::textureAtlas->getTextures("effect_smokeyflavor").front();
    auto puffs = [&] {
        return std::count_if(s.level().listOfUpdatables.begin(), s.level().listOfUpdatables.end(), [&](const auto& o) {
            // Not every updatable need have a clip, so the pointer is tested before its texture is
            // compared.
            auto clip = o->currentMovieClip();
            return clip && clip->texture() == puffFrame;
        });
    };
    rat->addEffect(StatusType::SmokeyFlavor, 2);
    rat->addEffect(StatusType::SmokeyFlavor, 2);
    EXPECT_EQ(puffs(), 2);
    // A puff lasts less than the 0.45 s between puffs, so each chain shows one at a time.
    s.run(0.46);
    EXPECT_EQ(puffs(), 2);
    // Takes the duration from 2 to 1: the rat is still smoky, so both chains must go on.
    s.upkeep();
    s.run(0.45);
    EXPECT_EQ(puffs(), 2);
    s.upkeep();   // the status goes: both chains stop
    ASSERT_FALSE(rat->hasEffect(StatusType::SmokeyFlavor));
    s.run(0.45);
    EXPECT_EQ(puffs(), 0);
    // A further second covers more than two of the 0.45 s intervals, so a chain that had only
    // paused would show itself.
    s.run(1);
    EXPECT_EQ(puffs(), 0);
}

// The clip follows the turns left: "frozen" above one, "cracked" at one and "default" once the ice
// is gone. It must change on whatever route the duration takes, be it upkeep, a turn taken off or
// smoke that thaws the rat.
TEST(ActorStatus, TheFrozenLookCracksOnTheLastTurn) {
    using Step = std::pair<std::function<void(Scenario&, Actor&)>, const char*>;
    auto upkeep = [](Scenario& s, Actor&) { s.upkeep(); };
    struct Row {
        const char* what;
        std::vector<Step> steps;   // each followed by the clip it leaves shown
    };
    const Row rows[] = {
        {"frozen for 1", {{[](Scenario&, Actor& a) { a.freeze(1); }, "cracked"}, {upkeep, "default"}}},
        {"frozen for 2",
         {{[](Scenario&, Actor& a) { a.freeze(2); }, "frozen"}, {upkeep, "cracked"}, {upkeep, "default"}}},
        {"frozen for 2, a turn taken off",
         {{[](Scenario&, Actor& a) { a.freeze(2); }, "frozen"},
          {[](Scenario&, Actor& a) { a.decreaseEffectDuration(StatusType::Frozen); }, "cracked"}}},
        {"frozen, then set on fire",
         {{[](Scenario&, Actor& a) { a.freeze(2); }, "frozen"},
          {[](Scenario&, Actor& a) { a.addEffect(StatusType::SmokeyFlavor); }, "default"}}},
        {"an actor without the frozen clips keeps its own",
         {{[](Scenario&, Actor& a) {
               // Both clips go before the freeze, so the actor has neither to switch to and must
               // stay on the clip it was showing.
               a.movieClips->erase("frozen");
               a.movieClips->erase("cracked");
               a.freeze(1);
           },
           "default"}}},
    };
    for (const Row& r : rows) {
        Scenario s(".R");
        auto rat = s.at(0, 0);
        // The steps of a row share one scenario, each starting from what the last one left: a
        // freeze of 2 shows "frozen", one upkeep "cracked", the next "default".
        for (std::size_t i = 0; i < r.steps.size(); ++i) {
            r.steps[i].first(s, *rat);
            EXPECT_EQ(rat->currentClip, r.steps[i].second) << r.what << ", step " << i;
        }
    }
}

// Three calls that could each kill must produce one death: a single message, a single addKill and
// an emptied tile. Without a guard in the actor, the later calls would count the same rat again.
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
    // Wipes the messages and the recorded service calls, so the checks below speak of the licorice
    // rat alone; the first rat's addKill would otherwise still be counted.
    s.clearLogs();
    s.at(1, 0)->takeDamage(1);   // a licorice rat gives no points
    EXPECT_EQ(s.messages(), Strings{"Licorice Rat died"});
    EXPECT_EQ(s.services.count("addKill"), 0);
}

// The rat at x = 2 goes first and slides over the floes to the land at x = 5. The rat at x = 1
// follows and stops on the floe at x = 4, behind it. In the other order the nearer rat would find
// its way taken.
TEST(ActorPush, ChainOnFloeMovesTheFarthestFirstAndEachSlides) {
    Scenario s(".K ~fR ~fR ~f ~f .");
    s.bump(1, 0, Direction::E);
    EXPECT_EQ(s.board(), Scenario::normalize(".K ~f ~f ~f ~fR .R"));
    // Two actors moved, yet the torch list may empty only once, or the turn would be handed on
    // twice.
    EXPECT_EQ(s.emptied, 1);
}

// The same bump moves the bat by a different distance according to its state: from x = 1 to x = 3
// when it flies, to x = 2 when it is frozen.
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
        // A frozen bat does not hover, so the one tile it is pushed drops it into the water.
        Scenario s(".K .B* ~");
        s.bump(1, 0, Direction::E);
        EXPECT_EQ(s.messages(), Strings{"Bat died"});
        EXPECT_EQ(countOf(s.sounds(), "effect_splash"), 1);
    }
}

// Freezing swaps the bat's weight class and thawing has to swap it back. The bumps show the
// effect: one tile while frozen (1 to 2), then two tiles each time (2 to 4, 4 to 6).
TEST(ActorPush, AThawedBatTakesItsFlierWeightBack) {
    Scenario s(".K .B* . . . . ~");
    auto bat = s.at(1, 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<Lightweight>(bat->weightClassObject));
    s.bump(1, 0, Direction::E);
    // The fixture has seven tiles and this text six: open water at the end of the row is left out
    // as long as nobody is on it.
    EXPECT_EQ(s.board(), Scenario::normalize(".K . .B* . . ."));
    // Two upkeeps use up the ice; the assertion after them makes sure of that before the weight
    // class is examined.
    s.upkeep();
    s.upkeep();
    ASSERT_FALSE(bat->isFrozen());
    ASSERT_TRUE(std::dynamic_pointer_cast<Flier>(bat->weightClassObject));
    // The weight class points back at its actor, so the one in place after the thaw must name this
    // very bat.
    EXPECT_EQ(bat->weightClassObject->actor, bat.get());
    s.bump(2, 0, Direction::E);
    EXPECT_EQ(s.board(), Scenario::normalize(".K . . . .B ."));
    // Thawed, it hovers over open water.
    s.bump(4, 0, Direction::E);
    EXPECT_EQ(s.board(), Scenario::normalize(".K . . . . . ~B"));
    EXPECT_TRUE(s.messages().empty());
}

// The message list is compared whole, so any second line beside the death would fail. The vortex
// goes with the bat and leaves a plain tile.
TEST(ActorPush, BatOnAVortexDiesWithoutTheVortexMessage) {
    Scenario s(".K .vB .");
    s.bump(1, 0, Direction::E);
    EXPECT_EQ(s.messages(), Strings{"Bat died"});
    EXPECT_EQ(s.board(), Scenario::normalize(".K . ."));
}

TEST(ActorPush, BruteRefusesOnGroundAndIsPushedOnFloe) {
    Scenario s(".K .H . ~f .");
    // Asked before the bump, on the untouched board, so the query and the bump answer for the same
    // position.
    EXPECT_FALSE(s.at(1, 0)->canBeAttacked(Direction::E));
    s.bump(1, 0, Direction::E);   // a refused bump hands the torch back at once
    EXPECT_EQ(s.board(), Scenario::normalize(".K .H . ~f ."));
    EXPECT_EQ(s.emptied, 1);
}

// Asks for room without moving anything. A free tile or water behind the rat is room, even with a
// squid in the water; a wall, a pillar or a yeti there is not. A second rat passes the question
// on: with a free tile behind it there is room, with a wall there is none.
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

// A bounce covers two tiles unless a wall cuts it short. With the wall two tiles off, the rat
// lands one tile on, at x = 1; with the wall right beside it, it turns round and flies from x = 2
// back to x = 0.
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
        // The reversal must turn the actor itself, not just its flight, since later moves may
        // start from its facing.
        EXPECT_EQ(rat->facing, Direction::W);
    }
}

TEST(ActorBounce, OffTheBoardCountsAsAWall) {
    // Westward the board ends at once: the rat hops in place and flies two tiles back east.
    Scenario s(".R:W . .");
    auto rat = s.at(0, 0);
    s.act(rat, [&] { rat->getBounced(); });
    EXPECT_EQ(s.board(), Scenario::normalize(". . .R"));
    // The hop in place and the flight back belong to one bounce, so the turn passes on once.
    EXPECT_EQ(s.emptied, 1);
}

// A brute that lands on somebody kills them in either case, but the ground decides its own fate:
// on land it takes the tile, on open water it goes down after its victim.
TEST(ActorBounce, BruteCrushesOnLandAndDrownsOnOpenWater) {
    {
        Scenario s(".H:E . .R");
        auto brute = s.at(0, 0);
        s.act(brute, [&] { brute->getBounced(); });
        // The order is part of the check: the crush is reported before the death it causes.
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

// The squid at x = 4 throws the rat back to x = 2 the first time and dies with it the second. No
// upkeep runs between the two landings, so the squid still remembers the first.
TEST(ActorBounce, SquidThrowsBackOnceAndTheSecondLanderDrownsWithIt) {
    Scenario s(". . .R:E . ~q");
    auto rat = s.at(2, 0);
    s.act(rat, [&] { rat->getBounced(); });
    EXPECT_EQ(s.board(), Scenario::normalize(". . .R . ~q"));   // thrown two tiles back the way it came
    EXPECT_TRUE(s.messages().empty());
    // The second flight has to head east again, whatever the throw did to the rat's facing.
    rat->facing = Direction::E;
    s.act(rat, [&] { rat->getBounced(); });   // onto the squid again in the same cycle
    EXPECT_EQ(s.messages(), Strings({"Squid died", "Rat died"}));
    EXPECT_EQ(s.board(), Scenario::normalize(". . . . ~m"));
}

// The yeti starts on the squid's own tile, and the water check is called directly, without a move.
// It must remove the squid and leave the yeti standing on the open water.
TEST(ActorWeight, YetiOnWaterKillsTheSquidAndStays) {
    Scenario s(".K ~qY ~");
    auto yeti = s.at(1, 0);
    s.act(yeti, [&] { yeti->checkForWater(); });
    EXPECT_EQ(s.messages(), Strings{"Squid died"});
    EXPECT_EQ(s.board(), Scenario::normalize(".K ~Y"));
}

// The check breaks the floe under the pillar and then finds it on open water. Both could lead to a
// drowning, so the message and the splash are each counted to be one.
TEST(ActorWeight, PillarLosingItsFloeDrownsExactlyOnce) {
    Scenario s(". ~fP .");
    auto pillar = s.at(1, 0);
    s.act(pillar, [&] { pillar->checkForWater(); });
    EXPECT_EQ(s.messages(), Strings{"Pillar died"});
    EXPECT_EQ(countOf(s.sounds(), "effect_splash"), 1);
    EXPECT_EQ(s.board(), Scenario::normalize(". ~m ."));
}

// PASS_WHEN_CLEAR gives up the torch inside the call when the step needs nothing more, but waits
// when the target is water, where the rat has still to drown. PASS_WHEN_DONE_ANIMATING waits for
// the tween even on plain ground.
TEST(ActorMove, HandOffModes) {
    struct Row {
        const char* fixture;
        Actor::HandOff mode;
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
        // Read before any time has passed, so a count of 1 here means that the move itself handed
        // the torch on.
        EXPECT_EQ(s.emptied == 1, r.handedAtOnce) << r.fixture << " mode " << static_cast<int>(r.mode);
        s.settle();
        // Whichever moment it was, there must be exactly one handover by the end; a second would
        // come from a landing check repeating what the move had done.
        EXPECT_EQ(s.emptied, 1) << r.fixture << " mode " << static_cast<int>(r.mode);
        EXPECT_EQ(s.board(), Scenario::normalize(r.after)) << r.fixture << " mode " << static_cast<int>(r.mode);
    }
    // NO_TURN never gives the torch up on a plain tile.
    Scenario s(".R .");
    auto rat = s.at(0, 0);
    s.game().addTorch(rat);
    rat->moveInDirection(Direction::E, Actor::NO_TURN);
    s.settle(1);
    EXPECT_EQ(s.emptied, 0);
    // The rat must still be the holder, so a caller using this mode has to pass the torch on
    // itself.
    EXPECT_EQ(s.game().torchHolders.size(), 1u);
}

// The first 13 names, indices 0 to 12, come before the actor's own 11, which makes 24. The order
// is compared as well as the names, so a new or moved member has to be entered here in its place.
TEST(ActorSave, TheActorsMembersFollowTheBoardObjectsInTheirOrder) {
    Scenario s(".");
    auto actor = std::make_shared<Actor>(ActorType::Rat, nullptr);
    std::vector<std::string> names;
    for (const auto& m : actor->serialMembers()) names.push_back(m.memberName());
    const std::vector<std::string> own{"facing",     "maxHp",      "hp",          "statusEffects",
                                       "awake",      "isSolid",    "actorType",   "properName",
                                       "weightClass", "weightClassObject", "isHovering"};
    // Stops the test on a wrong count, since the lines below index and slice the list at 13.
    ASSERT_EQ(names.size(), 13 + own.size());
    EXPECT_EQ(names.front(), "currentClip");
    EXPECT_EQ(names[12], "lastUpdate");
    EXPECT_EQ(std::vector<std::string>(names.begin() + 13, names.end()), own);
}

// The rat is frozen so that the trip carries a status and a weight class rather than empty
// members.
TEST(ActorSave, ActorReadsBackToTheSameTextAndALoadedSquidGivesNoPoints) {
    Scenario s(".R* ~q");
    auto rat = s.at(0, 0);
    std::string error;
    const std::string text = plat::SerialWriter::serialize(*rat, &error);
    ASSERT_TRUE(error.empty()) << error;
    auto back = std::dynamic_pointer_cast<Actor>(plat::SerialReader::unserialize(text, &error));
    ASSERT_TRUE(back) << error;
    // Writing the loaded actor again and comparing the text covers all the written members at
    // once, without naming them here.
    EXPECT_EQ(plat::SerialWriter::serialize(*back), text);
    EXPECT_EQ(back->statusEffects, rat->statusEffects);
    ASSERT_TRUE(back->weightClassObject);
    // The link has to lead to the loaded actor; one that still led to the first rat would act on
    // the wrong object.
    EXPECT_EQ(back->weightClassObject->actor, back.get());

    auto squid = s.tile(1, 0)->getSquid();
    auto loaded = std::dynamic_pointer_cast<Squid>(plat::SerialReader::unserialize(plat::SerialWriter::serialize(*squid)));
    ASSERT_TRUE(loaded);
    // A squid read from a save gets the death without points, whatever it had when it was written.
    EXPECT_TRUE(std::dynamic_pointer_cast<NoPointsDeath>(loaded->deathBehavior));
}

// A bounce always ends in a handover in these rows. A throw onto land does not, since the thrower
// has the turn; it does hand on when the landing drowns the actor or sends it bouncing on.
TEST(ActorMove, HandOffsOfTheBouncesAndTheThrow) {
    struct Row {
        const char* what;
        const char* fixture;   // the actor at x = 0
        std::function<void(Scenario&, Actor&)> action;
        bool handsOn;   // gives the torch up once its flight is over, never before
        const char* after;
        Strings messages = {};
    };
    auto bounce = [](Scenario&, Actor& a) { a.getBounced(); };
    // Takes the column and looks up the tile when the row runs, because the scenario it belongs to
    // does not exist while the table is built.
    auto throwTo = [](int x) { return [x](Scenario& s, Actor& a) { a.getThrown(s.tile(x, 0)); }; };
    const Row rows[] = {
        {"bounce onto land", ".R:E . .", bounce, true, ". . .R"},
        {"bounce onto open water: the landing drowns it", ".R:E . ~", bounce, true, ". . ~m", {"Rat died"}},
        {"bounce onto a rat: it bounces on", ".R:E . .R . .", bounce, true, ". . .R . .R"},
        {"throw onto land: never hands on", ".R:E . .", throwTo(2), false, ". . .R"},
        {"throw onto open water: the landing drowns it", ".R:E . ~", throwTo(2), true, ". . ~m", {"Rat died"}},
        {"throw onto a pillar: it bounces on", ".R:E . .P . .", throwTo(2), true, ". . .P . .R"},
    };
    for (const Row& r : rows) {
        Scenario s(r.fixture);
        auto actor = s.at(0, 0);
        // The torch is given by hand so that the clock can be stopped in mid-flight, before the
        // turn is settled.
        s.game().addTorch(actor);
        r.action(s, *actor);
        // Stops 0.05 s before the arc ends: a torch given up at the start of the flight or during
        // it shows here.
        s.run(Configuration::arcTimer - 0.05);
        EXPECT_EQ(s.emptied, 0) << r.what << ": handed on during the flight";
        s.settle(3);
        EXPECT_EQ(s.emptied, r.handsOn ? 1 : 0) << r.what;
        EXPECT_EQ(s.board(), Scenario::normalize(r.after)) << r.what;
        EXPECT_EQ(s.messages(), r.messages) << r.what;
    }
    // The thrown actor is stunned and stands on its landing tile.
    Scenario s(".R . .");
    auto rat = s.at(0, 0);
    s.act(nullptr, [&] { rat->getThrown(s.tile(2, 0)); });
    EXPECT_TRUE(rat->hasEffect(StatusType::Stunned));
    EXPECT_EQ(s.at(2, 0), rat);
}

// Quick play shortens a step from 0.2 s to 0.01 s but leaves a bounce at 0.45 s. A slide over
// three floes takes as long as a single step, and a charge asked to go three tiles but stopped
// after one ends in 0.3 s instead of 0.5.
TEST(ActorMove, HowLongEachMoveTakes) {
    struct Row {
        const char* what;
        const char* fixture;   // the actor at x = 0, facing E
        bool animation;
        std::function<void(Actor&)> action;
        double seconds;   // until the torch is handed on
    };
    auto step = [](Actor& a) { a.moveInDirection(Direction::E, Actor::PASS_WHEN_DONE_ANIMATING); };
    auto bounce = [](Actor& a) { a.getBounced(); };
    const Row rows[] = {
        {"a step", ".R:E .", true, step, 0.2},
        {"a step in quick play", ".R:E .", false, step, 0.01},
        {"a bounce", ".R:E . .", true, bounce, 0.45},
        {"a bounce in quick play", ".R:E . .", false, bounce, 0.45},
        {"a charge of 0.5 s over two tiles", ".R:E . .", true,
         [](Actor& a) { a.moveInDirection(Direction::E, Actor::PASS_WHEN_DONE_ANIMATING, 2, 0.5); }, 0.5},
        {"a charge of 0.5 s blocked after one tile", ".R:E . .R", true,
         [](Actor& a) { a.moveInDirection(Direction::E, Actor::PASS_WHEN_DONE_ANIMATING, 3, 0.5); }, 0.3},
        {"a slide over three floes: one glide of one step", ".R:E ~f ~f ~f .", true,
         [](Actor& a) { a.getPushed(Direction::E, 1); }, 0.2},
    };
    for (const Row& r : rows) {
        Scenario s(r.fixture);
        // Has to be set before the action, which chooses its duration when it starts the tween.
        s.services.animation = r.animation;
        auto actor = s.at(0, 0);
        s.act(actor, [&] { r.action(*actor); });
        EXPECT_EQ(s.emptied, 1) << r.what;
        // The clock runs in sixtieths of a second: a tween ends on the first frame at or after its time.
        EXPECT_GE(s.emptiedAt, r.seconds - 1e-6) << r.what;
        // The upper limit is two frames of a sixtieth: a step of 0.2 s may end up to about 0.233
        // s.
        EXPECT_LT(s.emptiedAt, r.seconds + 1.0 / 30) << r.what;
    }
}

// Each row crosses or reaches something that changes the move. Pushes and walks are kept apart
// because they differ on the same ground: a push slides over floe and is bounced by a vortex,
// while a walk stops on either.
TEST(ActorMove, WhatAMoveMeetsOnTheWay) {
    struct Row {
        const char* what;
        const char* fixture;   // the actor at x = 0
        std::function<void(Actor&)> action;
        const char* after;
        Strings messages = {};
    };
    // Makes a push of n tiles to the east. A push of 2 that meets a vortex at x = 1 stops there
    // and is bounced two tiles, so it ends at x = 3.
    auto pushed = [](int n) { return [n](Actor& a) { a.getPushed(Direction::E, n); }; };
    auto walk = [](Actor& a) { a.moveInDirection(Direction::E, Actor::PASS_WHEN_CLEAR); };
    const Row rows[] = {
        {"pushed onto floe: slides to the first tile without one", ".R ~f ~f . .", pushed(1), ". ~f ~f .R ."},
        {"pushed onto floe against a wall: stops on the last floe", ".R ~f ~f #", pushed(1), ". ~f ~fR #"},
        {"walking onto floe: stays on it", ".R ~f . .", walk, ". ~fR . ."},
        {"a frozen flier stepping onto floe with land beyond: slides on", ".B ~f . .",
         [walk](Actor& a) {
             // Frozen first, so that the step is taken by a flier that no longer hovers; what lies
             // beyond the floe then decides whether it slides.
             a.addEffect(StatusType::Frozen, 2);
             walk(a);
         },
         ". ~f .B* ."},
        {"a frozen flier stepping onto floe with open water beyond: stays on it", ".B ~f ~ .",
         [walk](Actor& a) {
             a.addEffect(StatusType::Frozen, 2);
             walk(a);
         },
         ". ~fB* ~ ."},
        {"heavy, pushed onto floe against a wall: breaks it and drowns", ".H ~f ~f #", pushed(1), ". ~f ~m #",
         {"Brute died"}},
        {"a forced move ending on a vortex: bounced by it", ".R .v . . .", pushed(1), ". . . .R ."},
        {"a walk onto a vortex: only the water check, it stays", ".R .v . .", walk, ". .vR . ."},
        {"a push of 2 across a vortex: stops on it and is bounced", ".R .v . . . .", pushed(2), ". . . .R . ."},
        {"a flame on the way burns it", ".R .h .", pushed(1), ". . .", {"Rat died"}},
        {"a smoky actor leaves a flame behind", ".R . .",
         [](Actor& a) {
             // The smoke has to be on before the step, since the flame is left on the tile the
             // actor goes from.
             a.addEffect(StatusType::SmokeyFlavor, 2);
             a.moveInDirection(Direction::E, Actor::NO_TURN);
         },
         ".h .R ."},
        {"a wind trail leaves a vortex on the tile left", ".R . .",
         [](Actor& a) {
             // As with smoke, the trail marks the tile left behind, x = 0, and not the one
             // reached.
             a.addEffect(StatusType::WindTrail, 2);
             a.moveInDirection(Direction::E, Actor::NO_TURN);
         },
         ".v .R ."},
        {"a dead actor stays", ".R . .",
         [](Actor& a) {
             // Sets the hit points alone, without die(), so the rat is still on the board and the
             // move itself has to refuse.
             a.hp = 0;
             a.moveInDirection(Direction::E, Actor::PASS_WHEN_DONE_ANIMATING);
         },
         ".R . ."},
    };
    for (const Row& r : rows) {
        Scenario s(r.fixture);
        auto actor = s.at(0, 0);
        // No torch is given to anyone: these rows look at the board and the messages, not at the
        // turn.
        s.act(nullptr, [&] { r.action(*actor); });
        EXPECT_EQ(s.board(), Scenario::normalize(r.after)) << r.what;
        EXPECT_EQ(s.messages(), r.messages) << r.what;
    }
}

// Each landing is at x = 2. A lander that bounces on flies two tiles more and ends at x = 4, which
// is why those fixtures have two further tiles.
TEST(ActorBounce, WhatTheLandingMeets) {
    struct Row {
        const char* what;
        const char* fixture;   // the lander at x = 0, facing E, two tiles short of the landing
        const char* after;
        Strings messages = {};
    };
    const Row rows[] = {
        {"a light lander on a flier over open water: the flier drowns, it bounces on", ".R:E . ~B . .",
         ". . ~m . .R", {"Bat died"}},
        {"a brute on a yeti: bounces on", ".H:E . .Y . .", ". . .Y . .H"},
        {"a brute on a cover: bounces on", ".H:E . .C . .", ". . .C . .H"},
        {"a brute on a rat on floe over water: the floe breaks under it, and both drown there", ".H:E . ~fR",
         ". . ~q", {"Rat died", "Brute died"}},
        {"a brute on the hero over water: the brute drowns", ".H:E . ~K", ". . ~mK", {"Brute died"}},
        {"a rat on a flattened jelly: launched on, and the jelly stands up", ".R:E . .s . .", ". . .J . .R"},
        {"a rat on a vortex: bounced on, the vortex gone", ".R:E . .v . .", ". . . . .R"},
    };
    for (const Row& r : rows) {
        Scenario s(r.fixture);
        auto lander = s.at(0, 0);
        s.act(lander, [&] { lander->getBounced(); });
        EXPECT_EQ(s.board(), Scenario::normalize(r.after)) << r.what;
        EXPECT_EQ(s.messages(), r.messages) << r.what;
        // However long the chain of landings and deaths, nobody may be left holding the torch, or
        // the turn would never end.
        EXPECT_TRUE(s.game().torchHolders.empty()) << r.what;
    }
}

// The hero's form decides: in the usual one the brute crushes him, in the other he throws it on
// from x = 2 to x = 4 and nothing is reported.
TEST(ActorBounce, ABruteLandingOnTheHero) {
    {
        Scenario s(".H:E . .K");
        auto brute = s.at(0, 0);
        s.act(brute, [&] { brute->getBounced(); });
        // front() on an empty vector is undefined, so the test has to stop here if nothing was
        // reported.
        ASSERT_FALSE(s.messages().empty());
        // Only the first message is fixed; what may follow the crush is left open.
        EXPECT_EQ(s.messages().front(), "Kelto was crushed");
        EXPECT_EQ(countOf(s.sounds(), "crush"), 1);
    }
    {
        // In the Abomination form the hero is not crushed: the brute bounces on.
        Scenario s(".H:E . .K . .");
        s.at(2, 0)->addEffect(StatusType::Abomination, 6);
        auto brute = s.at(0, 0);
        s.act(brute, [&] { brute->getBounced(); });
        EXPECT_EQ(s.board(), Scenario::normalize(". . .K . .H"));
        EXPECT_TRUE(s.messages().empty());
    }
}

// The rat takes off towards a vortex that would bounce it on to x = 4. The vortex goes while the
// rat is in the air, so the landing must go by the tile as it is then: the rat stays at x = 2 and
// the turn is still handed on.
TEST(ActorBounce, ALandingTileThatChangedInFlightStillTakesTheActorAndTheTurnGoesOn) {
    Scenario s(".R:E . .v . .");
    auto rat = s.at(0, 0);
    s.game().addTorch(rat);
    rat->getBounced();
    // Less than half of the 0.45 s flight, so the rat is still in the air when the vortex is
    // dispersed.
    s.run(0.2);
    s.tile(2, 0)->disperseAnyCurrent();
    s.settle();
    EXPECT_EQ(s.board(), Scenario::normalize(". . .R . ."));
    EXPECT_EQ(s.at(2, 0), rat);
    EXPECT_EQ(s.emptied, 1);
}

TEST(ActorBounce, TheShadowGlidesFromTheLandingTileWhenItsStartIsOffTheBoard) {
    // Cut short by the wall, the flight lands one tile on: two tiles back from there is off the board.
    Scenario s(".R:E . #");
    auto rat = s.at(0, 0);
    rat->createShadow(IntPoint(0, 0));
    // Both levels are checked because the lines below read the visibility of the inner object.
    ASSERT_TRUE(rat->shadow && rat->shadow->shadow);
    s.game().addTorch(rat);
    rat->getBounced();
    const auto& objects = s.level().listOfUpdatables;
    // The gliding copy has no name to look for, so it is found by its display order.
    auto glide = std::find_if(objects.begin(), objects.end(),
                              [](const auto& o) { return o->getDisplayOrderValue() == 0.4; });
    ASSERT_NE(glide, objects.end());
    const auto landing = s.tile(1, 0);
    EXPECT_EQ((*glide)->getTile(), landing);
    // While the copy glides, the rat's own shadow is hidden, or two would be seen; it has to come
    // back after the landing.
    EXPECT_FALSE(rat->shadow->shadow->visible);
    s.settle();
    EXPECT_TRUE(rat->shadow->shadow->visible);
    EXPECT_EQ(s.board(), Scenario::normalize(". .R #"));
    EXPECT_EQ(s.emptied, 1);
}

// Compares the sprite's place in mid-flight with a curve worked out here from the start, the
// control point and the end. The start is read before the bounce, since the sprite moves from then
// on.
TEST(ActorBounce, TheArcIsAQuadraticCurveThroughTheDirectionsControlPointLinearInTime) {
    // The control point's offset from the landing tile's anchor, by direction.
    const std::pair<Direction, IntPoint> rows[] = {
        {Direction::NE, IntPoint(-50, -80)}, {Direction::E, IntPoint(-50, -100)}, {Direction::SE, IntPoint(-10, -140)},
        {Direction::SW, IntPoint(10, -140)}, {Direction::W, IntPoint(50, -100)},  {Direction::NW, IntPoint(50, -80)},
    };
    for (const auto& [d, control] : rows) {
        // Five by five with the rat in the middle, so that two tiles in each of the six directions
        // stay on the board.
        Scenario s(". . . . .\n. . . . .\n. . .R . .\n. . . . .\n. . . . .");
        auto rat = s.at(2, 2);
        rat->facing = d;
        rat->createShadow(IntPoint(0, 0));
        const auto start = s.tile(2, 2);
        const double x0 = rat->sprite()->x, y0 = rat->sprite()->y;
        s.game().addTorch(rat);
        rat->getBounced();
        // The actor belongs to its landing tile as soon as the bounce starts; just the sprite is
        // still on its way.
        const auto landing = rat->getTile();
        ASSERT_EQ(landing, TileLocator::newTileInDirection(d, start, 2)) << enumName(d);
        // The shadow's copy glides from the tile the flight started on.
        const auto& objects = s.level().listOfUpdatables;
        auto glide = std::find_if(objects.begin(), objects.end(),
                                  [](const auto& o) { return o->getDisplayOrderValue() == 0.4; });
        ASSERT_NE(glide, objects.end()) << enumName(d);
        EXPECT_EQ((*glide)->getTile(), start) << enumName(d);
        // The control point is measured from the tile's middle alone, while the end point below
        // also takes in the actor's own offset.
        const double cx = landing->midPointX() + control.x, cy = landing->midPointY() + control.y;
        const double x2 = landing->midPointX() + rat->offset.x, y2 = landing->midPointY() + rat->offset.y;
        s.run(0.15);   // a third of the 0.45 s flight
        const double t = 1.0 / 3;
        // At a third of the way the weights are 4/9 for the start, 4/9 for the control point and
        // 1/9 for the end.
        auto curve = [t](double a, double b, double c) { return (1 - t) * (1 - t) * a + 2 * t * (1 - t) * b + t * t * c; };
        EXPECT_NEAR(rat->sprite()->x, curve(x0, cx, x2), 0.5) << enumName(d);
        EXPECT_NEAR(rat->sprite()->y, curve(y0, cy, y2), 0.5) << enumName(d);
        s.settle();
        // Half a pixel is allowed in flight, but the landing has to be exact, or small errors
        // would add up over many bounces.
        EXPECT_FLOAT_EQ(rat->sprite()->x, static_cast<float>(x2)) << enumName(d);
        EXPECT_FLOAT_EQ(rat->sprite()->y, static_cast<float>(y2)) << enumName(d);
    }
}

// In the swaps the actor at x = 1 and its partner at x = 2 trade places, unless a vortex takes the
// partner: it then flies from x = 2 to x = 0. A blast of 2 moves the target from x = 2 to x = 4.
TEST(ActorPush, SwapsAndTheBlast) {
    struct Row {
        const char* what;
        const char* fixture;   // the actor acting at x = 1, its partner or the blasted one at x = 2
        std::function<void(Actor&, Actor&)> action;
        const char* after;
        Strings sounds = {};
    };
    const Row rows[] = {
        {"teleswap: each on the other's tile at once", ". .K .R .",
         [](Actor& a, Actor& b) { a.teleswap(b); }, ". .R .K ."},
        {"dash swap: each steps onto the other's tile", ". .K .R .",
         [](Actor& a, Actor& b) { a.dashSwap(b); }, ". .R .K ."},
        {"dash swap with a partner on a vortex: the vortex bounces it instead", ". .K .vR .",
         [](Actor& a, Actor& b) { a.dashSwap(b); }, ".R . .K ."},
        {"blast: pushed by the distance", ". .K .R . . .",
         [](Actor&, Actor& b) { b.getBlasted(Direction::E, 2); }, ". .K . . .R .", {"Bump"}},
        {"blast on a vortex: bounced by it", ". .K .vR . . .",
         [](Actor&, Actor& b) { b.getBlasted(Direction::E, 2); }, ". .K . . .R .",
         {"SlimeLaunch", "SlimeLaunch", "current", "Bump"}},
    };
    for (const Row& r : rows) {
        Scenario s(r.fixture);
        auto a = s.at(1, 0);
        auto b = s.at(2, 0);
        // Drops what the set-up may have logged, because the sounds are compared as a whole list.
        s.clearLogs();
        s.act(nullptr, [&] { r.action(*a, *b); });
        EXPECT_EQ(s.board(), Scenario::normalize(r.after)) << r.what;
        // An empty list means that the row makes no claim about sounds; the two blasts fill it in,
        // and they are also the rows that must stun.
        if (!r.sounds.empty()) {
            EXPECT_EQ(s.sounds(), r.sounds) << r.what;
            EXPECT_TRUE(b->hasEffect(StatusType::Stunned)) << r.what;
        }
    }
    // A teleswap clears both actors' statuses, places both sprites at once and keeps the torch where it was.
    Scenario s(". .K .R .");
    auto hero = s.at(1, 0);
    auto rat = s.at(2, 0);
    // Each actor gets a status of a different kind, so that clearing only one side would show.
    rat->stun(2);
    hero->addEffect(StatusType::WindTrail, 2);
    s.game().addTorch(hero);
    hero->teleswap(*rat);
    EXPECT_TRUE(rat->statusEffects.empty());
    EXPECT_TRUE(hero->statusEffects.empty());
    // No time has run since the swap, so the sprite must already be at its new tile's pixel
    // position, with no tween to carry it there.
    EXPECT_EQ(IntPoint(rat->sprite()->x, rat->sprite()->y), Utils::getPixelPoint(1, 0, rat->offset));
    EXPECT_EQ(s.game().torchHolders, std::vector<std::shared_ptr<Actor>>{hero});
    // An instant swap may leave no mover behind, since no tween would end and take it off the
    // list.
    EXPECT_TRUE(s.level().listOfMovers.empty());
}

// The sprite is more than 2 pixels to the right after 0.05 s and back at its old x after 0.3 s in
// all. An inexact return would let repeated shakes push it off its tile.
TEST(ActorStatus, AShakeWobblesTheSpriteAndLeavesItWhereItWas) {
    Scenario s(".R .");
    auto rat = s.at(0, 0);
    const float x = rat->sprite()->x;
    rat->shake();
    s.run(0.05);   // the three tweens do not replace one another: the first still carries it right
    EXPECT_GT(rat->sprite()->x, x + 2);
    s.run(0.25);
    EXPECT_FLOAT_EQ(rat->sprite()->x, x);
}

TEST(ActorMove, AStepCutShortByABounceLeavesNoMoverBehind) {
    // The rat's step hands on at once; the bounce that follows replaces the step's tween, whose end
    // then never comes. The movers list must still empty, or every later tap would be refused.
    Scenario s(".R . . . .");
    auto rat = s.at(0, 0);
    s.game().addTorch(rat);
    rat->moveInDirection(Direction::E, Actor::PASS_WHEN_CLEAR);
    EXPECT_EQ(s.emptied, 1);
    // A quarter of the 0.2 s step, so its tween is still running when the bounce replaces it.
    s.run(0.05);
    s.game().addTorch(rat);
    rat->facing = Direction::E;
    rat->getBounced();
    s.settle();
    EXPECT_TRUE(s.level().listOfMovers.empty());
    // The step has already put the rat on x = 1, so the bounce counts from there and ends at x =
    // 3.
    EXPECT_EQ(s.board(), Scenario::normalize(". . . .R ."));
    // One handover for the step and one for the bounce; the tween that was replaced must not add a
    // third.
    EXPECT_EQ(s.emptied, 2);
}

TEST(ActorMove, AStepThatEndsAfterTheActorsDeathIsDroppedAndTheActorLeavesTheMovers) {
    // A step that was to come after the move (a second step, a flattening) must not act for the dead.
    Scenario s(".R . .");
    auto rat = s.at(0, 0);
    int held = 0;
    // Counts its runs, so the test can tell a held step that was dropped from one that ran without
    // visible effect.
    rat->heldFunction = [&held] { ++held; };
    rat->moveInDirection(Direction::E, Actor::NO_TURN);
    // Makes sure the rat is on the list while it moves; without this, the last check could pass
    // for a rat that was never there.
    ASSERT_TRUE(s.level().IsMover(rat.get()));
    rat->die();
    // Well past the 0.2 s of a step, so its end has had time to come.
    s.run(1);
    EXPECT_EQ(held, 0) << "the held step ran for a dead rat";
    EXPECT_FALSE(s.level().IsMover(rat.get()));
}
