/*
 * Turns a game's result into numbers and into changes of the lifetime record. The streak bonus,
 * the loss penalty and the placement level are pure calculations, while applyExperience() and
 * keepHighScore() write to the record they are given. No state is kept between calls.
 */
#include "states/GameOutcome.h"

#include "config/Configuration.h"
#include "core/Utils.h"

namespace kelto {

using C = Configuration;

namespace {
constexpr int kLevelSpan = 100;
constexpr int kEntryXP = 50;
} // namespace

int GameOutcome::streakBonus(int streakBeforeWin, int ladderLevel) {
    if (streakBeforeWin <= 0 || ladderLevel >= C::firstMasterLevel) return 0;
    return Utils::bonusXP(streakBeforeWin);
}

int GameOutcome::lossPenalty(int difficulty) {
    switch (difficulty) {
    case C::EASY: return C::easyLossXPPenalty;
    case C::NORMAL: return C::normalLossXPPenalty;
    case C::HARD: return C::hardLossXPPenalty;
    case C::MASTER: return C::masterLossXPPenalty;
    default: return 0;
    }
}

// One call moves the ladder by one level at most. With 90 experience, a change of 30 makes 120, so
// the level rises and 70 remains; with 10, a change of -25 makes -15, so it falls and 35 remains.
GameOutcome::LadderMove GameOutcome::applyExperience(MetaGameObject& record, int change) {
    const int sum = record.getXP() + change;
    LadderMove move;
    if (sum < 0) {
        record.decreaseLevel();
        record.setXP(sum + kEntryXP);
        move.down = true;
    } else if (sum >= kLevelSpan) {
        record.increaseLevel();
        record.setXP(sum - kEntryXP);
        move.up = true;
    } else {
        record.setXP(sum);
    }
    return move;
}

int GameOutcome::placementLevel(int points) {
    for (std::size_t i = 0; i < C::placementGoalsArray.size(); ++i)
        if (points < C::placementGoalsArray[i]) return static_cast<int>(i) + 1;
    return static_cast<int>(C::placementGoalsArray.size()) + 1;
}

bool GameOutcome::keepHighScore(MetaGameObject& record, int difficulty, int points) {
    int best = 0;
    // Each case must pair the getter and setter of the same difficulty. A tie with the best writes
    // nothing.
    void (MetaGameObject::*set)(int) = nullptr;
    switch (difficulty) {
    case C::EASY: best = record.getHighScoreEasy(), set = &MetaGameObject::setHighScoreEasy; break;
    case C::NORMAL: best = record.getHighScoreNormal(), set = &MetaGameObject::setHighScoreNormal; break;
    case C::HARD: best = record.getHighScoreHard(), set = &MetaGameObject::setHighScoreHard; break;
    case C::MASTER: best = record.getHighScoreMaster(), set = &MetaGameObject::setHighScoreMaster; break;
    default: return false;
    }
    if (points <= best) return false;
    (record.*set)(points);
    return true;
}

} // namespace kelto
