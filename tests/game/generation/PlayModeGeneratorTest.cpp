// The play-mode builder: the strip, the start area, exits and orbs, the curve, the tileset cycle, the
// rebuild of a blocked board, and the save point.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "GenerationFixture.h"
#include "config/Configuration.h"
#include "generation/DifficultyGenerators.h"
#include "generation/PlayModeGenerator.h"
#include "terrain/ExitTile.h"
#include "world/Upkeepable.h"

namespace kelto::test {
namespace {

using Builder = GenerationTest;

/// A builder with one table entry of Rats on every level.
struct RatBuilder : PlayModeGenerator {
    int rats = 0;
    explicit RatBuilder(int n) : rats(n) {}
    void monstersFromEveryLevel() override {
        if (rats) addMonster(ActorType::Rat, rats);
    }
};

/// The rows of a column that are land, top to bottom.
std::vector<int> landRows(const Level& level, int x) {
    // The scan runs from y = 0 downward, so the result is sorted: callers take front() as the top
    // of the column and back() as its bottom. Neither may be called on a column without land.
    std::vector<int> rows;
    for (int y = 0; y < level.height; ++y)
        if (level.getTileByCoordinates(x, y)->isTile) rows.push_back(y);
    return rows;
}

// Thickness is the distance from the top row to the bottom row, so a column has one tile more than
// this value. Integer division makes the columns grow in pairs: offsets 0 and 1 from the first
// strip column add 0, offsets 2 and 3 add 1, and so on up to maxThickness.
int strictThickness(int x) {
    return std::min(PlayModeGenerator::kFirstThickness + (x - PlayModeGenerator::kStripFirstColumn) / 2,
                    Configuration::maxThickness);
}

// endX is the first column past the strip, so the exits stand in column endX - 1: an endX of 18
// puts them in column 17. The rows with 40 and 44 monsters both end at 30, so past that point more
// monsters no longer lengthen the strip.
TEST_F(Builder, TheStripEndsInAColumnOfSevenExitsSetByTheMonsterCount) {
    struct Row {
        int monsters;
        int endX;
    };
    // 44 is Normal's level 20, where the formula alone would reach column 31.
    for (Row r : {Row{0, 18}, Row{5, 19}, Row{40, 30}, Row{44, 30}}) {
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(testing::Message() << r.monsters << " monsters, seed " << seed);
            plat::Random::seed(seed);
            RatBuilder g(r.monsters);
            auto level = g.createLevel();
            ASSERT_EQ(level.get(), Registry::level()) << "the built level is the running one";
            EXPECT_EQ(g.totalMonsters, r.monsters);
            EXPECT_EQ(level->endX, r.endX);
            int exits = 0;
            for (const auto& column : level->matrixOfTiles)
                for (const auto& t : column) {
                    if (!t->isAnExit()) continue;
                    ++exits;
                    EXPECT_EQ(t->getCoordinates().ix(), r.endX - 1);
                    EXPECT_FALSE(t->hasOrb());
                }
            // A hole or pillar drawn on an exit is lost, so the exit column is whole.
            EXPECT_EQ(exits, 7);
            EXPECT_EQ(landRows(*level, r.endX - 1).size(), 7u);
        }
    }
}

TEST_F(Builder, NothingIsPutOnTheStartAreaOrTheFirstTwoStripColumns) {
    const IntPoint area[] = {{6, 5}, {6, 4}, {7, 5}, {7, 6}, {6, 6}, {5, 5}, {5, 4}, {7, 4}, {7, 7}};
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        plat::Random::seed(seed);
        MadnessDifficultyGenerator g;   // the most holes, pillars, candy and monsters
        auto level = g.createLevel();
        std::vector<std::shared_ptr<Tile>> kept;
        for (IntPoint p : area) kept.push_back(level->getTileByCoordinates(p.ix(), p.iy()));
        for (int x : {8, 9}) {
            auto rows = landRows(*level, x);
            // landRows returns land only, so a hole dug here would simply be missing from kept and
            // slip past the checks below. The count catches it.
            EXPECT_EQ(rows.size(), 4u) << "column " << x << " keeps its four tiles";
            for (int y : rows) kept.push_back(level->getTileByCoordinates(x, y));
        }
        for (const auto& t : kept) {
            SCOPED_TRACE(testing::Message() << "tile " << t->getCoordinates().ix() << "," << t->getCoordinates().iy());
            EXPECT_TRUE(t->isTile);
            EXPECT_TRUE(t->isStartingTile());
            EXPECT_FALSE(t->hasAnActor());
            EXPECT_FALSE(t->hasSquid());
            EXPECT_FALSE(t->hasScroll());
            EXPECT_FALSE(t->isAnExit());
        }
        auto start = level->getTileByCoordinates(6, 5);
        // exitTile is a weak reference, so lock() succeeds only while something else keeps the pad
        // alive. The same tile has just passed as no exit: it carries the picture without being
        // one.
        EXPECT_TRUE(start->exitTile.lock()) << "the start shows the arrival pad";
    }
}

