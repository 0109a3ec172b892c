/*
 * Implements the random picks, tile geometry and ladder rules, mostly as pure arithmetic on
 * Configuration's values. Only the random picks change state, by drawing from plat::Random.
 */
#include "core/Utils.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "config/Configuration.h"
#include "plat/Services.h"

namespace kelto {

int Utils::randomInt(int max) {
    return roundHalfUpToInt(std::floor(plat::Random::next() * static_cast<double>(max)));
}

// From 1 to 3 the span is 2: a product below 0.5 gives 1, below 1.5 gives 2, otherwise 3. The span
// is taken in double because max - min could overflow an int.
int Utils::randomIntInRange(int min, int max) {
    const double span = static_cast<double>(max) - static_cast<double>(min);
    return roundHalfUpToInt(roundHalfUp(plat::Random::next() * span) + static_cast<double>(min));
}

// Each row down shifts left by half a tile, so tile (2, 1) lies at (100 - 25, 43) = (75, 43).
IntPoint Utils::getPixelPoint(double tx, double ty) {
    const double x = std::trunc(tx);
    const double y = std::trunc(ty);
    return IntPoint(Configuration::tileWidth * x - (Configuration::tileWidth / 2) * y,
                    Configuration::tileYShift * y);
}

IntPoint Utils::getPixelPoint(double tx, double ty, const IntPoint& offset) {
    IntPoint p = getPixelPoint(tx, ty);
    p.offset(offset.x, offset.y);
    return p;
}

int Utils::getDistance(const IntPoint& a, const IntPoint& b) { return getDistance(a.ix(), a.iy(), b.ix(), b.iy()); }

// Steps of equal sign share a diagonal: (2, 1) gives (2 + 1 + 1) / 2 = 2, while (2, -1) gives (2 +
// 1 + 3) / 2 = 3. The sum is always even, so the division loses nothing.
int Utils::getDistance(int x1, int y1, int x2, int y2) {
    const long long dx = static_cast<long long>(x1) - x2;
    const long long dy = static_cast<long long>(y1) - y2;
    return static_cast<int>((std::llabs(dx) + std::llabs(dy) + std::llabs(dx - dy)) / 2);
}

int Utils::bonusXP(int winStreak) {
    switch (winStreak) {
    case 1: return Configuration::winStreakBonus1;
    case 2: return Configuration::winStreakBonus2;
    default: return Configuration::winStreakBonus3OrHigher;
    }
}

// The Master test must come first, as it keeps the index from running past the table.
int Utils::getScoreGoal(int ladderLevel) {
    if (ladderLevel >= Configuration::firstMasterLevel) return getMasterModeScoreGoal(ladderLevel);
    const int i = std::max(ladderLevel, 1) - 1;
    return Configuration::gameScoreGoalsArray[static_cast<std::size_t>(i)];
}

int Utils::getMasterModeScoreGoal(int ladderLevel) {
    const long long goal = Configuration::baseMasterModeScoreGoals +
                           static_cast<long long>(Configuration::masterModeExtraPerLevel) *
                               (static_cast<long long>(ladderLevel) - Configuration::firstMasterLevel);
    return static_cast<int>(std::clamp<long long>(goal, INT32_MIN, INT32_MAX));
}

// Level 12 is "Master 3".
std::string Utils::rankName(int ladderLevel) {
    if (ladderLevel >= Configuration::firstMasterLevel)
        return "Master " + std::to_string(static_cast<long long>(ladderLevel) - (Configuration::firstMasterLevel - 1));
    const int i = std::max(ladderLevel, 1) - 1;
    return Configuration::rankNames[static_cast<std::size_t>(i)];
}

// The direction's value is the table index, so reordering Direction would misplace the blows.
IntPoint Utils::monsterAttackOffsetForDirection(std::optional<Direction> fromHeroToAttacker) {
    if (!fromHeroToAttacker) return IntPoint(0, 0);
    return monsterAttackOffsets[static_cast<std::size_t>(*fromHeroToAttacker)];
}

} // namespace kelto
