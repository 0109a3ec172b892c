// The level's look-ups, lists and per-frame registration, and its saving as
// the root of a play game.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "support/ServiceRecorder.h"
#include "actors/Actor.h"
#include "monsters/Monster.h"
#include "playercharacters/Player.h"
#include "terrain/BubblingWater.h"
#include "terrain/Floe.h"
#include "terrain/Orb.h"

using namespace kelto;
using namespace kelto::test;

namespace {

class LevelTest : public BoardTest {
protected:
    // A monster belongs to two lists: placeActor enters it among the actors, and this adds it to
    // the monsters. Tests that rely on list positions depend on the order of these calls.
    std::shared_ptr<Monster> monster(ActorType kind, int x, int y) {
        auto m = std::make_shared<Monster>(kind, actorClip());
        placeActor(m, x, y);
        level().listOfMonsters.push_back(m);
        return m;
    }
    // Links actor and tile in both directions, since neither setTile nor addActor is relied on to
    // do the other's half, then registers the actor with the level.
    void placeActor(const std::shared_ptr<Actor>& a, int x, int y) {
        a->setTile(tile(x, y));
        tile(x, y)->addActor(a);
        a->adjustBitmap();
        level().listOfActors.push_back(a);
        level().add(a, false);
    }
    // Uses EXPECT because the ASSERT macros return without a value and can't be used in a function
    // that returns one. A failure is recorded and the text is still handed back.
    std::string save(Level& l) {
        std::string error;
        const std::string text = plat::SerialWriter::serialize(l, &error);
        EXPECT_TRUE(error.empty()) << error;
        return text;
    }
    // Gives null when the text can't be read or when its root object isn't a Level, so callers
    // assert on the result before using it.
    std::shared_ptr<Level> load(const std::string& text) {
        std::string error;
        auto obj = plat::SerialReader::unserialize(text, &error);
        EXPECT_TRUE(error.empty()) << error;
        return std::dynamic_pointer_cast<Level>(obj);
    }
};

/// Counts how often an object is advanced.
struct Counter : AnimatedObject {
    using AnimatedObject::AnimatedObject;
    PLAT_SERIAL_CLASS(Counter);
    // Counts the call and then passes it on, so the object still animates as usual.
    void advanceTime(double s) override {
        ++advances;
        AnimatedObject::advanceTime(s);
    }
    int advances = 0;
};

} // namespace

TEST_F(LevelTest, LookUpsAndTileset) {
    // One position just past each edge of the 30 by 25 board. The last valid tile is (29, 24),
    // checked next.
    for (auto [x, y] : {std::pair{-1, 0}, {30, 0}, {0, -1}, {0, 25}}) EXPECT_EQ(level().getTileByCoordinates(x, y), nullptr);
    ASSERT_NE(tile(29, 24), nullptr);
    EXPECT_EQ(tile(29, 24)->getCoordinates(), IntPoint(29, 24));

    EXPECT_EQ(level().getTheme(), 0);
    EXPECT_EQ(level().getThemeString(), "castle_");
    EXPECT_EQ(level().waterColor, 0u);
    level().setTileset(3);
    EXPECT_EQ(level().getThemeString(), "caves_");
    EXPECT_EQ(level().waterColor, 0x000306u);
    // Changing the tileset also recolours the display's stage to match the water.
    EXPECT_EQ(plat::Runtime::get().display().stage().color, 0x000306u);
    ASSERT_NE(level().texture, nullptr);
    EXPECT_EQ(level().texture, TerrainFactory::wallAtlas->getTexture("caves_floor"));
    // The number 5 is stored as the theme, yet the theme string still reads as it did for 3.
    level().setTileset(5);
    EXPECT_EQ(level().getTheme(), 5);
    EXPECT_EQ(level().getThemeString(), "caves_");

    tile(1, 0)->isTile = true;
    tile(0, 24)->isTile = true;
    auto found = level().getEveryTileThat([](const Tile& t) { return t.isTile; });
    // The result runs column by column: (0, 24) comes before (1, 0), although it was marked second
    // and lies in a lower row.
    EXPECT_EQ(found, (Level::TileList{tile(0, 24), tile(1, 0)}));
}

