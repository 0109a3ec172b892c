// Hex geometry checked against an oracle built from the board's pixel layout:
// a tile (ix, iy) is drawn at (50 ix - 25 iy, 43 iy), so a neighbour is a tile
// whose anchor lies one tile width away, a line is a ray of anchors, and the
// distance is the usual cube distance of the pointy-top axial pair (ix - iy, iy).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "world/DirectionTool.h"
#include "world/TileLocator.h"

using namespace kelto;

namespace {

// Screen pixels, with y growing downwards. The sign of every cross product and angle below depends
// on this.
struct Px { int x, y; };
// The mapping is linear, so anchor also turns an offset into a pixel offset: anchor(b) - anchor(a)
// equals anchor(b - a). For example the offset (1, 1) gives (25, 43), the lower-right neighbour.
Px anchor(int ix, int iy) { return {50 * ix - 25 * iy, 43 * iy}; }

// Pixel offsets of the neighbour anchors, in Direction index order (as drawn on screen).
const std::array<Px, 6> kNeighbourPx{{{25, -43}, {50, 0}, {25, 43}, {-25, 43}, {-50, 0}, {-25, -43}}};
// Pixel offsets of the tilted targets, TN..TNW.
const std::array<Px, 6> kTiltedPx{{{0, -86}, {75, -43}, {75, 43}, {0, 86}, {-75, 43}, {-75, -43}}};

// Both coordinates changing by one does not make a neighbour by itself. The offset (1, 1) has q =
// 0, r = 1, s = -1 and so distance 1, while (1, -1) has q = 2, r = -1, s = -1 and so distance 2.
int oracleDistance(int ax, int ay, int bx, int by) {
    // Pointy-top cube coordinates (q, r, s) with q = ix - iy, r = iy.
    const int dq = (ax - ay) - (bx - by);
    const int dr = ay - by;
    const int ds = -dq - dr;
    return std::max({std::abs(dq), std::abs(dr), std::abs(ds)});
}

// Direction whose pixel ray from a passes through b, if any.
std::optional<Direction> oracleRay(int ax, int ay, int bx, int by) {
    // Everything here stays in integers, so the ray test below is exact and needs no tolerance,
    // however far apart the tiles are.
    const Px pa = anchor(ax, ay), pb = anchor(bx, by);
    const int vx = pb.x - pa.x, vy = pb.y - pa.y;
    // A tile has no direction to itself; the result is the same nullopt as for a tile that lies on
    // none of the six rays.
    if (vx == 0 && vy == 0) return std::nullopt;
    for (int i = 0; i < 6; ++i) {
        const Px u = kNeighbourPx[static_cast<std::size_t>(i)];
        // A zero cross product means the tile lies on the line through a along u, and a positive
        // dot product keeps only the half that u points to. From (0, 0) to (2, 2) the vector is
        // (50, 86): the cross product is zero for both (25, 43) and (-25, -43), but the dot
        // product is positive only for the first, index 2.
        if (vx * u.y - vy * u.x == 0 && vx * u.x + vy * u.y > 0) return directionAt(i);
    }
    return std::nullopt;
}

// Ring of radius k as the oracle sees it: every offset at distance k, ordered by screen angle
// counter-clockwise starting at the lower-left corner (k steps SW).
std::vector<HexStep> oracleRing(int k) {
    // The scan over plus and minus 2k is wide enough, because distance k already limits |dx| and
    // |dy| to k. For k of 1 or more it finds 6k offsets.
    std::vector<HexStep> ring;
    for (int dx = -2 * k; dx <= 2 * k; ++dx)
        for (int dy = -2 * k; dy <= 2 * k; ++dy)
            if (oracleDistance(dx, dy, 0, 0) == k) ring.push_back({dx, dy});
    // Sort key: how far the offset is turned from the SW corner, brought into one full turn from
    // 0. For ring 1, (0, 1) gets 0 and (1, 1) about 60 degrees, so SE follows SW.
    auto angle = [](const HexStep& s) {
        const Px p = anchor(s.dx, s.dy);
        // The pixel y is negated because atan2 expects y to grow upwards; without this the ring
        // would run clockwise on screen.
        double a = std::atan2(-static_cast<double>(p.y), static_cast<double>(p.x));   // screen CCW
        const double start = std::atan2(-43.0, -25.0);                               // the SW corner
        // The small tolerance in the two loops matters for the corner itself: rounding may put its
        // angle a hair below the start, and a plain comparison with zero would then wrap it to a
        // full turn and sort it last instead of first.
        double rel = a - start;
        while (rel < -1e-9) rel += 2 * M_PI;
        while (rel >= 2 * M_PI - 1e-9) rel -= 2 * M_PI;
        return rel;
    };
    // A ray from the centre crosses a ring once, so no two tiles share an angle and the unstable
    // sort still gives a single possible order.
    std::sort(ring.begin(), ring.end(), [&](const HexStep& a, const HexStep& b) { return angle(a) < angle(b); });
    return ring;
}

// Pairs are printed by gtest as coordinates, so a failed comparison shows which offsets differ.
std::vector<std::pair<int, int>> asPairs(const std::vector<HexStep>& v) {
    std::vector<std::pair<int, int>> out;
    for (auto s : v) out.emplace_back(s.dx, s.dy);
    return out;
}

} // namespace

