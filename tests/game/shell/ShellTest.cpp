#include <cmath>
#include <memory>
#include <vector>

#include "ShellFixture.h"
#include "support/ServiceRecorder.h"
#include "levels/Generator.h"
#include "levels/Level.h"
#include "plat/Events.h"
#include "progress/KeltoProgressManager.h"
#include "progress/SavedClasses.h"
#include "save/KeltoVersionManager.h"
#include "save/SerializationManager.h"
#include "config/Configuration.h"
#include "shell/Kelto.h"
#include "shell/KeyboardHotkeys.h"
#include "shell/Startup.h"
#include "states/GameState.h"
#include "states/MenuState.h"
#include "states/NoteState.h"
#include "states/TitleState.h"

namespace kelto {
namespace {

using testing::ShellFixture;

TEST(StartupGeometry, TallScreenAdjustmentAndScale) {
    struct Row { int w, h, adjustment; double scale; float logicalHeight; };
    const Row rows[] = {
        {360, 640, 44, 1.125, 568},     // ratio 1.777...
        {320, 568, 44, 1.0, 568},       // exactly at the threshold
        {384, 512, 0, 512.0 / 480.0, 480},
        {320, 480, 0, 1.0, 480},
        {1080, 1920, 44, 3.375, 568},
        {640, 960, 0, 2.0, 480},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.w << "x" << r.h);
        const auto g = Startup::measure(r.w, r.h);
        EXPECT_EQ(g.adjustment, r.adjustment);
        EXPECT_DOUBLE_EQ(g.scale, r.scale);
        EXPECT_FLOAT_EQ(g.logicalHeight, r.logicalHeight);
    }
}

TEST(RegistryTest, InitialValuesAndPlayModes) {
    Registry::resetAll();
    EXPECT_EQ(Registry::level(), nullptr);
    EXPECT_EQ(Registry::hud(), nullptr);
    EXPECT_EQ(Registry::score(), nullptr);
    EXPECT_TRUE(std::isnan(Registry::scale));
    EXPECT_FALSE(Registry::isPlayMode());
    const bool expected[] = {false, true, true, true, false, true, true, true, false};
    for (int code = 0; code <= 8; ++code) {
        Registry::difficulty = code;
        EXPECT_EQ(Registry::isPlayMode(), expected[code]) << "difficulty " << code;
    }
    Registry::resetAll();
}

class RootTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        root = std::make_shared<Kelto>();
        plat::Runtime::get().display().stage().addChild(root);
        Registry::KELTOMAIN = root.get();
    }
    std::shared_ptr<Kelto> root;
};

/// The root started as the loader starts it: on the stage, then told it was added.
class StartedRoot : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        registerSavedClasses();
        KeltoProgressManager::getInstance().resetForTest();
        KeltoVersionManager::getInstance().resetForTest();
    }
    void TearDown() override {
        root.reset();
        KeltoProgressManager::getInstance().resetForTest();
        KeltoVersionManager::getInstance().resetForTest();
        ShellFixture::TearDown();
    }
    void start() {
        root = std::make_shared<Kelto>();
        plat::Runtime::get().display().stage().addChild(root);
        root->onAdded();
        plat::Assets::processDeferred();
        plat::Assets::processDeferred();
        // The title, or the saved play game its resume test went on with at once (under the welcome
        // note of a first level built afresh).
        ASSERT_TRUE(std::dynamic_pointer_cast<TitleState>(Registry::currentState) || gameUp());
    }
    static bool gameUp() {
        return std::dynamic_pointer_cast<GameState>(Registry::currentState) ||
               (Registry::gameState && std::dynamic_pointer_cast<NoteState>(Registry::currentState));
    }
    static std::string store(const std::string& name) { return plat::LocalStore::load(name).value_or(""); }
    static void storePlayProgress(int version) {
        plat::LocalStore::write("KELTOVERSIONING", "cKeltoVersionObject:[i" + std::to_string(version) + ":]");
        KeltoProgressObject r;
        r.setPlayModeMembers(4, nullptr, Configuration::HARD, nullptr, "gameplay1.mp3");
        plat::LocalStore::write("KELTOGAMEPROGRESS", SerializationManager::getInstance().serializeObject(r));
    }
    std::shared_ptr<Kelto> root;
};

