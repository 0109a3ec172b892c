#pragma once
// The front-end screens on a headless runtime at 360 x 640 (a tall screen:
// adjustment 44, stage 320 x 568), with the generated atlas and font, the real
// root, stores in memory, recorded audio and browser, the service recorder
// in the place of the running game's HUD and game screen, and the display
// started so that tweens run on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Registry.h"
#include "plat/Assets.h"
#include "plat/Atlas.h"
#include "plat/Audio.h"
#include "plat/Runtime.h"
#include "plat/Services.h"
#include "plat/Storage.h"
#include "plat/Tween.h"
#include "progress/KeltoProgressManager.h"
#include "progress/SavedClasses.h"
#include "save/MetaGameManager.h"
#include "game/save/SaveFixture.h"
#include "services/Screens.h"
#include "services/Service.h"
#include "shell/Kelto.h"
#include "sound/SoundManager.h"
#include "hud/Hud.h"
#include "states/GameState.h"
#include "states/NoteState.h"
#include "states/State.h"
#include "support/CountOf.h"
#include "support/OpenScreen.h"
#include "support/ServiceRecorder.h"
#include "terrain/TerrainFactory.h"

namespace kelto::test {

class ScreenTest : public ::testing::Test {
protected:
    static constexpr float kStageHeight = 568.0f;

    void SetUp() override {
        auto& rt = plat::Runtime::get();
        if (rt.initialized()) rt.shutdown();
        plat::RuntimeConfig cfg;
        cfg.windowWidth = 360;
        cfg.windowHeight = 640;
        cfg.headless = true;
        cfg.realAudio = false;
        ASSERT_TRUE(rt.init(cfg));
        plat::Assets::setRoot(KELTO_DATA_DIR);
        auto s = std::make_unique<TestStores>();
        stores = s.get();
        plat::LocalStore::setBackend(std::move(s));
        plat::Audio::setBackend(plat::Audio::makeRecorder());
        plat::Audio::clearRecorded();
        plat::Browser::setRecording(true);
        plat::Browser::clearOpened();
        plat::Tweener::reset();
        Registry::resetAll();
        registerSavedClasses();
        MetaGameManager::getInstance().resetForTest();
        KeltoProgressManager::getInstance().resetForTest();
        SoundManager::resetForTest();
        loadArt();

        Registry::iOSadjustment = 44;
        rt.display().setLogicalSize(320, kStageHeight);
        rt.display().start();
        recorder = std::make_unique<ServiceRecorder>();
        root = std::make_shared<Kelto>();   // the real shell, in the Screens slot
        rt.display().stage().addChild(root);
        Registry::KELTOMAIN = root.get();
    }

    void TearDown() override {
        recorder.reset();
        Registry::resetAll();
        plat::Tweener::reset();
        plat::Runtime::get().display().stage().removeChildren(true);
        root.reset();
        MetaGameManager::getInstance().resetForTest();
        KeltoProgressManager::getInstance().resetForTest();
        SoundManager::resetForTest();
        plat::Browser::setRecording(false);
        TerrainFactory::releaseAll();
        plat::Runtime::get().shutdown();
    }

    /// The generated character atlas and font, read once for the whole test program.
    static void loadArt() {
        static std::shared_ptr<plat::TextureAtlas> atlas;
        static std::shared_ptr<plat::BitmapFont> font;
        if (!atlas) {
            auto picture = plat::Assets::loadBitmap("KeltoCharacters.png");
            atlas = std::make_shared<plat::TextureAtlas>(plat::Texture::fromBitmap(*picture),
                                                         plat::Assets::loadText("assets/pics/actors/KeltoCharacters.xml"));
            TerrainFactory::loadFont();
            font = TerrainFactory::bitmapFont;
        }
        TerrainFactory::textureAtlas = atlas;
        TerrainFactory::bitmapFont = font;
    }

