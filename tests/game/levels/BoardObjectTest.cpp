// Clip sets, board objects on tiles, the board's display order, shadows and
// the terrain base.
#include <gtest/gtest.h>

#include "BoardFixture.h"

#include "support/ServiceRecorder.h"
#include "actors/Actor.h"
#include "effects/AnimatedEffect.h"
#include "effects/Shadow.h"
#include "terrain/Current.h"
#include "terrain/ExitTile.h"
#include "terrain/Flame.h"
#include "terrain/Floe.h"
#include "terrain/Orb.h"
#include "world/DisplayOrder.h"

using namespace kelto;
using namespace kelto::test;

namespace {
class BoardObjectTest : public BoardTest {};
} // namespace

TEST_F(BoardObjectTest, ClipSetShowsOneClipOverItsShadow) {
    auto obj = std::make_shared<AnimatedObject>(actorClip(10));
    auto def = obj->currentMovieClip();
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(obj->currentClip, "default");
    EXPECT_FALSE(def->smoothing);
    EXPECT_FALSE(obj->sprite()->touchable);

    auto other = actorClip(10);
    obj->addMovieClip(other, "frozen");
    EXPECT_EQ(obj->sprite()->numChildren(), 1);   // stored, not shown

    obj->advanceTime(0.15);                       // default on frame 1
    obj->play("default");                         // again: keeps its frame
    EXPECT_EQ(def->currentFrame(), 1);
    obj->play("frozen");
    obj->advanceTime(0.25);
    EXPECT_EQ(def->currentFrame(), 1);            // only the shown clip moves
    EXPECT_EQ(other->currentFrame(), 2);
    obj->play("default");
    EXPECT_EQ(def->currentFrame(), 1);            // resumes where it stopped
    obj->play("nothing");
    EXPECT_EQ(obj->currentClip, "default");

    obj->color();
    EXPECT_EQ(def->color, 0x777777u);
    obj->play("frozen");
    EXPECT_EQ(other->color, 0xFFFFFFu);
    obj->play("default");
    obj->uncolor();
    EXPECT_EQ(def->color, 0xFFFFFFu);

    obj->createShadow(std::nullopt);
    EXPECT_FALSE(obj->hasShadow());
    obj->createShadow(IntPoint(-4, 3));
    obj->createShadow(IntPoint(8, 27));
    ASSERT_TRUE(obj->hasShadow());
    auto shadow = obj->movieClips->at("shadow");
    EXPECT_EQ(obj->sprite()->numChildren(), 2);
    EXPECT_EQ(obj->sprite()->getChildAt(0), shadow);
    EXPECT_EQ(shadow->x, 8);
    EXPECT_EQ(shadow->y, 27);
    EXPECT_FLOAT_EQ(shadow->alpha(), 0.7f);
    obj->play("frozen");
    EXPECT_EQ(obj->sprite()->getChildAt(0), shadow);
    EXPECT_EQ(obj->sprite()->getChildAt(1), other);

    obj->noLoop();
    int completions = 0;
    other->addCompleteListener([&] { ++completions; });
    for (int k = 0; k < 10; ++k) obj->advanceTime(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(other->currentFrame(), 2);
}

TEST_F(BoardObjectTest, CleanUpStopsAdvancingAndDisposesEveryClip) {
    auto obj = std::make_shared<AnimatedObject>(actorClip());
    auto frozen = actorClip();
    obj->addMovieClip(frozen, "frozen");
    obj->createShadow(IntPoint(0, 4));
    auto def = obj->currentMovieClip();
    auto shadow = obj->movieClips->at("shadow");
    level().add(obj);
    auto& scheduler = plat::Runtime::get().display().scheduler();
    ASSERT_TRUE(scheduler.contains(obj.get()));
    obj->cleanUp();
    EXPECT_FALSE(scheduler.contains(obj.get()));
    EXPECT_TRUE(def->disposed());
    EXPECT_TRUE(frozen->disposed());
    EXPECT_TRUE(shadow->disposed());
    EXPECT_EQ(obj->sprite()->parent(), level().spriteBitmap.get()) << "the sprite stays where it is";

    // An object read back has a new, empty clip map and a sprite of its own; cleaning it up is harmless.
    const std::string text = plat::SerialWriter::serialize(*obj);
    auto back = std::dynamic_pointer_cast<AnimatedObject>(plat::SerialReader::unserialize(text));
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->movieClips.has_value());
    EXPECT_TRUE(back->movieClips->empty());
    EXPECT_EQ(back->currentMovieClip(), nullptr);
    EXPECT_FALSE(back->hasShadow());
    ASSERT_NE(back->sprite(), nullptr);
    EXPECT_EQ(back->sprite()->numChildren(), 0);
    back->cleanUp();
}

