// The difficulty tables: the monster list of a level by generator, level and coin flips, its count and
// the strip's end; Madness's random mix and counts; its opening line.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "GenerationFixture.h"
#include "config/Configuration.h"
#include "generation/DifficultyGenerators.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"

namespace kelto::test {
namespace {

using Tables = GenerationTest;

// What a table yields for one level: the entries as text in list order, the sum of their counts,
// and the strip end worked out from that sum.
struct Listed {
    std::string entries;
    int total;
    int endX;
};

// Runs only the table steps of generator G and builds no board. The level index is set by hand,
// the flips come from the script, and the list must be made before the total that is summed from
// it.
template <class G>
Listed listFor(int level, std::vector<bool> coins) {
    ScriptedCoins<G> g;
    g.coins = std::move(coins);
    g.currentLevelIndex = level;
    g.determineStaticMonsters();
    g.determineTotalMonsters();
    // A table that draws fewer flips than the script holds fails here, even when its entries
    // happen to match.
    EXPECT_EQ(g.next, g.coins.size()) << "every scripted flip is used";
    return {entries(g), g.totalMonsters, PlayModeGenerator::stripEnd(g.totalMonsters)};
}

TEST_F(Tables, EachLevelListsItsTableInOrder) {
    struct Row {
        const char* generator;
        int level;
        std::vector<bool> coins;
        std::function<Listed(int, std::vector<bool>)> list;
        // Null where a row checks just the total and the strip end, as for normal levels 18 and
        // 20.
        const char* entries;
        int total, endX;
    };
    const auto easy = listFor<EasyDifficultyGenerator>;
    const auto normal = listFor<NormalDifficultyGenerator>;
    const auto hard = listFor<HardDifficultyGenerator>;
    const auto master = listFor<MasterDifficultyGenerator>;
    // From level 5 on, the easy and normal lists grow with the level. Easy's last entry counts
    // level - 4, so level 10 gives 6 and a total of 7 + 6 = 13. Normal has two entries of level -
    // 3, so level 10 gives 7 + 7 + 10 = 24. Totals of 40 and 44 both end the strip at 30. A kind
    // listed twice stays as two entries, and the coin picks between kinds, such as Lich or
    // CurseKid for easy.
    const Row rows[] = {
        {"easy", 1, {true}, easy, "Rat 1, Slime 2, Trickster 1, Rat 1", 5, 19},
        {"easy", 3, {false}, easy, "Rat 2, Slime 2, Brute 1, Trickster 1, Rat 2", 8, 20},
        {"easy", 4, {true}, easy, "FoxyMama 1, Slime 2, Rat 1, Brute 1, Trickster 1, Bat 1", 7, 20},
        {"easy", 5, {true}, easy, "Rat 1, Slime 1, FoxyMama 1, Troggle 1, Brute 1, Bat 1, Trickster 1, Lich 1", 8, 20},
        {"easy", 10, {false}, easy, "Rat 1, Slime 1, FoxyMama 1, Troggle 1, Brute 1, Bat 1, Trickster 1, CurseKid 6",
         13, 21},
        {"easy", 37, {true}, easy, "Rat 1, Slime 1, FoxyMama 1, Troggle 1, Brute 1, Bat 1, Trickster 1, Lich 33", 40,
         30},
        {"normal", 1, {false}, normal, "Trickster 1, FoxyMama 1, Rat 2, Slime 2, Brute 1, FoxyMama 1", 8, 20},
        {"normal", 2, {true}, normal, "Trickster 1, FoxyMama 1, Rat 2, Slime 1, Troggle 1, Bat 1, FoxyMama 1, Rat 1", 9,
         20},
        {"normal", 3, {true}, normal, "Trickster 1, FoxyMama 1, Rat 2, Slime 2, Lich 1, Bat 1, Gwenny 1, Bat 1", 10, 21},
        {"normal", 4, {false}, normal,
         "Trickster 1, FoxyMama 1, CurseKid 1, Brute 1, Lich 1, Slime 1, Rat 1, Bat 1, Squid 1, Troggle 1, "
         "CharlesTheSlime 1",
         11, 21},
        {"normal", 5, {true}, normal,
         "Rat 1, Squid 1, Slime 1, Trickster 1, FoxyMama 1, Lich 2, LordVargas 1, Yeti 1, CurseKid 2, BlackBat 2, "
         "Troggle 1",
         14, 22},
        {"normal", 10, {false}, normal,
         "Rat 1, Squid 1, Slime 1, Trickster 1, FoxyMama 1, Lich 2, LordVargas 1, Yeti 1, CurseKid 7, BlackBat 7, "
         "Brute 1",
         24, 25},
        {"normal", 18, {true}, normal, nullptr, 40, 30},
        {"normal", 20, {true}, normal, nullptr, 44, 30},
        {"hard", 1, {false}, hard,
         "Squid 1, Trickster 1, FoxyMama 1, Slime 1, Brute 1, Rat 1, Lich 1, CurseKid 1, CharlesTheSlime 1, Slime 1, "
         "Lich 1",
         11, 21},
        {"hard", 2, {true}, hard,
         "Squid 1, Trickster 1, LordVargas 1, Lich 1, Rat 1, Brute 1, Slime 1, CurseKid 1, CharlesTheSlime 1, Rat 1, "
         "Troggle 1",
         11, 21},
        {"hard", 3, {true, false}, hard,
         "Squid 1, Trickster 1, Yeti 1, LordVargas 1, Lich 1, Rat 2, Slime 1, Gwenny 1, CurseKid 2, Troggle 2, Slime 1",
         14, 22},
        {"hard", 4, {false, true}, hard,
         "Squid 1, Lich 2, LordVargas 1, CharlesTheSlime 1, Slime 1, Gwenny 1, Yeti 1, Rat 2, FoxyMama 1, CurseKid 2, "
         "BlackBat 2, Brute 2, Rat 1",
         18, 23},
        {"master", 1, {true, true}, master,
         "Squid 1, Trickster 1, Troggle 1, LordVargas 1, Brute 1, Rat 2, BlackBat 1, Lich 1, CurseKid 1, "
         "CharlesTheSlime 1, Gwenny 1, Yeti 1, Rat 1, FoxyMama 1",
         15, 22},
        {"master", 1, {false, false}, master,
         "Squid 1, Trickster 1, Troggle 1, LordVargas 1, Brute 1, Rat 2, BlackBat 1, Lich 1, CurseKid 1, "
         "CharlesTheSlime 1, Gwenny 1, Lich 1, Bat 1, Slime 1",
         15, 22},
        {"master", 2, {false, true}, master,
         "Squid 1, Trickster 1, Troggle 1, LordVargas 1, Lich 1, Yeti 1, Rat 2, Slime 1, CharlesTheSlime 1, Gwenny 1, "
         "BlackBat 2, CurseKid 2, Lich 1, FoxyMama 1, Bat 1",
         18, 23},
        {"master", 3, {true}, master,
         "Squid 1, Yeti 1, Troggle 1, LordVargas 1, Lich 2, Rat 2, Bat 1, Slime 1, CharlesTheSlime 1, Gwenny 1, "
         "BlackBat 2, CurseKid 2, Trickster 1, Troggle 1",
         18, 23},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.generator << " level " << r.level);
        const Listed got = r.list(r.level, r.coins);
        // The guard is needed because a null entries pointer cannot be compared with a string.
        if (r.entries) {
            EXPECT_EQ(got.entries, r.entries);
        }
        EXPECT_EQ(got.total, r.total);
        EXPECT_EQ(got.endX, r.endX);
    }
}

// Unlike the easy and normal lists, these two stop growing: hard repeats its level 4 table and
// master its level 3 table. The same flips are used on both sides, so a difference can come only
// from the level.
TEST_F(Tables, HardAndMasterKeepTheirLastTableForLaterLevels) {
    struct Row {
        std::function<Listed(int, std::vector<bool>)> list;
        std::vector<bool> coins;
        int lastTableLevel;
        std::vector<int> later;
    };
    for (const Row& r : {Row{listFor<HardDifficultyGenerator>, {true, false}, 4, {5, 9, 30}},
                         Row{listFor<MasterDifficultyGenerator>, {false}, 3, {4, 8, 30}}}) {
        const Listed last = r.list(r.lastTableLevel, r.coins);
        EXPECT_EQ(last.total, 18);
        for (int level : r.later) {
            SCOPED_TRACE(level);
            EXPECT_EQ(r.list(level, r.coins).entries, last.entries);
        }
    }
}

TEST_F(Tables, TheFlipsAreDrawnInTheListedOrder) {
    // Each flip draws one random number, after the every-level entries and before nothing else.
    plat::Random::seed(5);
    std::vector<bool> heads;
    // Reads ahead the two numbers that the generator will draw and turns them into flips by the
    // same rule, heads above 0.5.
    for (int i = 0; i < 2; ++i) heads.push_back(plat::Random::next() > 0.5);
    plat::Random::seed(5);
    MasterDifficultyGenerator g;
    g.currentLevelIndex = 1;
    // Rewinds right before the call, so the generator's first draw is the first number read ahead,
    // whatever was drawn since.
    plat::Random::seed(5);
    g.determineStaticMonsters();
    // The list made from real random numbers has to equal the one scripted with the flips read
    // ahead, which ties the scripted tables to the generator's actual draws.
    EXPECT_EQ(entries(g), listFor<MasterDifficultyGenerator>(1, heads).entries);
}

TEST_F(Tables, MadnessMixesFourToSixKindsWithoutTricksterOrBlackBatAndOneYetiEntryAtMost) {
    std::set<int> draws, totals;
    // The mix is random, so limits are checked on each of 400 fixed seeds; with fixed seeds a
    // failure can be repeated from the seed in the trace.
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(seed);
        plat::Random::seed(seed);
        MadnessDifficultyGenerator g;
        // Spreads the seeds over levels 1 to 7: seed 7 gives level 1 and seed 6 gives level 7.
        g.currentLevelIndex = 1 + static_cast<int>(seed % 7);
        g.determineStaticMonsters();
        g.determineTotalMonsters();
        draws.insert(static_cast<int>(g.monstersToAdd.size()));
        totals.insert(g.totalMonsters);
        int yetiEntries = 0;
        // The kinds and their counts are parallel arrays, so one index reads both.
        for (std::size_t i = 0; i < g.monstersToAdd.size(); ++i) {
            const ActorType k = g.monstersToAdd[i];
            EXPECT_NE(k, ActorType::Trickster);
            EXPECT_NE(k, ActorType::BlackBat);
            EXPECT_GE(g.staticGaggleNumbers[i], 3);
            // Together with the lower limit of 3, this fixes a Yeti entry at exactly 3, while
            // other kinds range from 3 to 6.
            EXPECT_LE(g.staticGaggleNumbers[i], k == ActorType::Yeti ? 3 : 6);
            yetiEntries += k == ActorType::Yeti;
        }
        EXPECT_LE(yetiEntries, 1);
        EXPECT_GE(PlayModeGenerator::stripEnd(g.totalMonsters), 21);
        EXPECT_LE(PlayModeGenerator::stripEnd(g.totalMonsters), 28);
    }
    // Equality on the set demands both that no other number of entries turns up and that 4, 5 and
    // 6 each turn up at least once.
    EXPECT_EQ(draws, (std::set<int>{4, 5, 6}));
    // The set is sorted, so its ends are the extremes. The limits follow from the entries: 4
    // entries of 3 make 12, and 6 entries of 6 make 36.
    EXPECT_GE(*totals.begin(), 12);
    EXPECT_LE(*totals.rbegin(), 36);
}

