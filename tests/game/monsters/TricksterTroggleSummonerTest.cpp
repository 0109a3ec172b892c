// The trickster, the troggle and the summoner on the scenario harness: the swap and its limits, the
// troggle's warm-up and blind charge (kept through a load), and the summoner's alternating spawn.
#include <gtest/gtest.h>

#include <algorithm>

#include "config/Configuration.h"
#include "game/monsters/MonsterSupport.h"
#include "monsters/Trickster.h"
#include "plat/Services.h"
#include "skills/Skill.h"

using namespace kelto;
using namespace kelto::test;

// Each row builds its own board and gives the trickster one turn. The expected tiles then tell a
// swap ("2,0" and "0,0") from staying put or from an ordinary step to "1,0".
TEST(Trickster, SwapsFromTwoTilesWhateverLiesBetweenButStepsAwayFromAnAbomination) {
    struct Row {
        const char* name;
        const char* board;   // the hero at (0, 0), the trickster at (2, 0)
        bool frozen, abomination, cooling;
        const char* heroAfter;
        const char* tricksterAfter;
    };
    const Row rows[] = {
        {"across water", ".K ~ .T .", false, false, false, "2,0", "0,0"},
        {"behind a monster", ".K .R .T .", false, false, false, "2,0", "0,0"},
        {"a frozen hero", ".K ~ .T .", true, false, false, "2,0", "0,0"},
        {"an Abomination two tiles off", ".K ~ .T .", false, true, false, "0,0", "2,0"},
        {"cooling", ".K ~ .T .", false, false, true, "0,0", "1,0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scenario s(r.board);
        auto trickster = at(s, 2, 0);
        auto hero = s.hero();
        // The freeze has to come before the turn: the isFrozen check below runs for every swapped
        // row, but only this row can show that the swap thaws him.
        if (r.frozen) hero->freeze(2);
        if (r.abomination) hero->addEffect(StatusType::Abomination, 3);
        if (r.cooling) trickster->skill->exhaust();
        // Cooling it walks; ~ between them is water, so it flies round by the land it has.
        if (r.cooling) s.tile(1, 0)->setIfTile(true);
        EXPECT_EQ(monsterTurn(s, *trickster), 1);
        EXPECT_EQ(where(*hero), r.heroAfter);
        EXPECT_EQ(where(*trickster), r.tricksterAfter);
        // Whether a swap is expected is read from the hero's final tile, so a new row that swaps
        // must put him on "2,0"; any other tile makes the test demand that no swap message was
        // logged.
        const bool swapped = std::string(r.heroAfter) == "2,0";
        EXPECT_EQ(countOf(s.messages(), "Trickster magically swaps places with Kelto"), swapped ? 1 : 0);
        if (swapped) {
            EXPECT_FALSE(hero->isFrozen());
            EXPECT_EQ(trickster->skill->getRemainingCooldown(), 5);
        }
    }

    // Two tiles off, the Abomination row above left the trickster standing. Here the two are
    // adjacent, and (3, 0) is the only free tile next to the trickster.
    Scenario beside("~ .K .T .");
    beside.hero()->addEffect(StatusType::Abomination, 3);
    auto away = at(beside, 2, 0);
    EXPECT_EQ(monsterTurn(beside, *away), 1);
    EXPECT_EQ(where(*away), "3,0") << "beside an Abomination it steps away";

    // The trickster itself stands on the exit, so the swap, not a step of his own, carries the
    // hero onto it.
    Scenario exit(".K . .xT");
    auto onExit = at(exit, 2, 0);
    EXPECT_EQ(monsterTurn(exit, *onExit), 1);
    EXPECT_EQ(where(*exit.hero()), "2,0");
    EXPECT_EQ(exit.services.count("levelEndSegmentIncrease"), 1) << "the swap onto the exit ends the level";
}

// Calls trashTalk directly, with no turn and no swap, so only its choice of output is tested. A
// fresh scenario for each seed keeps the logs at zero, which the comparisons with exactly 1 rely
// on.
TEST(Trickster, WithoutATauntItSaysWhatItDid) {
    int messages = 0, taunts = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        Scenario s(".K . .T");
        plat::Random::seed(seed);
        auto trickster = std::static_pointer_cast<Trickster>(at(s, 2, 0));
        trickster->trashTalk();
        const bool said = countOf(s.messages(), "Trickster swapped places with Kelto") == 1;
        const bool taunted = s.services.count("playConversation") == 1;
        EXPECT_NE(said, taunted) << "one or the other";
        messages += said;
        taunts += taunted;
    }
    // With exactly one outcome per seed the two counts add up to 60, so this needs at least 31
    // messages, and the next line at least one taunt.
    EXPECT_GT(messages, taunts);
    EXPECT_GT(taunts, 0);
}