TEST_F(BoardObjectTest, PlacementFromTileAndOffset) {
    auto obj = std::make_shared<AnimatedObject>(actorClip());
    EXPECT_EQ(obj->getCoordinates(), IntPoint(0, 0));
    EXPECT_EQ(obj->getDisplayOrderValue(), 0.1);
    obj->offset = IntPoint(-5, -18);
    obj->setBitmap();
    EXPECT_EQ(obj->sprite()->x, -5);
    obj->setTile(tile(4, 3));
    EXPECT_EQ(obj->sprite()->x, -5);   // setting the tile moves nothing
    obj->setBitmap();
    EXPECT_EQ(obj->sprite()->x, 120);
    EXPECT_EQ(obj->sprite()->y, 111);
    obj->sprite()->x = obj->sprite()->y = 0;
    obj->adjustBitmap();
    EXPECT_EQ(obj->sprite()->x, 120);
    EXPECT_EQ(obj->sprite()->y, 111);
    EXPECT_EQ(obj->setDisplayOrderValue(0.5), 0.5);
}

TEST_F(BoardObjectTest, DisplayOrderTable) {
    struct Obj {
        const char* name;
        double order;
        int x, y;
    };
    // Listed in the order they are added; the board must draw them as "want" says.
    const Obj objs[] = {
        {"actor lower row", 0.5, 3, 4},  {"water", -1, 0, 0},       {"actor right", 0.5, 4, 3},
        {"actor left", 0.5, 3, 3},       {"tie first", 0.5, 6, 6},  {"floor", 0.1, 0, 0},
        {"effect", 0.6, 0, 0},           {"tie second", 0.5, 6, 6}, {"walls", 0.1, 0, 0},
        {"splash", 0.01, 9, 9},
    };
    const std::vector<std::string> want{"water",      "splash",          "floor",       "walls",      "actor right",
                                        "actor left", "actor lower row", "tie first",   "tie second", "effect"};
    plat::Sprite board;
    std::map<const plat::DisplayObject*, std::string> names;
    for (const Obj& o : objs) {
        auto s = std::make_shared<KeltoSortableSprite>();
        s->setDisplayOrderValue(o.order);
        if (o.x || o.y) s->setTile(tile(o.x, o.y));
        names[s.get()] = o.name;
        board.addChild(s);
    }
    auto plain = std::make_shared<plat::Sprite>();   // not sortable: as a new sortable sprite
    names[plain.get()] = "plain";
    board.addChildAt(plain, 0);
    sortBoardChildren(board);
    std::vector<std::string> got;
    for (auto& c : board.children()) got.push_back(names[c.get()]);
    std::vector<std::string> expected = want;
    expected.insert(expected.begin() + 2, "plain");
    EXPECT_EQ(got, expected);
    sortBoardChildren(board);   // sorting again changes nothing
    std::vector<std::string> again;
    for (auto& c : board.children()) again.push_back(names[c.get()]);
    EXPECT_EQ(again, expected);

    // The comparison itself: strict (never true both ways), left over right at equal height.
    KeltoSortableSprite a, b;
    a.setTile(tile(3, 3));
    b.setTile(tile(4, 3));
    EXPECT_TRUE(boardDrawsBefore(b, a));
    EXPECT_FALSE(boardDrawsBefore(a, b));
    EXPECT_FALSE(boardDrawsBefore(a, a));
}

TEST_F(BoardObjectTest, ShadowGlidesUnderAFlight) {
    auto actor = std::make_shared<Actor>(ActorType::Bat, actorClip());
    actor->createShadow(ShadowOffsets().get(ActorType::Bat));
    ASSERT_TRUE(actor->hasShadow());
    auto attached = actor->movieClips->at("shadow");
    actor->shadow->shadowToTile(tile(3, 3), tile(5, 3), 0.45);
    actor->shadow->shadowToTile(tile(5, 3), tile(7, 3), 0.9);
    EXPECT_FALSE(attached->visible);
    ASSERT_EQ(level().listOfUpdatables.size(), 2u);
    auto glide = level().listOfUpdatables[0];
    EXPECT_EQ(glide->sprite()->x, 50 * 3 - 25 * 3 - 5);
    EXPECT_EQ(glide->getDisplayOrderValue(), 0.4);
    plat::Tweener::advance(0.5);
    EXPECT_FALSE(attached->visible);   // the second glide still runs
    EXPECT_EQ(glide->sprite()->x, 50 * 5 - 25 * 3 - 5);
    EXPECT_EQ(glide->sprite()->y, 43 * 3 - 18);
    plat::Tweener::advance(0.5);
    EXPECT_TRUE(attached->visible);
    EXPECT_EQ(actor->shadow->numShadowEffects, 0);
    // The copies leave the level when their clip has played once (two frames at one a second).
    plat::Runtime::get().display().scheduler().advanceTime(2.5);
    EXPECT_TRUE(level().listOfUpdatables.empty());
}

