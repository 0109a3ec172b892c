#pragma once
// The board of one level: its tile matrix, tileset, the lists of what stands
// on it, its drawing, and its saving as the root of a play game.
//
// One class over three files:
//   Level.cpp          the tile matrix, the lists of what stands on it, the board's order, saving.
//   LevelDrawing.cpp   the floor, the frame of wall pieces and the water beneath.
//   LevelPlacement.cpp random placement while building, and the reachability test.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/IntPoint.h"
#include "core/KeltoSprite.h"
#include "core/Kinds.h"
#include "plat/Display.h"
#include "plat/Serial.h"
#include "world/DisplayOrder.h"

namespace kelto {

class Tile;
class Actor;
class Monster;
class AnimatedObject;
class Terrain;
class BubblingWater;
class MapTiles;
class State;

/// One level's board. Constructing a new one silences every running clip, tween and timer.
class Level : public plat::ISerialize {
public:
    using TileList = std::vector<std::shared_ptr<Tile>>;

    // The twelve wall-piece names; a tileset's frame is its prefix, the piece and an optional variant.
    static constexpr const char* TOP_LEFT_CORNER = "top_left_inner";
    static constexpr const char* TOP_WALL = "top_wall";
    static constexpr const char* TOP_RIGHT_CORNER = "top_right_inner";
    static constexpr const char* RIGHT_WALL = "right_wall";
    static constexpr const char* BOTTOM_RIGHT_CORNER = "bottom_right_inner";
    static constexpr const char* BOTTOM_WALL = "bottom_wall";
    static constexpr const char* BOTTOM_LEFT_CORNER = "bottom_left_inner";
    static constexpr const char* LEFT_WALL = "left_wall";
    static constexpr const char* TOP_LEFT_JUTTING = "top_left_outer";
    static constexpr const char* TOP_RIGHT_JUTTING = "top_right_outer";
    static constexpr const char* BOTTOM_LEFT_JUTTING = "bottom_left_outer";
    static constexpr const char* BOTTOM_RIGHT_JUTTING = "bottom_right_outer";

    /// The floor-tile cell, the reusable drawing point and the wall cell; made by the start-up pass.
    static plat::Rect rect;
    static IntPoint dest;
    static plat::Rect wallRect;
    static void initStatics();

    Level();
    explicit Level(plat::RestoreTag);
    ~Level() override;
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    /// Fills the matrix column by column with new tiles, tile [x][y] at (x, y): every builder's first step.
    void fillMatrixWithNewTiles();

    // ---- Tileset ----
    void setTileset(int code);
    const std::string& getThemeString() const { return tileset; }
    int getTheme() const { return theme; }

    // ---- Look-ups ----
    std::shared_ptr<Tile> getTileByCoordinates(int x, int y) const;
    /// Every tile for which pred holds, column by column.
    TileList getEveryTileThat(const std::function<bool(const Tile&)>& pred) const;
    std::vector<std::shared_ptr<Monster>> getCopyOfMonsterList() const { return listOfMonsters; }
    std::vector<std::shared_ptr<Monster>> getSleepingActors() const;
    bool IsMover(const Actor* actor) const;

    // ---- Placing monsters and the reachability check ----
    /// Places up to n actors of the kind at random: squids on water beside land, any other kind on the
    /// available land far enough from the start. Ends when its candidates run out.
    void addActorsOfType(ActorType kind, int n = 1);
    /// n squid picks among the water beside land; a pick on an occupied or start tile, one with a squid
    /// already, or one for which refused holds is lost, not drawn again.
    void addSquids(int n, const std::function<bool(const Tile&)>& refused = nullptr);
    void addNonSquids(ActorType kind, int n);
    /// Each water neighbour of each land tile, once per land tile it touches.
    TileList getWaterTilesSafeForSquids() const;
    /// Some neighbour holds a monster (a solid actor other than the hero or a pillar).
    bool isNextToAMonster(const Tile& tile) const;
    /// Intro kinds need a distance of 6 from the start, the Yeti 9; other kinds none.
    bool isntTooCloseForType(ActorType kind, const Tile& tile) const;
    static bool isAnIntroMonster(ActorType kind) { return isIntroductionKind(kind); }
    /// True when some available tile cannot be reached over land from (5, 5); false in story mode.
    bool isBlocked();