// Two cycles are played: the first stores a direction and distance, the second spends them. The
// hero leaves the row in between, so a charge that aimed afresh would not end on the expected
// tile.
TEST(Troggle, WarmsUpInLineAndChargesAlongThatLineNextTurnWhereverTheHeroWent) {
    Scenario s(". . . . . .\n. .K . .O . .\n. . . . . .");
    auto troggle = at<Troggle>(s, 3, 1);
    troggle->awake = false;
    s.hero()->checkSleepingActors();
    ASSERT_TRUE(troggle->awake);
    EXPECT_EQ(cycle(s, *troggle), 1) << "woken, it warms up in the same turn";
    EXPECT_TRUE(troggle->warmedUp);
    EXPECT_EQ(troggle->chargeDirection, Direction::W);
    // The troggle is at column 3 and the hero at column 1, so the distance is 3 - 1 = 2.
    EXPECT_EQ(troggle->chargeDistance, 2);
    EXPECT_EQ(troggle->currentClip, "charging");
    EXPECT_EQ(countOf(s.sounds(), "Troggle"), 1);
    // Warming up costs the hero nothing; he still has his 7 points.
    EXPECT_EQ(s.hero()->hp, 7);

    s.hero()->leaveTileAndMoveToNewTile(s.tile(1, 2));
    // Drops the sounds of the warm-up, so the Rocket count below covers the charge alone.
    s.clearLogs();
    EXPECT_EQ(cycle(s, *troggle), 1);
    EXPECT_EQ(where(*troggle), "1,1") << "two tiles west, the line it saw him on";
    EXPECT_FALSE(troggle->warmedUp);
    EXPECT_FALSE(troggle->chargeDirection);
    EXPECT_EQ(troggle->chargeDistance, 0);
    EXPECT_EQ(troggle->currentClip, "default");
    EXPECT_EQ(countOf(s.sounds(), "Rocket"), 1);
    EXPECT_EQ(troggle->skill->getRemainingCooldown(), 1) << "2 at the charge, one upkeep since";
}

TEST(Troggle, TheChargeRunsFromTheChargingClipWhichTheCooldownTintsAndDefaultShowsAfter) {
    Scenario s(". .K . .O .");
    auto troggle = at<Troggle>(s, 3, 0);
    monsterTurn(s, *troggle);
    ASSERT_TRUE(troggle->warmedUp);
    ASSERT_EQ(troggle->currentClip, "charging");
    s.clearLogs();
    // A bare monsterTurn is used here instead of cycle, because an upkeep would recolour the clips
    // before the tints left by the charge could be checked.
    monsterTurn(s, *troggle);
    EXPECT_EQ(troggle->currentClip, "default");
    EXPECT_FALSE(troggle->warmedUp);
    EXPECT_EQ(troggle->movieClips->at("charging")->color, Configuration::clrCooldown)
        << "the charge cooled the clip it ran from";
    EXPECT_EQ(troggle->movieClips->at("default")->color, Configuration::clrOffCooldown)
        << "the default clip comes after, with the tint it had";
    s.turnUpkeep();
    EXPECT_EQ(troggle->movieClips->at("default")->color, Configuration::clrCooldown) << "the next recolouring";
}