TEST_F(Builder, OrbThinningDrawsFortyPercentOfTheOrbs) {
    struct Row {
        int orbs, draws;
    };
    // Forty percent of 7 is 2.8 and of 9 is 3.6; the expected 3 and 4 show that the fraction is
    // not simply cut off. The row with no orbs runs removeOrbs on a board that has nothing to
    // draw.
    for (Row r : {Row{0, 0}, Row{5, 2}, Row{7, 3}, Row{9, 4}}) {
        SCOPED_TRACE(testing::Message() << r.orbs << " orbs");
        EXPECT_EQ(PlayModeGenerator::orbsToRemove(r.orbs), r.draws);
        // A tile may be drawn twice, so at most that many go, and over seeds exactly that many.
        int most = 0;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            plat::Random::seed(seed);
            PlayModeGenerator g;
            g.initializeFullMap();
            for (int i = 0; i < r.orbs; ++i) g.level->getTileByCoordinates(10 + i, 10)->giveOrb();
            g.removeOrbs();
            const int gone = r.orbs - static_cast<int>(g.level->getEveryTileThat([](const Tile& t) {
                                                            return t.hasOrb();
                                                        }).size());
            EXPECT_LE(gone, r.draws);
            if (r.draws) {
                EXPECT_GE(gone, 1);
            }
            most = std::max(most, gone);
        }
        // Equality needs one seed whose draws all hit different tiles, for example four different
        // ones out of nine. Without this check a removeOrbs that drew too few times would still
        // pass the upper bound.
        EXPECT_EQ(most, r.draws);
    }
}

TEST_F(Builder, ColumnsCarryOrbsOnTheirInnerTilesOnly) {
    plat::Random::seed(3);
    PlayModeGenerator g;
    g.initializeFullMap();
    // The building steps are called by hand, so the monster count that sets the strip's length has
    // to be filled in before the tiles are laid. Stopping after the tiles shows the orbs before
    // any thinning.
    g.totalMonsters = 20;
    g.addStartingTiles();
    g.addRemainingTiles();
    for (int x = 8; x < g.level->endX; ++x) {
        auto rows = landRows(*g.level, x);
        ASSERT_FALSE(rows.empty());
        for (int y : rows) {
            const bool inner = y != rows.front() && y != rows.back() && x != g.level->endX - 1;
            EXPECT_EQ(g.level->getTileByCoordinates(x, y)->hasOrb(), inner) << x << "," << y;
        }
    }
}

// shiftY(4) returns 4 for a kept row or 5 for one row down. A draw of one kind leaves the other
// counter alone: a level draw on 1 and 0 gives 1 and 1. After three counted downward shifts the
// next downward draw is refused and that counter returns to 0. After three level results the next
// level draw moves down, clears its own counter and is not counted as a downward shift, so 1 and 3
// become 1 and 0.
TEST_F(Builder, TheCurveByItsTwoCounters) {
    struct Row {
        int yShifts, notYShifts;
        bool downwardDraw;
        int row, yShiftsAfter, notYShiftsAfter;
    };
    const Row rows[] = {
        {0, 0, true, 5, 1, 0},   {2, 1, true, 5, 3, 1},   {3, 1, true, 4, 0, 1},   // every fourth downward keeps
        {1, 0, false, 4, 1, 1},  {1, 2, false, 4, 1, 3},  {1, 3, false, 5, 1, 0},  // every fourth level moves
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.yShifts << "/" << r.notYShifts << (r.downwardDraw ? " down" : " level"));
        // A seed whose first draw is on the wanted side of 0.7.
        uint64_t seed = 1;
        for (;; ++seed) {
            plat::Random::seed(seed);
            if ((plat::Random::next() < Configuration::percentChanceToCurveDownward) == r.downwardDraw) break;
        }
        PlayModeGenerator g;
        g.consecutiveYShifts = r.yShifts;
        g.consecutiveNotYShifts = r.notYShifts;
        // The search has used up the draw it looked at. Seeding again, after the builder exists,
        // makes that same draw the first one shiftY sees.
        plat::Random::seed(seed);
        EXPECT_EQ(g.shiftY(4), r.row);
        EXPECT_EQ(g.consecutiveYShifts, r.yShiftsAfter);
        EXPECT_EQ(g.consecutiveNotYShifts, r.notYShiftsAfter);
    }
}