// Ties three descriptions of a direction together: the drawn pixel offset, the tile step and the
// cube vector. The other tests build on step() and index() agreeing with the screen as checked
// here.
TEST(HexGeometry, StepsMatchTheDrawnNeighbours) {
    for (Direction d : kAllDirections) {
        const HexStep s = step(d);
        const Px p = anchor(s.dx, s.dy);
        // Looking the expected value up by index(d) also pins the numbering: reordering the enum
        // would fail here even if each step stayed right.
        const Px want = kNeighbourPx[static_cast<std::size_t>(index(d))];
        EXPECT_EQ(p.x, want.x) << toString(d);
        EXPECT_EQ(p.y, want.y) << toString(d);
        EXPECT_EQ(oracleDistance(s.dx, s.dy, 0, 0), 1) << toString(d);
        const IntPoint ip = TileLocator::changeInXYUsingDirection(d);
        EXPECT_EQ(ip.ix(), s.dx);
        EXPECT_EQ(ip.iy(), s.dy);
        // The cube vector of the direction converts back to the same step.
        const IntPoint back = TileLocator::convertCubeToAxial(TileLocator::getNeighbor(d));
        EXPECT_EQ(back.ix(), s.dx) << toString(d);
        EXPECT_EQ(back.iy(), s.dy) << toString(d);
    }
    for (TiltedDirection t : kAllTiltedDirections) {
        // A tilted step is the sum of two adjacent plain steps. TN is NE (0, -1) plus NW (-1, -1),
        // giving (-1, -2), which is drawn straight up at (0, -86) and lies at distance 2.
        const HexStep s = step(t);
        const Px p = anchor(s.dx, s.dy);
        const Px want = kTiltedPx[static_cast<std::size_t>(index(t))];
        EXPECT_EQ(p.x, want.x) << toString(t);
        EXPECT_EQ(p.y, want.y) << toString(t);
        EXPECT_EQ(oracleDistance(s.dx, s.dy, 0, 0), 2) << toString(t);
    }
}

