// The tile locator on a real board: the coordinate walks mapped to tiles, with
// empty entries where a position lies off the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "BoardFixture.h"
#include "actors/Actor.h"
#include "core/Utils.h"
#include "playercharacters/Player.h"
#include "terrain/Floe.h"
#include "world/DirectionTool.h"

using namespace kelto;
using namespace kelto::test;

namespace {

using P = std::pair<int, int>;

// Turns tiles into coordinate pairs, with an empty optional for a null entry, so expected walks
// can be written as literals and a failure shows positions instead of pointers.
std::vector<std::optional<P>> coords(const TileList& tiles) {
    std::vector<std::optional<P>> out;
    for (const auto& t : tiles)
        out.push_back(t ? std::optional<P>(P{t->getCoordinates().ix(), t->getCoordinates().iy()}) : std::nullopt);
    return out;
}

// The fixture's board is 30 by 25, so the last column is 29 and the last row 24.
bool onBoard(int x, int y) { return x >= 0 && x < 30 && y >= 0 && y < 25; }

class TileLocatorTest : public BoardTest {};

} // namespace

TEST_F(TileLocatorTest, WalksKeepTheirLengthWithEmptyEntriesOffTheBoard) {
    // Every tile of the board, against the coordinate walks: a list entry is the tile at the centre
    // plus the offset, or empty exactly when that position is off the board.
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 25; ++y) {
            auto centre = tile(x, y);
            struct Walk {
                TileList tiles;
                std::vector<HexStep> offsets;
            };
            // Each walk pairs the tiles returned with the offsets they should follow, in the same
            // order. The first spells the directions out so that the order of neighbours is pinned
            // down independently.
            const Walk walks[] = {
                {TileLocator::adjacentTiles(centre),
                 {step(Direction::NE), step(Direction::E), step(Direction::SE), step(Direction::SW),
                  step(Direction::W), step(Direction::NW)}},
                {centre->getNeighboringTiles(), TileLocator::ringOffsets(1)},   // replaced below
                {TileLocator::tileSpiral(centre, 2), TileLocator::spiralOffsets(2)},
                {TileLocator::tileRing(centre, 3), TileLocator::ringOffsets(3)},
                {TileLocator::tileCircle(centre, 2), TileLocator::discOffsets(2)},
                {TileLocator::tilesFromAtoBTilted(centre, TiltedDirection::TSW, 2),
                 TileLocator::tiltedPathOffsets(TiltedDirection::TSW, 2)},
            };
            for (std::size_t w = 0; w < std::size(walks); ++w) {
                const auto& walk = walks[w];
                // The second walk's own offsets are only a placeholder. getNeighboringTiles must
                // match the order NE, E, SE, SW, W, NW listed for the first walk.
                const auto& offsets = w == 1 ? walks[0].offsets : walk.offsets;
                // Stops before indexing if the lengths differ. Equal lengths also show that
                // positions off the board keep their place as empty entries.
                ASSERT_EQ(walk.tiles.size(), offsets.size());
                for (std::size_t i = 0; i < offsets.size(); ++i) {
                    const int tx = x + offsets[i].dx, ty = y + offsets[i].dy;
                    if (!onBoard(tx, ty)) {
                        EXPECT_EQ(walk.tiles[i], nullptr) << w << " at " << x << "," << y;
                    } else {
                        EXPECT_EQ(walk.tiles[i], tile(tx, ty)) << w << " at " << x << "," << y;
                    }
                }
            }
            for (Direction d : kAllDirections) {
                const HexStep s = step(d);
                const bool neighbour = onBoard(x + s.dx, y + s.dy);
                // A step that leaves the board must count as not adjacent.
                EXPECT_EQ(TileLocator::areAdjacentTiles(centre, tile(x + s.dx, y + s.dy)), neighbour);
                // A negative range walks backwards and zero gives the centre itself: from (5, 5),
                // E by -2 is (3, 5).
                for (int range : {-2, 0, 1, 3})
                    EXPECT_EQ(TileLocator::newTileInDirection(d, centre, range),
                              onBoard(x + range * s.dx, y + range * s.dy) ? tile(x + range * s.dx, y + range * s.dy)
                                                                          : nullptr);
            }
            EXPECT_FALSE(TileLocator::areAdjacentTiles(centre, centre));
        }
}

