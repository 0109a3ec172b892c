// Drawing a board: the frame of wall pieces and the tiles it turns into walls,
// the variants per tileset, the water, and a rendered frame of each tileset.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "BoardFixture.h"
#include "config/Configuration.h"
#include "effects/MapTiles.h"
#include "plat/Render.h"
#include "world/DisplayOrder.h"

using namespace kelto;
using namespace kelto::test;

namespace {

// Tests a drawn board in two ways: by reading the positions and sizes of the pieces it built, and
// by rendering it to memory and sampling pixels.
class DrawingTest : public BoardTest {
protected:
    // The wall layer's first child is the container with one image per piece. The cast is
    // unchecked and the child exists only once the walls are drawn, so call this after
    // drawTheWalls.
    std::shared_ptr<plat::Sprite> pieces() {
        return std::static_pointer_cast<plat::Sprite>(level().wallLayer()->sprite->getChildAt(0));
    }
};

// SDL gives the pitch in bytes, so it is divided by 4 to step whole rows of 32-bit pixels. The
// mask drops the alpha byte, which lets results compare with plain 0xRRGGBB colours. The surface
// must have 32 bits per pixel.
uint32_t pixelAt(SDL_Surface* s, int x, int y) {
    return static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFF;
}

} // namespace

TEST_F(DrawingTest, FrameIsLaidClockwiseAroundTheMeasuredBoard) {
    // The expected cols and rows count steps between wall cells, not cells: a frame of 7 by 4
    // steps spans 8 by 5 cells.
    struct Case {
        int x1, y1;   // land from (0, 0) to here; -1 for none
        int cols, rows;
    };
    // Land up to (15, 7) measures 7 by 4. The board without land still gets a frame, of 2 by 2.
    for (const Case& c : {Case{15, 7, 7, 4}, Case{-1, -1, 2, 2}, Case{3, 2, 3, 2}}) {
        newLevel();
        if (c.x1 >= 0) land(0, 0, c.x1, c.y1);
        level().drawTiles(true);
        level().drawTheWalls();
        auto ring = pieces();
        // This is the perimeter of a grid of (cols + 1) by (rows + 1) cells. For 7 by 4 that is 40
        // cells less the 18 inside, so 22 pieces.
        ASSERT_EQ(ring->numChildren(), 2 * (c.cols + c.rows)) << c.x1;
        auto at = [&](int k) {
            auto img = ring->getChildAt(k);
            return std::pair{static_cast<int>(img->x), static_cast<int>(img->y)};
        };
        // Cells step by the wall piece size, 192 by 168, from an origin of (-56, 30), so cell (1,
        // 0) lies at (136, 30).
        auto cell = [](int i, int j) { return std::pair{-56 + 192 * i, 30 + 168 * j}; };
        // The indices follow the frame from the top left along the top, down the right side, back
        // along the bottom and up the left. For 7 by 4 the corners are pieces 0, 7, 11 and 18, and
        // the last piece, 21, sits just below the first.
        EXPECT_EQ(at(0), cell(0, 0));
        EXPECT_EQ(at(1), cell(1, 0));
        EXPECT_EQ(at(c.cols), cell(c.cols, 0));
        EXPECT_EQ(at(c.cols + 1), cell(c.cols, 1));
        EXPECT_EQ(at(c.cols + c.rows), cell(c.cols, c.rows));
        EXPECT_EQ(at(2 * c.cols + c.rows), cell(0, c.rows));
        EXPECT_EQ(at(2 * (c.cols + c.rows) - 1), cell(0, 1));
        // Every cell of the ring holds one piece.
        std::set<std::pair<int, int>> cells;
        // The set drops equal positions, so its size matches the number of pieces only if no two
        // of them share a cell.
        for (int k = 0; k < ring->numChildren(); ++k) cells.insert(at(k));
        EXPECT_EQ(static_cast<int>(cells.size()), ring->numChildren());
    }
}