TEST(Troggle, WhatStandsInTheLineAndTheCooldownDecideTheWarmUp) {
    struct Row {
        const char* name;
        const char* board;   // the hero at (1, 0), the troggle at (3, 0) or beside him at (2, 0)
        int x;
        bool cooling;
        bool warms;
        // The hero's hp after the turn: 7 means untouched, 6 means he lost one point. The Guardian
        // sound is expected exactly when it is below 7.
        int barrier;
        // An empty string means the exact tile is left open and the troggle must merely have left
        // (3, 0). The pillar row uses it, and its board has a second row to give a way round.
        const char* troggleAfter;
    };
    const Row rows[] = {
        {"a clear line", ". .K . .O .", 3, false, true, 7, "3,0"},
        {"a rat between", ". .K .R .O .", 3, false, true, 7, "3,0"},
        {"a pillar between", ". .K .P .O .\n. . . . .", 3, false, false, 7, ""},
        {"beside him", ". .K .O .", 2, false, true, 6, "2,0"},
        {"in line, cooling", ". .K . .O .", 3, true, false, 7, "3,0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scenario s(r.board);
        auto troggle = at<Troggle>(s, r.x, 0);
        if (r.cooling) troggle->skill->exhaust();
        EXPECT_EQ(monsterTurn(s, *troggle), 1);
        EXPECT_EQ(troggle->warmedUp, r.warms);
        EXPECT_EQ(s.hero()->hp, r.barrier);
        if (*r.troggleAfter) {
            EXPECT_EQ(where(*troggle), r.troggleAfter);
        } else {
            EXPECT_NE(where(*troggle), "3,0") << "it walks round the pillar";
        }
        EXPECT_EQ(countOf(s.sounds(), "Guardian"), r.barrier < 7 ? 1 : 0);
    }
}

// The warm-up is set by hand in both halves, since a troggle with a pillar in its line does not
// warm up by itself. From column 4 it passes the pipe's tile at column 3 and ends at column 2,
// beside the hero.
TEST(Troggle, AChargeRunsThroughTheJammedPipeButStopsAtAPillar) {
    Scenario s(". .K . . .O . .\n. . . . . . . .");
    auto pipe = make(s, ActorType::JammedPillar, 3, 0);
    auto troggle = at<Troggle>(s, 4, 0);
    ASSERT_TRUE(troggle);
    troggle->warmedUp = true;
    troggle->chargeDirection = Direction::W;
    EXPECT_EQ(monsterTurn(s, *troggle), 1);
    EXPECT_TRUE(pipe->isDead()) << "the pipe counts as a monster";
    EXPECT_EQ(where(*troggle), "2,0");

    Scenario p(". .K . .P .O . .");
    auto blocked = at<Troggle>(p, 4, 0);
    ASSERT_TRUE(blocked);
    blocked->warmedUp = true;
    blocked->chargeDirection = Direction::W;
    EXPECT_EQ(monsterTurn(p, *blocked), 1);
    EXPECT_EQ(where(*blocked), "4,0") << "the pillar stops it at once";
    EXPECT_FALSE(at(p, 3, 0)->isDead());
}

TEST(Troggle, AWarmUpSurvivesSavingAndTheLoadedTroggleChargesTheSavedWay) {
    Scenario s(". . . . . .\n. .K . .O . .\n. . . . . .");
    auto troggle = at<Troggle>(s, 3, 1);
    monsterTurn(s, *troggle);
    ASSERT_TRUE(troggle->warmedUp);
    std::vector<std::string> names;
    for (const auto& m : troggle->serialMembers()) names.push_back(m.memberName());
    // Must be an ASSERT: with fewer than four names, end() - 4 below would point before the start
    // of the vector.
    ASSERT_GE(names.size(), 4u);
    // Only the tail of the member list is compared, in order, so members listed ahead of skill may
    // change without breaking this test.
    EXPECT_EQ(std::vector<std::string>(names.end() - 4, names.end()),
              (std::vector<std::string>{"skill", "warmedUp", "chargeDirection", "chargeDistance"}));

    auto back = std::static_pointer_cast<Troggle>(reload(*troggle));
    EXPECT_TRUE(back->warmedUp);
    EXPECT_EQ(back->chargeDirection, Direction::W);
    EXPECT_EQ(back->currentClip, "charging");
    EXPECT_DOUBLE_EQ(clipFps(*back, "charging"), 1);
    // Put in the original's place on the board, it charges west.
    s.level().removeMonster(troggle.get());
    // The original has to leave both the monster list and the tile before the loaded copy takes
    // its place in both, or two troggles would share (3, 1).
    s.tile(3, 1)->removeActor(troggle.get());
    back->initializeTile(s.tile(3, 1));
    s.level().listOfMonsters.push_back(back);
    // The hero is moved out of row 1, so the loaded troggle cannot find its direction by looking
    // for him; ending at "1,1" has to come from the saved warm-up.
    s.hero()->leaveTileAndMoveToNewTile(s.tile(0, 2));
    EXPECT_EQ(monsterTurn(s, *back), 1);
    EXPECT_EQ(where(*back), "1,1");
}

TEST(Summoner, LeavesALicoriceBatThenARatAlternatelyOnTheTilesItStepsOff) {
    Scenario s(".V . . . . . . . . .K");
    auto vargas = at(s, 0, 0);
    std::vector<ActorType> spawned;
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(turn);
        // A summon leaves 4 turns of cooldown, so without this reset the second pass of the loop
        // would only walk and spawn nothing.
        vargas->skill->resetCooldown();
        // Taken before the turn, because the spawn appears on the tile being left and getTile
        // gives the new one afterwards.
        const auto left = vargas->getTile();
        EXPECT_EQ(monsterTurn(s, *vargas), 1);
        ASSERT_NE(vargas->getTile(), left);
        auto spawn = std::dynamic_pointer_cast<Monster>(left->getActor());
        ASSERT_TRUE(spawn) << "the tile it left holds its spawn";
        EXPECT_TRUE(spawn->isAsleep());
        spawned.push_back(spawn->actorType);
        EXPECT_EQ(vargas->skill->getRemainingCooldown(), 4);
    }
    EXPECT_EQ(spawned, (std::vector<ActorType>{ActorType::BlackBat, ActorType::BlackRat, ActorType::BlackBat,
                                               ActorType::BlackRat}));
    // Cooling, it only walks.
    const auto count = s.level().listOfMonsters.size();
    // The cooldown is not reset this time: the fourth summon left it at 4, so the monster count
    // must stay the same.
    EXPECT_EQ(monsterTurn(s, *vargas), 1);
    EXPECT_EQ(s.level().listOfMonsters.size(), count);
}

// Pillars fill the four tiles sharing an edge with (1, 1). The diagonals (2, 0) and (0, 2) are
// open, so the test also shows that the summoner does not step diagonally.
TEST(Summoner, ASummonerWithEveryStepBlockedNeitherMovesNorSummonsAndStaysReady) {
    Scenario s(".P .P . .\n.P .V .P . .K\n. .P .P .");
    auto vargas = at(s, 1, 1);
    // Makes sure the skill is ready beforehand, so that the missing spawn is due to the blocked
    // steps and not to a cooldown.
    vargas->skill->resetCooldown();
    const auto count = s.level().listOfMonsters.size();
    EXPECT_EQ(monsterTurn(s, *vargas), 1);
    EXPECT_EQ(where(*vargas), "1,1");
    EXPECT_EQ(s.level().listOfMonsters.size(), count);
    // The skill must not be spent on a turn without a spawn, or the summoner would have to wait
    // out a cooldown once a way opens.
    EXPECT_TRUE(vargas->attackReady());
}