TEST_F(Builder, TheCurveCountersCarryIntoTheNextLevel) {
    // Two builders on the same draws, one ending its last strip with three downward shifts in a row: where
    // the other's first column moves down, the first column of the carried-over one keeps its row.
    for (uint64_t seed = 1;; ++seed) {
        // Ends the search with a failure if no seed below 50 moves the first column down.
        ASSERT_LT(seed, 50u);
        auto topOfFirstColumn = [&](int carried) {
            plat::Random::seed(seed);
            PlayModeGenerator g;
            g.consecutiveYShifts = carried;
            g.consecutiveNotYShifts = 0;
            auto level = g.createLevel();
            return landRows(*level, PlayModeGenerator::kStripFirstColumn).front();
        };
        // Row 5 means that the first column moved down from row 4, and only such a seed can tell
        // the two builders apart. With three shifts carried over, the same downward draw is the
        // fourth and leaves the column on row 4.
        if (topOfFirstColumn(0) != 5) continue;
        EXPECT_EQ(topOfFirstColumn(3), 4);
        break;
    }
}

TEST_F(Builder, LongStripsStayOnTheBoardWholeAndConnected) {
    PlayModeGenerator g;   // one builder, so the counters carry from strip to strip
    int held = 0;
    for (int strip = 0; strip < 1000; ++strip) {
        SCOPED_TRACE(testing::Message() << "strip " << strip);
        plat::Random::seed(static_cast<uint64_t>(strip) + 1);
        g.resetVariablesForNewLevel();
        g.initializeFullMap();
        // Set after the reset and before the tiles, since the strip takes its length from it. With
        // 44 monsters the strip has 22 columns, 8 to 29.
        g.totalMonsters = 44;
        g.addStartingTiles();
        g.addRemainingTiles();
        const Level& level = *g.level;
        ASSERT_EQ(level.endX, 30);
        int previousTop = -1, previousBottom = -1;
        for (int x = 8; x < level.endX; ++x) {
            auto rows = landRows(level, x);
            ASSERT_FALSE(rows.empty());
            const int top = rows.front(), bottom = rows.back();
            ASSERT_EQ(static_cast<int>(rows.size()), bottom - top + 1) << "column " << x << " is one run";
            ASSERT_EQ(bottom - top, strictThickness(x)) << "column " << x << " keeps its thickness";
            ASSERT_LE(bottom, 24);
            if (previousTop >= 0) {
                // The tile (x, r) touches (x - 1, r) and (x - 1, r - 1).
                ASSERT_LE(top, previousBottom + 1);
                ASSERT_GE(bottom, previousTop);
                ASSERT_GE(top, previousTop) << "the strip never climbs";
            }
            previousTop = top;
            previousBottom = bottom;
        }
        // Adds 1 when the seven tiles of the last column fill rows 18 to 24. Without one such
        // strip the bound on bottom would never have been put to the test.
        held += previousBottom == 24;
        ASSERT_FALSE(g.level->isBlocked()) << "every strip tile is reached from the start area";
        int exits = 0;
        for (int y = 0; y < 25; ++y) exits += level.getTileByCoordinates(29, y)->isAnExit();
        ASSERT_EQ(exits, 7);
    }
    EXPECT_GT(held, 0) << "some strips reach the last row, where the curve is held";
}

TEST_F(Builder, LevelsCountFromOneAndSixShowAllFiveTilesetsInTheirFirstFive) {
    EasyDifficultyGenerator g;
    std::vector<int> themes;
    for (int i = 0; i < 6; ++i) themes.push_back(g.createLevel()->getTheme());
    ASSERT_EQ(g.droppedBoards, 0) << "a dropped board takes a tileset of its own";
    // Five themes form a set of five only if none of them repeats. The sixth level is built as
    // well, to go on after all the tilesets have been handed out.
    EXPECT_EQ(std::set<int>(themes.begin(), themes.begin() + 5),
              std::set<int>(Configuration::allTilesets.begin(), Configuration::allTilesets.end()));
    EXPECT_EQ(g.currentLevelIndex, 6);

    // A resumed game: the saved board is taken over unchanged, and the next level follows its number.
    auto saved = std::make_shared<Level>();
    const auto built = g.level;
    EXPECT_EQ(g.loadLevel(saved), saved);
    EXPECT_EQ(g.level, built);
    g.currentLevelIndex = 4;
    g.createLevel();
    EXPECT_EQ(g.currentLevelIndex, 5);
}

/// Cuts the first board of every level in two with a wall of pillars across column 12.
struct BlockingBuilder : EasyDifficultyGenerator {
    int boards = 0, grants = 0, openings = 0, firstBoardTilesets = 0;
    // These pointers own nothing, and the first one outlasts its board. They are there for
    // comparing addresses and must not be followed.
    std::vector<Level*> built;
    void addPillars() override {
        built.push_back(level.get());
        // This step runs once per board, which makes it the place to count boards. The wall goes
        // up only while the count is 0, on the first board this builder makes; later ones get the
        // usual pillars. The number of tilesets is noted after the first board has drawn its own.
        if (boards++ == 0) {
            firstBoardTilesets = static_cast<int>(availableTilesets.size());
            for (int y = 0; y < 25; ++y)
                if (auto t = level->getTileByCoordinates(12, y); t->isTile) t->addPillar();
        } else {
            EasyDifficultyGenerator::addPillars();
        }
    }
    void getSkills() override { ++grants; }
    void levelOpeningConversation() override { ++openings; }
};

