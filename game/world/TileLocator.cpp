/*
 * Turns directions, distances and shapes on the hex board into coordinates, and coordinates into
 * tiles of the Registry's current level. Shapes are first worked out as offsets from (0, 0), then
 * offsetsFrom moves them to a centre and looks up each tile. Rings are walked in cube coordinates,
 * whose three parts sum to zero, and converted to axial steps at the end. Lists made from offsets
 * keep a null where the look-up found no tile, so callers must check each entry.
 */
#include "world/TileLocator.h"

#include <algorithm>
#include <cstdlib>

#include "actors/Actor.h"
#include "core/Registry.h"
#include "core/Utils.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "world/DirectionTool.h"

namespace kelto {

namespace {
// Cube steps in the order E, NE, NW, W, SW, SE, the numbering of DirectionTool::getDirectionValue;
// reordering one without the other would turn every ring.
std::vector<CubeVector> gNeighbors;
} // namespace

void TileLocator::initNeighbors() {
    if (!gNeighbors.empty()) return;
    gNeighbors = {{1, -1, 0}, {1, 0, -1}, {0, 1, -1}, {-1, 1, 0}, {-1, 0, 1}, {0, -1, 1}};
}

const std::vector<CubeVector>& TileLocator::neighbors() {
    // The start-up pass fills the table; a look-up before it still finds the same steps.
    initNeighbors();
    return gNeighbors;
}

CubeVector TileLocator::getNeighbor(Direction d) {
    return neighbors()[static_cast<std::size_t>(DirectionTool::getDirectionValue(d))];
}

CubeVector TileLocator::getNeighborFrom(const CubeVector& v, Direction d) {
    const CubeVector n = getNeighbor(d);
    return {v.x + n.x, v.y + n.y, v.z + n.z};
}

CubeVector TileLocator::scaleNeighbor(Direction d, int k) {
    const CubeVector n = getNeighbor(d);
    return {n.x * k, n.y * k, n.z * k};
}

IntPoint TileLocator::convertCubeToAxial(const CubeVector& v) { return IntPoint(v.x + v.z, v.z); }

// The inverse of convertCubeToAxial: axial (1, 1), a step SE, gives cube (0, -1, 1), and x + z, z
// leads back to (1, 1).
CubeVector TileLocator::convertAxialToCube(int dx, int dy) { return {dx - dy, -dx, dy}; }

IntPoint TileLocator::changeInXYUsingDirection(Direction d) {
    const HexStep s = step(d);
    return IntPoint(s.dx, s.dy);
}

// The direction from a to b if they share one of the three hex lines: same row, same column, or
// equal change in both. From (3, 3) to (1, 1) both differences are 2, so it is NW. Equal points
// and points off these lines give none.
std::optional<Direction> TileLocator::strictDirection(int xa, int ya, int xb, int yb) {
    if (ya == yb && xa > xb) return Direction::W;
    if (ya == yb && xa < xb) return Direction::E;
    if (xa - xb == ya - yb && ya > yb) return Direction::NW;
    if (xa == xb && ya > yb) return Direction::NE;
    if (xa == xb && ya < yb) return Direction::SW;
    if (xa - xb == ya - yb && ya < yb) return Direction::SE;
    return std::nullopt;
}

namespace {
HexStep toStep(const CubeVector& v) { return {v.x + v.z, v.z}; }
} // namespace

std::vector<HexStep> TileLocator::ringOffsets(int k) {
    std::vector<HexStep> out;
    if (k <= 0) return out;
    out.reserve(static_cast<std::size_t>(6 * k));
    // The walk starts k steps SW and takes k steps along each side, beginning with E, which ends
    // it back at the start. For k = 1 the offsets come in the order SW, SE, E, NE, NW, W.
    CubeVector v = scaleNeighbor(Direction::SW, k);
    for (int side = 0; side < 6; ++side) {
        const Direction d = DirectionTool::getDirection(side);
        for (int j = 0; j < k; ++j) {
            out.push_back(toStep(v));
            v = getNeighborFrom(v, d);
        }
    }
    return out;
}

// The centre is not included: r = 2 gives 6 + 12 = 18 offsets, the inner ring first.
std::vector<HexStep> TileLocator::spiralOffsets(int r) {
    std::vector<HexStep> out;
    for (int k = 1; k <= r; ++k) {
        const auto ring = ringOffsets(k);
        out.insert(out.end(), ring.begin(), ring.end());
    }
    return out;
}

std::vector<HexStep> TileLocator::discOffsets(int r) {
    std::vector<HexStep> out;
    for (int x = -r; x <= r; ++x)
        for (int y = -r; y <= r; ++y) {
            // The cube parts must sum to zero, so x and y fix z, and the check on z cuts the
            // square down to a hexagon. The centre is included: r = 1 gives 7 offsets.
            const int z = -x - y;
            if (std::abs(z) <= r) out.push_back({x + z, z});
        }
    return out;
}

std::vector<HexStep> TileLocator::tiltedPathOffsets(TiltedDirection t, int n) {
    // The two tiles a jump passes between, in the order the jumper meets them.
    static constexpr std::array<std::array<Direction, 2>, 6> kPassed{{
        {Direction::NE, Direction::NW},   // TN
        {Direction::NE, Direction::E},    // TNE
        {Direction::SE, Direction::E},    // TSE
        {Direction::SW, Direction::SE},   // TS
        {Direction::W, Direction::SW},    // TSW
        {Direction::W, Direction::NW},    // TNW
    }};
    std::vector<HexStep> out;
    if (n <= 0) return out;
    out.reserve(static_cast<std::size_t>(3 * n));
    HexStep origin{0, 0};
    const auto& passed = kPassed[static_cast<std::size_t>(index(t))];
    const HexStep jump = step(t);
    // Each jump adds three offsets: the two tiles passed, then the landing tile, from which the
    // next jump starts. TN with n = 2 gives (0, -1), (-1, -1), (-1, -2), then (-1, -3), (-2, -3),
    // (-2, -4).
    for (int i = 0; i < n; ++i) {
        for (Direction d : passed) {
            const HexStep s = step(d);
            out.push_back({origin.dx + s.dx, origin.dy + s.dy});
        }
        origin = {origin.dx + jump.dx, origin.dy + jump.dy};
        out.push_back(origin);
    }
    return out;
}

namespace {
std::shared_ptr<Tile> tileAt(int x, int y) {
    Level* level = Registry::level();
    return level ? level->getTileByCoordinates(x, y) : nullptr;
}

// Gets a shared pointer back from the raw one in a TileRef; null if no shared pointer owns the
// tile.
std::shared_ptr<Tile> owned(const Tile* t) { return t ? std::const_pointer_cast<Tile>(t->weak_from_this().lock()) : nullptr; }

TileList offsetsFrom(const Tile* centre, const std::vector<HexStep>& offsets) {
    TileList out;
    out.reserve(offsets.size());
    const int cx = centre->getCoordinates().ix(), cy = centre->getCoordinates().iy();
    // Nulls are kept, so entry i of the result belongs to offset i. The centre must not be null;
    // the callers check it.
    for (const HexStep& s : offsets) out.push_back(tileAt(cx + s.dx, cy + s.dy));
    return out;
}
} // namespace

std::shared_ptr<Tile> TileLocator::newTileInDirection(Direction d, TileRef tile, int range) {
    if (!tile) return nullptr;
    const HexStep s = step(d);
    const IntPoint& c = tile.p->getCoordinates();
    // The step is scaled, so tiles in between play no part: from (4, 4), NW at range 3 looks up
    // (1, 1).
    return tileAt(c.ix() + range * s.dx, c.iy() + range * s.dy);
}

std::optional<Direction> TileLocator::strictDirectionFromTileToTile(TileRef a, TileRef b) {
    if (!a || !b) return std::nullopt;
    const IntPoint& ca = a.p->getCoordinates();
    const IntPoint& cb = b.p->getCoordinates();
    return strictDirection(ca.ix(), ca.iy(), cb.ix(), cb.iy());
}

std::shared_ptr<Tile> TileLocator::newTileInTiltedDirection(TileRef tile, TiltedDirection t) {
    if (!tile) return nullptr;
    const HexStep s = step(t);
    const IntPoint& c = tile.p->getCoordinates();
    return tileAt(c.ix() + s.dx, c.iy() + s.dy);
}

TileList TileLocator::tilesFromAtoB(TileRef a, TileRef b) {
    TileList out;
    if (!a) return out;
    out.push_back(owned(a.p));
    const auto d = strictDirectionFromTileToTile(a, b);
    if (!d) return out;
    // At most five steps are taken. If b lies farther off, the list ends without it; if b is not
    // in a straight line, the list holds a alone.
    for (int range = 1; range <= 5; ++range) {
        auto t = newTileInDirection(*d, a, range);
        out.push_back(t);
        if (t.get() == b.p) break;
    }
    return out;
}

TileList TileLocator::tilesFromAtoBTilted(TileRef tile, TiltedDirection t, int n) {
    if (!tile) return {};
    return offsetsFrom(tile.p, tiltedPathOffsets(t, n));
}

TileList TileLocator::adjacentTiles(TileRef tile) {
    TileList out;
    if (!tile) return out;
    out.reserve(6);
    // Entry i is the neighbour in the Direction of index i, null where there is no tile.
    for (Direction d : kAllDirections) out.push_back(newTileInDirection(d, tile, 1));
    return out;
}

TileList TileLocator::adjacentWaterTiles(TileRef tile) {
    TileList out;
    for (auto& t : adjacentTiles(tile))
        if (t && t->isLiquid()) out.push_back(t);
    return out;
}

bool TileLocator::areAdjacentTiles(TileRef a, TileRef b) {
    // Without the check on b, a null b would match the first neighbour that is missing. Tiles are
    // compared by identity, and a tile is not adjacent to itself.
    if (!a || !b) return false;
    for (Direction d : kAllDirections)
        if (newTileInDirection(d, a, 1).get() == b.p) return true;
    return false;
}

std::shared_ptr<Tile> TileLocator::randomEmptyAdjacentTile(TileRef tile) {
    TileList free;
    for (auto& t : adjacentTiles(tile))
        if (t && t->isActorFree() && !t->hasSlime()) free.push_back(t);
    // Null when no neighbour qualifies.
    return Utils::randomElement(free).value_or(nullptr);
}

TileList TileLocator::tileSpiral(TileRef centre, int r) {
    if (!centre) return {};
    return offsetsFrom(centre.p, spiralOffsets(r));
}

TileList TileLocator::tileRing(TileRef centre, int d) {
    if (!centre) return {};
    return offsetsFrom(centre.p, ringOffsets(d));
}

TileList TileLocator::tileCircle(TileRef centre, int r) {
    if (!centre) return {};
    return offsetsFrom(centre.p, discOffsets(r));
}

bool TileLocator::isOnFloe(const Actor& actor) {
    Level* level = Registry::level();
    if (!level) return false;
    const Tile* own = actor.getTile().get();
    for (const auto& t : level->getEveryTileThat(&Tile::hasFloe))
        if (t.get() == own) return true;
    return false;
}

bool TileLocator::isNearFloe(const Actor& actor) {
    Level* level = Registry::level();
    if (!level) return false;
    const Tile* own = actor.getTile().get();
    for (const auto& t : level->getEveryTileThat(&Tile::hasFloe))
        if (t.get() == own || areAdjacentTiles(t, own)) return true;
    return false;
}

int TileLocator::hexDistance(int xa, int ya, int xb, int yb) {
    const int dx = xa - xb;
    const int dy = ya - yb;
    // Steps E and SE can share a move, while opposite signs cannot: (2, 1) is (2 + 1 + 1) / 2 = 2
    // steps, and (1, -1) is (1 + 1 + 2) / 2 = 2. The sum is always even, so the division loses
    // nothing.
    return (std::abs(dx) + std::abs(dy) + std::abs(dx - dy)) / 2;
}

} // namespace kelto
