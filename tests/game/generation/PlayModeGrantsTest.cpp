// The play-mode grants and openings on whole games: the spells of each level
// by difficulty, the starting candy, and what opens a level by the kind of
// game, its level, its points and the taunts played.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "config/ConfigurationObjects.h"
#include "game/states/GameFixture.h"
#include "generation/PlayModeGenerator.h"
#include "score/Score.h"
#include "skills/Skill.h"
#include "states/NoteState.h"
#include "support/CountOf.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"

namespace kelto::test {
namespace {

using C = Configuration;
using TC = TextConversations;

bool isUltimate(SkillType kind) {
    const auto& u = ConfigurationObjects::ultimateSkillKinds;
    return std::find(u.begin(), u.end(), kind) != u.end();
}

class GrantsTest : public GameTest {
protected:
    /// A new game at the difficulty, not the one the last game saved.
    void fresh(int difficulty, bool ranked) {
        KeltoProgressManager::getInstance().wipeProgress();
        start(difficulty, ranked);
    }
    /// The first level's welcome note closed and its opening line dropped.
    void quietStart() {
        // A game that opens without a note gives null here and nothing is closed. Clearing the HUD
        // matters as well, because it drops a new conversation while an old one is still running.
        if (auto note = std::dynamic_pointer_cast<NoteState>(Registry::currentState)) note->exit();
        game().hud->setCurrentConversation(nullptr);
    }
    // The cast to a reference throws std::bad_cast if the running game has another kind of
    // generator, so a wrong setup stops the test at once.
    PlayModeGenerator& builder() { return dynamic_cast<PlayModeGenerator&>(*game().generator); }
    int spells() const { return static_cast<int>(Registry::player->skillArray.size()); }
    int ultimates() const {
        const auto& s = Registry::player->skillArray;
        // A spell without a kind is skipped here, while expectNoTwoOfAKind reads the kind of each
        // spell unchecked and so needs all of them to have one.
        return static_cast<int>(std::count_if(s.begin(), s.end(), [](const auto& k) { return k->skillType && isUltimate(*k->skillType); }));
    }
    /// The hero's spells are all of different kinds.
    void expectNoTwoOfAKind() const {
        std::set<SkillType> kinds;
        for (const auto& s : Registry::player->skillArray) kinds.insert(*s->skillType);
        EXPECT_EQ(kinds.size(), Registry::player->skillArray.size());
    }
};

TEST_F(GrantsTest, EachDifficultyHandsOutItsSpellsLevelByLevelUpToFive) {
    // Entry 0 of a list is level 1. Easy goes {2, 0}, {3, 0}, {4, 1}, {5, 1}: one spell more on
    // each level, with the ultimate there from level 3, and no growth once five are held. Hard and
    // Master start with more spells and have the ultimate from level 2.
    struct Row { int difficulty; std::vector<std::pair<int, int>> spellsAndUltimates; };   // after levels 1, 2, ...
    const Row rows[] = {
        {C::EASY, {{2, 0}, {3, 0}, {4, 1}, {5, 1}, {5, 1}, {5, 1}}},
        {C::NORMAL, {{2, 0}, {3, 0}, {4, 1}, {5, 1}, {5, 1}}},
        {C::PLACEMENT, {{2, 0}, {3, 0}, {4, 1}, {5, 1}}},
        {C::HARD, {{3, 0}, {4, 1}, {5, 1}, {5, 1}}},
        {C::MASTER, {{4, 0}, {5, 1}, {5, 1}}},
    };
    for (const Row& r : rows) {
        for (const std::uint64_t seed : {3u, 8u}) {
            SCOPED_TRACE(::testing::Message() << "difficulty " << r.difficulty << " seed " << seed);
            plat::Random::seed(seed);
            fresh(r.difficulty, r.difficulty != C::PLACEMENT);
            for (std::size_t level = 0; level < r.spellsAndUltimates.size(); ++level) {
                // Starting the game has already built level 1 and handed out its spells. That is
                // why the seed is set before fresh, and why nextLevel is called only from the
                // second entry on.
                if (level > 0) game().nextLevel();
                ASSERT_EQ(builder().currentLevelIndex, static_cast<int>(level) + 1);
                EXPECT_EQ(spells(), r.spellsAndUltimates[level].first) << "level " << level + 1;
                EXPECT_EQ(ultimates(), r.spellsAndUltimates[level].second) << "level " << level + 1;
                expectNoTwoOfAKind();
            }
            // Every spell is a new object of its own, owned by the hero, and on a spell button.
            for (const auto& s : Registry::player->skillArray) {
                EXPECT_EQ(s->getOwner().get(), Registry::player);
                // The list of ultimate spells is shared between games. If the hero held one of its
                // objects and not a new one, its owner would carry over into the next game.
                EXPECT_EQ(countOf(ConfigurationObjects::ultimateSkills, s), 0);
            }
        }
    }
}

TEST_F(GrantsTest, TheStartingCandyIsOfAKindTheHeroHoldsNoSpellOfAndMasterGivesNone) {
    for (const int difficulty : {C::EASY, C::NORMAL, C::HARD, C::MASTER, C::MADNESS}) {
        for (const std::uint64_t seed : {1u, 2u, 5u, 9u}) {
            SCOPED_TRACE(::testing::Message() << "difficulty " << difficulty << " seed " << seed);
            plat::Random::seed(seed);
            fresh(difficulty, false);
            const Player& h = hero();
            if (difficulty == C::MASTER) {
                EXPECT_FALSE(h.leftScroll || h.rightScroll) << "a Master game starts without a candy";
                continue;
            }
            ASSERT_TRUE(h.rightScroll) << "the right slot is filled first";
            // With the right slot filled and the left one empty, the hero has exactly one candy.
            EXPECT_FALSE(h.leftScroll);
            ASSERT_TRUE(h.rightScroll->skillType);
            EXPECT_FALSE(h.hasSkill(*h.rightScroll->skillType));
            const auto& kinds = ConfigurationObjects::candySkillKinds;
            EXPECT_NE(std::find(kinds.begin(), kinds.end(), *h.rightScroll->skillType), kinds.end());
            // The hero's own candy, not one of the shared list's objects.
            EXPECT_EQ(countOf(ConfigurationObjects::candySkills, h.rightScroll), 0);
        }
    }
}

TEST_F(GrantsTest, AMadnessHeroNeverHoldsSixSpellsOrTwoUltimates) {
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        plat::Random::seed(seed);
        fresh(C::MADNESS, false);
        for (int level = 1; level <= 6; ++level) {
            if (level > 1) game().nextLevel();
            EXPECT_LE(spells(), 5);
            EXPECT_LE(ultimates(), 1);
            expectNoTwoOfAKind();
        }
    }
    // The table itself: -1 or 0 to 4 spells, drawn until at most 2 of the budget of 5 is left.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        plat::Random::seed(seed);
        const auto table = PlayModeGenerator::drawMadnessSkillDistribution();
        // Replays the table against the budget. An entry of -1 costs 1, the others cost their own
        // value, and 0 costs nothing, so the table has no fixed length. For {-1, 0, 4} the budget
        // goes 5, 4, 4, 0. The last draw may overshoot: {2, 4} ends at -1 and still meets the
        // checks.
        int budget = 5;
        ASSERT_FALSE(table.empty());
        for (std::size_t i = 0; i < table.size(); ++i) {
            EXPECT_GT(budget, 2) << "a draw after the budget ran down";
            EXPECT_TRUE(table[i] >= -1 && table[i] <= 4) << table[i];
            budget -= table[i] == -1 ? 1 : table[i];
        }
        EXPECT_LE(budget, 2);
    }
}