TEST_F(LevelTest, ListsAllowTwinsAndRemoveTheFirst) {
    auto rat = monster(ActorType::Rat, 3, 3);
    auto bat = monster(ActorType::Bat, 4, 3);
    bat->awake = true;
    // The copy is taken before any removal and must keep both monsters afterwards, so a caller can
    // walk it while monsters are being removed.
    auto copy = level().getCopyOfMonsterList();
    EXPECT_EQ(level().getSleepingActors(), (std::vector<std::shared_ptr<Monster>>{rat}));
    level().listOfMonstersToTakeTurn = {bat};
    // A reference, not a copy, so the later checks see what the removals do to the level's own
    // turn list.
    auto& held = level().listOfMonstersToTakeTurn;
    level().removeMonster(rat.get());
    EXPECT_EQ(copy.size(), 2u);
    EXPECT_EQ(level().listOfMonsters, (std::vector<std::shared_ptr<Monster>>{bat}));
    EXPECT_EQ(level().listOfActors.size(), 1u);
    EXPECT_EQ(rat->sprite()->parent(), nullptr);
    level().removeMonster(bat.get());   // it already acted this turn? it is still taken out of both lists
    EXPECT_TRUE(level().listOfMonsters.empty());
    EXPECT_TRUE(held.empty());
    // Null is accepted by all three removal calls and changes nothing.
    level().removeMonster(nullptr);
    level().removeActor(nullptr);
    level().remove(nullptr);

    level().listOfMonstersToTakeTurn = {rat, bat};
    level().emptyTurnList();
    EXPECT_TRUE(held.empty());

    auto orb = Terrain::create<Orb>();
    level().add(orb);
    // Adding the same object twice makes two entries. Each remove takes out one, so two calls are
    // needed to empty the list.
    level().add(orb);
    EXPECT_EQ(level().listOfUpdatables.size(), 2u);
    level().remove(orb.get());
    EXPECT_EQ(level().listOfUpdatables.size(), 1u);
    level().remove(orb.get());
    EXPECT_TRUE(level().listOfUpdatables.empty());
    EXPECT_FALSE(level().spriteBitmap->contains(orb->sprite().get()));
    for (auto& d : level().listOfDisplayObjects) EXPECT_NE(d, orb->sprite());
    level().remove(orb.get());   // again, as a late tween completion would: nothing happens
    // Removal isn't final: the same object can be added again, and its sprite returns to the
    // board.
    level().add(orb);
    EXPECT_EQ(orb->sprite()->parent(), level().spriteBitmap.get());

    auto hero = std::make_shared<Player>(actorClip());
    placeActor(hero, 6, 5);
    level().listOfMovers.push_back(hero);
    EXPECT_TRUE(level().IsMover(hero.get()));
    // Removing an actor also takes it out of the movers, so no pointer to it is left waiting
    // there.
    level().removeActor(hero.get());
    EXPECT_FALSE(level().IsMover(hero.get()));
}