TEST_F(TileLocatorTest, LinesAndJumpsFromTheirOrigin) {
    using V = std::vector<std::optional<P>>;
    EXPECT_EQ(TileLocator::newTileInDirection(Direction::E, tile(5, 5), 2), tile(7, 5));
    EXPECT_EQ(TileLocator::newTileInDirection(Direction::NW, tile(0, 3), 1), nullptr);
    // Only the six straight lines have a direction. The difference (0, -3) is NE and (3, 3) is SE,
    // while (1, -2) lies on no line and gives none, as does a tile paired with itself.
    EXPECT_EQ(TileLocator::strictDirectionFromTileToTile(tile(5, 5), tile(5, 2)), Direction::NE);
    EXPECT_EQ(TileLocator::strictDirectionFromTileToTile(tile(5, 5), tile(2, 2)), Direction::NW);
    EXPECT_EQ(TileLocator::strictDirectionFromTileToTile(tile(5, 5), tile(8, 8)), Direction::SE);
    EXPECT_EQ(TileLocator::strictDirectionFromTileToTile(tile(5, 5), tile(6, 3)), std::nullopt);
    EXPECT_EQ(TileLocator::strictDirectionFromTileToTile(tile(5, 5), tile(5, 5)), std::nullopt);

    EXPECT_EQ(coords(TileLocator::tilesFromAtoB(tile(5, 5), tile(5, 7))), (V{P{5, 5}, P{5, 6}, P{5, 7}}));
    // The target is seven steps away but the line ends after five, so with its origin it has six
    // tiles and stops at (5, 10).
    EXPECT_EQ(coords(TileLocator::tilesFromAtoB(tile(5, 5), tile(5, 12))),
              (V{P{5, 5}, P{5, 6}, P{5, 7}, P{5, 8}, P{5, 9}, P{5, 10}}));
    // Without a straight line to the target, the result is the origin alone.
    EXPECT_EQ(coords(TileLocator::tilesFromAtoB(tile(5, 5), tile(6, 7))), (V{P{5, 5}}));
    EXPECT_EQ(coords(TileLocator::tilesFromAtoB(tile(5, 5), tile(5, 5))), (V{P{5, 5}}));
    // Off the board the line keeps its empty entries.
    EXPECT_EQ(coords(TileLocator::tilesFromAtoB(tile(27, 3), tile(20, 3))),
              (V{P{27, 3}, P{26, 3}, P{25, 3}, P{24, 3}, P{23, 3}, P{22, 3}}));
    EXPECT_EQ(coords(TileLocator::tilesFromAtoB(tile(1, 1), tile(0, 0))), (V{P{1, 1}, P{0, 0}}));

    // A tilted step passes between two tiles. TN moves by (-1, -2), which is NE plus NW, so the
    // list gives the two tiles on either side, (5, 4) and (4, 4), and then the landing tile (4,
    // 3).
    EXPECT_EQ(coords(TileLocator::tilesFromAtoBTilted(tile(5, 5), TiltedDirection::TN, 1)),
              (V{P{5, 4}, P{4, 4}, P{4, 3}}));
    // The second step starts from the first landing tile, (4, 3), so a range of 2 gives six
    // entries.
    EXPECT_EQ(coords(TileLocator::tilesFromAtoBTilted(tile(5, 5), TiltedDirection::TN, 2)),
              (V{P{5, 4}, P{4, 4}, P{4, 3}, P{4, 2}, P{3, 2}, P{3, 1}}));
    EXPECT_EQ(coords(TileLocator::tilesFromAtoBTilted(tile(0, 1), TiltedDirection::TNW, 1)),
              (V{std::nullopt, std::nullopt, std::nullopt}));
    // TSE is E plus SE, a move of (2, 1).
    EXPECT_EQ(TileLocator::newTileInTiltedDirection(tile(5, 5), TiltedDirection::TSE), tile(7, 6));
    EXPECT_EQ(TileLocator::newTileInTiltedDirection(tile(29, 5), TiltedDirection::TNE), nullptr);
}

