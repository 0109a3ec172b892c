/*
 * Follows the Service slots through their life: who fills them, what a call finds while they are
 * empty, and who empties them. Registry's accessors and starters work through these slots, so a
 * recorder, a shell or a game screen can stand behind the same call. A newcomer takes a slot over
 * from its holder, and a game screen that goes empties only slots it still has; the earlier holder
 * is not put back.
 */
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>
#include <vector>

#include "../shell/ShellFixture.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "levels/Level.h"
#include "plat/Events.h"
#include "plat/Runtime.h"
#include "services/Conversations.h"
#include "services/HudActivity.h"
#include "services/HudBarrier.h"
#include "services/MoveTiming.h"
#include "services/RunningGame.h"
#include "services/ScoreKeeping.h"
#include "services/Service.h"
#include "services/TorchList.h"
#include "shell/Kelto.h"
#include "states/GameState.h"
#include "support/ServiceRecorder.h"

namespace kelto::test {
namespace {

using Services = kelto::testing::ShellFixture;

/// The names of the interfaces whose slot is filled.
std::vector<std::string> filledSlots() {
    std::vector<std::string> names;
    AllServices::forEach([&]<class I>() {
        if (!Service<I>::isSet()) return;
        // __cxa_demangle allocates the text with malloc and returns null on failure, so the name
        // is copied into the vector before the free, with the raw type name as the fallback;
        // freeing null does nothing.
        char* plain = abi::__cxa_demangle(typeid(I).name(), nullptr, nullptr, nullptr);
        names.emplace_back(plain ? plain : typeid(I).name());
        std::free(plain);
    });
    return names;
}

TEST_F(Services, AResetEmptiesEverySlot) {
    ServiceRecorder services;
    // Without this the empty list below would prove nothing, as slots never filled are empty too.
    ASSERT_EQ(filledSlots().size(), AllServices::size) << "the recorder fills every slot";
    Registry::resetAll();
    EXPECT_EQ(filledSlots(), std::vector<std::string>{});
}

// What fills the slots empties them when it goes, so that no slot names a dead shell, game or HUD.
TEST_F(Services, TheShellTheGameScreenAndItsHudEmptyTheirSlotsWhenTheyGo) {
    auto root = std::make_shared<Kelto>();
    root->newGame();
    ASSERT_EQ(filledSlots().size(), AllServices::size) << "between them they fill every slot";
    // Each shared pointer that may hold the game screen must let go, since the screen is
    // destroyed, and its slots emptied, only with its last owner.
    Registry::gameState.reset();
    Registry::currentState.reset();
    root.reset();
    EXPECT_EQ(filledSlots(), std::vector<std::string>{});
}

TEST_F(Services, WithNoGameEveryCallIsSafeAndAnswersNone) {
    EXPECT_FALSE(Service<RunningGame>::isSet());
    EXPECT_EQ(Registry::level(), nullptr);
    EXPECT_EQ(Registry::hud(), nullptr);
    EXPECT_EQ(Registry::score(), nullptr);
    EXPECT_FALSE(Service<RunningGame>::get().mayCaptureProgress());
    EXPECT_FALSE(Service<HudActivity>::get().isActive());
    EXPECT_EQ(Service<ScoreKeeping>::get().getBonusPoints(), 0);
    // Without a game screen, moves are tweened at their own speed (quick play is the screen's setting).
    EXPECT_TRUE(Service<MoveTiming>::get().animationMode());
    // These three return nothing to check; the test passes if the calls, null arguments included,
    // do no harm.
    Service<HudBarrier>::get().updateHp();
    Service<TorchList>::get().addTorch(nullptr);
    Service<Conversations>::get().playConversation(nullptr, true);
    EXPECT_EQ(Service<Conversations>::get().currentConversation(), nullptr);
    Registry::startStoryMode();   // no shell: the mode is set and nothing starts
    EXPECT_EQ(Registry::difficulty, Configuration::STORY);
    EXPECT_FALSE(Registry::gameState);
}

TEST_F(Services, TheRegistryAndTheStartersGoThroughTheSlots) {
    ServiceRecorder services;
    auto level = std::make_shared<Level>();
    services.level = level;
    EXPECT_EQ(Registry::level(), level.get());

    // Leaves just the calls of the two starters in the list, so the tutorial and the story account
    // for one newGame each.
    services.clearCalls();
    Registry::startTutorial();
    Registry::startStoryMode();
    EXPECT_EQ(services.calls(), (std::vector<std::string>{"newGame", "newGame"}));
    EXPECT_EQ(Registry::difficulty, Configuration::STORY);

    Registry::resetAll();
    EXPECT_EQ(Registry::level(), nullptr) << "a reset empties every slot";
}

TEST_F(Services, TheGameScreenIsTheRunningGameWhileItLivesAndHandsKeysToTheShell) {
    ServiceRecorder services;
    auto older = std::make_shared<GameState>();
    auto game = std::make_shared<GameState>();
    older.reset();   // an older game screen going leaves the newer one in its slots
    game->level = std::make_shared<Level>();
    EXPECT_EQ(Registry::level(), game->level.get());
    EXPECT_TRUE(Service<RunningGame>::get().mayCaptureProgress());
    game->addUpkeepable(nullptr);
    EXPECT_EQ(game->listOfUpkeepables.size(), 1u);

    game->init();
    // init may have called the services too; clearing leaves only the key to account for. No shell
    // is made here, so the recorder still holds the slot that gets the key.
    services.clearCalls();
    plat::Runtime::get().injectKeyUp(plat::Key::Menu);
    plat::Runtime::get().step(1.0 / 60);
    EXPECT_EQ(services.calls(), std::vector<std::string>{"handleDeviceKey Menu"});

    game.reset();
    EXPECT_EQ(Registry::level(), nullptr);
    EXPECT_FALSE(Service<RunningGame>::isSet()) << "the recorder's slot was taken by the game, which emptied it";
}

} // namespace
} // namespace kelto::test