TEST_F(LevelTest, RemovedObjectsStayRegisteredButNeverAdvanceTwice) {
    auto obj = std::make_shared<Counter>(actorClip());
    auto& scheduler = plat::Runtime::get().display().scheduler();
    level().add(obj);
    level().remove(obj.get());
    EXPECT_TRUE(scheduler.contains(obj.get()));   // a removed object keeps animating off the board
    // The object is still registered from the first add, so this second one must not register it
    // again. Otherwise the single advance below would count 2.
    level().add(obj);
    scheduler.advanceTime(0.1);
    EXPECT_EQ(obj->advances, 1);
    // A new level clears the scheduler, the tweens and the timers, then restarts the HUD's
    // segment timer that the reset stopped.
    auto timer = plat::Tweener::timer(1.0);
    {
        // Service calls are recorded while this object lives. The inner block ends its life before
        // the last newLevel, which therefore runs without a HUD.
        ServiceRecorder services;
        newLevel();
        EXPECT_EQ(services.calls(), std::vector<std::string>{"kickStartSegmentIndicator"});
    }
    EXPECT_FALSE(scheduler.contains(obj.get()));
    // Clearing the tweens also marks a running timer as done, although its second has not passed.
    EXPECT_TRUE(timer->done());
    newLevel();   // no HUD: nothing to restart
}

TEST_F(LevelTest, CleaningUp) {
    land(2, 2, 4, 4);
    auto rat = monster(ActorType::Rat, 3, 3);
    // Takes the actors off their tiles but leaves the land and the level's lists as they were.
    // cleanUp, further down, goes on to empty the board and the scheduler and to dispose of the
    // sprites.
    level().cleanTiles();
    EXPECT_TRUE(tile(3, 3)->isActorFree());
    EXPECT_TRUE(tile(3, 3)->isTile);
    EXPECT_FALSE(level().listOfActors.empty());
    // Held here so that its disposed state can still be read after the clean-up.
    auto sprite = rat->sprite();
    level().cleanUp();
    EXPECT_EQ(level().spriteBitmap->numChildren(), 0);
    EXPECT_TRUE(sprite->disposed());
    EXPECT_EQ(plat::Runtime::get().display().scheduler().size(), 0u);
}