TEST_F(BoardObjectTest, ShadowTable) {
    ShadowOffsets table;
    EXPECT_EQ(table.get(ActorType::KELTO), IntPoint(-4, 3));
    EXPECT_EQ(table.get(ActorType::Gwenny), IntPoint(14, 22));
    EXPECT_EQ(table.get(ActorType::IntroLordVargas), IntPoint(12, 16));
    for (ActorType none : {ActorType::Squid, ActorType::Pillar, ActorType::JammedPillar, ActorType::Cover,
                           ActorType::Healer, ActorType::Scroll})
        EXPECT_EQ(table.get(none), std::nullopt);
    EXPECT_EQ(table.get(std::nullopt), std::nullopt);
    // Every kind an actor can be built of is either shadowed or named as shadowless.
    for (ActorType k : allEnums<ActorType>()) EXPECT_TRUE(ShadowOffsets::offsets().count(k)) << name(k);
}

// Terrain is built through Terrain::create alone, so no kind skips its upkeep registration.
static_assert(!std::is_constructible_v<Floe, TerrainType, std::shared_ptr<plat::MovieClip>>);
static_assert(!std::is_constructible_v<Terrain, TerrainType, std::shared_ptr<plat::MovieClip>>);
static_assert(!std::is_default_constructible_v<Terrain::Made>);

TEST_F(BoardObjectTest, TerrainJoinsTheUpkeepListWhenMade) {
    auto& upkeep = Registry::gameState->listOfUpkeepables;
    upkeep.clear();
    auto vortex = Terrain::create<Current>();
    ASSERT_EQ(upkeep.size(), 1u);
    EXPECT_EQ(upkeep.back().get(), static_cast<Upkeepable*>(vortex.get()));
    EXPECT_EQ(vortex->remainingLifetime, -1);
    Terrain::create<Orb>();
    Terrain::create<ExitTile>();
    EXPECT_EQ(upkeep.size(), 1u);
    // Removing it from the board leaves it in the upkeep list.
    level().add(vortex);
    level().remove(vortex.get());
    EXPECT_EQ(upkeep.size(), 1u);

    // Through whatever holds the upkeep slot, and safely with nothing there.
    {
        ServiceRecorder services;
        Terrain::create<Flame>();
        Terrain::create<Orb>();
        EXPECT_EQ(services.calls(), std::vector<std::string>{"addUpkeepable Flame"});
    }
    Registry::resetAll();
    auto alone = Terrain::create<Floe>();
    EXPECT_EQ(alone.use_count(), 1) << "no game keeps it";
}

TEST_F(BoardObjectTest, SavedMemberOrders) {
    // Members are written and read by position, so each class's whole list is part of the file format.
    const std::vector<std::string> boardObject{
        "currentClip",         "overlayBitmap",    "overlayType",      "originalOffset",
        "deserializationTile", "deserializationSort", "deserializationX", "deserializationY",
        "originalDisplayOrderValue", "offset",   "shadowOffset",     "displayShadow",
        "lastUpdate"};
    std::vector<std::string> terrain = boardObject;
    terrain.insert(terrain.end(), {"terrainType", "remainingLifetime"});
    const std::vector<std::string> tileMembers{
        "isTile", "isExit", "isAStartingTile", "safeFromWalls", "hasBeenTraversed", "isAWall", "coordinates",
        "solidActor", "slime", "squid", "orb", "scroll", "exitTile", "flame", "floe", "current", "bubblingWater",
        "highlight", "drownCount"};
    auto names = [](plat::ISerialize& o) {
        std::vector<std::string> out;
        for (const auto& m : o.serialMembers()) out.push_back(m.memberName());
        return out;
    };
    AnimatedObject obj(actorClip());
    auto floe = Terrain::create<Floe>();
    Tile tileRecord;
    EXPECT_EQ(names(obj), boardObject);
    EXPECT_EQ(names(*floe), terrain);
    EXPECT_EQ(names(tileRecord), tileMembers);
    // An object being read back has no sprite yet: its list only names the same members.
    AnimatedObject restored{plat::kRestore};
    EXPECT_EQ(names(restored), boardObject);
}
