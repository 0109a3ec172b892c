// The story builder: one level of each story index built as a level change
// builds it (the builder's three steps: the board, its script, the index's
// music, HUD steps, grants and note), and the same with the board's floor and
// walls drawn, as the game screen draws it next. And one frame of the logic of
// the opening cinematic and of the boss fight on the real shell and game
// screen, headless and undrawn.
// Medians: run with --benchmark_filter=Story --benchmark_repetitions=9.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "BenchRuntime.h"
#include "TestBoard.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "generation/StoryModeGenerator.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "hud/Hud.h"
#include "plat/Clock.h"
#include "plat/Runtime.h"
#include "plat/Services.h"
#include "plat/Storage.h"
#include "plat/Timers.h"
#include "plat/Tween.h"
#include "playercharacters/Player.h"
#include "progress/SavedClasses.h"
#include "shell/Kelto.h"
#include "shell/StartupPass.h"
#include "world/ClickInfo.h"
#include "world/Conversation.h"
#include "save/MetaGameManager.h"
#include "save/MetaGameObject.h"
#include "states/GameState.h"
#include "world/Cutscene.h"

using namespace kelto;

namespace {

void buildStoryIndex(benchmark::State& state, bool draw) {
    if (!testboard::loadAtlasesOnce(KELTO_DATA_DIR)) return state.SkipWithError("no generated atlases");
    const int index = static_cast<int>(state.range(0));
    Registry::difficulty = Configuration::STORY;
    Registry::tutorialInStory = true;
    // The lifetime flags are set already, so no build writes the record.
    MetaGameObject& record = MetaGameManager::getInstance().newMetaGameInformation();
    record.setHasPlayedStoryMode();
    Registry::tutorialInStory = index == 3 || index == 4;
    plat::Random::seed(1);
    Registry::gameState = std::make_shared<GameState>();
    auto generator = std::make_shared<StoryModeGenerator>();
    Registry::gameState->generator = generator;
    for (auto _ : state) {
        generator->currentLevelIndex = index - 1;
        generator->preCreateLevel();
        auto level = generator->createLevel();
        generator->postCreateLevel();
        if (draw) {
            level->drawTiles(true);
            level->drawTheWalls();
        }
        benchmark::DoNotOptimize(level->listOfLandTiles.size());
        state.PauseTiming();
        Registry::gameState->listOfUpkeepables.clear();
        Registry::cutscene.reset();
        plat::Tweener::reset();
        state.ResumeTiming();
    }
    generator->script.reset();
    Registry::gameState->generator.reset();
    Registry::gameState.reset();
    Registry::tutorialInStory = false;
    MetaGameManager::getInstance().resetForTest();
}

using bench::logicFrame;

/// A story game on the real root with the level of this index built by a level change from the one
/// before it; none when the runtime or the data is missing.
std::shared_ptr<Kelto> startStoryAt(int index) {
    if (!bench::headlessGameRuntime()) return nullptr;
    plat::LocalStore::setBackend(plat::makeMemoryStoreBackend());
    plat::Tweener::reset();
    Registry::resetAll();
    runStartupPass();
    MetaGameManager::getInstance().newMetaGameInformation();
    plat::Random::seed(1);
    auto& display = plat::Runtime::get().display();
    display.setLogicalSize(320, 480);
    display.start();
    auto root = std::make_shared<Kelto>();
    display.stage().addChild(root);
    Registry::KELTOMAIN = root.get();
    Registry::difficulty = Configuration::STORY;
    Registry::tutorialInStory = false;
    root->newGame();
    auto& story = static_cast<StoryModeGenerator&>(*Registry::gameState->generator);
    story.currentLevelIndex = index - 1;
    Registry::gameState->nextLevel();
    return root;
}

void endStory(const std::shared_ptr<Kelto>& root) {
    auto& display = plat::Runtime::get().display();
    root->removeFromParent(true);
    Registry::resetAll();
    plat::Tweener::reset();
    display.scheduler().purge();
    display.stop();
    MetaGameManager::getInstance().resetForTest();
}

/// Whether a line waits for a tap that moves it on; then it is completed, as a player's tap does.
void tapThroughLine() {
    if (auto c = Registry::gameState->hud->currentConversation();
        c && !c->isEnded() && Registry::inputMode == Configuration::ADVANCE_CUTSCENE)
        c->completeCurrentDialogue();
}

/// The opening cinematic as it plays from its build: the black cover and its captions, the pan down the
/// hall, the arrival through the teleporter and the first lines, 21 s of frames in all.
void StoryOpeningFrame(benchmark::State& state) {
    const auto root = startStoryAt(2);
    if (!root) return state.SkipWithError("no generated atlases or no runtime");
    for (auto _ : state) {
        tapThroughLine();
        logicFrame();
    }
    // By 20.3 s the hero has walked in from the teleporter on (11, 13).
    if (!Registry::player || !Registry::player->getTile() || Registry::player->getTile()->getCoordinates() != IntPoint(9, 9))
        state.SkipWithError("the opening never reached its first lines");
    endStory(root);
}

/// The boss fight reached in a story game on the real root: the level built by a level change, its
/// opening scene moved through line by line, then frames of the fight, the hero stepping east and back
/// every half second so that the portals spawn and their monsters wake and act.
void StoryBossFightFrame(benchmark::State& state) {
    const auto root = startStoryAt(13);
    if (!root) return state.SkipWithError("no generated atlases or no runtime");
    for (int i = 0; i < 60 * 120 && Registry::cutscene && Registry::cutscene->index < 7; ++i) {
        tapThroughLine();
        logicFrame();
    }
    if (!Registry::cutscene || Registry::cutscene->index < 7) {
        state.SkipWithError("the fight never began");
    }
    long frame = 0;
    bool east = true;
    for (auto _ : state) {
        if (++frame % 30 == 0 && Registry::player) {
            Registry::player->handleClick(ClickInfo{east ? Direction::E : Direction::W, TiltedDirection::TN});
            east = !east;
        }
        logicFrame();
    }
    endStory(root);
}

void StoryIndexBuild(benchmark::State& s) { buildStoryIndex(s, false); }
void StoryIndexBuildAndDraw(benchmark::State& s) { buildStoryIndex(s, true); }
BENCHMARK(StoryIndexBuild)->DenseRange(1, 14)->Unit(benchmark::kMicrosecond);
BENCHMARK(StoryIndexBuildAndDraw)->DenseRange(1, 14)->Unit(benchmark::kMicrosecond);
BENCHMARK(StoryOpeningFrame)->Unit(benchmark::kMicrosecond)->Iterations(60 * 21);
BENCHMARK(StoryBossFightFrame)->Unit(benchmark::kMicrosecond)->Iterations(3600);

} // namespace