TEST_F(TileLocatorTest, NeighbourListsAndSpiralEdges) {
    auto n = TileLocator::adjacentTiles(tile(0, 5));
    ASSERT_EQ(n.size(), 6u);
    // Entries 4 and 5 are W and NW, which lie off the board for a tile in column 0. Their slots
    // stay, so an index still stands for a direction.
    EXPECT_EQ(n[4], nullptr);
    EXPECT_EQ(n[5], nullptr);
    EXPECT_EQ(n[1], tile(1, 5));
    // Rings of 6 and 12 tiles make 18. The spiral leaves out its centre, while the circle below
    // includes it, in the middle of the list.
    EXPECT_EQ(TileLocator::tileSpiral(tile(10, 10), 2).size(), 18u);
    EXPECT_TRUE(TileLocator::tileSpiral(tile(10, 10), 0).empty());
    for (const auto& t : TileLocator::tileSpiral(tile(10, 10), 3)) EXPECT_NE(t, tile(10, 10));
    auto circle = TileLocator::tileCircle(tile(10, 10), 1);
    ASSERT_EQ(circle.size(), 7u);
    EXPECT_EQ(circle[3], tile(10, 10));
    EXPECT_EQ(coords(TileLocator::tileCircle(tile(10, 10), 0)), (std::vector<std::optional<P>>{P{10, 10}}));

    // Water neighbours: a floe on water still counts as water; land does not.
    land(4, 4, 4, 4);
    land(5, 4, 5, 4);
    auto floe = Terrain::create<Floe>();
    floe->setTile(tile(3, 4));
    tile(3, 4)->floe = floe;
    auto w = TileLocator::adjacentWaterTiles(tile(4, 4));
    // Six neighbours less the land tile at (5, 4).
    EXPECT_EQ(w.size(), 5u);
    for (const auto& t : w) EXPECT_NE(t, tile(5, 4));
    EXPECT_NE(std::find(w.begin(), w.end(), tile(3, 4)), w.end()) << "the floe's water";
    // Unlike adjacentTiles, this leaves out positions off the board. The corner tile gets three
    // entries, in the order E, SE, SW, and no empty ones.
    auto edge = TileLocator::adjacentWaterTiles(tile(0, 0));
    EXPECT_EQ(coords(edge), (std::vector<std::optional<P>>{P{1, 0}, P{1, 1}, P{0, 1}}));
}

