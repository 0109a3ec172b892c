// The window closed, or the application sent to the background, while a game
// is in its last moments or under one of its overlays: what the runtime's
// deactivation saves, and what the next start of the program finds.
#include <SDL.h>

#include <memory>
#include <string>

#include "ShellFixture.h"
#include "config/Configuration.h"
#include "plat/Services.h"
#include "playercharacters/Player.h"
#include "progress/KeltoProgressManager.h"
#include "progress/SavedClasses.h"
#include "save/MetaGameManager.h"
#include "shell/Kelto.h"
#include "shell/Main.h"
#include "sound/SoundManager.h"
#include "levels/Generator.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "score/Score.h"
#include "states/GameEndStates.h"
#include "states/GameState.h"
#include "states/HelpState.h"
#include "states/LevelEndState.h"
#include "states/MenuState.h"
#include "states/NoteState.h"
#include "states/PlayHubState.h"
#include "states/TitleState.h"
#include "text/KeltoTextField.h"
#include "world/TileLocator.h"

namespace kelto {
namespace {

using C = Configuration;
using testing::ShellFixture;

constexpr double kFrame = 1.0 / 60.0;

template <class S>
std::shared_ptr<S> onTop() {
    return std::dynamic_pointer_cast<S>(Registry::currentState);
}

/// The whole program as it starts: the loader, the game side, the title; and its next start on the same
/// stores, as a new process would begin.
class ProgramTest : public ShellFixture {
protected:
    void TearDown() override {
        endProcess();
        ShellFixture::TearDown();
    }

    void startUp() {
        loader = std::make_unique<Main>();
        loader->start();
        auto& rt = plat::Runtime::get();
        // The title, or the saved play game its resume test went on with at once.
        for (int i = 0; i < 30 && !onTop<TitleState>() && !Registry::gameState; ++i) rt.step(kFrame);
        ASSERT_TRUE(onTop<TitleState>() || Registry::gameState);
    }

    /// Everything of the running program gone but its stores; a new runtime, then the start again.
    void nextStart() {
        endProcess();
        startRuntime();
        if (HasFatalFailure()) return;
        startUp();
    }

    void endProcess() {
        loader.reset();
        Registry::resetAll();
        TerrainFactory::releaseAll();
        plat::Tweener::reset();
        plat::Runtime::get().display().stage().removeChildren(true);
        plat::Runtime::get().nativeLayer().removeChildren(true);
        MetaGameManager::getInstance().resetForTest();
        KeltoProgressManager::getInstance().resetForTest();
        SoundManager::resetForTest();
    }

    /// A lifetime record of a player on the Normal band of the ladder, stored before the program starts.
    static void storeRankedPlayer() {
        registerSavedClasses();
        auto& meta = MetaGameManager::getInstance();
        MetaGameObject& record = meta.newMetaGameInformation();
        record.setLevel(4);
        record.flagPlacementTestAsTaken();
        record.setHasPlayedStoryMode();
        meta.saveMetaGameData();
        meta.resetForTest();
    }

    /// A ranked Normal game started as the hub's Play starts it.
    static std::shared_ptr<GameState> startRankedGame() {
        Registry::difficulty = C::NORMAL;
        Registry::rankedGame = true;
        Registry::inputMode = C::GAME;
        Registry::KELTOMAIN->newGame();
        return Registry::gameState;
    }

    /// What the stores hold, read as a new start reads them.
    static bool storedPlayGame() {
        auto& p = KeltoProgressManager::getInstance();
        const auto inMemory = p.gameProgress;
        p.resetForTest();
        const bool stored = p.loadGameProgress() && p.hasPlayModeProgress();
        p.gameProgress = inMemory;
        return stored;
    }
    static int storedLosses() {
        auto& meta = MetaGameManager::getInstance();
        const auto inMemory = meta.metaGameInformation;
        meta.resetForTest();
        const int losses = meta.loadMetaGameInformation() ? meta.getMetaGameInformation()->getLosses() : -1;
        meta.metaGameInformation = inMemory;
        return losses;
    }