struct Marker : Upkeepable {
    void upkeep() override {}
};

TEST_F(Builder, ABlockedBoardIsBuiltAgainForTheSameLevelAndLeavesNothingBehind) {
    plat::Random::seed(11);
    BlockingBuilder g;
    g.currentLevelIndex = 1;   // the second level, whose spells come with the build
    auto before = std::make_shared<Marker>();
    game().listOfUpkeepables = {before};
    auto level = g.createLevel();

    EXPECT_EQ(g.droppedBoards, 1);
    EXPECT_EQ(g.boards, 2);
    EXPECT_EQ(g.currentLevelIndex, 2);
    EXPECT_EQ(g.grants, 1) << "the spells belong to the level, not to the board";
    EXPECT_EQ(g.openings, 1);
    EXPECT_EQ(level.get(), g.built.back());
    EXPECT_NE(g.built.front(), g.built.back());
    EXPECT_EQ(Registry::level(), level.get());
    EXPECT_EQ(static_cast<int>(g.availableTilesets.size()), g.firstBoardTilesets - 1)
        << "the second board draws its own tileset";
    EXPECT_EQ(g.totalMonsters, 7) << "the count starts again from the table";

    // The upkeep list holds what it held before the level, then only what stands on the kept board.
    ASSERT_FALSE(game().listOfUpkeepables.empty());
    EXPECT_EQ(game().listOfUpkeepables.front(), before);
    for (std::size_t i = 1; i < game().listOfUpkeepables.size(); ++i) {
        auto object = std::dynamic_pointer_cast<AnimatedObject>(game().listOfUpkeepables[i]);
        ASSERT_TRUE(object);
        auto t = object->getTile();
        ASSERT_TRUE(t);
        // Coordinates alone cannot tell two boards apart, as both have a tile at the same place.
        // Looking the position up on the kept board and comparing the tile objects exposes an
        // entry that still points into the dropped one.
        EXPECT_EQ(level->getTileByCoordinates(t->getCoordinates().ix(), t->getCoordinates().iy()), t)
            << "an upkeep entry of a dropped board";
    }
}

TEST_F(Builder, MoreMonstersThanFreeTilesStillBuild) {
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        plat::Random::seed(seed);
        // Strip columns 8 to 29 with at most seven tiles each give 154 tiles, so 400 rats cannot
        // fit and placing them has to stop when the free tiles run out.
        RatBuilder g(400);
        auto level = g.createLevel();
        EXPECT_TRUE(level->listOfAvailableTiles.empty()) << "every free tile took a rat";
        EXPECT_GT(solidActors(*level).size(), 40u);
        for (const auto& a : solidActors(*level)) EXPECT_EQ(a->getTile()->getActor(), a);
    }
}

TEST_F(Builder, EachLevelStartsInGameModeWithAnEmptyFeedAndIsSavedInPlayModes) {
    Registry::inputMode = Configuration::CUTSCENE;
    PlayModeGenerator g;
    g.preCreateLevel();
    EXPECT_EQ(Registry::inputMode, Configuration::GAME);
    EXPECT_EQ(services.count("clearTextFeed"), 1);

    struct Row {
        int difficulty;
        bool saved;
    };
    for (Row r : {Row{Configuration::EASY, true}, Row{Configuration::MADNESS, true}, Row{Configuration::PLACEMENT, true},
                  Row{Configuration::DEBUG, false}, Row{Configuration::TUTORIAL, false}}) {
        SCOPED_TRACE(r.difficulty);
        // The manager's memory and the stored texts are both emptied for each row. Otherwise the
        // save of one row would still be there when the Debug and Tutorial rows expect none.
        KeltoProgressManager::getInstance().resetForTest();
        stores->texts.clear();
        // The builder is an easy one in all rows, so whether the level is saved follows from
        // Registry::difficulty and not from the type of the builder.
        Registry::difficulty = r.difficulty;
        game().generator = std::make_shared<EasyDifficultyGenerator>();
        game().generator->createLevel();
        game().generator->postCreation();
        EXPECT_EQ(stores->texts.count("KELTOGAMEPROGRESS"), r.saved ? 1u : 0u);
        EXPECT_EQ(KeltoProgressManager::getInstance().hasPlayModeProgress(), r.saved);
    }
}

} // namespace
} // namespace kelto::test