TEST_F(TileLocatorTest, ApproachStepsAreRankedAndNeverLeadAway) {
    auto a = std::make_shared<Actor>(ActorType::Rat, actorClip());
    auto b = std::make_shared<Actor>(ActorType::KELTO, actorClip());
    // Steps that shorten the distance form the first group, and steps that keep it the same form
    // the second.
    struct Case {
        P start, target;
        std::vector<std::set<Direction>> groups;   // each group in any order, groups in this order
    };
    using D = Direction;
    // From (10, 10) to (12, 11) the distance is 2. E and SE bring it to 1, while NE and SW leave
    // it at 2. In the last case W would also keep the distance, but it leads off the board from
    // column 0 and is missing.
    const Case cases[] = {
        {{10, 10}, {13, 10}, {{D::E}, {D::NE, D::SE}}},
        {{10, 10}, {9, 10}, {{D::W}, {D::NW, D::SW}}},
        {{10, 10}, {10, 10}, {}},
        {{10, 10}, {12, 11}, {{D::E, D::SE}, {D::NE, D::SW}}},
        {{0, 0}, {5, 5}, {{D::SE}, {D::E, D::SW}}},
        {{0, 0}, {0, 3}, {{D::SW}, {D::SE}}},
    };
    for (const Case& c : cases) {
        a->setTile(tile(c.start.first, c.start.second));
        b->setTile(tile(c.target.first, c.target.second));
        // The order inside a group is left open, so the check is repeated instead of trusting a
        // single result.
        for (int round = 0; round < 8; ++round) {
            const auto got = DirectionTool::possibleDirectionsToActor(*a, *b);
            std::size_t pos = 0;
            for (const auto& group : c.groups) {
                std::set<Direction> seen;
                for (std::size_t k = 0; k < group.size(); ++k) {
                    ASSERT_LT(pos, got.size());
                    seen.insert(got[pos++]);
                }
                EXPECT_EQ(seen, group);
            }
            // All the directions must have been used up by the groups, so an extra step that leads
            // away would fail here.
            EXPECT_EQ(pos, got.size());
        }
    }
    // Across the board: at most six steps, none off the board, none increasing the distance.
    for (int x = 0; x < 30; x += 3)
        for (int y = 0; y < 25; y += 4) {
            a->setTile(tile(x, y));
            b->setTile(tile(14, 12));
            const auto got = DirectionTool::possibleDirectionsToActor(*a, *b);
            EXPECT_LE(got.size(), 6u);
            for (Direction d : got) {
                auto next = TileLocator::newTileInDirection(d, tile(x, y));
                ASSERT_NE(next, nullptr);
                // Equal distance is allowed: a sideways step may be the only way round an
                // obstacle.
                EXPECT_LE(TileLocator::hexDistance(next->coordinates.ix(), next->coordinates.iy(), 14, 12),
                          TileLocator::hexDistance(x, y, 14, 12));
            }
        }
}

TEST_F(TileLocatorTest, DistancesAndAttackOffsetsOfTilesAndActors) {
    EXPECT_EQ(Utils::getDistance(*tile(0, 0), *tile(2, 2)), 2);
    EXPECT_EQ(Utils::getDistance(*tile(0, 0), *tile(2, 0)), 2);
    // The difference is (-3, 1). With opposite signs no diagonal step covers both parts, so the
    // distance is 3 + 1 = 4. With equal signs, as from (0, 0) to (2, 2), it is the larger part.
    EXPECT_EQ(Utils::getDistance(*tile(3, 1), *tile(0, 2)), 4);
    auto hero = std::make_shared<Player>(actorClip());
    auto foe = std::make_shared<Actor>(ActorType::Rat, actorClip());
    hero->setTile(tile(10, 10));
    EXPECT_EQ(Utils::getMonsterAttackOffset(*foe), IntPoint(0, 0));   // no hero yet
    Registry::player = hero.get();
    // The offset depends on the line from hero to foe and not on the distance. Its y is -8 in the
    // hero's row, -28 above it and 12 below it. A foe off the six lines, such as (11, 12), or on
    // the hero's own tile gets (0, 0).
    const std::pair<P, IntPoint> rows[] = {
        {{8, 10}, IntPoint(-30, -8)}, {{10, 8}, IntPoint(10, -28)}, {{12, 12}, IntPoint(10, 12)},
        {{11, 10}, IntPoint(20, -8)}, {{10, 11}, IntPoint(-20, 12)}, {{9, 9}, IntPoint(-20, -28)},
        {{11, 12}, IntPoint(0, 0)},   {{10, 10}, IntPoint(0, 0)},
    };
    for (auto [at, offset] : rows) {
        foe->setTile(tile(at.first, at.second));
        EXPECT_EQ(Utils::getMonsterAttackOffset(*foe), offset) << at.first << "," << at.second;
        EXPECT_EQ(Utils::getDistanceFromActorToActor(*hero, *foe),
                  TileLocator::hexDistance(10, 10, at.first, at.second));
    }
}
