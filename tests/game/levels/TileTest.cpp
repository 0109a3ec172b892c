// A tile's questions, its fill step and the land-making operations.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "actors/Actor.h"
#include "monsters/Monster.h"
#include "monsters/Slime.h"
#include "playercharacters/Player.h"
#include "terrain/Current.h"
#include "terrain/ExitTile.h"
#include "terrain/Floe.h"
#include "terrain/Orb.h"

using namespace kelto;
using namespace kelto::test;

namespace {
// The fixture adds nothing to BoardTest. The tests below take tile(), land() and level() from
// there and share no state of their own.
class TileTest : public BoardTest {};
} // namespace

// Each row sets up a tile that stands on no board and puts the same set of questions to it. The
// pieces are made once and shared by the rows, while the Tile is new for each, so nothing set on
// one tile carries over to the next.
TEST_F(TileTest, QuestionsOnTilesInEveryState) {
    auto hero = std::make_shared<Player>(actorClip());
    // The registry is given the bare pointer, so the local shared_ptr has to keep the hero alive
    // while the questions are asked.
    Registry::player = hero.get();
    auto cover = std::make_shared<Monster>(ActorType::Cover, actorClip());
    auto pillar = std::make_shared<Monster>(ActorType::Pillar, actorClip());
    auto jammed = std::make_shared<Monster>(ActorType::JammedPillar, actorClip());
    auto yeti = std::make_shared<Monster>(ActorType::Yeti, actorClip());
    auto slime = std::make_shared<Slime>();
    auto floe = Terrain::create<Floe>();
    auto vortex = Terrain::create<Current>();

    struct Row {
        const char* name;
        std::function<void(Tile&)> make;
        // The answers are positional, in the order of the checks in the loop; a new column has to
        // go into every row at the same place.
        bool walkable, actorFree, safe, safeAbom, trouble, monster, pillarHere, heavy, floed, flamed;
    };
    // Walkable speaks of the ground and not of who stands there: the hero's tile is walkable but
    // not actor free. Bare water, the first row, is not walkable, yet it is free of actors, open
    // to the Abomination and counts as trouble. A wall overrules a floe already on the tile.
    const Row rows[] = {
        {"new tile", [](Tile&) {}, false, true, false, true, true, false, false, false, true, false},
        {"land", [](Tile& t) { t.isTile = true; }, true, true, true, true, false, false, false, false, true, true},
        {"water with floe", [&](Tile& t) { t.floe = floe; }, true, true, true, true, false, false, false, false, true,
         true},
        {"wall with floe", [&](Tile& t) { t.floe = floe; t.makeWall(); }, false, true, false, false, false, false,
         false, false, false, false},
        {"land wall", [](Tile& t) { t.isTile = true; t.makeWall(); }, false, true, false, false, false, false, false,
         false, false, false},
        {"flattened slime", [&](Tile& t) { t.isTile = true; t.addSlime(slime); }, true, true, true, true, true, false,
         false, false, true, true},
        {"vortex on land", [&](Tile& t) { t.isTile = true; t.current = vortex; }, true, true, true, true, true, false,
         false, false, true, true},
        {"hero", [&](Tile& t) { t.isTile = true; t.addActor(hero); }, true, false, false, false, false, false, false,
         false, true, false},
        {"cover", [&](Tile& t) { t.isTile = true; t.addActor(cover); }, true, false, false, false, false, true, true,
         false, false, false},
        {"pillar", [&](Tile& t) { t.isTile = true; t.addActor(pillar); }, true, false, false, false, false, false, true,
         true, false, false},
        {"jammed pillar", [&](Tile& t) { t.isTile = true; t.addActor(jammed); }, true, false, false, false, false, true,
         false, false, true, false},
        {"yeti", [&](Tile& t) { t.isTile = true; t.addActor(yeti); }, true, false, false, false, false, true, false,
         true, true, false},
    };
    for (const Row& r : rows) {
        Tile t;
        r.make(t);
        EXPECT_EQ(t.isWalkable(), r.walkable) << r.name;
        EXPECT_EQ(t.isActorFree(), r.actorFree) << r.name;
        EXPECT_EQ(t.hasAnActor(), !r.actorFree) << r.name;
        EXPECT_EQ(t.isSafeToWalkTo(), r.safe) << r.name;
        EXPECT_EQ(t.isSafeToAbominationWalkTo(), r.safeAbom) << r.name;
        EXPECT_EQ(t.hasTrouble(), r.trouble) << r.name;
        EXPECT_EQ(t.hasAMonster(), r.monster) << r.name;
        // A plain pillar is returned by getMonster() although hasAMonster() denies it; a jammed
        // one counts as a monster and not as a pillar. The name is compared as a std::string
        // because two char pointers would compare by address.
        EXPECT_EQ(t.getMonster() != nullptr, r.monster || r.name == std::string("pillar")) << r.name;
        EXPECT_EQ(t.hasPillar(), r.pillarHere) << r.name;
        EXPECT_EQ(t.hasSHeavy(), r.heavy) << r.name;
        EXPECT_EQ(t.canBeFloed(), r.floed) << r.name;
        EXPECT_EQ(t.canBeFlamed(), r.flamed) << r.name;
        // Water goes by the isTile flag alone, so a floe or a wall on a tile that was never land
        // leaves it water.
        EXPECT_EQ(t.isWater(), !t.isTile) << r.name;
        EXPECT_EQ(t.isLiquid(), !t.isTile) << r.name;
    }

    // Exits: the flag and an active picture both count; a pad or an emptied slot does not.
    auto exitPicture = Terrain::create<ExitTile>();
    Tile pad, exit, dead;
    pad.exitTile = exitPicture;
    exit.isExit = true;
    exit.exitTile = exitPicture;
    dead.isExit = true;
    EXPECT_FALSE(pad.isAnExit());
    EXPECT_FALSE(pad.isAnActiveExit());
    EXPECT_TRUE(exit.isAnActiveExit());
    // The picture is shared by pad and exit. Switching it off ends the active exit, while
    // isAnExit() still holds because it reads the flag.
    exitPicture->active = false;
    EXPECT_TRUE(exit.isAnExit());
    EXPECT_FALSE(exit.isAnActiveExit());
    EXPECT_FALSE(dead.isAnActiveExit());

    // Slots are links: removing another actor leaves the occupant; cleanUp forgets everything but flags.
    Tile t;
    t.isTile = true;
    t.addActor(yeti);
    t.removeActor(hero.get());
    EXPECT_EQ(t.getActor(), yeti);
    t.removeActor(yeti.get());
    EXPECT_TRUE(t.isActorFree());
    t.addActor(cover);
    // The cover and the slime are on the tile together, each in its own slot, so cleanUp() has
    // several links to clear at once.
    t.addSlime(slime);
    t.floe = floe;
    t.cleanUp();
    EXPECT_TRUE(t.isActorFree());
    EXPECT_FALSE(t.hasSlime());
    EXPECT_FALSE(t.hasFloe());
    EXPECT_TRUE(t.isTile);

    Tile mid;
    mid.setCoordinates(IntPoint(6, 5));
    // A column is 50 wide and each row shifts 25 to the left, with rows 43 apart: 6 * 50 - 5 * 25
    // = 175 and 5 * 43 = 215.
    EXPECT_EQ(mid.midPointX(), 175);
    EXPECT_EQ(mid.midPointY(), 215);
}