TEST_F(LevelTest, SavedLevelReadsBackToTheSameText) {
    level().setTileset(Configuration::Sewer);
    land(3, 3, 9, 7);
    tile(6, 5)->setAsStartingTile();
    tile(9, 7)->isExit = true;
    level().endX = 10;
    auto hero = std::make_shared<Player>(actorClip());
    Registry::player = hero.get();
    placeActor(hero, 6, 5);
    // The line break checks that a control character inside a string survives the text format.
    hero->properName = "Kelto\nthe prince";
    auto rat = monster(ActorType::Rat, 4, 4);
    rat->offset = IntPoint(-5, -18);
    rat->adjustBitmap();
    rat->setXY(rat->sprite()->x + 0.25, rat->sprite()->y);   // mid-move: not where setBitmap would put it
    auto yeti = monster(ActorType::Yeti, 8, 6);
    // The yeti and the rat now stand in several lists at once, and on tiles as well. Reading back
    // must give one object for each, not one per mention.
    level().listOfMonstersToTakeTurn = {yeti};
    level().listOfMovers = {rat};
    auto floe = Terrain::create<Floe>();
    floe->setTile(tile(2, 3));
    tile(2, 3)->floe = floe;
    level().add(floe);
    auto mark = Terrain::create<BubblingWater>();
    mark->setTile(tile(10, 3));
    tile(10, 3)->bubblingWater = mark;
    // The mark is reached from its tile and from the level itself. The tile's reference is weak,
    // as the lock further down shows, so something else has to keep the mark alive.
    level().bubblingWater = mark;
    level().add(mark);
    level().drawTiles(true);
    level().drawTheWalls();

    const std::string text = save(level());
    auto loaded = load(text);
    ASSERT_NE(loaded, nullptr);
    // Comparing the text of a second save covers every saved member at once, including those
    // without a check of their own below.
    EXPECT_EQ(save(*loaded), text);

    // The members come back in place; the display list is saved as an empty list.
    ASSERT_EQ(loaded->serialMembers().size(), 17u);
    // The order is part of the format: width and height stand in the text as bare values,
    // i30:i25:, with no names beside them. Inserting or moving a member would shift the values
    // that follow.
    const char* names[] = {"width", "height", "start", "matrixOfTiles", "listOfAvailableTiles", "listOfLandTiles",
                           "listOfActors", "listOfMovers", "listOfDisplayObjects", "listOfMonsters",
                           "listOfMonstersToTakeTurn", "listOfUpdatables", "startingWallX", "startingWallY", "endX",
                           "theme", "bubblingWater"};
    for (std::size_t i = 0; i < 17; ++i) EXPECT_EQ(loaded->serialMembers()[i].memberName(), names[i]);
    EXPECT_TRUE(loaded->listOfDisplayObjects.empty());
    EXPECT_EQ(loaded->width, 30);
    EXPECT_EQ(loaded->start, IntPoint(6, 5));
    EXPECT_EQ(loaded->endX, 10);
    EXPECT_EQ(loaded->getThemeString(), "sewer_");
    EXPECT_EQ(plat::Runtime::get().display().stage().color, 0x61736Bu);
    EXPECT_EQ(loaded->listOfLandTiles.size(), level().listOfLandTiles.size());

    // Tiles and their occupants refer to each other again, and the lists share the same objects.
    auto lt = [&](int x, int y) { return loaded->getTileByCoordinates(x, y); };
    auto heroBack = lt(6, 5)->getActor();
    ASSERT_NE(heroBack, nullptr);
    EXPECT_EQ(heroBack->getTile(), lt(6, 5));
    EXPECT_EQ(std::string(heroBack->serialClassName()), "Player");
    EXPECT_EQ(heroBack->properName, "Kelto\nthe prince");
    EXPECT_EQ(loaded->listOfActors[0], heroBack);
    auto ratBack = lt(4, 4)->getActor();
    ASSERT_NE(ratBack, nullptr);
    EXPECT_EQ(ratBack->getTile(), lt(4, 4));
    // Shared pointers compare by address, so these checks prove that the lists and the tiles hold
    // the same object and not equal copies.
    EXPECT_EQ(std::static_pointer_cast<Actor>(loaded->listOfMonsters[0]), ratBack);
    EXPECT_EQ(loaded->listOfMovers[0], ratBack);
    EXPECT_EQ(loaded->listOfMonstersToTakeTurn[0], loaded->listOfMonsters[1]);
    // The rat was saved a quarter of a point off its resting place. The position must come from
    // the save, since recomputing it from tile and offset would lose that quarter.
    EXPECT_EQ(ratBack->sprite()->x, rat->sprite()->x);
    EXPECT_EQ(ratBack->sprite()->y, rat->sprite()->y);
    EXPECT_EQ(ratBack->offset, IntPoint(-5, -18));
    EXPECT_EQ(ratBack->getDisplayOrderValue(), rat->getDisplayOrderValue());
    // NaN is unequal even to itself, so this needs isnan and not a comparison.
    EXPECT_TRUE(std::isnan(ratBack->lastUpdate));
    EXPECT_EQ(lt(2, 3)->getFloe()->getTile(), lt(2, 3));
    EXPECT_EQ(loaded->bubblingWater, lt(10, 3)->bubblingWater.lock());
    EXPECT_TRUE(lt(6, 5)->isStartingTile());
    EXPECT_TRUE(lt(9, 7)->isAnExit());
    EXPECT_EQ(lt(6, 5)->drownCount, 0);
    ASSERT_EQ(lt(6, 5)->serialMembers().size(), 19u);
    // Index 18 is the last of the nineteen members, so drownCount closes the tile's record.
    EXPECT_EQ(lt(6, 5)->serialMembers()[18].memberName(), "drownCount");

    // A board object's record starts with the clip set's member, then the twelve of the board object.
    const auto& m = ratBack->serialMembers();
    ASSERT_GE(m.size(), 13u);
    EXPECT_EQ(m[0].memberName(), "currentClip");
    EXPECT_EQ(m[1].memberName(), "overlayBitmap");
    EXPECT_EQ(m[2].memberName(), "overlayType");
    // The clip set's member takes index 0 and the board object's twelve take 1 to 12. A terrain's
    // own members therefore begin at 13, as checked next.
    EXPECT_EQ(m[12].memberName(), "lastUpdate");
    const auto& tm = loaded->bubblingWater->serialMembers();
    EXPECT_EQ(tm[13].memberName(), "terrainType");
    EXPECT_EQ(tm[14].memberName(), "remainingLifetime");
}

