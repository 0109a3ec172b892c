// The texts the fuzz target starts from, saved through the game's own code: a
// play-mode capture of a board with a hero, monsters, terrain, land and water,
// and the lifetime and version records. Each reads back to the same text. With
// KELTO_FUZZ_SEEDS naming a folder, the texts are also written there, one file
// each (scripts/fuzz does so before fuzzing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "../levels/BoardFixture.h"
#include "../save/SaveFixture.h"
#include "support/ServiceRecorder.h"
#include "actors/Actor.h"
#include "levels/Generator.h"
#include "monsters/Monster.h"
#include "playercharacters/Player.h"
#include "terrain/BubblingWater.h"
#include "terrain/Flame.h"
#include "terrain/Floe.h"

namespace kelto::test {
namespace {

// Stands in for the level builder during a capture. Answering false to isStoryMode sends the
// capture to the play side; createLevel can return null because the board is built by the test and
// handed over ready made.
struct PlayBuilder : Generator {
    bool isStoryMode() const override { return false; }
    std::shared_ptr<Level> createLevel() override { return nullptr; }
};

class FuzzSeeds : public BoardTest {
protected:
    TestStores* stores = nullptr;

    void SetUp() override {
        BoardTest::SetUp();
        auto s = std::make_unique<TestStores>();
        // The raw pointer is taken before the move, since LocalStore owns the stores afterwards.
        // It serves to read the saved texts and must not be used once TearDown has installed
        // another backend.
        stores = s.get();
        plat::LocalStore::setBackend(std::move(s));
        // The managers are singletons whose records outlive a test, so they are reset here and
        // again in TearDown.
        KeltoProgressManager::getInstance().resetForTest();
        MetaGameManager::getInstance().resetForTest();
        KeltoVersionManager::getInstance().resetForTest();
    }
    void TearDown() override {
        KeltoProgressManager::getInstance().resetForTest();
        MetaGameManager::getInstance().resetForTest();
        KeltoVersionManager::getInstance().resetForTest();
        plat::LocalStore::setBackend(plat::makeMemoryStoreBackend());
        BoardTest::TearDown();
    }
    template <class A>
    std::shared_ptr<A> place(std::shared_ptr<A> a, int x, int y) {
        a->setTile(tile(x, y));
        tile(x, y)->addActor(a);
        a->adjustBitmap();
        level().listOfActors.push_back(a);
        level().add(a, false);
        return a;
    }
    // The cast is unchecked: T must be the class the factory makes for the kind, as Floe is for
    // TerrainType::Floe.
    template <class T>
    std::shared_ptr<T> lay(TerrainType kind, int x, int y) {
        return std::static_pointer_cast<T>(TerrainFactory::newTerrain(kind, tile(x, y)));
    }
};

TEST_F(FuzzSeeds, PlayCaptureAndRecordsReadBackToTheSameText) {
    level().setTileset(Configuration::Dungeon);
    land(3, 3, 12, 9);
    tile(7, 6)->addHole();
    tile(6, 5)->setAsStartingTile();
    tile(12, 9)->isExit = true;
    level().endX = 13;
    auto hero = place(std::make_shared<Player>(actorClip()), 6, 5);
    Registry::player = hero.get();
    auto rat = place(std::make_shared<Monster>(ActorType::Rat, actorClip()), 4, 4);
    auto bat = place(std::make_shared<Monster>(ActorType::Bat, actorClip()), 9, 8);
    level().listOfMonsters = {rat, bat};
    // The bat alone still has its turn to take, so the two monster lists of the captured level
    // differ.
    level().listOfMonstersToTakeTurn = {bat};
    tile(2, 4)->floe = lay<Floe>(TerrainType::Floe, 2, 4);
    tile(10, 4)->flame = lay<Flame>(TerrainType::Flame, 10, 4);
    // Tile and level are given this same object, so the board reaches one object by two paths.
    auto mark = lay<BubblingWater>(TerrainType::BubblingWater, 13, 3);
    tile(13, 3)->bubblingWater = mark;
    level().bubblingWater = mark;
    level().drawTiles(true);
    level().drawTheWalls();

    ServiceRecorder services;
    PlayBuilder builder;
    builder.currentLevelIndex = 3;
    services.level = Registry::gameState->level;
    services.generatorAnswer = &builder;
    Registry::difficulty = Configuration::HARD;
    SoundManager::playMusic("gameplay1.mp3");
    ASSERT_TRUE(KeltoProgressManager::getInstance().captureAndSaveGameProgress());

    auto& meta = MetaGameManager::getInstance().loadOrCreateMetaGameInformation();
    meta.addNoteIndex(3);
    meta.addNoteIndex(41);
    ASSERT_TRUE(MetaGameManager::getInstance().saveMetaGameData());
    // The new stores hold no version record yet, so the check answers false and stores one, which
    // the loop below reads.
    EXPECT_FALSE(KeltoVersionManager::getInstance().Versioning(18, [] {}));

    const char* seedDir = std::getenv("KELTO_FUZZ_SEEDS");
    for (const std::string store : {"KELTOGAMEPROGRESS", "METAGAMEINFORMATION", "KELTOVERSIONING"}) {
        SCOPED_TRACE(store);
        // The count comes first because operator[] would add an empty text for a missing name.
        ASSERT_EQ(stores->texts.count(store), 1u);
        const std::string& text = stores->texts[store];
        auto back = SerializationManager::getInstance().unserializeObject(text);
        ASSERT_NE(back, nullptr);
        // Writing the object that was read and comparing the texts covers the stored values
        // without naming each field here.
        EXPECT_EQ(SerializationManager::getInstance().serializeObject(*back), text);
        if (seedDir) std::ofstream(std::string(seedDir) + "/" + store, std::ios::binary) << text;
    }
    const std::string& capture = stores->texts["KELTOGAMEPROGRESS"];
    // A capture that left out the terrain would still read back to its own text, so the class tags
    // are looked for as well.
    for (const char* cls : {"cLevel:", "cTile:", "cPlayer:", "cMonster:", "cFloe:", "cFlame:", "cBubblingWater:"})
        EXPECT_NE(capture.find(cls), std::string::npos) << cls;
}

} // namespace
} // namespace kelto::test