    static void run(double seconds) {
        auto& rt = plat::Runtime::get();
        for (double t = 0; t < seconds - 1e-9; t += kFrame) rt.step(kFrame);
    }

    /// The window's close button, as the runtime hears it: the step that sees it is the program's last.
    static void closeWindow() {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        plat::Runtime::get().step(kFrame);
        ASSERT_TRUE(plat::Runtime::get().exitRequested());
    }

    /// Whether a screen of the kind lies anywhere on the root.
    template <class S>
    static bool onRoot() {
        for (const auto& child : Registry::KELTOMAIN->children())
            if (std::dynamic_pointer_cast<S>(child)) return true;
        return false;
    }

    static int lossScreens() {
        int n = 0;
        for (const auto& child : Registry::KELTOMAIN->children()) n += std::dynamic_pointer_cast<GameLostState>(child) != nullptr;
        return n;
    }

    std::unique_ptr<Main> loader;
};

TEST_F(ProgramTest, ADefeatIsBookedAndItsGameGoneHoweverTheProgramIsLeftInItsLastTwoSeconds) {
    enum class Leave { CloseTheWindow, ToTheBackgroundAndBack };
    for (const Leave leave : {Leave::CloseTheWindow, Leave::ToTheBackgroundAndBack}) {
        SCOPED_TRACE(leave == Leave::CloseTheWindow ? "the window closed" : "to the background and back");
        storeRankedPlayer();
        startUp();
        auto game = startRankedGame();
        ASSERT_TRUE(game && game->level);
        run(0.5);
        ASSERT_TRUE(storedPlayGame()) << "the first level was saved when it was made";
        ASSERT_EQ(storedLosses(), 0);

        Registry::player->hp = 1;
        Registry::player->takeDamage(1);
        run(1.0);   // within the two seconds before the game end
        ASSERT_FALSE(onTop<GameLostState>());

        if (leave == Leave::CloseTheWindow) {
            closeWindow();
            EXPECT_FALSE(storedPlayGame()) << "the game without its hero was saved";
            EXPECT_EQ(storedLosses(), 1);

            nextStart();
            run(2.0);
            EXPECT_TRUE(onTop<TitleState>()) << "the next start resumes no game";
            EXPECT_FALSE(Registry::gameState);
            auto& meta = MetaGameManager::getInstance();
            ASSERT_TRUE(meta.getMetaGameInformation());
            EXPECT_EQ(meta.getMetaGameInformation()->getLosses(), 1);
            auto hub = std::make_shared<PlayHubState>();
            Registry::KELTOMAIN->switchState(hub, true);
            hub->init();
            EXPECT_EQ(hub->gamesText->text(), "Games: 1");
        } else {
            auto& rt = plat::Runtime::get();
            rt.simulateDeactivate();
            EXPECT_FALSE(storedPlayGame());
            EXPECT_EQ(storedLosses(), 1);
            EXPECT_TRUE(onTop<GameLostState>()) << "the game end came at the deactivation";
            rt.simulateActivate();
            rt.injectTouch(0, plat::TouchPhase::Began, 160, 284);   // the tap on the loader's overlay
            run(kFrame);
            rt.injectTouch(0, plat::TouchPhase::Ended, 160, 284);
            run(3.0);
            EXPECT_EQ(storedLosses(), 1) << "the game end's own time books no second loss";
            EXPECT_EQ(MetaGameManager::getInstance().getMetaGameInformation()->getLosses(), 1);
            EXPECT_EQ(lossScreens(), 1);
            EXPECT_FALSE(storedPlayGame());
        }
        TearDown();
        SetUp();
    }
}

TEST_F(ProgramTest, AWindowClosedUnderTheMenuItsHelpOrTheLevelEndKeepsTheGameAsItStood) {
    enum class Over { Menu, HelpOverTheMenu, LevelEnd, LevelEndAfterABreak };
    const char* names[] = {"the menu", "help over the menu", "the level end", "the level end after a break"};
    for (const Over over : {Over::Menu, Over::HelpOverTheMenu, Over::LevelEnd, Over::LevelEndAfterABreak}) {
        SCOPED_TRACE(names[static_cast<int>(over)]);
        const bool levelEnd = over == Over::LevelEnd || over == Over::LevelEndAfterABreak;
        storeRankedPlayer();
        startUp();
        auto game = startRankedGame();
        ASSERT_TRUE(game && game->level);
        if (auto note = onTop<NoteState>()) note->exit();
        run(0.5);

        // The game moves on after its level was saved: points, kills, a hit, a step.
        Player& hero = *Registry::player;
        game->score->addKill();
        game->score->addKill();
        const int points = game->score->totalPoints;
        hero.hp = 4;
        std::shared_ptr<Tile> to;
        for (const auto& column : game->level->matrixOfTiles)
            for (const auto& t : column) {
                if (to || !t) continue;
                const bool wanted = levelEnd ? t->isAnActiveExit() : t->isSafeToWalkTo() && !t->isAnExit();
                if (wanted && t != hero.getTile()) to = t;
            }
        ASSERT_TRUE(to);
        hero.leaveTileAndMoveToNewTile(to);
        hero.adjustBitmap();
        const IntPoint at = to->getCoordinates();
        const int index = game->generator->currentLevelIndex;
        const int killsBefore = MetaGameManager::getInstance().getMetaGameInformation()->getTotalMonstersKilled();

        if (levelEnd) {
            hero.checkForExit();
            ASSERT_TRUE(onTop<LevelEndState>());
            ASSERT_EQ(MetaGameManager::getInstance().getMetaGameInformation()->getTotalMonstersKilled(), killsBefore + 2);
            if (over == Over::LevelEndAfterABreak) {
                // To the background and back (which stores the lifetime record), then the close.
                auto& rt = plat::Runtime::get();
                rt.simulateDeactivate();
                rt.simulateActivate();
                rt.injectTouch(0, plat::TouchPhase::Began, 160, 284);
                run(kFrame);
                rt.injectTouch(0, plat::TouchPhase::Ended, 160, 284);
                run(0.5);
                ASSERT_TRUE(onTop<LevelEndState>());
            }
        } else {
            auto menu = std::make_shared<MenuState>();
            Registry::KELTOMAIN->switchState(menu, false);
            menu->init();
            if (over == Over::HelpOverTheMenu) menu->helpButtonClicked();
            run(0.5);
        }
        closeWindow();

        nextStart();
        auto resumed = Registry::gameState;
        ASSERT_TRUE(resumed && resumed->level) << "the next start resumes the game";
        EXPECT_FALSE(onRoot<MenuState>());
        EXPECT_FALSE(onRoot<HelpState>());
        EXPECT_EQ(resumed->generator->currentLevelIndex, index);
        ASSERT_TRUE(Registry::player && Registry::player->getTile());
        EXPECT_EQ(Registry::player->getTile()->getCoordinates(), at);
        EXPECT_EQ(Registry::player->hp, 4);
        EXPECT_EQ(resumed->score->totalPoints, points);
        if (levelEnd) {
            auto overlay = onTop<LevelEndState>();
            ASSERT_TRUE(overlay) << "the hero on the exit ends the level again";
            overlay->continueToNextLevel();
            EXPECT_EQ(resumed->generator->currentLevelIndex, index + 1);
            EXPECT_EQ(MetaGameManager::getInstance().getMetaGameInformation()->getTotalMonstersKilled(), killsBefore + 2)
                << "the level's kills are counted once";
        } else {
            EXPECT_EQ(Registry::currentState, resumed);
        }
        TearDown();
        SetUp();
    }
}

} // namespace
} // namespace kelto