    /// Game time in steps of 0.1 s (each step draws a frame, which costs more than the logic).
    static void step(double seconds, double stepLength = 0.1) {
        auto& rt = plat::Runtime::get();
        while (seconds > 1e-9) {
            const double dt = std::min(stepLength, seconds);
            rt.step(dt);
            seconds -= dt;
        }
    }

    /// A long wait in steps of 1 s, where nothing is looked at in between.
    static void skip(double seconds) { step(seconds, 1.0); }

    /// A touch that begins and ends at a stage point, one step each.
    static void tapAt(float x, float y) {
        auto& rt = plat::Runtime::get();
        rt.injectTouch(0, plat::TouchPhase::Began, x, y);
        rt.step(1.0 / 60);
        rt.injectTouch(0, plat::TouchPhase::Ended, x, y);
        rt.step(1.0 / 60);
    }
    /// A tap at the centre of a display object.
    static void tap(const plat::DisplayObject& o) {
        const plat::Rect r = o.getBounds(&plat::Runtime::get().display().stage());
        tapAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    template <class T>
    static void tap(const std::shared_ptr<T>& o) {
        ASSERT_TRUE(o);
        tap(*o);
    }

    /// The sound effects played so far, by name.
    static std::vector<std::string> sounds() {
        std::vector<std::string> names;
        for (const auto& c : plat::Audio::recorded())
            if (c.op == "effect") {
                std::string n = c.path.substr(c.path.rfind('/') + 1);
                names.push_back(n.substr(0, n.size() - 4));
            }
        return names;
    }
    static int soundCount(const std::string& name) {
        return countOf(sounds(), name);
    }
    /// The music tracks started so far.
    static std::vector<std::string> tracks() {
        std::vector<std::string> names;
        for (const auto& c : plat::Audio::recorded())
            if (c.op == "music") names.push_back(c.path.substr(c.path.rfind('/') + 1));
        return names;
    }

    /// A lifetime record stored before the screen reads it.
    MetaGameObject& storedRecord() {
        auto& meta = MetaGameManager::getInstance();
        return meta.newMetaGameInformation();
    }
    void saveRecord() { MetaGameManager::getInstance().saveMetaGameData(); }
    static MetaGameObject& record() { return *MetaGameManager::getInstance().getMetaGameInformation(); }
    /// The lifetime record as stored now, read back on its own.
    std::shared_ptr<MetaGameObject> storedNow() {
        auto& meta = MetaGameManager::getInstance();
        const auto keep = meta.metaGameInformation;
        meta.loadMetaGameInformation();
        auto stored = meta.metaGameInformation;
        meta.metaGameInformation = keep;
        return stored;
    }

    /// The running game is on the root and on top, or under the welcome note of its first level.
    static bool gameShown() {
        const auto& game = Registry::gameState;
        if (!game || !game->parent()) return false;
        return Registry::currentState == game || std::dynamic_pointer_cast<NoteState>(Registry::currentState);
    }
    /// Drops what opens the running game's first level (the welcome note, the practice line), so that
    /// it neither covers the game nor types into the dialogue box while a test looks at something else.
    static void quietOpening() {
        const auto& game = Registry::gameState;
        if (!game) return;
        if (auto note = std::dynamic_pointer_cast<NoteState>(Registry::currentState)) note->exit();
        if (game->hud) game->hud->setCurrentConversation(nullptr);
    }

    template <class S>
    static std::shared_ptr<S> current() {
        return std::dynamic_pointer_cast<S>(Registry::currentState);
    }

    /// Shows a screen as the title's openers do: it replaces the one on top, then its init.
    template <class S, class... A>
    std::shared_ptr<S> show(A&&... args) {
        return openScreen<S>(*root, true, std::forward<A>(args)...);
    }

    TestStores* stores = nullptr;
    std::unique_ptr<ServiceRecorder> recorder;
    std::shared_ptr<Kelto> root;
};

} // namespace kelto::test