TEST_F(TileTest, SurroundedCountsTheEdgeAsClosed) {
    land(0, 0, 2, 2);
    EXPECT_FALSE(tile(0, 0)->isSurrounded());
    auto rat = std::make_shared<Monster>(ActorType::Rat, actorClip());
    // A corner tile has neighbours off the board, which come back as null and must be skipped. One
    // rat fills all the real ones, since the question is whether the slots are taken.
    for (auto& n : tile(0, 0)->getNeighboringTiles())
        if (n) n->addActor(rat);
    EXPECT_TRUE(tile(0, 0)->isSurrounded());
    EXPECT_TRUE(tile(20, 20)->isSurrounded());   // all water
}

TEST_F(TileTest, FillMarksConnectedLandOnly) {
    // Two islands joined by a pillar, and a floe on the water between them.
    land(2, 2, 4, 4);
    land(6, 3, 7, 3);
    tile(5, 3)->setIfTile(true);
    auto pillar = std::make_shared<Monster>(ActorType::Pillar, actorClip());
    // The pillar's tile is land and touches (4, 3) and (6, 3), so it is the bridge by which the
    // fill could reach the second island.
    tile(5, 3)->addActor(pillar);
    auto floe = Terrain::create<Floe>();
    // The floe makes (5, 4) walkable beside (4, 4), but it is still water, so a fill that went by
    // walkability would wrongly mark it.
    tile(5, 4)->floe = floe;

    tile(20, 20)->bubble();   // water: nothing
    tile(5, 3)->bubble();     // pillar: nothing
    // These two starts come before the real fill because its marks stay on the tiles and would
    // hide a wrong one.
    EXPECT_TRUE(level().getEveryTileThat([](const Tile& t) { return t.hasBeenTraversed; }).empty());

    tile(3, 3)->bubble();
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 25; ++y) {
            const bool inFirst = x >= 2 && x <= 4 && y >= 2 && y <= 4;
            EXPECT_EQ(tile(x, y)->hasBeenTraversed, inFirst) << x << "," << y;
        }
}

TEST_F(TileTest, LandMakingKeepsTheLevelListsInStep) {
    auto t = tile(3, 3);
    t->setIfTile(true);
    t->setIfTile(true);
    // setIfTile(true) adds an entry at each call without looking for an earlier one, so t is now
    // listed twice in both lists.
    EXPECT_EQ(level().listOfAvailableTiles.size(), 2u);
    EXPECT_EQ(level().listOfLandTiles.size(), 2u);
    tile(4, 3)->setIfTile(true);
    auto orb = Terrain::create<Orb>();
    level().add(orb);
    t->orb = orb;
    t->setIfTile(false);
    EXPECT_FALSE(t->isTile);
    // One call with false takes one entry of t off each list: t, t, (4, 3) becomes t, (4, 3).
    EXPECT_EQ(level().listOfAvailableTiles, (Level::TileList{t, tile(4, 3)}));
    EXPECT_EQ(level().listOfLandTiles, (Level::TileList{t, tile(4, 3)}));
    EXPECT_FALSE(t->hasOrb());
    EXPECT_TRUE(level().listOfUpdatables.empty());
    // Sinking the land also clears the orb from the tile's slot, from the updatables and from the
    // display, the three places it was in.
    EXPECT_EQ(orb->sprite()->parent(), nullptr);

    auto s = tile(6, 5);
    s->setAsStartingTile();
    EXPECT_TRUE(s->isTile);
    EXPECT_TRUE(s->isStartingTile());
    // The starting tile becomes land without being listed, so the count stays at two.
    EXPECT_EQ(level().listOfLandTiles.size(), 2u);

    auto e = tile(8, 8);
    e->setIfTile(true);
    e->isExit = true;
    // A hole leaves an exit as land but turns the plain tile (4, 3) into water, which drops it
    // from the land list and leaves t and e.
    e->addHole();
    EXPECT_TRUE(e->isTile);
    tile(4, 3)->addHole();
    EXPECT_FALSE(tile(4, 3)->isTile);
    EXPECT_EQ(level().listOfLandTiles, (Level::TileList{t, e}));
}
