#pragma once
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/IntPoint.h"
#include "core/Kinds.h"

namespace kelto {

class Actor;
class Tile;
enum class Direction : int;

/// Static helpers used across the game: random picks (all from plat::Random, the one seedable source),
/// list look-up, the hex distance, the tile-to-pixel layout and the ladder's experience and goal rules.
class Utils {
public:
    Utils() = delete;

    /// True when some element equals value, looking from the front. Values compare by value;
    /// shared pointers compare by identity, never by the objects' contents.
    template <class T, class V>
    static bool contains(const std::vector<T>& list, const V& value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    }

    /// floor(r * max), r uniform in [0, 1).
    static int randomInt(int max);

    /// round(r * (max - min)) + min, halves upward: both ends can come, each half as often as an
    /// inner value. min == max gives min.
    static int randomIntInRange(int min, int max);

    /// An element at a uniformly random index; none for an empty list.
    template <class T>
    static std::optional<T> randomElement(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        return list[static_cast<std::size_t>(randomInt(static_cast<int>(list.size())))];
    }

    /// A shuffled copy: n times, an element at a random index of the whole copy is taken out and
    /// appended to its end. The list passed in is not changed.
    template <class T>
    static std::vector<T> randomizeArray(const std::vector<T>& list) {
        std::vector<T> copy = list;
        const int n = static_cast<int>(copy.size());
        for (int k = 0; k < n; ++k) {
            const auto i = static_cast<std::ptrdiff_t>(randomInt(n));
            T picked = std::move(copy[static_cast<std::size_t>(i)]);
            copy.erase(copy.begin() + i);
            copy.push_back(std::move(picked));
        }
        return copy;
    }

    /// All values of a kind enumeration in index order.
    template <class E>
    static std::vector<E> allEnums() {
        return kelto::allEnums<E>();
    }

    /// The pixel anchor of tile (tx, ty), each cut toward zero first: (50 tx - 25 ty, 43 ty).
    static IntPoint getPixelPoint(double tx, double ty);
    /// As above plus the offset's x and y, not rounded again.
    static IntPoint getPixelPoint(double tx, double ty, const IntPoint& offset);

    /// Number of single steps between two tiles given by their coordinates (ix, iy):
    /// (|dx| + |dy| + |dx - dy|) / 2.
    static int getDistance(const IntPoint& a, const IntPoint& b);
    static int getDistance(int x1, int y1, int x2, int y2);
    static int getDistance(const Tile& a, const Tile& b);
    /// The distance between the tiles the two actors stand on.
    static int getDistanceFromActorToActor(const Actor& a, const Actor& b);

    /// Win-streak bonus: 1 -> winStreakBonus1, 2 -> winStreakBonus2, anything else -> winStreakBonus3OrHigher.
    static int bonusXP(int winStreak);

    /// Score goal of a ladder level below firstMasterLevel. A level outside 1..9 does not read past the
    /// table: from firstMasterLevel on it gives the Master goal, below 1 the first level's goal.
    static int getScoreGoal(int ladderLevel);

    /// baseMasterModeScoreGoals + masterModeExtraPerLevel * (level - firstMasterLevel).
    static int getMasterModeScoreGoal(int ladderLevel);

    /// The rank name of a ladder level: rankNames at level - 1 below firstMasterLevel ("Rat" for a
    /// level below 1), "Master " and level - 9 from it on.
    static std::string rankName(int ladderLevel);

    /// Where a blow on the hero shows, by the direction from the hero to the attacker, in Direction
    /// index order NE, E, SE, SW, W, NW.
    static constexpr std::array<IntPoint, 6> monsterAttackOffsets = {
        IntPoint{10, -28}, IntPoint{20, -8}, IntPoint{10, 12},
        IntPoint{-20, 12}, IntPoint{-30, -8}, IntPoint{-20, -28},
    };
    /// The offset for the strict direction from the hero to the attacker; (0, 0) when there is none
    /// (the two tiles are not on one straight line, or are the same tile).
    static IntPoint monsterAttackOffsetForDirection(std::optional<Direction> fromHeroToAttacker);
    /// The offset for a blow from attacker on the hero (Registry::player); (0, 0) without a hero.
    static IntPoint getMonsterAttackOffset(const Actor& attacker);
};

} // namespace kelto
