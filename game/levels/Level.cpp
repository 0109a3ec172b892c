/*
 * Keeps one level's tile matrix and the lists of what stands on it, and saves and restores them.
 * Objects enter through add or addToStage, which schedule their animation, attach their sprite and
 * list them; the remove methods undo the listing, from monster to actor to plain object. A new
 * level clears the shared scheduler and tweens, so it has to be made before anything of its own is
 * animated. A restored level takes another path: the RestoreTag constructor, the serialized
 * members, then PostUnserializeInit for what is not saved.
 */
#include "levels/Level.h"

#include <algorithm>

#include "actors/Actor.h"
#include "config/Configuration.h"
#include "effects/MapTiles.h"
#include "levels/Tile.h"
#include "monsters/Monster.h"
#include "monsters/Slime.h"
#include "monsters/Squid.h"
#include "plat/Runtime.h"
#include "plat/Tween.h"
#include "save/SerialKinds.h"
#include "services/HudSegments.h"
#include "services/Service.h"
#include "services/UpkeepList.h"
#include "terrain/BubblingWater.h"
#include "terrain/TerrainFactory.h"
#include "world/DisplayOrder.h"

namespace kelto {

plat::Rect Level::rect;
IntPoint Level::dest;
plat::Rect Level::wallRect;

namespace {
bool gStaticsMade = false;

// Matches by address and erases one entry at most; an item that is not listed leaves the list as
// it was.
template <class List, class T>
void removeFirst(List& list, const T* item) {
    auto it = std::find_if(list.begin(), list.end(), [item](const auto& p) { return p.get() == item; });
    if (it != list.end()) list.erase(it);
}

struct TilesetLook {
    int code;
    const char* prefix;
    uint32_t stageColor;
    uint32_t waterColor;
};
constexpr TilesetLook kTilesets[] = {
    {Configuration::Cellar, "cellar_", 0x294A3B, 0x256B61},
    {Configuration::Dungeon, "dungeon_", 0xABA39A, 0x447A96},
    {Configuration::Sewer, "sewer_", 0x61736B, 0x003E4E},
    {Configuration::Cave, "caves_", 0x000306, 0x000306},
    {Configuration::Castle, "castle_", 0xBDA295, 0x003341},
};
} // namespace

plat::TexturePtr Level::wallFrame(const std::string& name) {
    return TerrainFactory::wallAtlas ? TerrainFactory::wallAtlas->getTexture(name) : nullptr;
}

// Both the normal constructor and PostUnserializeInit call this, since either may produce the
// first level; the flag makes later calls do nothing.
void Level::initStatics() {
    if (gStaticsMade) return;
    gStaticsMade = true;
    rect = plat::Rect{0, 0, 50, 70};
    dest = IntPoint(0, 0);
    wallRect = plat::Rect{0, 0, 192, 168};
}

Level::Level()
    : startingWallX(Configuration::startingWallX),
      startingWallY(Configuration::startingWallY),
      spriteBitmap(std::make_shared<KeltoSprite>()),
      mapTiles(std::make_shared<MapTiles>()) {
    initStatics();
    // Clears what earlier screens left in the scheduler and the tweens. Anything this level
    // animates must be added after these two calls, or it would be dropped with the rest.
    plat::Runtime::get().display().scheduler().purge();
    plat::Tweener::reset();
    // The reset just above stops the HUD's segment timer too.
    Service<HudSegments>::get().kickStartSegmentIndicator();
    // tileset still has its default here, so the floor is the castle one until setTileset is
    // called.
    texture = wallFrame(tileset + "floor");
}

// Leaves the sizes at zero for the serializer to fill and, unlike the default constructor, stops
// no tweens. The board sprite and map tiles stay null until PostUnserializeInit.
Level::Level(plat::RestoreTag) : width(0), height(0), start(), tileset() {}

Level::~Level() = default;

// The matrix is indexed by x first: the default 30 by 25 gives 30 columns of 25 tiles. assign
// drops any earlier tiles.
void Level::fillMatrixWithNewTiles() {
    matrixOfTiles.assign(static_cast<std::size_t>(width), {});
    for (int x = 0; x < width; ++x) {
        auto& column = matrixOfTiles[static_cast<std::size_t>(x)];
        column.reserve(static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            auto t = std::make_shared<Tile>();
            t->setCoordinates(IntPoint(x, y));
            column.push_back(std::move(t));
        }
    }
}

// The theme code is what gets saved; the prefix, colours and floor texture are derived from it
// here. A code that is not in the table changes theme alone.
void Level::setTileset(int code) {
    theme = code;
    for (const TilesetLook& look : kTilesets) {
        if (look.code != code) continue;
        tileset = look.prefix;
        plat::Runtime::get().display().stage().color = look.stageColor;
        waterColor = look.waterColor;
        texture = wallFrame(tileset + "floor");
        return;
    }
}

// Checks the stated size and then the real matrix, because the two can differ after loading: with
// width 30 but only 10 columns, x = 12 gives nullptr.
std::shared_ptr<Tile> Level::getTileByCoordinates(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
    if (static_cast<std::size_t>(x) >= matrixOfTiles.size()) return nullptr;
    const auto& column = matrixOfTiles[static_cast<std::size_t>(x)];
    if (static_cast<std::size_t>(y) >= column.size()) return nullptr;
    return column[static_cast<std::size_t>(y)];
}

Level::TileList Level::getEveryTileThat(const std::function<bool(const Tile&)>& pred) const {
    TileList out;
    for (const auto& column : matrixOfTiles)
        for (const auto& t : column)
            if (t && pred(*t)) out.push_back(t);
    return out;
}

std::vector<std::shared_ptr<Monster>> Level::getSleepingActors() const {
    std::vector<std::shared_ptr<Monster>> out;
    for (const auto& m : listOfMonsters)
        if (m && m->isAsleep()) out.push_back(m);
    return out;
}

bool Level::IsMover(const Actor* actor) const {
    return std::any_of(listOfMovers.begin(), listOfMovers.end(), [actor](const auto& a) { return a.get() == actor; });
}

void Level::sortBoard() { boardOrder_.sort(*spriteBitmap); }

// An object without a sprite is still scheduled for animation. Callers that add many objects can
// pass false for sortActors and sort once at the end.
void Level::addToStage(const std::shared_ptr<AnimatedObject>& object, bool sortActors) {
    if (!object) return;
    plat::Runtime::get().display().scheduler().add(object);
    if (const auto& s = object->sprite()) {
        spriteBitmap->addChild(s);
        listOfDisplayObjects.push_back(s);
    }
    if (sortActors) sortBoard();
}

void Level::add(const std::shared_ptr<AnimatedObject>& object, bool sortActors) {
    if (!object) return;
    addToStage(object, sortActors);
    listOfUpdatables.push_back(object);
}

// The sprite is detached only if this board is its parent, and is not disposed. Callers must hold
// their own reference, since these lists may own the last one and the raw pointer is used to the
// end.
void Level::remove(const AnimatedObject* object) {
    if (!object) return;
    if (const auto& s = object->sprite()) {
        if (s->parent() == spriteBitmap.get()) spriteBitmap->removeChild(s.get(), false);
        removeFirst(listOfDisplayObjects, static_cast<const plat::DisplayObject*>(s.get()));
    }
    removeFirst(listOfUpdatables, object);
}

void Level::removeTerrain(const Terrain* terrain) { remove(terrain); }

// remove has already dropped one display entry of the sprite; the second removal here catches a
// sprite listed twice.
void Level::removeActor(const Actor* actor) {
    if (!actor) return;
    remove(actor);
    removeFirst(listOfActors, actor);
    if (const auto& s = actor->sprite()) removeFirst(listOfDisplayObjects, static_cast<const plat::DisplayObject*>(s.get()));
    removeFirst(listOfMovers, actor);
}

// Handles only the level's lists and the sprite; the monster's tile is left alone, which is why
// evictActor clears the tile first.
void Level::removeMonster(const Monster* monster) {
    if (!monster) return;
    removeFirst(listOfMonstersToTakeTurn, monster);
    removeFirst(listOfMonsters, monster);
    removeActor(monster);
}

void Level::evictActor(const std::shared_ptr<Actor>& actor) {
    if (!actor) return;
    // Slimes and squids have tile slots of their own, so each slot is compared with this actor
    // before it is emptied; another occupant stays.
    if (const auto& tile = actor->getTile()) {
        tile->removeActor(actor.get());
        if (tile->getSlime().get() == actor.get()) tile->removeSlime(nullptr);
        if (tile->getSquid().get() == actor.get()) tile->removeSquid();
    }
    if (auto* monster = dynamic_cast<Monster*>(actor.get())) removeMonster(monster);
    else removeActor(actor.get());
    Service<UpkeepList>::get().removeUpkeepable(actor.get());
    actor->hp = 0;
    actor->cleanUp();
}

// Water on a tile is taken off through that tile; without one there is only the level's own
// reference to drop.
void Level::removeBubblingWater() {
    if (!bubblingWater) return;
    if (auto t = bubblingWater->getTile()) t->removeBubblingWater();
    else bubblingWater.reset();
}

void Level::cleanTiles() {
    for (auto& column : matrixOfTiles)
        for (auto& t : column)
            if (t) t->cleanUp();
}

// Taking child 0 each time works because the others move down. The level's lists are not emptied
// here.
void Level::cleanUp() {
    while (spriteBitmap->numChildren() > 0) spriteBitmap->removeChildAt(0, true);
    plat::Runtime::get().display().scheduler().purge();
}

// Clamps both sizes between 0 and what the matrix holds: a width of 5000 over 30 columns gives 30,
// a negative one gives 0. Rows follow the longest column.
std::pair<int, int> Level::matrixExtent() const {
    // A damaged save may claim far more columns or rows than its matrix holds; walks stop at the matrix.
    int rows = 0;
    for (const auto& column : matrixOfTiles) rows = std::max(rows, static_cast<int>(column.size()));
    return {std::clamp(width, 0, static_cast<int>(matrixOfTiles.size())), std::clamp(height, 0, rows)};
}

// The outer loop runs over y, so text lines are board rows although the matrix is stored by
// column. A missing tile prints a blank, and the wall test comes first, so a wall prints W
// whatever its isTile says.
std::string Level::tileMatrixToString() const {
    std::string out;
    const auto [columns, rows] = matrixExtent();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            auto t = getTileByCoordinates(x, y);
            out += !t ? ' ' : t->isAWall ? 'W' : t->isTile ? '#' : '~';
        }
        out += '\n';
    }
    return out;
}

