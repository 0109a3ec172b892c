// The lifetime record's bookkeeping of a finished game, as tables.
#include <gtest/gtest.h>

#include "config/Configuration.h"
#include "states/GameOutcome.h"

using namespace kelto;
using C = Configuration;

TEST(GameOutcome, AWinEarnsTenAndTheStreakBonusBelowTheMasterLevels) {
    struct Row {
        int streak, level, earned;
    };
    // A streak of 1 adds 3 and a streak of 2 adds 6, but a streak of 5 adds 12 and not 15, so the
    // bonus does not keep growing by 3 per win. The rows at levels 10 and 14 expect the bare 10
    // whatever the streak.
    const Row rows[] = {{0, 3, 10}, {1, 3, 13}, {2, 3, 16}, {5, 9, 22}, {3, 10, 10}, {7, 14, 10}};
    for (const Row& r : rows)
        EXPECT_EQ(C::XPGainedForWin + GameOutcome::streakBonus(r.streak, r.level), r.earned)
            << "streak " << r.streak << " at level " << r.level;
}

TEST(GameOutcome, ExperienceCrossesTheLadderLevelsAtZeroAndAHundred) {
    struct Row {
        const char* name;
        int xp, level, change;
        int xpAfter, levelAfter;
        bool up, down;
    };
    // Reaching 100 moves up a level and carries the excess on from 50: 95 + 13 = 108 leaves 58.
    // Falling below 0 moves down and counts back from 50: 4 - 6 = -2 leaves 48. The limits differ,
    // as exactly 100 already moves up while exactly 0 stays.
    const Row rows[] = {
        {"95 plus a win of 13", 95, 4, 13, 58, 5, true, false},
        {"4 minus a Normal loss", 4, 4, GameOutcome::lossPenalty(C::NORMAL), 48, 3, false, true},
        {"99 plus an Easy loss", 99, 2, GameOutcome::lossPenalty(C::EASY), 99, 2, false, false},
        {"exactly 100", 90, 6, 10, 50, 7, true, false},
        {"exactly 0", 6, 6, -6, 0, 6, false, false},
        {"a Hard loss from 9", 9, 8, GameOutcome::lossPenalty(C::HARD), 49, 7, false, true},
    };
    for (const Row& r : rows) {
        // A fresh record per row keeps one row's level change from leaking into the next.
        MetaGameObject record;
        record.setXP(r.xp);
        record.setLevel(r.level);
        const auto move = GameOutcome::applyExperience(record, r.change);
        EXPECT_EQ(record.getXP(), r.xpAfter) << r.name;
        EXPECT_EQ(record.getLevel(), r.levelAfter) << r.name;
        EXPECT_EQ(move.up, r.up) << r.name;
        EXPECT_EQ(move.down, r.down) << r.name;
    }
    const std::pair<int, int> penalties[] = {{C::EASY, 0}, {C::NORMAL, -6}, {C::HARD, -10}, {C::MASTER, -10},
                                             {C::PLACEMENT, 0}, {C::MADNESS, 0}, {C::STORY, 0}};
    for (auto [difficulty, penalty] : penalties) EXPECT_EQ(GameOutcome::lossPenalty(difficulty), penalty) << difficulty;
}

TEST(GameOutcome, PlacementPointsGiveTheLadderLevel) {
    // Neighbours such as 7 and 8 or 19 and 20 pin each threshold to the higher level, and 150
    // shows that level 10 still holds well past 130.
    const std::pair<int, int> rows[] = {{0, 1}, {7, 1}, {8, 2}, {19, 2}, {20, 3}, {34, 3}, {35, 4}, {59, 5},
                                        {60, 6}, {89, 7}, {90, 8}, {129, 9}, {130, 10}, {150, 10}};
    for (auto [points, level] : rows) EXPECT_EQ(GameOutcome::placementLevel(points), level) << points;
}

TEST(GameOutcome, OnlyThePracticeDifficultiesKeepABest) {
    struct Row {
        int difficulty, points;
        bool kept;
    };
    // With every stored best at 10, 12 replaces it, while an equal 10 and a lower 9 do not.
    // Madness and Placement keep nothing even at 99.
    const Row rows[] = {{C::EASY, 12, true}, {C::NORMAL, 12, true}, {C::HARD, 12, true}, {C::MASTER, 12, true},
                        {C::MASTER, 10, false}, {C::MASTER, 9, false}, {C::MADNESS, 99, false}, {C::PLACEMENT, 99, false}};
    for (const Row& r : rows) {
        MetaGameObject record;
        record.setHighScoreEasy(10);
        record.setHighScoreNormal(10);
        record.setHighScoreHard(10);
        record.setHighScoreMaster(10);
        EXPECT_EQ(GameOutcome::keepHighScore(record, r.difficulty, r.points), r.kept) << r.difficulty << " " << r.points;
        const int bests[] = {record.getHighScoreEasy(), record.getHighScoreNormal(), record.getHighScoreHard(),
                             record.getHighScoreMaster()};
        int changed = 0;
        // The comparison adds 1 for each best that moved, so a kept score must alter exactly one
        // of the four and a refused one none.
        for (int b : bests) changed += b != 10;
        EXPECT_EQ(changed, r.kept ? 1 : 0);
    }
}
