#pragma once
// The bookkeeping of a game's result in the lifetime record: experience won
// or lost, the ladder level that follows from it, the streak bonus of a win,
// the placement grade and the practice bests.
#include "save/MetaGameObject.h"

namespace kelto {

/// How a finished game changes the lifetime record; all static, the game screen calls it.
class GameOutcome {
public:
    GameOutcome() = delete;

    /// The ladder moves the record made: one level up or down, or neither.
    struct LadderMove {
        bool up = false;
        bool down = false;
    };

    /// The streak part of a win's experience: 3, 6 or 12 for a streak of 1, 2, 3 or more before the
    /// win; nothing without a streak or from the first Master level on.
    static int streakBonus(int streakBeforeWin, int ladderLevel);
    /// The experience a lost game costs at the difficulty (a negative number or 0).
    static int lossPenalty(int difficulty);
    /// Adds change to the record's experience: below 0 the ladder level falls by one and the experience
    /// becomes the sum plus 50; at 100 or more it rises by one and becomes the sum minus 50.
    static LadderMove applyExperience(MetaGameObject& record, int change);
    /// The ladder level a placement game's points earn: the first i from 1 to 9 whose placement goal
    /// the points stay below, else 10.
    static int placementLevel(int points);
    /// Keeps the points as the practice best of the difficulty when they beat it (Easy, Normal, Hard and
    /// Master keep one; other difficulties none). True when the best changed.
    static bool keepHighScore(MetaGameObject& record, int difficulty, int points);
};

} // namespace kelto