bool sameLines(const std::vector<Dialogue>& a, const std::vector<Dialogue>& b) {
    // With both end iterators given, std::equal also compares the lengths, so a conversation that
    // merely starts alike does not match. Lines are matched by text and speaker, not by object.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Dialogue& x, const Dialogue& y) {
        return x.getText() == y.getText() && x.getSpeakerID() == y.getSpeakerID();
    });
}

/// What opened a level: a welcome note, the practice line, a taunt tier, or nothing.
std::string whatOpened(const GameState& g) {
    // A note is looked for first and hides whatever the HUD holds, so a row that expects a taunt
    // fails while a note is open.
    if (auto note = std::dynamic_pointer_cast<NoteState>(Registry::currentState))
        return "note " + std::to_string(note->introNote);
    const auto& c = g.hud->currentConversation();
    if (!c) return "nothing";
    if (sameLines(c->lines(), TC::practiceModeIntro)) return "practice";
    const std::pair<int, std::vector<const TC::Conversation*>> tiers[] = {
        {25, {&TC::Argo25Percent1, &TC::Argo25Percent2, &TC::Argo25Percent3, &TC::Argo25Percent4, &TC::Argo25Percent5,
              &TC::Argo25Percent6}},
        {50, {&TC::Argo50Percent1, &TC::Argo50Percent2, &TC::Argo50Percent3, &TC::Argo50Percent4, &TC::Argo50Percent5,
              &TC::Argo50Percent6}},
        {75, {&TC::Argo75Percent1, &TC::Argo75Percent2, &TC::Argo75Percent3, &TC::Argo75Percent4, &TC::Argo75Percent5,
              &TC::Argo75Percent6}},
    };
    for (const auto& [tier, lines] : tiers)
        for (const auto* l : lines)
            if (sameLines(c->lines(), *l)) return "taunt " + std::to_string(tier);
    // Tested after the exact matches, because it looks at the form alone: a single line spoken by
    // QUILLSH. A conversation that fits nothing becomes "other", which no row expects.
    if (c->lines().size() == 1 && c->lines()[0].getSpeakerID() == TC::QUILLSH) return "madness";
    return "other";
}