// The strings are the keys of the save, so renaming one cuts it off from existing saves. tileset,
// texture and waterColor are left out because setTileset derives them from theme.
void Level::registerSerialMembers(plat::SerialMembers& m) {
    m.add("width", width)
        .add("height", height)
        .add("start", start)
        .add("matrixOfTiles", matrixOfTiles)
        .add("listOfAvailableTiles", listOfAvailableTiles)
        .add("listOfLandTiles", listOfLandTiles)
        .add("listOfActors", listOfActors)
        .add("listOfMovers", listOfMovers);
    // Display objects are not saved: the list keeps its place as an empty list, and a loaded level
    // fills it again as its objects are put back on the board.
    m.addProperty<std::vector<int>>(
        "listOfDisplayObjects", *this, [](const Level&) { return std::vector<int>{}; }, [](Level&, std::vector<int>) {});
    m.add("listOfMonsters", listOfMonsters)
        .add("listOfMonstersToTakeTurn", listOfMonstersToTakeTurn)
        .add("listOfUpdatables", listOfUpdatables)
        .add("startingWallX", startingWallX)
        .add("startingWallY", startingWallY)
        .add("endX", endX)
        .add("theme", theme)
        .add("bubblingWater", bubblingWater);
}

// Runs after the saved members are filled in, as setTileset needs the restored theme. The sprite
// and map tiles start empty, so the board has to be drawn and its objects put back afterwards.
void Level::PostUnserializeInit() {
    initStatics();
    endingState.reset();
    spriteBitmap = std::make_shared<KeltoSprite>();
    setTileset(theme);
    mapTiles = std::make_shared<MapTiles>();
}

} // namespace kelto