struct PlayBuilder : Generator {
    bool isStoryMode() const override { return false; }
    std::shared_ptr<Level> createLevel() override { return nullptr; }
};

TEST_F(StartedRoot, StartUpChecksTheSaveVersionThenTheTitleHoldsTheStoredGame) {
    // A save of an older version: the check stores this version and wipes the game in progress.
    storePlayProgress(Kelto::kCurrentVersion - 1);
    start();
    EXPECT_EQ(store("KELTOVERSIONING"), "cKeltoVersionObject:[i" + std::to_string(Kelto::kCurrentVersion) + ":]");
    EXPECT_FALSE(KeltoProgressManager::getInstance().hasPlayModeProgress());
    TearDown();
    SetUp();

    // A save of this version: the title has the stored game in memory and goes on with it. Its record
    // holds no board, so the game starts afresh at the saved difficulty and saves its own first level.
    storePlayProgress(Kelto::kCurrentVersion);
    start();
    EXPECT_TRUE(gameUp());
    ASSERT_TRUE(KeltoProgressManager::getInstance().gameProgress);
    EXPECT_TRUE(KeltoProgressManager::getInstance().hasPlayModeProgress());
    EXPECT_EQ(Registry::difficulty, Configuration::HARD);
    EXPECT_EQ(KeltoProgressManager::getInstance().gameProgress->getPlayModeLevelIndex(), 1);
}

TEST_F(StartedRoot, ASuspendWithARunningGameSavesItsProgress) {
    start();
    test::ServiceRecorder services;
    PlayBuilder builder;
    builder.currentLevelIndex = 2;
    services.generatorAnswer = &builder;
    services.level = std::make_shared<Level>();
    services.level->fillMatrixWithNewTiles();
    Registry::difficulty = Configuration::NORMAL;
    plat::ResponseEvent suspend("keltoDeactivate", nullptr);
    plat::Runtime::get().stage().dispatchEvent(suspend);
    const std::string saved = store("KELTOGAMEPROGRESS");
    auto back = std::dynamic_pointer_cast<KeltoProgressObject>(SerializationManager::getInstance().unserializeObject(saved));
    ASSERT_TRUE(back) << saved.substr(0, 200);
    EXPECT_TRUE(back->isPlayModeProgress());
    EXPECT_EQ(back->getPlayModeLevelIndex(), 2);
    EXPECT_EQ(back->getPlayModeDifficulty(), Configuration::NORMAL);
    EXPECT_TRUE(back->getPlayModeLevel());
}

TEST_F(RootTest, SwitchStateReplaceAndOverlay) {
    auto a = std::make_shared<State>();
    auto b = std::make_shared<State>();
    root->switchState(a);          // no current screen: nothing taken off
    EXPECT_EQ(Registry::currentState, a);
    EXPECT_EQ(root->numChildren(), 1);

    root->switchState(b, false);   // overlay: a stays beneath
    EXPECT_EQ(Registry::currentState, b);
    EXPECT_EQ(root->getChildIndex(a.get()), 0);
    EXPECT_EQ(root->getChildIndex(b.get()), 1);

    root->switchState(a, false);   // already a child: moved to the top, not duplicated
    EXPECT_EQ(root->numChildren(), 2);
    EXPECT_EQ(root->getChildIndex(a.get()), 1);

    auto c = std::make_shared<State>();
    root->switchState(c);          // replace: a (current) is taken off and disposed
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(a->disposed());
    EXPECT_EQ(b->parent(), root.get());

    c->removeFromParent();         // the current screen took itself off already
    auto d = std::make_shared<State>();
    root->switchState(d);
    EXPECT_FALSE(c->disposed());
    EXPECT_EQ(Registry::currentState, d);
}

TEST_F(RootTest, ReturnToGameStateOnlyWhenAnotherScreenIsOnTop) {
    root->returnToGameState();     // no game
    EXPECT_EQ(Registry::currentState, nullptr);

    root->newGame();
    auto game = Registry::gameState;
    ASSERT_TRUE(game);
    EXPECT_EQ(Registry::currentState, game);
    root->returnToGameState();     // already current
    EXPECT_EQ(root->numChildren(), 1);

    auto end = std::make_shared<State>();
    root->switchState(end, false);
    root->returnToGameState();
    EXPECT_EQ(Registry::currentState, game);
    EXPECT_TRUE(end->disposed());
    EXPECT_EQ(root->getChildIndex(game.get()), root->numChildren() - 1);
}

