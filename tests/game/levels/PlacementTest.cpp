// Placing actors by kind and distance while a level is built, and the reachability check.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "actors/Actor.h"
#include "core/Utils.h"
#include "monsters/ActorFactory.h"
#include "monsters/Squid.h"

namespace kelto::test {
namespace {

class PlacementTest : public BoardTest {
protected:
    int countOf(ActorType kind) {
        int n = 0;
        for (const auto& a : level().listOfActors) n += a->isOfType(kind);
        return n;
    }
    /// Leaves only the given tile available for placing.
    void onlyAvailable(const std::shared_ptr<Tile>& t) { level().listOfAvailableTiles = {t}; }
};

TEST_F(PlacementTest, LeastDistanceFromTheStartByKind) {
    land(0, 0, 20, 15);
    level().start = IntPoint(6, 5);
    struct Row {
        ActorType kind;
        IntPoint step; // one hex step away from the start, so k steps lie at distance k
        int refusedAt; // -1: no least distance
        int acceptedAt;
    };
    const Row rows[] = {{ActorType::IntroSlime, IntPoint(1, 0), 5, 6},
                        {ActorType::IntroCurseKid, IntPoint(1, 1), 5, 6},
                        {ActorType::Yeti, IntPoint(0, 1), 8, 9},
                        {ActorType::Rat, IntPoint(-1, 0), -1, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(name(r.kind));
        auto at = [&](int k) { return tile(6 + k * r.step.ix(), 5 + k * r.step.iy()); };
        if (r.refusedAt >= 0) {
            ASSERT_EQ(Utils::getDistance(at(r.refusedAt)->getCoordinates(), level().start), r.refusedAt);
            onlyAvailable(at(r.refusedAt));
            level().addActorsOfType(r.kind);
            EXPECT_TRUE(at(r.refusedAt)->isActorFree());
            EXPECT_EQ(level().listOfAvailableTiles.size(), 1u) << "a refused tile stays available";
        }
        onlyAvailable(at(r.acceptedAt));
        level().addActorsOfType(r.kind);
        ASSERT_TRUE(at(r.acceptedAt)->hasAnActor());
        EXPECT_TRUE(at(r.acceptedAt)->getActor()->isOfType(r.kind));
        EXPECT_TRUE(level().listOfAvailableTiles.empty());
    }
}

TEST_F(PlacementTest, PlacesTheCountAskedAndEndsWhenTheCandidatesRunOut) {
    land(2, 2, 9, 9);
    tile(5, 5)->setAsStartingTile();
    level().addActorsOfType(ActorType::Rat, 20);
    EXPECT_EQ(countOf(ActorType::Rat), 20);
    for (const auto& a : level().listOfActors) EXPECT_FALSE(a->getTile()->isStartingTile());
    level().addActorsOfType(ActorType::Brute);
    EXPECT_EQ(countOf(ActorType::Brute), 1) << "a kind without a count places one";
    // Far more than there is room for: every free tile is taken and the call ends.
    // The start tile was listed when it was made land, but never takes an actor.
    const int free = static_cast<int>(level().listOfAvailableTiles.size()) - 1;
    level().addActorsOfType(ActorType::Bat, 500);
    EXPECT_EQ(countOf(ActorType::Bat), free);
    EXPECT_EQ(level().listOfAvailableTiles, Level::TileList{tile(5, 5)});
    level().addActorsOfType(ActorType::Rat, 3);
    EXPECT_EQ(countOf(ActorType::Rat), 20);
}

TEST_F(PlacementTest, ATileBesideAMonsterIsDrawnAgainOnce) {
    land(0, 0, 20, 15);
    ActorFactory::newActor(ActorType::Rat, tile(10, 10));
    // Two candidates: one beside the rat, one far off. A draw of the first is replaced by a second
    // draw, which is used whatever its neighbours, so over many seeds the far tile wins more often.
    int far = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        plat::Random::seed(seed);
        level().listOfAvailableTiles = {tile(11, 10), tile(3, 3)};
        level().addActorsOfType(ActorType::Bat);
        far += tile(3, 3)->hasAnActor();
        for (auto t : {tile(11, 10), tile(3, 3)})
            if (auto a = t->getActor()) {
                level().removeMonster(static_cast<Monster*>(a.get()));
                t->removeActor(a.get());
            }
    }
    // Drawn far at once (1/2) or near then far (1/4): about three in four.
    EXPECT_GT(far, 125);
    EXPECT_LT(far, 175);
}

TEST_F(PlacementTest, SquidsGoOnWaterBesideLandOncePerTile) {
    land(4, 4, 4, 4); // one land tile: its six neighbours are the only water candidates
    EXPECT_EQ(level().getWaterTilesSafeForSquids().size(), 6u);
    level().addActorsOfType(ActorType::Squid, 40);
    int squids = 0;
    for (const auto& n : tile(4, 4)->getNeighboringTiles()) {
        ASSERT_TRUE(n);
        EXPECT_TRUE(n->isActorFree());
        squids += n->hasSquid();
    }
    // However many draws land on one tile, it holds one squid and the level lists one per tile.
    EXPECT_EQ(countOf(ActorType::Squid), squids);
    EXPECT_LE(squids, 6);
    EXPECT_GE(squids, 1);
}

TEST_F(PlacementTest, SquidDrawsFailOnOccupiedOrStartWaterAndEndWithoutCandidates) {
    land(4, 4, 4, 4);
    for (const auto& n : tile(4, 4)->getNeighboringTiles()) ActorFactory::newActor(ActorType::Rat, n);
    level().addActorsOfType(ActorType::Squid, 10);
    EXPECT_EQ(countOf(ActorType::Squid), 0);
    newLevel(); // no land at all: no candidate, and the call still ends
    level().addActorsOfType(ActorType::Squid, 10);
    EXPECT_EQ(countOf(ActorType::Squid), 0);
}

class BlockedTest : public BoardTest {
public:
    using BoardTest::tile;
    /// A play-mode strip: land rows 3 to 7 from column 3 to 20, the start area at (5, 5) and (6, 5).
    void strip() {
        Registry::difficulty = Configuration::NORMAL;
        land(3, 3, 20, 7);
        tile(5, 5)->setAsStartingTile();
        tile(6, 5)->setAsStartingTile();
    }
    void cutAtColumn(int x) {
        for (int y = 3; y <= 7; ++y) tile(x, y)->setIfTile(false);
    }
};

TEST_F(BlockedTest, FixturesOfOpenAndCutStrips) {
    struct Row {
        const char* what;
        void (*shape)(BlockedTest&);
        bool blocked;
    };
    const Row rows[] = {
        {"open strip", [](BlockedTest&) {}, false},
        {"row of pillars", [](BlockedTest& t) { for (int y = 3; y <= 7; ++y) t.tile(12, y)->addPillar(); }, true},
        {"cover in the only gap",
         [](BlockedTest& t) {
             for (int y = 3; y <= 6; ++y) t.tile(12, y)->addPillar();
             ActorFactory::newActor(ActorType::Cover, t.tile(12, 7));
         },
         true},
        {"monster in the only gap",
         [](BlockedTest& t) {
             for (int y = 3; y <= 6; ++y) t.tile(12, y)->addPillar();
             ActorFactory::newActor(ActorType::Rat, t.tile(12, 7));
         },
         false},
        {"water bridged by a floe",
         [](BlockedTest& t) {
             t.cutAtColumn(12);
             t.tile(12, 5)->addFloe();
         },
         true},
        {"unreachable pocket", [](BlockedTest& t) { t.tile(25, 20)->setIfTile(true); }, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        newLevel();
        strip();
        r.shape(*this);
        EXPECT_EQ(level().isBlocked(), r.blocked);
    }
}

TEST_F(BlockedTest, StoryModeAnswersFalseWithoutMarking) {
    strip();
    cutAtColumn(12);
    Registry::difficulty = Configuration::STORY;
    EXPECT_FALSE(level().isBlocked());
    for (const auto& t : level().listOfLandTiles) EXPECT_FALSE(t->hasBeenTraversed);
}

} // namespace
} // namespace kelto::test
