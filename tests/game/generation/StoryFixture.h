#pragma once
// A story game for the story builder and its scripts: the builder set as the
// game screen's builder, a fresh lifetime record, the HUD and the shell
// recorded, and helpers that build an index as a level change does and put the
// hero on its start.
#include <memory>
#include <string>
#include <vector>

#include "GenerationFixture.h"
#include "actors/Actor.h"
#include "generation/StoryLevelCreator.h"
#include "generation/StoryModeGenerator.h"
#include "monsters/ActorFactory.h"
#include "plat/Timers.h"
#include "plat/Tween.h"
#include "playercharacters/Player.h"
#include "sound/SoundManager.h"
#include "world/Cutscene.h"

namespace kelto::test {

class StoryTest : public GenerationTest {
protected:
    std::shared_ptr<StoryModeGenerator> gen;

    void SetUp() override {
        GenerationTest::SetUp();
        SoundManager::resetForTest();
        Registry::difficulty = Configuration::STORY;
        Registry::tutorialInStory = true;
        MetaGameManager::getInstance().newMetaGameInformation();
        gen = std::make_shared<StoryModeGenerator>();
        game().generator = gen;
        services.clearCalls();
    }
    void TearDown() override {
        Registry::cutscene.reset();
        Registry::tutorialInStory = false;
        gen.reset();
        GenerationTest::TearDown();
        SoundManager::resetForTest();
    }

    /// The level of story index i, built as a level change builds it: the builder moved to i - 1, then
    /// its first three steps.
    std::shared_ptr<Level> build(int index) {
        gen->currentLevelIndex = index - 1;
        gen->preCreateLevel();
        auto built = gen->createLevel();
        gen->postCreateLevel();
        return built;
    }
    /// The hero made on the level's start, as the game screen does at the first level of a game.
    Player& placeHero() {
        const IntPoint s = level().start;
        ActorFactory::newActor(ActorType::KELTO, tile(s.ix(), s.iy()));
        return *Registry::player;
    }
    /// The hero moved onto the level's start, as a level change does.
    void moveHeroToStart() {
        Player& hero = *Registry::player;
        level().add(std::static_pointer_cast<AnimatedObject>(hero.shared_from_this()));
        hero.setToStart();
    }
    /// Both clocks on by seconds in 1/60 s steps, as the main loop runs them.
    void run(double seconds) {
        const int steps = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < steps; ++i) {
            plat::Tweener::advance(1.0 / 60.0);
            plat::MsTimer::advanceAll(1000.0 / 60.0);
        }
    }
    /// The running game's whole upkeep list once, as the close of a turn runs it.
    void upkeep() {
        const auto list = game().listOfUpkeepables;
        for (const auto& u : list) u->upkeep();
    }
    /// Whether the recorder logged the call since the last clear.
    bool called(const std::string& line) const { return services.count(line) > 0; }
};

} // namespace kelto::test