TEST_F(RootTest, NewGameDestroysThePreviousGameAndCancelsTimers) {
    root->newGame();               // no previous game: nothing to destroy
    auto first = Registry::gameState;
    ASSERT_TRUE(first && first->initialized());

    bool fired = false;
    auto& clips = plat::Runtime::get().display().scheduler();
    auto clip = std::make_shared<plat::MovieClip>(std::vector<plat::TexturePtr>{plat::Texture::empty(4, 4)});
    plat::Tweener::timer(0.5)->onComplete([&] { fired = true; });
    clips.add(clip);
    root->newGame();
    EXPECT_FALSE(first->initialized());   // its listeners are gone
    EXPECT_NE(Registry::gameState, first);
    EXPECT_EQ(Registry::currentState, Registry::gameState);
    EXPECT_FALSE(clips.contains(clip.get()));   // the old screen's clips no longer animate
    plat::Runtime::get().advance(1.0);
    EXPECT_FALSE(fired);

    plat::Tweener::timer(0.5)->onComplete([&] { fired = true; });
    clips.add(clip);
    KeltoProgressManager::getInstance().wipeProgress();   // the games' saved story: the title would resume it
    root->showTitle();
    EXPECT_TRUE(std::dynamic_pointer_cast<TitleState>(Registry::currentState));
    EXPECT_FALSE(clips.contains(clip.get()));
    plat::Runtime::get().advance(1.0);
    EXPECT_FALSE(fired);
    // The destroyed game is still named until the next game starts.
    EXPECT_TRUE(Registry::gameState);
}

TEST_F(RootTest, StoryAndTutorialStartersSetModeThenStartAGame) {
    test::ServiceRecorder shell;   // in the root's place: the new game is asked for, not built
    Registry::tutorialInStory = true;
    Registry::rankedGame = true;
    Registry::startStoryMode();
    EXPECT_EQ(Registry::difficulty, Configuration::STORY);
    EXPECT_EQ(Registry::inputMode, Configuration::CUTSCENE);
    EXPECT_FALSE(Registry::rankedGame);
    EXPECT_TRUE(Registry::tutorialInStory);
    EXPECT_EQ(shell.count("newGame"), 1);

    Registry::startTutorial();
    EXPECT_EQ(Registry::difficulty, Configuration::TUTORIAL);
    EXPECT_EQ(Registry::inputMode, Configuration::CUTSCENE);
    EXPECT_EQ(shell.count("newGame"), 2);
}

TEST_F(RootTest, DeviceKeysOpenAndCloseTheMenu) {
    root->newGame();
    auto game = Registry::gameState;

    plat::KeyEvent back(plat::Key::Back);
    KeyboardHotkeys::handleKeyPress(back);     // the game on top: swallowed, nothing else
    EXPECT_TRUE(back.defaultPrevented);
    EXPECT_TRUE(back.propagationStopped);
    EXPECT_EQ(Registry::currentState, game);

    plat::Runtime::get().injectKeyUp(plat::Key::Menu);   // through the game's own key listener
    plat::Runtime::get().step(1.0 / 60);
    auto menu = std::dynamic_pointer_cast<MenuState>(Registry::currentState);
    ASSERT_TRUE(menu);
    EXPECT_EQ(game->parent(), root.get());     // the game stays beneath the menu

    plat::KeyEvent again(plat::Key::Menu);
    KeyboardHotkeys::handleKeyPress(again);    // the menu refuses capture: no second menu
    EXPECT_EQ(Registry::currentState, menu);
    EXPECT_EQ(root->numChildren(), 2);

    plat::KeyEvent close(plat::Key::Back);
    KeyboardHotkeys::handleKeyPress(close);
    EXPECT_EQ(Registry::currentState, game);
    EXPECT_EQ(menu->parent(), nullptr);

    plat::KeyEvent other(plat::Key::Other);
    KeyboardHotkeys::handleKeyPress(other);
    EXPECT_FALSE(other.defaultPrevented);
}

} // namespace
} // namespace kelto