TEST_F(GrantsTest, WhatOpensALevelByKindOfGameLevelPointsAndTauntsPlayed) {
    struct Flags { bool q25 = false, q50 = false, q75 = false; };
    struct Row {
        int difficulty;
        bool ranked;
        int level;
        int goal;   // 0: the game's own
        int points;
        Flags before;
        std::string opens;
        Flags after;
    };
    // With a goal of 40 the limits are 10, 20 and 30 points. 10 is not more than 10, so nothing
    // plays, while 11 brings the first taunt. At 31 the 75 tier plays although 50 has not, and 50
    // follows on the next level: one level plays one tier at most, and the tiers passed over come
    // later, from high to low.
    const Row rows[] = {
        {C::PLACEMENT, false, 1, 0, 0, {}, "note 2", {}},
        {C::PLACEMENT, false, 2, 0, 120, {}, "nothing", {}},
        {C::EASY, true, 1, 0, 0, {}, "note 1", {}},
        {C::HARD, false, 1, 0, 0, {}, "practice", {}},
        {C::HARD, false, 2, 0, 90, {}, "nothing", {}},
        {C::MADNESS, false, 1, 0, 0, {}, "madness", {}},
        {C::MADNESS, false, 3, 0, 300, {}, "nothing", {}},
        // A goal of 40: strictly more than a quarter, a half, three quarters; the highest unplayed tier.
        {C::EASY, true, 2, 40, 10, {}, "nothing", {}},
        {C::EASY, true, 2, 40, 11, {}, "taunt 25", {true, false, false}},
        {C::EASY, true, 3, 40, 20, {true, false, false}, "nothing", {true, false, false}},
        {C::EASY, true, 4, 40, 31, {true, false, false}, "taunt 75", {true, false, true}},
        {C::EASY, true, 5, 40, 31, {true, false, true}, "taunt 50", {true, true, true}},
        {C::EASY, true, 6, 40, 39, {true, true, true}, "nothing", {true, true, true}},
        {C::EASY, true, 4, 40, 35, {}, "taunt 75", {false, false, true}},
        {C::EASY, true, 5, 40, 35, {false, false, true}, "taunt 50", {false, true, true}},
        {C::EASY, true, 6, 40, 35, {false, true, true}, "taunt 25", {true, true, true}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "difficulty " << r.difficulty << " level " << r.level << " points "
                                          << r.points);
        fresh(r.difficulty, r.ranked);
        // The rows for level 1 look at the game as its start left it. Later levels get their
        // points, goal and flags by hand and then build one level.
        if (r.level > 1) {
            // Otherwise the first level's note or line would still be up and whatOpened would
            // report it.
            quietStart();
            if (r.goal) game().currentGameScoreGoal = r.goal;
            game().score->totalPoints = r.points;
            game().score->hasAchieved25Percent = r.before.q25;
            game().score->hasAchieved50Percent = r.before.q50;
            game().score->hasAchieved75Percent = r.before.q75;
            // nextLevel raises the index by one, so level 6 can be reached directly from 5 without
            // playing the levels between.
            builder().currentLevelIndex = r.level - 1;
            game().nextLevel();
            ASSERT_EQ(builder().currentLevelIndex, r.level);
        }
        EXPECT_EQ(whatOpened(game()), r.opens);
        EXPECT_EQ(game().score->hasAchieved25Percent, r.after.q25);
        EXPECT_EQ(game().score->hasAchieved50Percent, r.after.q50);
        EXPECT_EQ(game().score->hasAchieved75Percent, r.after.q75);
        if (r.opens == "practice" || r.opens.starts_with("taunt")) {
            EXPECT_EQ(game().hud->currentConversation()->endingMode(), C::GAME);
            EXPECT_EQ(game().hud->currentConversation()->getRequiredColor(), 0u);
        }
    }
}

TEST_F(GrantsTest, ATauntTheHudDropsForARunningLineIsFlaggedAndNeverPlayedLater) {
    fresh(C::EASY, true);
    quietStart();
    game().currentGameScoreGoal = 40;
    // 11 points of 40 pass the first limit of 10 and no other, so exactly one taunt is due on the
    // next level.
    game().score->totalPoints = 11;
    auto running = std::make_shared<Conversation>(std::vector<Dialogue>{Dialogue("Still talking.", TC::KELTO)});
    game().hud->playConversation(running);
    game().nextLevel();
    EXPECT_EQ(game().hud->currentConversation(), running) << "the taunt was dropped";
    // The flag records that the taunt was due, not that it was heard.
    EXPECT_TRUE(game().score->hasAchieved25Percent);
    game().hud->setCurrentConversation(nullptr);
    // The points still pass the first limit and the HUD is free again, so only the flag keeps this
    // level silent.
    game().nextLevel();
    EXPECT_EQ(whatOpened(game()), "nothing") << "the dropped tier is not played again";
}

} // namespace
} // namespace kelto::test
