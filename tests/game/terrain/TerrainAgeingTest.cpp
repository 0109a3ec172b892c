// How each terrain kind ages turn by turn, how the spent ones leave the level, and the per-kind state
// of orbs, exits and portals.
#include <gtest/gtest.h>

#include "TerrainFixture.h"
#include "actors/Actor.h"
#include "config/Configuration.h"
#include "levels/Generator.h"
#include "terrain/Current.h"
#include "terrain/ExitTile.h"
#include "terrain/Flame.h"
#include "terrain/Floe.h"
#include "terrain/Orb.h"
#include "monsters/ActorFactory.h"
#include "terrain/Portal.h"

namespace kelto::test {
namespace {

// Looks at a terrain in two places, because a spent one leaves them at different times: the
// level's list at once, the board only when its exit clip is over.
class TerrainAgeingTest : public TerrainTest {
protected:
    // Compares pointers, so another terrain of the same kind on the same tile does not count as
    // this one.
    bool listed(const std::shared_ptr<Terrain>& t) {
        const auto& list = level().listOfUpdatables;
        return std::find(list.begin(), list.end(), t) != list.end();
    }
    bool onBoard(const std::shared_ptr<Terrain>& t) { return t->sprite()->parent() == level().spriteBitmap.get(); }
};

// Exists to answer that the game is in story mode. It makes no level, so a test using it must
// build its board itself.
struct StoryGenerator : Generator {
    bool isStoryMode() const override { return true; }
    std::shared_ptr<Level> createLevel() override { return nullptr; }
};

TEST_F(TerrainAgeingTest, FlameGoesOutAtTheSixtyFourthUpkeepAndLeavesTheLevel) {
    land(2, 2, 8, 8);
    auto t = tile(4, 4);
    t->addFlame();
    auto flame = t->getFlame();
    ASSERT_TRUE(flame);
    EXPECT_EQ(flame->currentClip, "default");
    playThrough(*flame);
    EXPECT_EQ(flame->currentClip, "loop");
    // One pass fewer than the timer leaves exactly one turn of life, so the next pass is the one
    // that puts the flame out.
    for (int turn = 1; turn < Configuration::flameTimer; ++turn) upkeepPass();
    EXPECT_TRUE(t->hasFlame());
    EXPECT_EQ(flame->remainingLifetime, 1);
    upkeepPass();
    EXPECT_FALSE(t->hasFlame());
    EXPECT_TRUE(flame->snuffed);
    EXPECT_EQ(flame->currentClip, "exit");
    // Spent: out of the saved lists at once, off the board when its exit clip has played.
    EXPECT_FALSE(listed(flame));
    EXPECT_TRUE(onBoard(flame));
    playThrough(*flame);
    EXPECT_FALSE(onBoard(flame));
    // Later upkeeps change nothing.
    upkeepPass();
    // The remaining life stops at 0 and does not run below it, since a spent flame is no longer
    // upkept.
    EXPECT_EQ(flame->remainingLifetime, 0);
    EXPECT_FALSE(t->hasFlame());
}

TEST_F(TerrainAgeingTest, FloeCracksAtNineMeltsAtTenAndARenewalCountsAgain) {
    land(2, 2, 8, 8);
    struct Row {
        int renewAt; // 0: never
        int cracksAt;
        int meltsAt;
    };
    // A renewal restarts the full count: renewed after pass 5, the floe cracks at 5 + 9 = 14 and
    // melts at 5 + 10 = 15.
    const Row rows[] = {{0, 9, 10}, {5, 14, 15}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.renewAt);
        // The rows share one level, so each takes its own tile: x is 3 for the first and 3 + 5 / 5
        // = 4 for the second.
        auto t = tile(3 + r.renewAt / 5, 3);
        t->addFloe();
        auto floe = t->getFloe();
        ASSERT_TRUE(floe);
        for (int turn = 1; turn <= r.meltsAt; ++turn) {
            upkeepPass();
            // Adding a floe where one lies renews that same object, which is why the next check
            // can go on comparing with the first pointer.
            if (turn == r.renewAt) t->addFloe();
            EXPECT_EQ(t->getFloe(), turn < r.meltsAt ? floe : nullptr) << turn;
            // The local pointer keeps the floe after it has melted, so its clip can still be read
            // on the last turn and must still be the cracked one.
            EXPECT_EQ(floe->currentClip, turn >= r.cracksAt ? "cracked" : "default") << turn;
        }
        EXPECT_FALSE(listed(floe));
    }
}

TEST_F(TerrainAgeingTest, AFloeTakenAwayChangesNothingAndANewOneLivesItsFullTime) {
    land(2, 2, 8, 8);
    auto t = tile(4, 4);
    t->addFloe();
    auto old = t->getFloe();
    upkeepPass();
    t->removeAnyFloe();
    upkeepPass();
    upkeepPass();
    t->addFloe();
    auto fresh = t->getFloe();
    // The old floe has had one upkeep on the tile. This value has to stay the same through all the
    // later passes, or the removed floe is still ageing and could take the new one off the tile
    // early.
    const int oldLeft = old->remainingLifetime;
    for (int turn = 1; turn < Configuration::floeMeltTimer; ++turn) upkeepPass();
    EXPECT_EQ(old->remainingLifetime, oldLeft);
    EXPECT_EQ(t->getFloe(), fresh);
    upkeepPass();
    EXPECT_FALSE(t->hasFloe());
}

TEST_F(TerrainAgeingTest, VortexSpawnsLoopsAndDispersesOffTheLevel) {
    land(2, 2, 8, 8);
    auto t = tile(4, 4);
    t->addCurrent();
    auto vortex = t->getCurrent();
    ASSERT_TRUE(vortex);
    EXPECT_TRUE(shows(*vortex, TerrainFactory::textureAtlas, "CurrentSpawn"));
    playThrough(*vortex);
    EXPECT_TRUE(shows(*vortex, TerrainFactory::textureAtlas, "CurrentActive"));
    // A vortex has no lifetime of its own: a hundred upkeeps leave it in place, and only
    // dispersing it takes it away.
    for (int turn = 0; turn < 100; ++turn) upkeepPass();
    EXPECT_EQ(t->getCurrent(), vortex);
    // A second current on the tile changes nothing; the vortex already there stays, the same
    // object.
    t->addCurrent();
    EXPECT_EQ(t->getCurrent(), vortex);
    t->disperseAnyCurrent();
    EXPECT_FALSE(t->hasCurrent());
    EXPECT_TRUE(shows(*vortex, TerrainFactory::textureAtlas, "CurrentExit"));
    EXPECT_FALSE(listed(vortex));
    playThrough(*vortex);
    EXPECT_FALSE(onBoard(vortex));
}

TEST_F(TerrainAgeingTest, OrbFadesExceptInTheStoryBossFight) {
    land(2, 2, 8, 8);
    struct Row {
        int difficulty;
        int levelIndex;
        bool staysActive;
    };
    // Story difficulty alone does not keep the orb: at level index 12 it fades as on normal, and
    // only index 13 together with story keeps it active.
    const Row rows[] = {{Configuration::NORMAL, 13, false}, {Configuration::STORY, 12, false},
                        {Configuration::STORY, 13, true}};
    // The generator has to be in place before the loop, which sets the level index on it.
    Registry::gameState->generator = std::make_shared<StoryGenerator>();
    for (const Row& r : rows) {
        Registry::difficulty = r.difficulty;
        Registry::gameState->generator->currentLevelIndex = r.levelIndex;
        auto t = tile(3 + r.levelIndex % 3 + r.difficulty, 5);
        t->giveOrb();
        // Claiming ends only the active state. The orb itself stays on the tile, so hasOrb holds
        // in every row.
        for (int claims = 0; claims < 3; ++claims) t->claimOrb();
        EXPECT_TRUE(t->hasOrb());
        EXPECT_EQ(t->hasActiveOrb(), r.staysActive);
    }
}

TEST_F(TerrainAgeingTest, ExitsArrivalPadsAndTheirSpentForm) {
    land(2, 2, 8, 8);
    // The first two tiles lie on the land, the third well outside it.
    auto exit = tile(3, 3), pad = tile(4, 3), water = tile(12, 12);
    exit->giveOrb();
    exit->giveExit();
    // Tile contents give way to an exit: the orb placed a moment ago is gone.
    EXPECT_FALSE(exit->hasOrb());
    EXPECT_TRUE(exit->isAnActiveExit());
    exit->deactivateExit();
    EXPECT_TRUE(exit->isAnActiveExit()); // the picture fades, the exit still works
    // The flag, not the picture, decides whether the exit works. With it off the tile still counts
    // as an exit, but no longer as an active one.
    exit->exitTile.lock()->active = false;
    EXPECT_TRUE(exit->isAnExit());
    EXPECT_FALSE(exit->isAnActiveExit());
    pad->giveFakeExit();
    EXPECT_FALSE(pad->isAnExit());
    EXPECT_TRUE(shows(*pad->exitTile.lock(), TerrainFactory::wallAtlas, "sewer_exit_fading"));
    water->giveExit();
    water->giveFakeExit();
    // Off the land both calls do nothing, so the slot stays empty as well.
    EXPECT_FALSE(water->isAnExit());
    EXPECT_EQ(water->exitTile.lock(), nullptr);
    // Exits and orbs never join the upkeep list while the level is played.
    for (const auto& u : Registry::gameState->listOfUpkeepables) {
        EXPECT_EQ(dynamic_cast<ExitTile*>(u.get()), nullptr);
        EXPECT_EQ(dynamic_cast<Orb*>(u.get()), nullptr);
    }
}

TEST_F(TerrainAgeingTest, ANewExitPictureTakesTheOneInTheSlotOffTheBoard) {
    land(2, 2, 8, 8);
    struct Row {
        // The two steps are member function pointers, so each row can name its own pair of calls
        // and share the checks.
        const char* what;
        void (Tile::*first)();
        void (Tile::*second)();
        bool exitAfter;
    };
    const Row rows[] = {
        {"an exit on the arrival pad", &Tile::giveFakeExit, &Tile::giveExit, true},
        {"an exit on an exit", &Tile::giveExit, &Tile::giveExit, true},
        {"a pad on a pad", &Tile::giveFakeExit, &Tile::giveFakeExit, false},
    };
    int x = 3;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        auto t = tile(x++, 4);
        (t.get()->*r.first)();
        // The tile keeps only a weak pointer. This strong one keeps the old picture alive after it
        // is replaced, so it can still be looked for on the board and in the list.
        std::shared_ptr<Terrain> old = t->exitTile.lock();
        ASSERT_TRUE(old);
        (t.get()->*r.second)();
        std::shared_ptr<Terrain> now = t->exitTile.lock();
        ASSERT_TRUE(now);
        EXPECT_NE(now, old);
        EXPECT_FALSE(onBoard(old)) << "not drawn under the new picture";
        EXPECT_FALSE(listed(old)) << "nor saved with the level";
        EXPECT_TRUE(onBoard(now));
        EXPECT_EQ(t->isAnActiveExit(), r.exitAfter);
    }
}

