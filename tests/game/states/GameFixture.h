#pragma once
// Whole games on a headless runtime: the generated atlases, font and colour
// maps, the real root and game screen, stores in memory, recorded audio, the
// display started so that tweens run, and the clock advanced by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "TestBoard.h"
#include "config/Configuration.h"
#include "config/Stage.h"
#include "core/Registry.h"
#include "game/save/SaveFixture.h"
#include "levels/Generator.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "plat/Assets.h"
#include "plat/Audio.h"
#include "plat/Clock.h"
#include "plat/Runtime.h"
#include "plat/Services.h"
#include "plat/Storage.h"
#include "plat/Timers.h"
#include "plat/Tween.h"
#include "playercharacters/Player.h"
#include "progress/KeltoProgressManager.h"
#include "save/MetaGameManager.h"
#include "shell/Kelto.h"
#include "shell/StartupPass.h"
#include "sound/SoundManager.h"
#include "states/GameState.h"
#include "terrain/TerrainFactory.h"
#include "hud/Hud.h"
#include "world/TileLocator.h"

namespace kelto::test {

/// A headless game: the real shell and game screen on the generated data.
class GameTest : public ::testing::Test {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    /// The tall-screen adjustment the stage is laid out with.
    virtual int adjustment() const { return 0; }

    void SetUp() override {
        auto& rt = plat::Runtime::get();
        if (rt.initialized()) rt.shutdown();
        plat::RuntimeConfig cfg;
        cfg.windowWidth = 320;
        cfg.windowHeight = static_cast<int>(stage::height(adjustment()));
        cfg.headless = true;
        cfg.realAudio = false;
        ASSERT_TRUE(rt.init(cfg));
        auto s = std::make_unique<TestStores>();
        stores = s.get();
        plat::LocalStore::setBackend(std::move(s));
        plat::Audio::setBackend(plat::Audio::makeRecorder());
        plat::Audio::clearRecorded();
        plat::Tweener::reset();
        Registry::resetAll();
        runStartupPass();
        MetaGameManager::getInstance().resetForTest();
        KeltoProgressManager::getInstance().resetForTest();
        SoundManager::resetForTest();
        plat::Assets::setRoot(KELTO_DATA_DIR);
        ASSERT_TRUE(loadArt());
        plat::Random::seed(11);

        Registry::iOSadjustment = adjustment();
        rt.display().setLogicalSize(stage::kWidth, stage::height());
        rt.display().start();
        root = std::make_shared<Kelto>();
        rt.display().stage().addChild(root);
        Registry::KELTOMAIN = root.get();
        ladder(1);
    }

    void TearDown() override {
        Registry::resetAll();
        plat::Tweener::reset();
        plat::Runtime::get().display().scheduler().purge();
        plat::Runtime::get().display().stage().removeChildren(true);
        root.reset();
        MetaGameManager::getInstance().resetForTest();
        KeltoProgressManager::getInstance().resetForTest();
        SoundManager::resetForTest();
        TerrainFactory::releaseAll();
        plat::Runtime::get().shutdown();
    }

    /// The generated atlases and font, read once for the whole test program (other fixtures release
    /// the factory's own references).
    static bool loadArt() {
        static std::shared_ptr<plat::TextureAtlas> wall, characters;
        static std::shared_ptr<plat::BitmapFont> font;
        if (!wall) {
            std::string error;
            if (!testboard::loadAtlases(KELTO_DATA_DIR, error)) {
                ADD_FAILURE() << error;
                return false;
            }
            wall = TerrainFactory::wallAtlas;
            characters = TerrainFactory::textureAtlas;
            font = TerrainFactory::bitmapFont;
        }
        TerrainFactory::wallAtlas = wall;
        TerrainFactory::textureAtlas = characters;
        TerrainFactory::bitmapFont = font;
        return true;
    }

    /// A lifetime record at the ladder level, in memory and stored.
    static MetaGameObject& ladder(int level, bool quickPlay = true) {
        auto& meta = MetaGameManager::getInstance();
        MetaGameObject& record = meta.newMetaGameInformation();
        record.setLevel(level);
        if (!quickPlay) record.setQuickPlayOff();
        meta.saveMetaGameData();
        return record;
    }

    /// A new game at the difficulty, through the root as the screens start one.
    std::shared_ptr<GameState> start(int difficulty, bool ranked = false) {
        Registry::difficulty = difficulty;
        Registry::rankedGame = ranked;
        Registry::inputMode = Configuration::GAME;
        root->newGame();
        return Registry::gameState;
    }

    static GameState& game() { return *Registry::gameState; }
    /// Takes the first level's grants away: the hero holds no spell and no candy, and the HUD's spell
    /// and candy buttons are empty.
    static void emptyHanded() {
        Player& h = *Registry::player;
        for (auto* slot : {&h.rightScroll, &h.leftScroll})
            if (*slot) {
                game().hud->removeScroll(slot->get());
                slot->reset();
            }
        h.resetSkills();
    }
    static Player& hero() { return *Registry::player; }
    static Level& board() { return *game().level; }

    /// One frame of game time: the clock, the millisecond timers, the tweens and the clips.
    static void frame() {
        plat::Clock::advance(kFrame);
        plat::MsTimer::advanceAll(kFrame * 1000);
        plat::Tweener::advance(kFrame);
        plat::Runtime::get().display().scheduler().advanceTime(kFrame);
    }
    static void run(double seconds) {
        for (long i = std::lround(seconds / kFrame); i > 0; --i) frame();
    }
    /// Frames until the hero alone holds the torch and nothing moves (at most `limit` seconds); false
    /// when that never came.
    static bool settle(double limit = 30) {
        for (double t = 0; t < limit; t += kFrame) {
            frame();
            const auto& torches = game().torchHolders;
            const bool heroOnly = torches.size() == 1 && Registry::player && torches[0].get() == Registry::player;
            if (heroOnly && board().listOfMovers.empty()) return true;
        }
        return false;
    }

    /// Where a tile's hex centre stands on the stage, the camera applied.
    static std::pair<float, float> spotOf(const Tile& t) {
        const auto& b = *board().spriteBitmap;
        const IntPoint p = t.getCoordinates();
        return {b.x + static_cast<float>(50 * p.ix() - 25 * p.iy() + 25), b.y + static_cast<float>(43 * p.iy() + 29)};
    }
    /// A touch that begins (and then ends) at a stage point, through the runtime's input.
    static void tapAt(float x, float y) {
        auto& rt = plat::Runtime::get();
        rt.injectTouch(0, plat::TouchPhase::Began, x, y);
        rt.step(kFrame);
        rt.injectTouch(0, plat::TouchPhase::Ended, x, y);
        rt.step(kFrame);
    }
    /// A tap on the screen spot of the hero's neighbour in the direction.
    static void tapToward(Direction d) {
        const auto next = TileLocator::newTileInDirection(d, hero().getTile());
        ASSERT_TRUE(next);
        const auto [x, y] = spotOf(*next);
        tapAt(x, y);
    }

    TestStores* stores = nullptr;
    std::shared_ptr<Kelto> root;
};

/// The same games on a tall screen (adjustment 44).
class TallGameTest : public GameTest {
public:
    int adjustment() const override { return 44; }
};

} // namespace kelto::test