    // ---- Board objects ----
    /// Registers the object for per-frame animation, puts its sprite on top of the board and lists it;
    /// re-sorts the board when sortActors is set.
    void addToStage(const std::shared_ptr<AnimatedObject>& object, bool sortActors = true);
    /// addToStage, then lists the object among the level's board objects.
    void add(const std::shared_ptr<AnimatedObject>& object, bool sortActors = true);
    /// Takes the object's sprite off the board and the object out of the lists (first occurrences).
    /// It stays registered for per-frame animation. Safe for none and for objects never added.
    void remove(const AnimatedObject* object);
    void removeSprite(const AnimatedObject* object) { remove(object); }
    void removeTerrain(const Terrain* terrain);
    void removeActor(const Actor* actor);
    void removeMonster(const Monster* monster);
    /// Takes an actor out of the game without a death: off its tile's slots, the level's lists, the
    /// upkeep list and the board, its clips disposed and its barrier 0 so no pending step of it runs.
    void evictActor(const std::shared_ptr<Actor>& actor);
    void removeBubblingWater();
    void emptyTurnList() { listOfMonstersToTakeTurn.clear(); }
    void cleanTiles();
    /// Removes and disposes every child of the board sprite and clears the per-frame scheduler.
    void cleanUp();

    /// A text picture of the matrix, one row per line: '#' land, '~' water, 'W' wall.
    std::string tileMatrixToString() const;

    // ---- Drawing ----
    void drawTiles(bool addToContainers);
    void drawTheWalls();
    IntPoint correctPillarOffset() const;

    void drawTile(int x, int y);
    void addMapTiles(bool addToContainers);
    void createCollisionDetectionMapTiles();
    void addWall(plat::Sprite& container, const std::string& piece, int i, int j);
    /// The piece's full frame name with a randomly chosen variant ending.
    std::string variationChance(const std::string& piece) const;
    /// The footprint boxes of a laid piece in board pixels (none for an unknown name).
    static std::vector<plat::Rect> getBoundingBoxes(const plat::Rect& pieceBox, const std::string& pieceName);
    void makeSolid(const plat::Rect& pieceBox, const std::string& pieceName);
    TileList getListOfWaterTilesForWalls() const;
    void drawTheWater(float y, float moveLeft);
    /// Width and height that size the wall frame: the floor pictures of the land tiles.
    plat::Rect measureBoard() const;

    /// The three layers as last drawn (the floor is mapTiles); for drawing tools and tests.
    const std::shared_ptr<MapTiles>& wallLayer() const { return wallLayer_; }
    const std::shared_ptr<MapTiles>& waterLayer() const { return waterLayer_; }
    /// Puts the board sprite's children into drawing order.
    void sortBoard();

    // ---- Saving ----
    PLAT_SERIAL_CLASS(Level);
    void registerSerialMembers(plat::SerialMembers& members) override;
    void PostUnserializeInit() override;

    int width = 30;
    int height = 25;
    std::vector<TileList> matrixOfTiles;
    IntPoint start{6, 5};
    int endX = 0;
    int theme = 0;
    std::string tileset = "castle_";
    plat::TexturePtr texture;
    uint32_t waterColor = 0x000000;
    int startingWallX = 0;
    int startingWallY = 0;
    std::shared_ptr<KeltoSprite> spriteBitmap;
    std::shared_ptr<MapTiles> mapTiles;
    std::shared_ptr<BubblingWater> bubblingWater;
    std::shared_ptr<State> endingState;
    /// A monster kind this level introduces, shown as a sample on the spell picker; not saved.
    std::optional<ActorType> monsterGettingAdded;

    TileList listOfAvailableTiles;
    TileList listOfLandTiles;
    std::vector<std::shared_ptr<Actor>> listOfActors;
    std::vector<std::shared_ptr<Actor>> listOfMovers;
    std::vector<std::shared_ptr<plat::DisplayObject>> listOfDisplayObjects;
    std::vector<std::shared_ptr<Monster>> listOfMonsters;
    std::vector<std::shared_ptr<Monster>> listOfMonstersToTakeTurn;
    std::vector<std::shared_ptr<AnimatedObject>> listOfUpdatables;

private:
    /// Columns and rows to walk: width and height, but never past the matrix.
    std::pair<int, int> matrixExtent() const;
    /// The wall atlas's frame of this name; nullptr when the atlas or the frame is missing.
    static plat::TexturePtr wallFrame(const std::string& name);

    std::shared_ptr<MapTiles> wallLayer_;
    std::shared_ptr<MapTiles> waterLayer_;
    BoardOrder boardOrder_;
};

} // namespace kelto