TEST(HexGeometry, CubeTableAndConversion) {
    const auto& n = TileLocator::neighbors();
    ASSERT_EQ(n.size(), 6u);
    // The table starts at E and runs counter-clockwise on screen: E, NE, NW, W, SW, SE. This
    // differs from the Direction index order, which starts at NE and runs clockwise.
    const std::vector<CubeVector> want{{1, -1, 0}, {1, 0, -1}, {0, 1, -1}, {-1, 1, 0}, {-1, 0, 1}, {0, -1, 1}};
    EXPECT_EQ(n, want);
    for (auto v : n) EXPECT_EQ(v.x + v.y + v.z, 0);
    for (int dx = -6; dx <= 6; ++dx)
        for (int dy = -6; dy <= 6; ++dy) {
            // Cube coordinates are x = dx - dy, y = -dx, z = dy, so they sum to zero. The offset
            // (2, 1) becomes (1, -2, 1), whose largest absolute value, 2, is its distance.
            const CubeVector c = TileLocator::convertAxialToCube(dx, dy);
            EXPECT_EQ(c.x + c.y + c.z, 0);
            const IntPoint p = TileLocator::convertCubeToAxial(c);
            EXPECT_EQ(p.ix(), dx);
            EXPECT_EQ(p.iy(), dy);
            EXPECT_EQ(std::max({std::abs(c.x), std::abs(c.y), std::abs(c.z)}), oracleDistance(dx, dy, 0, 0));
        }
    // One SW step (0, 1) is the cube vector (-1, 0, 1), so three of them scale each component by
    // 3.
    EXPECT_EQ(TileLocator::scaleNeighbor(Direction::SW, 3), (CubeVector{-3, 0, 3}));
}

// Compares all 750 x 750 ordered pairs of a 30 by 25 board. ASSERT ends the test at the first
// mismatch, which keeps a broken formula from printing hundreds of thousands of failures.
TEST(HexGeometry, DistanceAcrossTheWholeBoard) {
    for (int ax = 0; ax < 30; ++ax)
        for (int ay = 0; ay < 25; ++ay)
            for (int bx = 0; bx < 30; ++bx)
                for (int by = 0; by < 25; ++by)
                    ASSERT_EQ(TileLocator::hexDistance(ax, ay, bx, by), oracleDistance(ax, ay, bx, by))
                        << ax << "," << ay << " " << bx << "," << by;
}

// Origins are thinned out to 130 tiles, but each is compared with every target. Targets off the
// six rays, and the origin itself, must give no direction rather than the nearest one.
TEST(HexGeometry, StrictDirectionIsTheRayThroughTheTile) {
    for (int ax = 0; ax < 30; ax += 3)
        for (int ay = 0; ay < 25; ay += 2)
            for (int bx = 0; bx < 30; ++bx)
                for (int by = 0; by < 25; ++by)
                    ASSERT_EQ(TileLocator::strictDirection(ax, ay, bx, by), oracleRay(ax, ay, bx, by))
                        << ax << "," << ay << " " << bx << "," << by;
}

TEST(HexGeometry, RingsAndSpiralsInTheirFixedOrder) {
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(asPairs(TileLocator::ringOffsets(k)), asPairs(oracleRing(k))) << k;
    // Ring 1 and ring 2 as they are laid out on screen.
    EXPECT_EQ(asPairs(TileLocator::ringOffsets(1)),
              (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {1, 0}, {0, -1}, {-1, -1}, {-1, 0}}));
    // The walk starts k steps SW and follows the sides E, NE, NW, W, SW and SE, k tiles each. Here
    // it leaves (0, 2), turns at (2, 2), (2, 0), (0, -2), (-2, -2) and (-2, 0), and ends one short
    // of its start.
    EXPECT_EQ(asPairs(TileLocator::ringOffsets(2)),
              (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, -1}, {0, -2},
                                                {-1, -2}, {-2, -2}, {-2, -1}, {-2, 0}, {-1, 1}}));
    // A spiral is the rings 1 to r one after the other, without the centre tile. Its size is 6 +
    // 12 + ... + 6r = 3r(r + 1), so radius 2 gives 18 offsets and radius 0 gives none.
    for (int r = 0; r <= 5; ++r) {
        std::vector<HexStep> want;
        for (int k = 1; k <= r; ++k) {
            auto ring = oracleRing(k);
            want.insert(want.end(), ring.begin(), ring.end());
        }
        const auto spiral = TileLocator::spiralOffsets(r);
        EXPECT_EQ(spiral.size(), static_cast<std::size_t>(3 * r * (r + 1)));
        EXPECT_EQ(asPairs(spiral), asPairs(want)) << r;
    }
}

