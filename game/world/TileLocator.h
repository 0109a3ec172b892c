#pragma once
// Where tiles lie on the running level: steps, straight lines, jump paths,
// neighbours, rings, spirals and discs. Every list keeps a fixed order and
// length; positions off the board are kept as empty (nullptr) entries.
#include <array>
#include <optional>
#include <vector>

#include "core/IntPoint.h"
#include "world/Direction.h"

namespace kelto {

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