TEST_F(LevelTest, ResumedBoardHasTheSameWalls) {
    // A board whose land sits just under a whole number of wall cells wide, with sprites that reach
    // beyond the land and a floe laid on the water at its edge after it was drawn.
    land(3, 3, 10, 8);
    auto hero = std::make_shared<Player>(actorClip());
    placeActor(hero, 10, 3);
    // Pushes the sprite up and to the right from the land's top right tile. The frame has to come
    // out the same whether or not such a sprite hangs over the edge.
    hero->offset = IntPoint(90, -90);
    hero->adjustBitmap();
    level().drawTiles(true);
    level().drawTheWalls();
    const std::string before = level().tileMatrixToString();
    auto piecesOf = [](const Level& l) {
        return std::static_pointer_cast<plat::Sprite>(l.wallLayer()->sprite->getChildAt(0))->numChildren();
    };
    const int pieces = piecesOf(level());
    // Land over columns 3 to 10 and rows 3 to 8 measures 4 by 3 wall cells, which makes 14 pieces.
    EXPECT_EQ(pieces, 2 * (4 + 3));
    EXPECT_NE(before.find('W'), std::string::npos);

    // Added only after the walls were drawn and the picture was taken, so a resumed board that
    // measured the floe as land could end up with a different frame.
    auto floe = Terrain::create<Floe>();
    floe->setTile(tile(12, 4));
    tile(12, 4)->floe = floe;
    level().add(floe);

    // Keeps the first level alive: the game state's pointer is replaced below, and the last check
    // still reads this level's floor.
    auto original = Registry::gameState->level;
    auto loaded = load(save(*original));
    ASSERT_NE(loaded, nullptr);
    Registry::gameState->level = loaded;
    loaded->drawTiles(false);
    loaded->drawTheWalls();
    EXPECT_EQ(loaded->tileMatrixToString(), before);
    EXPECT_EQ(piecesOf(*loaded), pieces);
    // The floe tile is walkable, so the floor of the resumed board has one picture more.
    EXPECT_EQ(loaded->mapTiles->sprite->numChildren(), original->mapTiles->sprite->numChildren() + 1);
}

TEST_F(LevelTest, DamagedSizeDrawsOnlyTheSavedMatrix) {
    // A save whose width and height were damaged to huge values still draws at once, from its matrix.
    land(3, 3, 6, 5);
    level().drawTiles(true);
    level().drawTheWalls();
    const std::string picture = level().tileMatrixToString();
    std::string text = save(level());
    // The board's width and height as they stand side by side in the saved text, for the usual 30
    // by 25 board.
    const std::string sizes = "i30:i25:";
    const auto at = text.find(sizes);
    // Must stop the test here, because replacing at npos would throw.
    ASSERT_NE(at, std::string::npos);
    // Each value still fits in a 32-bit int, but a loop over width times height would not finish.
    // The drawing must take its bounds from the saved matrix instead.
    text.replace(at, sizes.size(), "i2000000000:i2000000000:");
    auto loaded = load(text);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width, 2000000000);
    Registry::gameState->level = loaded;
    loaded->drawTiles(false);
    loaded->drawTheWalls();
    // Columns 3 to 6 and rows 3 to 5 give 4 by 3 land tiles, one floor picture each.
    EXPECT_EQ(loaded->mapTiles->sprite->numChildren(), 4 * 3);
    EXPECT_EQ(loaded->tileMatrixToString(), picture);
}
