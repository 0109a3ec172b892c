// The story strip and the five generated story levels over many seeds: the start area and the first two
// strip columns stay clear, the first-meeting monsters keep their distance, the strip ends in a whole
// column of exits at 19, 19 and 20, notes lie only on these levels, and a strip of any size stays on
// the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "StoryFixture.h"
#include "core/Utils.h"
#include "terrain/Scroll.h"
#include "world/Conversation.h"

namespace kelto::test {
namespace {

using A = ActorType;

constexpr IntPoint kStartArea[] = {{6, 5}, {6, 4}, {7, 5}, {7, 6}, {6, 6}, {5, 5}, {5, 4}, {7, 4}};

bool holdsNote(const Tile& t) {
    const auto candy = t.scroll.lock();
    return candy && candy->isNote();
}

int notesOn(const Level& level) {
    int notes = 0;
    for (const auto& column : level.matrixOfTiles)
        for (const auto& t : column) notes += holdsNote(*t) ? 1 : 0;
    return notes;
}

/// What each generated index places, kind by kind.
const std::map<int, std::map<A, int>> kPlaced = {
    {5, {{A::IntroSlime, 1}}},
    {6, {{A::Rat, 1}, {A::Slime, 2}, {A::IntroTrickster, 1}}},
    {7, {{A::Rat, 1}, {A::Slime, 2}, {A::Trickster, 1}, {A::IntroFoxyMama, 1}}},
    {8, {{A::Rat, 1}, {A::Slime, 2}, {A::FoxyMama, 1}, {A::IntroBrute, 1}, {A::Trickster, 1}}},
    {9, {{A::IntroBat, 1}, {A::Rat, 2}, {A::Slime, 3}, {A::Squid, 1}}},
};

TEST_F(StoryTest, GeneratedLevelsKeepTheStartAndTheFirstStripColumnsClearAndTheirMeetingsFar) {
    Registry::tutorialInStory = false;
    std::map<int, int> levelsWithANote;
    constexpr int kSeeds = 40;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        for (int index = 5; index <= 9; ++index) {
            SCOPED_TRACE(testing::Message() << "index " << index << ", seed " << seed);
            plat::Random::seed(seed);
            auto built = build(index);
            const Level& lv = *built;
            const int endX = index == 9 ? 20 : 19;
            EXPECT_EQ(lv.endX, endX);

            std::vector<std::shared_ptr<Tile>> clear;
            for (IntPoint p : kStartArea) clear.push_back(lv.getTileByCoordinates(p.ix(), p.iy()));
            for (int x : {8, 9})
                for (int y = 0; y < lv.height; ++y)
                    if (auto t = lv.getTileByCoordinates(x, y); t->isStartingTile()) clear.push_back(t);
            EXPECT_GE(clear.size(), 8u + 8u) << "columns 8 and 9 hold four start tiles each at least";
            for (const auto& t : clear) {
                SCOPED_TRACE(testing::Message() << "tile " << t->getCoordinates().ix() << "," << t->getCoordinates().iy());
                EXPECT_TRUE(t->isTile) << "no hole";
                EXPECT_FALSE(t->hasAnActor()) << "no pillar or monster";
                EXPECT_FALSE(t->hasScroll()) << "no note";
            }

            // The last column is exits from top to bottom, without orbs; the column before has none.
            int exits = 0;
            for (int y = 0; y < lv.height; ++y) {
                const auto t = lv.getTileByCoordinates(endX - 1, y);
                if (!t->isTile) continue;
                ++exits;
                EXPECT_TRUE(t->isAnExit());
                EXPECT_FALSE(t->hasOrb());
            }
            EXPECT_EQ(exits, 7) << "the sixth thickness, top tile included";

            std::map<A, int> placed;
            for (const auto& m : lv.listOfMonsters) {
                if (m->actorType == A::Pillar) continue;
                ++placed[m->actorType];
                if (Level::isAnIntroMonster(m->actorType)) {
                    EXPECT_GE(Utils::getDistance(*m->getTile(), *lv.getTileByCoordinates(6, 5)), 6);
                }
            }
            // A squid's pick is lost when its water tile is taken, so at most the one asked.
            std::map<A, int> expected = kPlaced.at(index);
            if (placed.count(A::Squid) == 0 && expected.count(A::Squid)) expected.erase(A::Squid);
            EXPECT_EQ(placed, expected);
            levelsWithANote[index] += notesOn(lv) > 0 ? 1 : 0;
            EXPECT_LE(notesOn(lv), 1);
        }
    }
    for (int index = 5; index <= 9; ++index) {
        EXPECT_GT(levelsWithANote[index], kSeeds / 4) << "index " << index << ": about 60 % of the levels";
        EXPECT_LT(levelsWithANote[index], kSeeds * 9 / 10) << "index " << index;
    }
}

/// The texts of a conversation's lines, in order.
std::vector<std::string> textsOf(const std::vector<Dialogue>& lines) {
    std::vector<std::string> out;
    for (const Dialogue& d : lines) out.push_back(d.getText());
    return out;
}

TEST_F(StoryTest, EachGeneratedLevelAfterTheFirstEndsTheRunningLinesAndPlaysItsOwnOpening) {
    using TC = TextConversations;
    const std::pair<int, const TC::Conversation*> rows[] = {{6, &TC::Level2OpeningCutscene},
                                                             {7, &TC::Level3OpeningCutscene},
                                                             {8, &TC::Level4OpeningCutscene},
                                                             {9, &TC::Level5OpeningCutscene}};
    for (const auto& [index, lines] : rows) {
        SCOPED_TRACE(testing::Message() << "index " << index);
        // A line of the level before is still running; the opening must not be dropped for it.
        services.conversation = std::make_shared<Conversation>(TC::Level1OpeningCutscene, Configuration::GAME);
        services.clearCalls();
        build(index);
        const auto& calls = services.calls();
        const auto play = std::find(calls.begin(), calls.end(), "playConversation conversation");
        ASSERT_NE(play, calls.end());
        EXPECT_NE(std::find(calls.begin(), play, "endConversation"), play) << "the running lines end first";
        ASSERT_TRUE(services.conversation);
        EXPECT_EQ(textsOf(services.conversation->lines()), textsOf(*lines));
        EXPECT_EQ(services.conversation->endingMode(), Configuration::GAME);
    }
}

TEST_F(StoryTest, HandMadeLevelsNeverHoldANote) {
    for (uint64_t seed = 1; seed <= 10; ++seed)
        for (int index = 1; index <= 4; ++index) {
            SCOPED_TRACE(testing::Message() << "index " << index << ", seed " << seed);
            plat::Random::seed(seed);
            EXPECT_EQ(notesOn(*build(index)), 0);
        }
}

TEST_F(StoryTest, TheStripEndsAtItsColumnAndStaysOnTheBoardWhateverItsNumber) {
    struct Row {
        int number;
        int endX;
    };
    // 4, 6 and 9 are the scripts' numbers; a large number is held at the board's last column.
    for (Row r : {Row{4, 19}, Row{6, 19}, Row{9, 20}, Row{0, 18}, Row{43, 30}, Row{500, 30}, Row{-5, 18}}) {
        for (uint64_t seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE(testing::Message() << "number " << r.number << ", seed " << seed);
            plat::Random::seed(seed);
            gen->currentLevelIndex = 0;
            gen->resetVariablesForNewLevel();
            gen->initializeFullMap();
            Level& lv = *gen->level;
            gen->addStartingTiles();
            gen->addRemainingTiles(r.number);
            EXPECT_EQ(lv.endX, r.endX);
            // Every column of the strip is one run of land that touches the run before it.
            int lastTop = 4, lastBottom = 4 + 3;
            for (int x = 8; x < lv.endX; ++x) {
                int top = -1, bottom = -1;
                for (int y = 0; y < lv.height; ++y)
                    if (lv.getTileByCoordinates(x, y)->isTile) {
                        if (top < 0) top = y;
                        bottom = y;
                    }
                ASSERT_GE(top, 0) << "column " << x;
                EXPECT_LE(top, lastBottom);
                EXPECT_GE(bottom, lastTop);
                EXPECT_GE(top, lastTop) << "the strip only sinks";
                EXPECT_LE(top, lastTop + 1);
                lastTop = top;
                lastBottom = bottom;
            }
        }
    }
}

TEST_F(StoryTest, TheStripsOrbsLieInsideItsColumnsAndTheStartHasOne) {
    plat::Random::seed(3);
    gen->resetVariablesForNewLevel();
    gen->initializeFullMap();
    Level& lv = *gen->level;
    gen->addStartingTiles();
    gen->addRemainingTiles(6);
    EXPECT_TRUE(lv.getTileByCoordinates(7, 5)->hasOrb());
    for (int x = 8; x < lv.endX - 1; ++x) {
        std::vector<std::shared_ptr<Tile>> column;
        for (int y = 0; y < lv.height; ++y)
            if (auto t = lv.getTileByCoordinates(x, y); t->isTile) column.push_back(t);
        SCOPED_TRACE(x);
        ASSERT_GE(column.size(), 4u);
        EXPECT_FALSE(column.front()->hasOrb()) << "the top tile";
        EXPECT_FALSE(column.back()->hasOrb()) << "the bottom tile";
        for (std::size_t i = 1; i + 1 < column.size(); ++i) EXPECT_TRUE(column[i]->hasOrb());
        for (const auto& t : column) EXPECT_EQ(t->isStartingTile(), x <= 9);
    }
    // Start tiles never join the free list, so nothing random lands on them.
    for (const auto& t : lv.listOfAvailableTiles) EXPECT_FALSE(t->isStartingTile());
}

} // namespace
} // namespace kelto::test
