// Rats and bats on the scenario harness: the rat's bite-and-retreat rhythm, the rare look, bats over
// land and water, their bite and retreat, and the looks they are rebuilt with.
#include <gtest/gtest.h>

#include "behaviors/weightclasses/WeightClass.h"
#include "config/Configuration.h"
#include "game/monsters/MonsterSupport.h"
#include "monsters/Bat.h"
#include "monsters/Rat.h"
#include "plat/Services.h"
#include "skills/Skill.h"

using namespace kelto;
using namespace kelto::test;

TEST(RatTurns, BitesOnceThenWalksAwayForFourTurnsThenClosesIn) {
    Scenario s(".K .R . . . . . .");
    auto rat = at(s, 1, 0);
    // Distance to the hero and his barrier after each monster turn (each followed by its upkeep).
    const struct {
        int distance, barrier;
    } turns[] = {{1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {4, 6}, {3, 6}};
    int n = 0;
    for (const auto& t : turns) {
        SCOPED_TRACE("turn " + std::to_string(++n));
        EXPECT_EQ(cycle(s, *rat), 1) << "the torch goes once";
        EXPECT_EQ(distanceToHero(*rat), t.distance);
        EXPECT_EQ(s.hero()->hp, t.barrier);
    }
}

TEST(RatTurns, ACoolingRatWalksAwayEvenFromAfarAndASleepingOneStays) {
    Scenario s(". . .K . . .R . .");
    auto rat = at(s, 5, 0);
    ASSERT_TRUE(rat);
    rat->skill->exhaust();
    EXPECT_EQ(monsterTurn(s, *rat), 1);
    EXPECT_EQ(where(*rat), "6,0");
    rat->skill->resetCooldown();
    rat->awake = false;
    EXPECT_EQ(monsterTurn(s, *rat), 1);
    EXPECT_EQ(where(*rat), "6,0");
}

TEST(RatLook, TheRareLookComesOnlyOutsideTheStoryAndBitesForFive) {
    struct Row {
        double draw;
        int difficulty;
        bool rare;
    };
    const Row rows[] = {
        {0.99996, Configuration::NORMAL, true},   {0.99995, Configuration::NORMAL, false},
        {0.99999, Configuration::STORY, false},   {0.99999, Configuration::TUTORIAL, true},
        {0.99999, Configuration::DEBUG, true},    {0.5, Configuration::MADNESS, false},
    };
    for (const Row& r : rows) EXPECT_EQ(Rat::takesRareLook(r.draw, r.difficulty), r.rare) << r.draw << " " << r.difficulty;

    Scenario s(".K .");
    // A seed whose first draw gives the look, found rather than assumed.
    uint64_t seed = 1;
    for (;; ++seed) {
        plat::Random::seed(seed);
        if (plat::Random::next() > 0.99995) break;
    }
    const int saved = Registry::difficulty;
    Registry::difficulty = Configuration::NORMAL;
    plat::Random::seed(seed);
    auto rare = make<Rat>(s, ActorType::Rat, 1, 0);
    Registry::difficulty = Configuration::STORY;
    plat::Random::seed(seed);
    auto story = ActorFactory::newActor(ActorType::Rat, nullptr);
    Registry::difficulty = saved;
    ASSERT_TRUE(rare->isAZarizeVizari);
    EXPECT_EQ(clipName(*rare, "default"), "zarizevizari");
    EXPECT_DOUBLE_EQ(clipFps(*rare, "default"), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<Lightweight>(rare->weightClassObject)) << "a rat of kind Rat stays light";
    EXPECT_FALSE(std::static_pointer_cast<Rat>(story)->isAZarizeVizari);

    EXPECT_EQ(monsterTurn(s, *rare), 1);
    EXPECT_EQ(s.hero()->hp, 2) << "one bite and four more points";

    auto back = std::static_pointer_cast<Rat>(reload(*rare));
    EXPECT_FALSE(back->isAZarizeVizari) << "a loaded rat has lost the look";
    EXPECT_EQ(clipName(*back, "default"), "Rat");
    EXPECT_DOUBLE_EQ(clipFps(*back, "default"), 6);
    EXPECT_DOUBLE_EQ(back->movieClips->at("default")->frameDuration(3), 0.3);
}

TEST(BatTurns, TwoStepsOverLandOneOverWaterAndNoBiteOnArrival) {
    struct Row {
        const char* board;
        int after;
    };
    // The bat at (0, 0), the hero at the end of the row.
    const Row rows[] = {
        {".B . . .K", 1},   // three tiles over land: two steps
        {".B . . . .K", 2},
        {"~B ~ ~ .K", 2},   // over open water: one step
        {"~fB ~ ~ .K", 2},  // from a floe: a first step onto open water is its only one
        {"~fB ~f ~ .K", 1}, // from floe to floe: two steps
        {".B . .K", 1},     // two tiles: one step, and it stops beside him
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.board);
        Scenario s(r.board);
        auto bat = at(s, 0, 0);
        EXPECT_EQ(monsterTurn(s, *bat), 1);
        EXPECT_EQ(distanceToHero(*bat), r.after);
        EXPECT_EQ(s.hero()->hp, 7);
        EXPECT_FALSE(bat->heldFunction);
    }
}