/// Madness with the holes, pillars and candies of each board counted as they are laid.
struct CountingMadness : MadnessDifficultyGenerator {
    int holes = 0, pillars = 0, candies = 0;
    // Takes the tile test as a member pointer, so pillars and scrolls share one count. It counts
    // tiles, not things laid on them.
    static int count(const Level& level, bool (Tile::*test)() const) {
        return static_cast<int>(level.getEveryTileThat([test](const Tile& t) { return (t.*test)(); }).size());
    }
    void addHoles() override {
        // Holes are measured by how far the list of land tiles shrinks, since a tile made into a
        // hole leaves that list.
        const auto before = level->listOfLandTiles.size();
        MadnessDifficultyGenerator::addHoles();
        holes = static_cast<int>(before - level->listOfLandTiles.size());
    }
    void addPillars() override {
        // Counting before and after the base call leaves out pillars that were already on the
        // board.
        const int before = count(*level, &Tile::hasPillar);
        MadnessDifficultyGenerator::addPillars();
        pillars = count(*level, &Tile::hasPillar) - before;
    }
    void addCandies() override {
        const int before = count(*level, &Tile::hasScroll);
        MadnessDifficultyGenerator::addCandies();
        candies = count(*level, &Tile::hasScroll) - before;
    }
};

// Each seed must stay within the limits, and over all 150 seeds the highest count must reach them.
// The first part alone would also pass if nothing were ever laid.
TEST_F(Tables, MadnessLaysUpToTenHolesTenPillarsAndFourCandiesFromLevelOne) {
    int mostHoles = 0, mostPillars = 0, mostCandies = 0;
    for (uint64_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(seed);
        plat::Random::seed(seed);
        CountingMadness g;
        // Runs the full build, which moves the index from its starting value to 1 and calls the
        // three counting overrides on the way.
        g.createLevel();
        ASSERT_EQ(g.currentLevelIndex, 1);
        // A pick on an exit (or, for a candy, on a tile that already holds one) is lost.
        EXPECT_LE(g.holes, 10);
        EXPECT_LE(g.pillars, 10);
        EXPECT_LE(g.candies, 4);
        mostHoles = std::max(mostHoles, g.holes);
        mostPillars = std::max(mostPillars, g.pillars);
        mostCandies = std::max(mostCandies, g.candies);
    }
    EXPECT_EQ(mostHoles, 10);
    EXPECT_EQ(mostPillars, 10);
    EXPECT_EQ(mostCandies, 4);
}

TEST_F(Tables, MadnessOpensLevelOneWithQuillshsWarningOnly) {
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        services.clearCalls();
        services.conversation.reset();
        MadnessDifficultyGenerator g;
        // createLevel moves the index up by one before it builds, so it is set one below the level
        // wanted.
        g.currentLevelIndex = level - 1;
        g.createLevel();
        if (level > 1) {
            // The recorded calls were cleared at the top of the round, so a conversation from
            // level 1 cannot be counted here.
            EXPECT_EQ(services.count("playConversation"), 0);
            continue;
        }
        // This check and the next two are fatal because the lines after them follow the
        // conversation pointer and read its first line.
        ASSERT_EQ(services.count("playConversation"), 1);
        ASSERT_TRUE(services.conversation);
        const auto& lines = services.conversation->lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].getText(), "Kelto!! Your molecules are being scrambled!!!");
        EXPECT_EQ(lines[0].getSpeakerID(), TextConversations::QUILLSH);
        EXPECT_EQ(services.conversation->endingMode(), Configuration::GAME);
    }
}

} // namespace
} // namespace kelto::test