TEST_F(DrawingTest, WaterUnderThePiecesBecomesWallButNeverBesideLand) {
    level().drawTiles(true);
    level().drawTheWalls();
    EXPECT_TRUE(tile(1, 1)->isAWall);
    EXPECT_FALSE(tile(5, 3)->isAWall);

    // The same corner as before, now with land on (1, 1), which was a wall on the empty board. The
    // land must keep its own tile and its neighbours free of walls.
    newLevel();
    tile(1, 1)->setIfTile(true);
    tile(9, 1)->setIfTile(true);
    level().drawTiles(true);
    level().drawTheWalls();
    EXPECT_FALSE(tile(1, 1)->isAWall);   // land
    for (const auto& n : tile(1, 1)->getNeighboringTiles())
        if (n) {
            EXPECT_TRUE(n->safeFromWalls);
            EXPECT_FALSE(n->isAWall);
        }
    EXPECT_TRUE(tile(0, 3)->isAWall);   // under the left edge, away from land
    // A wall tile is still water underneath: it answers true to isWater while it can't be walked
    // on.
    for (const auto& t : level().getEveryTileThat([](const Tile& t) { return t.isAWall; })) {
        EXPECT_TRUE(t->isWater());
        EXPECT_FALSE(t->safeFromWalls);
        EXPECT_FALSE(t->isWalkable());
    }
}

// Boxes are offsets into the piece's rectangle, which here spans x 10 to 202 and y 20 to 188. The
// bottom wall, for example, starts 88 below the top, at 108, and is 80 high, so it ends at 188. An
// inner corner needs two overlapping boxes, and a name without a footprint gives an empty list.
TEST_F(DrawingTest, FootprintBoxesAreExact) {
    auto boxes = [](const char* name) {
        std::vector<std::array<float, 4>> out;
        for (auto& b : Level::getBoundingBoxes({10, 20, 192, 168}, name)) out.push_back({b.x, b.y, b.width, b.height});
        return out;
    };
    using B = std::vector<std::array<float, 4>>;
    EXPECT_EQ(boxes("top_wallv2"), (B{{10, 20, 192, 78}}));
    EXPECT_EQ(boxes("right_wallv1"), (B{{85, 20, 93, 168}}));
    EXPECT_EQ(boxes("bottom_wall"), (B{{10, 108, 192, 80}}));
    EXPECT_EQ(boxes("bottom_right_inner"), (B{{91, 20, 111, 168}, {10, 108, 192, 74}}));
    EXPECT_EQ(boxes("top_left_outer"), (B{{91, 109, 111, 79}}));
    EXPECT_TRUE(boxes("bottom_wallv1").empty());
    EXPECT_TRUE(boxes("unknown").empty());
}

TEST_F(DrawingTest, VariantsByTilesetAndDifficulty) {
    struct Case {
        int tileset;
        int difficulty;
        const char* piece;
        std::set<std::string> allowed;
    };
    // The difficulty matters for the Castle, which has a second top wall in normal play and only
    // the plain one in story mode. The Cellar keeps its three top walls in both.
    const int play = Configuration::NORMAL, story = Configuration::STORY;
    const Case cases[] = {
        {Configuration::Cave, play, "top_wall", {"top_wall", "top_wallv1"}},
        {Configuration::Cave, play, "left_wall", {"left_wall"}},
        {Configuration::Cave, play, "right_wall", {"right_wall"}},
        {Configuration::Sewer, play, "left_wall", {"left_wall", "left_wallv1"}},
        {Configuration::Cellar, play, "top_wall", {"top_wall", "top_wallv1", "top_wallv2"}},
        {Configuration::Dungeon, play, "right_wall", {"right_wall", "right_wallv1", "right_wallv2"}},
        {Configuration::Castle, play, "top_wall", {"top_wall", "top_wallv1"}},
        {Configuration::Castle, story, "top_wall", {"top_wall"}},
        {Configuration::Castle, story, "left_wall", {"left_wall"}},
        {Configuration::Cellar, story, "top_wall", {"top_wall", "top_wallv1", "top_wallv2"}},
        {Configuration::Cellar, play, "bottom_wall", {"bottom_wall"}},
        {Configuration::Cellar, play, "top_left_inner", {"top_left_inner"}},
    };
    for (const Case& c : cases) {
        level().setTileset(c.tileset);
        Registry::difficulty = c.difficulty;
        std::map<std::string, int> seen;
        // With 400 draws a variant that comes up a quarter of the time is practically certain to
        // appear, so the set of names seen can be compared exactly with the allowed set.
        for (int k = 0; k < 400; ++k) ++seen[level().variationChance(c.piece)];
        std::set<std::string> names;
        for (auto& [n, count] : seen) names.insert(n);
        EXPECT_EQ(names, c.allowed) << c.tileset << " " << c.piece;
        if (c.allowed.size() == 3) {
            // Rounded draws: the middle variant comes about half the time.
            EXPECT_GT(seen[std::string(c.piece) + "v1"], 150);
            // Half of 400 draws is 200 with a standard deviation of 10, so the limits lie five
            // deviations away on either side. An even choice among three would give about 133 and
            // fail the lower limit.
            EXPECT_LT(seen[std::string(c.piece) + "v1"], 250);
        }
    }
}

