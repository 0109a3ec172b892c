// Debug games through the root, as a tool would start one: the selected
// package on every level at index 0, the level-end overlay after an exit, and
// spells of their own for every game.
#include <gtest/gtest.h>

#include <memory>

#include "GameFixture.h"
#include "generation/DebugLevelGenerator.h"
#include "generation/DebugLevelPackage.h"
#include "generation/DebugLevelPackageManager.h"
#include "monsters/Monster.h"
#include "skills/Skill.h"
#include "states/LevelEndState.h"

namespace kelto::test {
namespace {

using C = Configuration;

class DebugGame : public GameTest {
protected:
    /// The board without its monsters, so that nothing acts between the hero's steps.
    static void emptyOfMonsters() {
        const auto monsters = board().listOfMonsters;
        for (const auto& m : monsters) board().evictActor(m);
    }
};

TEST_F(DebugGame, AfterAnExitTheSamePackageIsBuiltAgainAtIndexZeroAndAnnouncedAsLevelOne) {
    auto g = start(C::DEBUG);
    ASSERT_TRUE(std::dynamic_pointer_cast<DebugLevelGenerator>(g->generator));
    const std::string firstBoard = board().tileMatrixToString();
    const auto firstLevel = g->level;
    EXPECT_EQ(hero().getTile()->getCoordinates(), IntPoint(15, 15));
    emptyOfMonsters();

    // Two steps east from the start reach the exit in column 17.
    tapToward(Direction::E);
    ASSERT_TRUE(settle());
    tapToward(Direction::E);
    run(0.5);
    auto levelEnd = std::dynamic_pointer_cast<LevelEndState>(Registry::currentState);
    ASSERT_TRUE(levelEnd) << "a debug exit stacks the level-end overlay";
    EXPECT_EQ(g->generator->currentLevelIndex + 1, 1) << "the level about to be built is announced as level 1";

    tapAt(160, 240);
    EXPECT_EQ(Registry::currentState, g);
    EXPECT_NE(g->level, firstLevel);
    EXPECT_EQ(g->generator->currentLevelIndex, 0);
    EXPECT_EQ(board().tileMatrixToString(), firstBoard) << "the same package again";
    EXPECT_EQ(hero().getTile()->getCoordinates(), IntPoint(15, 15));
    EXPECT_EQ(board().listOfMonsters.size(), 5u);
}

TEST_F(DebugGame, TwoGamesHoldDifferentSpellObjectsOfThePackagesKinds) {
    auto& manager = DebugLevelPackageManager::getInstance();
    ASSERT_TRUE(manager.selectDebugLevelPackage(57));   // Snowball, Jump, Floe, Abomination
    std::vector<std::shared_ptr<Skill>> first;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        start(C::DEBUG);
        const auto& spells = hero().skillArray;
        ASSERT_EQ(spells.size(), 4u);
        for (std::size_t i = 0; i < spells.size(); ++i) {
            EXPECT_EQ(spells[i]->skillType, manager.selectedPackage->arraySkills[i]->skillType);
            EXPECT_NE(spells[i], manager.selectedPackage->arraySkills[i]);
            EXPECT_EQ(spells[i]->getOwner().get(), &hero());
            if (round == 1) {
                EXPECT_NE(spells[i], first[i]);
            }
        }
        EXPECT_EQ(game().hud->numSkills, 4) << "each with its HUD button";
        if (round == 0) first = spells;
    }
    for (const auto& s : first) EXPECT_EQ(s->getOwner().get(), nullptr) << "the first game's spells left with it";
    manager.selectDebugLevelPackage(DebugLevelPackageManager::kSelectedAtStart);
}

} // namespace
} // namespace kelto::test
