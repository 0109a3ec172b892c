// Drawing a level: the floor, the clockwise frame of wall pieces (with the
// water tiles under it turned into walls) and the water beneath everything.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "assets/AssetNames.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "core/Utils.h"
#include "effects/MapTiles.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "terrain/TerrainFactory.h"
#include "world/TileLocator.h"

namespace kelto {

namespace {

struct Box {
    float x, y, w, h;
};

struct Footprint {
    const char* piece;
    std::vector<Box> boxes;
};

// Where each piece stops what lies beneath it, from the piece's top-left corner. The numbers are not
// symmetric on purpose: they follow the drawn stone of each piece.
const std::vector<Footprint>& footprints() {
    // Built once, on the first call. A corner needs two boxes because its stone is L-shaped:
    // TOP_LEFT_CORNER placed at (100, 200) covers x 100 to 292 with y 200 to 280, and x 100 to 211
    // with y 200 to 368, which leaves the inner quarter open.
    static const std::vector<Footprint> table{
        {Level::TOP_LEFT_CORNER, {{0, 0, 192, 80}, {0, 0, 111, 168}}},
        {Level::TOP_WALL, {{0, 0, 192, 78}}},
        {Level::TOP_RIGHT_CORNER, {{0, 0, 192, 80}, {81, 0, 111, 168}}},
        {Level::RIGHT_WALL, {{75, 0, 93, 168}}},
        {Level::BOTTOM_RIGHT_CORNER, {{81, 0, 111, 168}, {0, 88, 192, 74}}},
        {Level::BOTTOM_WALL, {{0, 88, 192, 80}}},
        {Level::BOTTOM_LEFT_CORNER, {{0, 0, 111, 168}, {0, 88, 192, 74}}},
        {Level::LEFT_WALL, {{0, 0, 111, 168}}},
        {Level::TOP_LEFT_JUTTING, {{81, 89, 111, 79}}},
        {Level::TOP_RIGHT_JUTTING, {{0, 89, 111, 79}}},
        {Level::BOTTOM_LEFT_JUTTING, {{81, 0, 111, 79}}},
        {Level::BOTTOM_RIGHT_JUTTING, {{0, 0, 111, 79}}},
    };
    return table;
}

bool endsWith(const std::string& s, const char* end) {
    const std::size_t n = std::strlen(end);
    // The length test has to come first: for a string shorter than the ending, size() - n would
    // wrap round to a huge position.
    return s.size() >= n && s.compare(s.size() - n, n, end) == 0;
}

/// Overlap with a positive area; boxes that only touch do not count.
bool overlaps(const plat::Rect& a, const plat::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A box counts as empty only when neither side is positive, and then the other box is returned
// unchanged, so an empty box at the origin does not stretch the result. For example {0, 0, 10, 10}
// and {20, 5, 10, 10} give {0, 0, 30, 15}.
plat::Rect unionOf(const plat::Rect& a, const plat::Rect& b) {
    if (a.width <= 0 && a.height <= 0) return b;
    if (b.width <= 0 && b.height <= 0) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The variants the asset list has drawn for each tileset.
int highestVariant(const std::string& piece, const std::string& prefix) {
    namespace an = assetnames;
    // The variant tables run parallel to kTilesets, so one index serves them all. A result of 0
    // means the plain piece alone, which is also the answer for corners, juttings, the bottom wall
    // and an unknown prefix.
    for (std::size_t t = 0; t < an::kTilesets.size(); ++t) {
        if (prefix != an::kTilesets[t]) continue;
        if (piece == Level::TOP_WALL) return an::kTopWallVariants[t];
        if (piece == Level::LEFT_WALL || piece == Level::RIGHT_WALL) return an::kSideWallVariants[t];
        return 0;
    }
    return 0;
}

/// A layer's sprite bounds in the board's space, or an empty box when it holds nothing.
plat::Rect layerBounds(const MapTiles* layer, const plat::DisplayObject* board) {
    // The empty box returned here is one that unionOf skips, so a layer without children has no
    // say in the size of the water.
    if (!layer || !layer->sprite || layer->sprite->numChildren() == 0) return {};
    return layer->sprite->getBounds(board);
}

} // namespace

// The prefixes are compared with their trailing underscore, and a tileset not named here falls
// back to the general offset.
IntPoint Level::correctPillarOffset() const {
    if (tileset == "cellar_") return Configuration::pillarOffsetCellar;
    if (tileset == "dungeon_") return Configuration::pillarOffsetDungeon;
    if (tileset == "castle_") return Configuration::pillarOffsetCastle;
    if (tileset == "sewer_") return Configuration::pillarOffsetSewer;
    if (tileset == "caves_") return Configuration::pillarOffsetCaves;
    return Configuration::pillarOffset;
}

// ---- Floor ----

void Level::drawTiles(bool addToContainers) {
    const auto [columns, rows] = matrixExtent();
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            auto t = getTileByCoordinates(x, y);
            if (t && t->isWalkable()) drawTile(x, y);
        }
    addMapTiles(addToContainers);
    // This has to run before drawTheWalls, because makeSolid passes over only those water tiles
    // that already carry the safeFromWalls flag.
    createCollisionDetectionMapTiles();
}

void Level::drawTile(int x, int y) {
    if (!texture) return;
    auto image = std::make_shared<plat::Image>(texture);
    image->smoothing = false;
    image->touchable = false;
    // The same anchor as Tile::midPointX and midPointY, each row shifted half a tile to the left:
    // tile (3, 2) lands at x = 150 - 50 = 100 and y = 86. A change here must be made there too, or
    // measureBoard and makeSolid will no longer match the picture.
    image->x = static_cast<float>(50 * x - 25 * y);
    image->y = static_cast<float>(43 * y);
    mapTiles->sprite->addChild(image);
}

void Level::addMapTiles(bool addToContainers) {
    // Index 0 puts the floor beneath what is already on the board; drawTheWater later inserts its
    // layer at 0 as well and so ends up under the floor.
    spriteBitmap->addChildAt(mapTiles->sprite, 0);
    if (addToContainers) listOfDisplayObjects.push_back(mapTiles->sprite);
    mapTiles->sprite->flatten();
}

// Flags the water bordering each land tile, so that a wall piece reaching over the edge of the
// floor cannot turn that water into wall.
void Level::createCollisionDetectionMapTiles() {
    for (const auto& land : listOfLandTiles)
        for (const auto& water : TileLocator::adjacentWaterTiles(land)) water->makeSafeFromWalls();
}

// ---- Walls ----

plat::Rect Level::measureBoard() const {
    // The frame is sized by the floor of the land tiles alone, so that a new board and the same board
    // read back from a save get the same frame (and so the same wall tiles): sprites of actors and
    // terrain, and floes, are left out of the measure.
    const float fw = texture ? texture->width() : rect.width;
    const float fh = texture ? texture->height() : rect.height;
    plat::Rect box;
    bool any = false;
    for (const auto& column : matrixOfTiles)
        for (const auto& t : column) {
            if (!t || !t->isTile) continue;
            // The rectangle starts at the tile's anchor because drawTile puts the image's top-left
            // corner there.
            const plat::Rect r{static_cast<float>(t->midPointX()), static_cast<float>(t->midPointY()), fw, fh};
            box = any ? unionOf(box, r) : r;
            any = true;
        }
    return any ? box : plat::Rect{};
}

void Level::drawTheWalls() {
    initStatics();
    const plat::Rect measured = measureBoard();
    // The cast drops the fraction and the 2 makes up for it with room to spare: a floor 1000 wide
    // with wall pieces 192 wide gives 5 + 2 = 7. An empty board still gets 2 by 2.
    const int cols = static_cast<int>(measured.width / wallRect.width) + 2;
    const int rows = static_cast<int>(measured.height / wallRect.height) + 2;

    wallLayer_ = std::make_shared<MapTiles>();
    auto container = std::make_shared<plat::Sprite>();
    container->touchable = false;
    // Each of the four runs starts with its own corner and stops one short of the next, so no
    // position is filled twice. With cols and rows both 2 that makes four runs of two pieces,
    // eight in all, around one open middle cell.
    for (int i = 0; i < cols; ++i) addWall(*container, i == 0 ? TOP_LEFT_CORNER : TOP_WALL, i, 0);
    for (int j = 0; j < rows; ++j) addWall(*container, j == 0 ? TOP_RIGHT_CORNER : RIGHT_WALL, cols, j);
    for (int i = cols; i >= 1; --i) addWall(*container, i == cols ? BOTTOM_RIGHT_CORNER : BOTTOM_WALL, i, rows);
    for (int j = rows; j >= 1; --j) addWall(*container, j == rows ? BOTTOM_LEFT_CORNER : LEFT_WALL, 0, j);

    wallLayer_->sprite->addChild(container);
    wallLayer_->sprite->flatten();
    // The layer must be attached before drawTheWater is called, since the water is sized from the
    // wall's bounds in spriteBitmap's space.
    spriteBitmap->addChild(wallLayer_->sprite);

    drawTheWater(40.0f, wallLayer_->sprite->x - static_cast<float>(startingWallX));
}

std::string Level::variationChance(const std::string& piece) const {
    int highest = highestVariant(piece, tileset);
    if (Registry::difficulty == Configuration::STORY && tileset == "castle_") highest = 0;
    // Pieces without variants return before the draw and so use up no random number.
    if (highest <= 0) return piece;
    const int r = Utils::randomIntInRange(0, highest);
    if (r == 1) return piece + "v1";
    if (r == 2) return piece + "v2";
    // A draw of 0 keeps the plain piece, so variants are mixed in among plain walls and never
    // replace them outright.
    return piece;
}

void Level::addWall(plat::Sprite& container, const std::string& piece, int i, int j) {
    const std::string full = variationChance(piece);
    auto tex = wallFrame(tileset + full);
    const float w = tex ? tex->width() : wallRect.width;
    const float h = tex ? tex->height() : wallRect.height;
    // The grid step is the size of the piece's own texture, so pieces line up only while their
    // textures share one size; wallRect stands in when there is no texture.
    const plat::Rect box{static_cast<float>(startingWallX) + static_cast<float>(i) * w,
                         static_cast<float>(startingWallY) + static_cast<float>(j) * h, w, h};
    if (tex) {
        auto image = std::make_shared<plat::Image>(tex);
        image->smoothing = false;
        image->touchable = false;
        image->x = box.x;
        image->y = box.y;
        container.addChild(image);
    }
    // Outside the texture test, so a piece without a picture still blocks its water tiles.
    makeSolid(box, full);
}

std::vector<plat::Rect> Level::getBoundingBoxes(const plat::Rect& pieceBox, const std::string& pieceName) {
    std::string name = pieceName;
    // Only the three pieces that highestVariant gives variants to lose a suffix. TOP_WALL + "v2"
    // is cut back to TOP_WALL and finds the same box as the plain piece; a name not in the table
    // yields no boxes, and makeSolid then does nothing.
    if (name.rfind(TOP_WALL, 0) == 0 || name.rfind(LEFT_WALL, 0) == 0 || name.rfind(RIGHT_WALL, 0) == 0) {
        if (endsWith(name, "v1") || endsWith(name, "v2")) name.resize(name.size() - 2);
    }
    std::vector<plat::Rect> out;
    for (const Footprint& f : footprints()) {
        if (name != f.piece) continue;
        for (const Box& b : f.boxes) out.push_back({pieceBox.x + b.x, pieceBox.y + b.y, b.w, b.h});
    }
    return out;
}

void Level::makeSolid(const plat::Rect& pieceBox, const std::string& pieceName) {
    const auto boxes = getBoundingBoxes(pieceBox, pieceName);
    if (boxes.empty()) return;
    // Tiles made wall by an earlier piece are still water and come up again; setting the flag
    // twice changes nothing.
    for (const auto& t : getListOfWaterTilesForWalls()) {
        // A tile is tested as a 30 by 30 box starting 10 left of and above its anchor. Tile (4, 2)
        // has its anchor at (150, 86), so its box spans x 140 to 170 and y 76 to 106; a TOP_WALL
        // piece at (0, 0) reaches down to y 78 and makes it a wall.
        const plat::Rect tileBox{static_cast<float>(t->midPointX()) - 10, static_cast<float>(t->midPointY()) - 10, 30,
                                 30};
        for (const auto& b : boxes)
            if (overlaps(b, tileBox)) {
                t->makeWall();
                break;
            }
    }
}

Level::TileList Level::getListOfWaterTilesForWalls() const {
    return getEveryTileThat([](const Tile& t) { return t.isWater() && !t.safeFromWalls; });
}

// ---- Water ----

void Level::drawTheWater(float y, float moveLeft) {
    // Measured from the two layers the level drew, the same way on a new board and a loaded one.
    const plat::Rect box = unionOf(layerBounds(mapTiles.get(), spriteBitmap.get()),
                                   layerBounds(wallLayer_.get(), spriteBitmap.get()));
    waterLayer_ = std::make_shared<MapTiles>();
    // The quad is smaller than the measured box, 1200 by 900 becoming 1150 by 880, and the clamp
    // keeps a tiny or empty board from giving a negative size.
    auto quad = std::make_shared<plat::Quad>(std::max(0.0f, box.width - 50), std::max(0.0f, box.height - 20),
                                             waterColor);
    quad->touchable = false;
    waterLayer_->sprite->addChild(quad);
    // The caller passes the wall layer's x minus startingWallX, so negating it gives startingWallX
    // when that layer sits at x 0.
    waterLayer_->sprite->x = -moveLeft;
    waterLayer_->sprite->y = y;
    waterLayer_->sprite->touchable = false;
    waterLayer_->sprite->flatten();
    waterLayer_->sprite->setDisplayOrderValue(-1);
    spriteBitmap->addChildAt(waterLayer_->sprite, 0);
}

} // namespace kelto