TEST_F(DrawingTest, WaterLiesBeneathEverythingSizedByTheLayers) {
    level().drawTiles(true);
    level().drawTheWalls();
    auto water = level().waterLayer()->sprite;
    ASSERT_EQ(level().spriteBitmap->getChildAt(0), water);
    EXPECT_EQ(water->getDisplayOrderValue(), -1);
    EXPECT_EQ(water->x, -56);
    EXPECT_EQ(water->y, 40);
    auto quad = std::static_pointer_cast<plat::Quad>(water->getChildAt(0));
    // The empty board's ring covers 3 x 3 cells: 576 x 504 points.
    EXPECT_EQ(quad->width(), 526);
    // The quad is smaller than the ring it lies under: 576 less 50 gives 526, and 504 less 20
    // gives 484.
    EXPECT_EQ(quad->height(), 484);
    EXPECT_EQ(quad->color, level().waterColor);
    EXPECT_EQ(level().spriteBitmap->getChildAt(1), level().mapTiles->sprite);
    EXPECT_EQ(level().spriteBitmap->getChildAt(2), level().wallLayer()->sprite);
    EXPECT_EQ(level().listOfDisplayObjects.back(), level().mapTiles->sprite);
    for (auto* layer : {level().mapTiles.get(), level().wallLayer().get(), level().waterLayer().get()})
        EXPECT_TRUE(layer->sprite->isFlattened());

    // A loaded board draws its floor without listing it.
    newLevel();
    level().drawTiles(false);
    EXPECT_TRUE(level().listOfDisplayObjects.empty());
}

TEST_F(DrawingTest, PillarOffsetsPerTileset) {
    const std::pair<int, IntPoint> rows[] = {
        {Configuration::Cellar, IntPoint(-4, -13)}, {Configuration::Dungeon, IntPoint(-4, -4)},
        {Configuration::Castle, IntPoint(-4, -10)}, {Configuration::Sewer, IntPoint(4, -17)},
        {Configuration::Cave, IntPoint(2, -10)},
    };
    for (auto [code, offset] : rows) {
        level().setTileset(code);
        EXPECT_EQ(level().correctPillarOffset(), offset) << code;
    }
    // Writing the name directly bypasses setTileset. A name outside the table gets the same offset
    // as the Castle.
    level().tileset = "elsewhere_";
    EXPECT_EQ(level().correctPillarOffset(), IntPoint(-4, -10));
}

TEST_F(DrawingTest, RenderedBoardOfEachTilesetShowsFloorWallAndWater) {
    for (int code : Configuration::allTilesets) {
        newLevel();
        level().setTileset(code);
        land(3, 3, 8, 6);
        level().drawTiles(true);
        level().drawTheWalls();
        // Puts the board's children in display order before rendering, since that order decides
        // which layer covers which.
        sortBoardChildren(*level().spriteBitmap);

        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 900, 800, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(target, nullptr);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(r, nullptr);
        plat::Stage stage(900, 800);
        // Magenta differs from the floor, wall and water colours, so a pixel the board leaves
        // uncovered is recognisable.
        stage.color = 0xFF00FF;
        level().spriteBitmap->x = 100;
        stage.addChild(level().spriteBitmap);
        plat::clearToStageColor(r, stage);
        plat::renderTree(r, stage);
        // SDL may queue draw commands, and presenting flushes them to the surface. The pixels are
        // read only after this.
        SDL_RenderPresent(r);

        EXPECT_EQ(pixelAt(target, 100 + 175, 202), kFloorColor) << code;   // inside tile (5, 4)
        EXPECT_EQ(pixelAt(target, 100 + 0, 50), kWallColor) << code;      // the top-left corner piece
        EXPECT_EQ(pixelAt(target, 100 + 400, 450), level().waterColor) << code;
        EXPECT_EQ(pixelAt(target, 100 + 700, 760), 0xFF00FFu) << code;    // beyond the water
        stage.removeChildren();
        // The software renderer draws into the target surface, so it has to go before the surface
        // is freed.
        plat::destroyRenderer(r);
        SDL_FreeSurface(target);
    }
}