// Unlike the spiral, the disc includes the centre, and it is ordered by cube coordinates instead
// of by ring: radius 1 gives 7 offsets with (0, 0) in the middle.
TEST(HexGeometry, DiscHoldsEveryTileWithinTheRadiusInCubeOrder) {
    for (int r = 0; r <= 5; ++r) {
        const auto disc = TileLocator::discOffsets(r);
        std::vector<HexStep> want;
        for (int dx = -2 * r; dx <= 2 * r; ++dx)
            for (int dy = -2 * r; dy <= 2 * r; ++dy)
                if (oracleDistance(dx, dy, 0, 0) <= r) want.push_back({dx, dy});
        // Disc order: cube x = dx - dy ascending, then cube y = -dx ascending.
        std::sort(want.begin(), want.end(), [](const HexStep& a, const HexStep& b) {
            // The two keys together determine dx and dy, so no two tiles tie. For radius 1, (0, 1)
            // has the keys (-1, 0), (-1, 0) has (-1, 1) and (1, 1) has (0, -1), which is the order
            // they appear in.
            return std::make_pair(a.dx - a.dy, -a.dx) < std::make_pair(b.dx - b.dy, -b.dx);
        });
        EXPECT_EQ(asPairs(disc), asPairs(want)) << r;
    }
    EXPECT_EQ(asPairs(TileLocator::discOffsets(1)),
              (std::vector<std::pair<int, int>>{{0, 1}, {-1, 0}, {1, 1}, {0, 0}, {-1, -1}, {1, 0}, {0, -1}}));
}

// Each tilted step contributes three offsets: the two tiles passed between, then the landing tile.
// All of them are counted from the start of the whole path, not from the previous landing.
TEST(HexGeometry, JumpPathPassesBetweenTwoNeighboursOfEachStep) {
    for (TiltedDirection t : kAllTiltedDirections) {
        for (int n = 0; n <= 3; ++n) {
            const auto path = TileLocator::tiltedPathOffsets(t, n);
            // Zero steps give an empty path. This has to be an ASSERT, since the indexing below
            // would run past the end of a shorter vector.
            ASSERT_EQ(path.size(), static_cast<std::size_t>(3 * n));
            HexStep origin{0, 0};
            for (int i = 0; i < n; ++i) {
                const HexStep a = path[static_cast<std::size_t>(3 * i)];
                const HexStep b = path[static_cast<std::size_t>(3 * i + 1)];
                const HexStep target = path[static_cast<std::size_t>(3 * i + 2)];
                const Px o = anchor(origin.dx, origin.dy), tp = anchor(target.dx, target.dy);
                const Px want = kTiltedPx[static_cast<std::size_t>(index(t))];
                EXPECT_EQ(tp.x - o.x, want.x);
                EXPECT_EQ(tp.y - o.y, want.y);
                // A tile at distance 1 from both ends is one of the two tiles the jump passes
                // between. Since a and b must also differ, together they are exactly that pair.
                for (HexStep p : {a, b}) {
                    EXPECT_EQ(oracleDistance(p.dx, p.dy, origin.dx, origin.dy), 1);
                    EXPECT_EQ(oracleDistance(p.dx, p.dy, target.dx, target.dy), 1);
                }
                EXPECT_NE(a, b);
                // The next step is measured from this landing tile, which is what makes the
                // offsets cumulative.
                origin = target;
            }
        }
    }
    // The first passed tile of each tilted step, then the second, as the jumper meets them.
    EXPECT_EQ(asPairs(TileLocator::tiltedPathOffsets(TiltedDirection::TN, 2)),
              (std::vector<std::pair<int, int>>{{0, -1}, {-1, -1}, {-1, -2}, {-1, -3}, {-2, -3}, {-2, -4}}));
    // The loop above accepts the passed tiles in either order, so these literal rows fix it: the
    // more clockwise of the two comes first, here SE before E.
    EXPECT_EQ(asPairs(TileLocator::tiltedPathOffsets(TiltedDirection::TSE, 1)),
              (std::vector<std::pair<int, int>>{{1, 1}, {1, 0}, {2, 1}}));
    EXPECT_EQ(asPairs(TileLocator::tiltedPathOffsets(TiltedDirection::TS, 1)),
              (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {1, 2}}));
    EXPECT_EQ(asPairs(TileLocator::tiltedPathOffsets(TiltedDirection::TSW, 1)),
              (std::vector<std::pair<int, int>>{{-1, 0}, {0, 1}, {-1, 1}}));
}

