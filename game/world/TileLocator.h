#pragma once
// Where tiles lie on the running level: steps, straight lines, jump paths,
// neighbours, rings, spirals and discs. Every list keeps a fixed order and
// length; positions off the board are kept as empty (nullptr) entries.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/IntPoint.h"
#include "world/Direction.h"

namespace kelto {

class Actor;
class Tile;

/// A tile argument given as a pointer, a reference or a shared pointer (nullptr for none).
struct TileRef {
    const Tile* p = nullptr;
    TileRef(std::nullptr_t) {}
    TileRef(const Tile* t) : p(t) {}
    TileRef(const Tile& t) : p(&t) {}
    TileRef(const std::shared_ptr<Tile>& t) : p(t.get()) {}
    TileRef(const std::shared_ptr<const Tile>& t) : p(t.get()) {}
    explicit operator bool() const { return p != nullptr; }
};

using TileList = std::vector<std::shared_ptr<Tile>>;

/// A vector in cube coordinates (x + y + z = 0).
struct CubeVector {
    int x = 0;
    int y = 0;
    int z = 0;
    constexpr bool operator==(const CubeVector&) const = default;
};

/// Static look-ups of tiles on the running level (Registry::level()), plus the pure
/// coordinate walks they are built from.
class TileLocator {
public:
    TileLocator() = delete;

    /// The six unit cube vectors in the counter-clockwise numbering of DirectionTool
    /// (E, NE, NW, W, SW, SE). Filled once by the start-up pass (initNeighbors).
    static const std::vector<CubeVector>& neighbors();
    static void initNeighbors();

    // Cube helpers.
    static CubeVector getNeighbor(Direction d);
    static CubeVector getNeighborFrom(const CubeVector& v, Direction d);
    static CubeVector scaleNeighbor(Direction d, int k);
    static IntPoint convertCubeToAxial(const CubeVector& v);
    static CubeVector convertAxialToCube(int dx, int dy);

    static IntPoint changeInXYUsingDirection(Direction d);

    // Tiles of the running level. Single look-ups give nullptr off the board; lists keep an empty entry
    // in the place of each position off the board.
    /// The tile range steps from tile in direction d (0: the tile itself; negative: the other way).
    static std::shared_ptr<Tile> newTileInDirection(Direction d, TileRef tile, int range = 1);
    static std::optional<Direction> strictDirectionFromTileToTile(TileRef a, TileRef b);
    static std::shared_ptr<Tile> newTileInTiltedDirection(TileRef tile, TiltedDirection t);
    /// a, then up to five steps towards b on their straight line, ending right after b; a alone when
    /// they share no line or are the same tile.
    static TileList tilesFromAtoB(TileRef a, TileRef b);
    /// The path of a jump of n tilted steps: for each step the two tiles passed, then its landing tile.
    static TileList tilesFromAtoBTilted(TileRef tile, TiltedDirection t, int n);
    /// The six neighbours in Direction index order.
    static TileList adjacentTiles(TileRef tile);
    /// The neighbours that exist and are water, in Direction index order.
    static TileList adjacentWaterTiles(TileRef tile);
    static bool areAdjacentTiles(TileRef a, TileRef b);
    /// A random neighbour on the board holding neither a solid actor nor a slime; none if there is none.
    static std::shared_ptr<Tile> randomEmptyAdjacentTile(TileRef tile);
    /// Rings 1..r around the centre, nearest first (3r(r+1) entries).
    static TileList tileSpiral(TileRef centre, int r);
    static TileList tileRing(TileRef centre, int d);
    /// Every position within distance r, the centre included, in the disc order.
    static TileList tileCircle(TileRef centre, int r);

    static bool isOnFloe(const Actor& actor);
    static bool isNearFloe(const Actor& actor);

    // Pure walks, as offsets from a centre or origin in tile coordinates.
    /// The Direction in which (xb, yb) lies from (xa, ya) on one of the three hex lines; none off the
    /// lines and for the same position.
    static std::optional<Direction> strictDirection(int xa, int ya, int xb, int yb);
    /// Ring k (k >= 1) from its lower-left corner, counter-clockwise on screen: 6k offsets.
    static std::vector<HexStep> ringOffsets(int k);
    /// Rings 1..r, nearest first, without the centre: 3r(r+1) offsets.
    static std::vector<HexStep> spiralOffsets(int r);
    /// Every offset within distance r, the centre included, in the disc order (x outer, y inner).
    static std::vector<HexStep> discOffsets(int r);
    /// The jump path of n tilted steps: per step the two passed offsets, then the landing offset.
    static std::vector<HexStep> tiltedPathOffsets(TiltedDirection t, int n);

    /// Hex distance between two positions: (|dx| + |dy| + |dx - dy|) / 2.
    static int hexDistance(int xa, int ya, int xb, int yb);
};

} // namespace kelto
