/*
 * Does arithmetic on board directions through their clockwise enum indices, which directionAt and
 * tiltedDirectionAt wrap modulo 6. A second, counter-clockwise numbering from E sits in one table
 * that is read both ways, and TileLocator finds its cube steps by it. The ranking of approach
 * steps builds on TileLocator's neighbour look-up and hex distance.
 */
#include "world/DirectionTool.h"

#include <array>

#include "actors/Actor.h"
#include "core/Utils.h"
#include "levels/Tile.h"
#include "world/TileLocator.h"

namespace kelto {

Direction DirectionTool::reverseDirection(Direction d) { return directionAt(index(d) + 3); }
Direction DirectionTool::shiftDirectionClockwise(Direction d) { return directionAt(index(d) + 1); }
// Adding 5 is one step back modulo 6: NE (0) becomes NW (5).
Direction DirectionTool::shiftDirectionCounterClockwise(Direction d) { return directionAt(index(d) + 5); }

std::vector<Direction> DirectionTool::reverseDirections(const std::vector<Direction>& ds) {
    std::vector<Direction> out;
    out.reserve(ds.size());
    for (Direction d : ds) out.push_back(reverseDirection(d));
    return out;
}

TiltedDirection DirectionTool::reverseTiltedDirection(TiltedDirection t) { return tiltedDirectionAt(index(t) + 3); }
TiltedDirection DirectionTool::shiftTiltedDirectionClockwise(TiltedDirection t) {
    return tiltedDirectionAt(index(t) + 1);
}
TiltedDirection DirectionTool::shiftTiltedDirectionCounterClockwise(TiltedDirection t) {
    return tiltedDirectionAt(index(t) + 5);
}

std::vector<TiltedDirection> DirectionTool::reverseTiltedDirections(const std::vector<TiltedDirection>& ts) {
    std::vector<TiltedDirection> out;
    out.reserve(ts.size());
    for (TiltedDirection t : ts) out.push_back(reverseTiltedDirection(t));
    return out;
}

bool DirectionTool::areAdjacentDirections(Direction a, Direction b) {
    // Adding 6 lifts a negative remainder: from NW (5) to NE (0), -5 becomes 1, so the pair across
    // the wrap is adjacent. Equal directions give 0 and are not.
    const int diff = ((index(b) - index(a)) % 6 + 6) % 6;
    return diff == 1 || diff == 5;
}

bool DirectionTool::areAdjacentTiltedDirections(TiltedDirection a, TiltedDirection b) {
    const int diff = ((index(b) - index(a)) % 6 + 6) % 6;
    return diff == 1 || diff == 5;
}

// Example: the NE neighbour of a centre is at (0, -1); index 0 + 2 is SE, a step of (1, 1), which
// leads to (1, 0), the E neighbour.
Direction DirectionTool::clockwiseAroundPoint(Direction d) { return directionAt(index(d) + 2); }
Direction DirectionTool::counterClockwiseAroundPoint(Direction d) { return directionAt(index(d) + 4); }

namespace {
// The order must match the rows of TileLocator's cube step table, which is indexed by
// getDirectionValue.
constexpr std::array<Direction, 6> kCounterClockwise{Direction::E, Direction::NE, Direction::NW,
                                                     Direction::W, Direction::SW, Direction::SE};
} // namespace

Direction DirectionTool::getDirection(int i) {
    if (i < 0 || i > 5) return Direction::E;
    return kCounterClockwise[static_cast<std::size_t>(i)];
}

int DirectionTool::getDirectionValue(Direction d) {
    for (int i = 0; i < 6; ++i)
        if (kCounterClockwise[static_cast<std::size_t>(i)] == d) return i;
    return 0;
}

// The result is empty when either actor has no tile, and also when both stand on the same tile,
// since every neighbour is then farther away.
std::vector<Direction> DirectionTool::possibleDirectionsToActor(const Actor& start, const Actor& target) {
    const auto& from = start.getTile();
    const auto& to = target.getTile();
    if (!from || !to) return {};
    const IntPoint& t = to->getCoordinates();
    auto distanceFrom = [&t](const Tile& tile) {
        const IntPoint& c = tile.getCoordinates();
        return TileLocator::hexDistance(c.ix(), c.iy(), t.ix(), t.iy());
    };
    const int d0 = distanceFrom(*from);
    std::vector<Direction> closer, level;
    for (Direction d : kAllDirections) {
        auto next = TileLocator::newTileInDirection(d, from, 1);
        if (!next) continue;
        const int dist = distanceFrom(*next);
        if (dist < d0) closer.push_back(d);
        else if (dist == d0) level.push_back(d);
    }
    // The two groups are shuffled separately, so a step that closes in stays ahead of one that
    // only keeps the distance.
    std::vector<Direction> out = Utils::randomizeArray(closer);
    for (Direction d : Utils::randomizeArray(level)) out.push_back(d);
    return out;
}

} // namespace kelto