TEST_F(TerrainAgeingTest, PortalSpawnsOnItsTurnWhenFreeAndUnderTheMonsterCap) {
    land(2, 2, 12, 12);
    struct Row {
        const char* what;
        int monstersBefore;
        bool blocked;
        bool spawns;
    };
    const Row rows[] = {{"free", 0, false, true}, {"cap", Portal::kMonsterCap, false, false},
                        {"under cap", Portal::kMonsterCap - 1, false, true}, {"covered", 0, true, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row needs a level without the portals and monsters of the rows before, because the
        // monster count decides whether a portal may spawn.
        newLevel();
        land(2, 2, 12, 12);
        // Leaves nothing from an earlier row to be upkept, so the passes below age only what this
        // row makes.
        Registry::gameState->listOfUpkeepables.clear();
        auto t = tile(6, 6);
        auto portal = std::static_pointer_cast<Portal>(TerrainFactory::newTerrain(TerrainType::Portal, t));
        // The rats stand on row 11, away from the portal at (6, 6), so they count towards the cap
        // without covering it.
        for (int i = 0; i < r.monstersBefore; ++i) ActorFactory::newActor(ActorType::Rat, tile(2 + i, 11));
        if (r.blocked) ActorFactory::newActor(ActorType::Cover, t);
        // Taken after the rats and the cover are placed, so a difference can come only from the
        // portal.
        const std::size_t before = level().listOfMonsters.size();
        for (int turn = 1; turn < 14; ++turn) upkeepPass();
        EXPECT_EQ(level().listOfMonsters.size(), before);
        upkeepPass(); // the count goes from 1 to 15 at the fourteenth turn
        EXPECT_EQ(level().listOfMonsters.size(), before + (r.spawns ? 1 : 0));
        // The spawned monster still stands on the portal and blocks it, so these further turns
        // bring no second one. The capped and the covered portal stay as they were.
        for (int turn = 0; turn < 30; ++turn) upkeepPass();
        EXPECT_EQ(level().listOfMonsters.size(), before + (r.spawns ? 1 : 0));
        if (r.spawns) {
            auto spawned = t->getActor();
            ASSERT_TRUE(spawned);
            // The kind may vary from run to run, so each of the three is accepted.
            EXPECT_TRUE(spawned->isOfType(ActorType::Rat) || spawned->isOfType(ActorType::Slime) ||
                        spawned->isOfType(ActorType::Bat));
        }
    }
}

TEST_F(TerrainAgeingTest, PortalControllerDealsThreeDifferentSpawnTurns) {
    land(2, 2, 12, 12);
    // Held by a shared pointer because the portals point back to their controller, which is
    // checked below.
    auto controller = std::make_shared<PortalController>();
    std::vector<std::shared_ptr<Portal>> portals;
    for (int i = 0; i < 3; ++i) {
        portals.push_back(std::static_pointer_cast<Portal>(TerrainFactory::newTerrain(TerrainType::Portal, tile(3 + 3 * i, 6))));
        controller->addPortal(portals.back());
    }
    // Dealt after all three portals have joined, so that one deal covers them all and their
    // numbers can be kept apart.
    controller->newOrder();
    std::vector<int> numbers;
    for (const auto& p : portals) {
        EXPECT_EQ(p->counter, 0);
        EXPECT_EQ(p->portalController, controller);
        numbers.push_back(p->spawnNumber);
    }
    // std::unique drops only equal neighbours, so the numbers must be sorted before it can show
    // that all three differ.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(std::unique(numbers.begin(), numbers.end()), numbers.end());
    for (int n : numbers) EXPECT_TRUE(n == 9 || n == 10 || n == 11 || n == 13) << n;
}

} // namespace
} // namespace kelto::test