// Invariants of the direction arithmetic, one row per law.
TEST(HexGeometry, DirectionInvariants) {
    // The lambdas capture nothing, so they convert to plain function pointers. Each law is called
    // with the indices 0 to 5, and its name goes into the failure message.
    struct Law {
        const char* name;
        bool (*holds)(int i);
    };
    const Law laws[] = {
        {"reverse twice is the identity",
         [](int i) { return DirectionTool::reverseDirection(DirectionTool::reverseDirection(directionAt(i))) == directionAt(i); }},
        {"tilted reverse twice is the identity",
         [](int i) {
             const TiltedDirection t = tiltedDirectionAt(i);
             return DirectionTool::reverseTiltedDirection(DirectionTool::reverseTiltedDirection(t)) == t;
         }},
        {"reverse points the opposite way on screen",
         [](int i) {
             const HexStep a = step(directionAt(i)), b = step(DirectionTool::reverseDirection(directionAt(i)));
             return a.dx == -b.dx && a.dy == -b.dy;
         }},
        {"tilted reverse points the opposite way",
         [](int i) {
             const HexStep a = step(tiltedDirectionAt(i));
             const HexStep b = step(DirectionTool::reverseTiltedDirection(tiltedDirectionAt(i)));
             return a.dx == -b.dx && a.dy == -b.dy;
         }},
        {"six clockwise turns return",
         [](int i) {
             Direction d = directionAt(i);
             // A turn that did nothing would pass this law as well; the screen law further down is
             // what shows that a turn really moves clockwise.
             for (int k = 0; k < 6; ++k) d = DirectionTool::shiftDirectionClockwise(d);
             return d == directionAt(i);
         }},
        {"six counter-clockwise turns return",
         [](int i) {
             Direction d = directionAt(i);
             for (int k = 0; k < 6; ++k) d = DirectionTool::shiftDirectionCounterClockwise(d);
             return d == directionAt(i);
         }},
        {"six tilted turns return, both ways",
         [](int i) {
             TiltedDirection a = tiltedDirectionAt(i), b = a;
             for (int k = 0; k < 6; ++k) {
                 a = DirectionTool::shiftTiltedDirectionClockwise(a);
                 b = DirectionTool::shiftTiltedDirectionCounterClockwise(b);
             }
             return a == tiltedDirectionAt(i) && b == tiltedDirectionAt(i);
         }},
        {"a clockwise turn is one neighbour on clockwise on screen",
         [](int i) {
             const Px a = kNeighbourPx[static_cast<std::size_t>(i)];
             const Px b = kNeighbourPx[static_cast<std::size_t>(index(DirectionTool::shiftDirectionClockwise(directionAt(i))))];
             // For example NE (25, -43) turning to E (50, 0) gives 25 * 0 - (-43) * 50 = 2150.
             return a.x * b.y - a.y * b.x > 0;   // y down: positive cross product is clockwise
         }},
        {"stepping around a point lands on the next neighbour clockwise",
         [](int i) {
             const HexStep n = step(directionAt(i));
             const HexStep s = step(DirectionTool::clockwiseAroundPoint(directionAt(i)));
             // The step leads from one neighbour of a centre tile to the next: NE (0, -1) plus SE
             // (1, 1) is (1, 0), which is E. For i = 5 the right side asks for index 6, so
             // directionAt has to wrap round to NE.
             return HexStep{n.dx + s.dx, n.dy + s.dy} == step(directionAt(i + 1));
         }},
        {"stepping around a point lands on the next neighbour counter-clockwise",
         [](int i) {
             const HexStep n = step(directionAt(i));
             const HexStep s = step(DirectionTool::counterClockwiseAroundPoint(directionAt(i)));
             // The mirror case: NE (0, -1) plus W (-1, 0) is (-1, -1), which is NW. With i = 0
             // this needs directionAt(-1) to wrap to index 5.
             return HexStep{n.dx + s.dx, n.dy + s.dy} == step(directionAt(i - 1));
         }},
        {"the numbering is a bijection onto the cube table",
         [](int i) {
             // getDirection numbers directions by cube table position, so 0 is E, whereas
             // directionAt(0) is NE. The two numberings must not be mixed.
             const Direction d = DirectionTool::getDirection(i);
             return DirectionTool::getDirectionValue(d) == i &&
                    TileLocator::getNeighbor(d) == TileLocator::neighbors()[static_cast<std::size_t>(i)];
         }},
        {"adjacent directions are one turn apart",
         [](int i) {
             int count = 0;
             // Each true adds one. A count of 2 leaves out the direction itself, its opposite and
             // the two that are two turns away.
             for (int j = 0; j < 6; ++j) count += DirectionTool::areAdjacentDirections(directionAt(i), directionAt(j));
             return count == 2 && DirectionTool::areAdjacentDirections(directionAt(i), directionAt(i + 1)) &&
                    DirectionTool::areAdjacentTiltedDirections(tiltedDirectionAt(i), tiltedDirectionAt(i + 5));
         }},
        {"names round-trip",
         [](int i) {
             return enumFromName<Direction>(toString(directionAt(i))) == directionAt(i) &&
                    enumFromName<TiltedDirection>(toString(tiltedDirectionAt(i))) == tiltedDirectionAt(i);
         }},
    };
    for (const Law& law : laws)
        for (int i = 0; i < 6; ++i) EXPECT_TRUE(law.holds(i)) << law.name << " for index " << i;

    // Distance is symmetric and zero only for one and the same position.
    for (int ax = 0; ax < 30; ax += 2)
        for (int ay = 0; ay < 25; ay += 2)
            for (int bx = 0; bx < 30; ++bx)
                for (int by = 0; by < 25; ++by) {
                    ASSERT_EQ(TileLocator::hexDistance(ax, ay, bx, by), TileLocator::hexDistance(bx, by, ax, ay));
                    ASSERT_EQ(TileLocator::hexDistance(ax, ay, bx, by) == 0, ax == bx && ay == by);
                }

    // Numbers outside 0 to 5 do not wrap but fall back to E: a wrapped -1 would be 5, which is SE.
    EXPECT_EQ(DirectionTool::getDirection(6), Direction::E);
    EXPECT_EQ(DirectionTool::getDirection(-1), Direction::E);
    EXPECT_EQ(DirectionTool::clockwiseAroundPoint(Direction::NE), Direction::SE);
    EXPECT_EQ(DirectionTool::counterClockwiseAroundPoint(Direction::NE), Direction::W);
    // Each element is reversed in place, so order and duplicates are kept.
    EXPECT_EQ(DirectionTool::reverseDirections({Direction::NE, Direction::W, Direction::NE}),
              (std::vector<Direction>{Direction::SW, Direction::E, Direction::SW}));
}