TEST(BatTurns, AFirstStepOntoWaterEndsTheWalkWithNoSecondStepLeftBehind) {
    Scenario s(". .B ~ ~ . .K");
    auto bat = at(s, 1, 0);
    EXPECT_EQ(monsterTurn(s, *bat), 1);
    EXPECT_EQ(where(*bat), "2,0");
    EXPECT_FALSE(bat->heldFunction) << "no stale step to fire at its next move";
    // Its next turn over the water is one step, which ends the turn once.
    s.turnUpkeep();
    EXPECT_EQ(monsterTurn(s, *bat), 1);
    EXPECT_EQ(where(*bat), "3,0");
}

TEST(BatTurns, BesideTheHeroItBitesAndBacksOffOverWaterOrWaitsWhileCooling) {
    Scenario s("~ .B .K");
    auto bat = at(s, 1, 0);
    EXPECT_EQ(cycle(s, *bat), 1);
    EXPECT_EQ(s.hero()->hp, 6);
    EXPECT_EQ(where(*bat), "0,0") << "away over the water";
    // Cooling, it comes back and then waits beside him.
    EXPECT_EQ(cycle(s, *bat), 1);
    EXPECT_EQ(where(*bat), "1,0");
    EXPECT_EQ(cycle(s, *bat), 1);
    EXPECT_EQ(where(*bat), "1,0");
    EXPECT_EQ(s.hero()->hp, 6);
}

TEST(BatTurns, TheHarmlessBatNeverHurtsAndAlwaysBacksOff) {
    Scenario s(". . .K");
    auto bat = make<Bat>(s, ActorType::HarmlessBat, 1, 0);
    for (int turn = 0; turn < 3; ++turn) {
        EXPECT_EQ(cycle(s, *bat), 1);
        EXPECT_EQ(where(*bat), turn % 2 == 0 ? "0,0" : "1,0");
    }
    EXPECT_EQ(s.hero()->hp, 7);
    EXPECT_TRUE(bat->attackReady());
}

TEST(BatLook, TheLicoriceBatShowsItsOwnCrackedIceOnlyWhenRebuilt) {
    Scenario s(". .");
    auto bat = make(s, ActorType::BlackBat, 0, 0);
    EXPECT_EQ(clipName(*bat, "default"), "BlackBat");
    EXPECT_DOUBLE_EQ(clipFps(*bat, "default"), 9);
    EXPECT_EQ(clipName(*bat, "cracked"), "frozen_cracked_bat");
    auto back = reload(*bat);
    EXPECT_EQ(back->actorType, ActorType::BlackBat) << "the saved kind is kept";
    EXPECT_EQ(clipName(*back, "cracked"), "frozen_cracked_blackbat");
    EXPECT_EQ(clipName(*back, "frozen"), "frozen_bat");
}
