// Setting a game up: the builder, the goal and the hero's tile by difficulty,
// ranked flag and ladder level, and what the first level leaves running.
#include <typeinfo>

#include "GameFixture.h"
#include "hud/HealthBall.h"
#include "generation/DebugLevelGenerator.h"
#include "generation/DifficultyGenerators.h"
#include "generation/StoryModeGenerator.h"
#include "monsters/Monster.h"
#include "score/Score.h"
#include "hud/TextFeed.h"
#include "states/NoteState.h"

namespace kelto::test {
namespace {

using C = Configuration;

TEST_F(GameTest, InitPicksTheBuilderGoalAndHeroTileByDifficultyRankAndLadder) {
    struct Row {
        int difficulty;
        bool ranked;
        int ladderLevel;
        const std::type_info& builder;
        int goal;
        bool onStartTile;   // else on (6, 5) of the matrix
    };
    const Row rows[] = {
        {C::NORMAL, true, 3, typeid(NormalDifficultyGenerator), 55, false},
        {C::EASY, true, 4, typeid(EasyDifficultyGenerator), 40, false},
        {C::MASTER, true, 12, typeid(MasterDifficultyGenerator), 140, false},
        {C::HARD, false, 3, typeid(HardDifficultyGenerator), -1, false},
        {C::PLACEMENT, false, 1, typeid(NormalDifficultyGenerator), 150, false},
        {C::PLACEMENT, true, 7, typeid(NormalDifficultyGenerator), 150, false},
        {C::MADNESS, true, 3, typeid(MadnessDifficultyGenerator), -1, false},
        {C::TUTORIAL, false, 3, typeid(StoryModeGenerator), 55, true},
        {C::STORY, false, 3, typeid(StoryModeGenerator), -1, true},
        {C::DEBUG, false, 2, typeid(DebugLevelGenerator), 40, true},
        {42, false, 12, typeid(DebugLevelGenerator), 140, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "difficulty " << r.difficulty << (r.ranked ? " ranked" : "") << " ladder "
                                          << r.ladderLevel);
        KeltoProgressManager::getInstance().resetForTest();
        ladder(r.ladderLevel);
        auto g = start(r.difficulty, r.ranked);
        ASSERT_TRUE(g && g->generator && g->level);
        EXPECT_EQ(typeid(*g->generator), r.builder);
        EXPECT_EQ(g->currentGameScoreGoal, r.goal);
        ASSERT_TRUE(Registry::player && hero().getTile());
        const IntPoint at = hero().getTile()->getCoordinates();
        const IntPoint want = r.onStartTile ? board().start : IntPoint(6, 5);
        EXPECT_EQ(at.ix(), want.ix());
        EXPECT_EQ(at.iy(), want.iy());
        // A ranked or placement game's first level opens with its welcome note over the game.
        const bool welcomed = r.difficulty == C::PLACEMENT || (r.ranked && r.goal > 0);
        if (welcomed) EXPECT_TRUE(std::dynamic_pointer_cast<NoteState>(Registry::currentState));
        else EXPECT_EQ(Registry::currentState, g);
        EXPECT_TRUE(g->initialized());
    }
}

TEST_F(GameTest, AFreshPlayGameRunsItsFirstLevelWithTheHeroHoldingTheTorch) {
    ladder(2);
    auto g = start(C::EASY, true);
    // The upkeep list: the score first, the text feed second, then the board's objects as they were made.
    ASSERT_GE(g->listOfUpkeepables.size(), 3u);
    EXPECT_EQ(g->listOfUpkeepables[0].get(), static_cast<Upkeepable*>(g->score.get()));
    EXPECT_EQ(g->listOfUpkeepables[1], g->hud->textFeed);
    EXPECT_EQ(g->generator->currentLevelIndex, 1);
    EXPECT_EQ(g->torchHolders, (std::vector<std::shared_ptr<Actor>>{hero().self()}));
    EXPECT_EQ(g->hud->parent(), g.get());
    EXPECT_EQ(g->getChildIndex(board().spriteBitmap.get()), g->getChildIndex(g->hud.get()) - 1)
        << "the board lies just below the HUD";
    // Every monster of the board is on the turn list; the ones near the hero are awake.
    EXPECT_EQ(board().listOfMonstersToTakeTurn.size(), board().listOfMonsters.size());
    for (const auto& m : board().listOfMonsters) {
        const bool near = m->distanceToActor(hero()) <= C::monsterAwakenRange;
        EXPECT_TRUE(!near || m->awake) << name(m->actorType);
    }
    ASSERT_TRUE(g->hud->health->health);
    EXPECT_EQ(g->hud->health->health->name, "hud_healthball_07") << "the orb shows the full barrier";
    EXPECT_TRUE(g->animationMode());
    // The first level is the game's save point.
    auto& progress = KeltoProgressManager::getInstance();
    ASSERT_TRUE(progress.hasPlayModeProgress());
    EXPECT_EQ(progress.gameProgress->getPlayModeLevelIndex(), 1);
    EXPECT_TRUE(progress.gameProgress->isRankedPlayModeGame());
}

TEST_F(GameTest, QuickPlayAsStoredSetsTheAnimationMode) {
    for (const bool quick : {true, false}) {
        ladder(1, quick);
        start(C::EASY);
        EXPECT_EQ(game().animationMode(), quick) << "the stored setting as it is: true plays moves at full length";
    }
}

} // namespace
} // namespace kelto::test
