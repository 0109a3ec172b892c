/*
 * Builds the generated story levels from constant plans that give tileset, strip size, actors and
 * opening lines. The base createLevel runs the shared steps on the plan, and levels two to five
 * add nothing but their plan to it. Level one has its own createLevel, which reuses the same
 * helpers but chooses how the story opens and updates the lifetime record.
 */
#include "generation/GeneratedStoryLevels.h"

#include "config/Configuration.h"
#include "core/Registry.h"
#include "generation/StoryModeGenerator.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "save/MetaGameManager.h"
#include "save/MetaGameObject.h"
#include "services/Screens.h"
#include "services/Service.h"
#include "states/NoteState.h"

namespace kelto {

namespace {

using A = ActorType;
using C = Configuration;
using TC = TextConversations;

const GeneratedLevelPlan kLevelOne{C::Cellar, 4, {{A::IntroSlime, 1}}, nullptr};
// The strip number and the actors are independent: 6 sizes the strip here, while 1 + 2 + 1 = 4
// actors are placed.
const GeneratedLevelPlan kLevelTwo{C::Cellar, 6, {{A::Rat, 1}, {A::Slime, 2}, {A::IntroTrickster, 1}},
                                   &TC::Level2OpeningCutscene};
const GeneratedLevelPlan kLevelThree{C::Dungeon, 6,
                                     {{A::Rat, 1}, {A::Slime, 2}, {A::Trickster, 1}, {A::IntroFoxyMama, 1}},
                                     &TC::Level3OpeningCutscene};
const GeneratedLevelPlan kLevelFour{
    C::Dungeon, 6,
    {{A::Rat, 1}, {A::Slime, 2}, {A::FoxyMama, 1}, {A::IntroBrute, 1}, {A::Trickster, 1}},
    &TC::Level4OpeningCutscene};
const GeneratedLevelPlan kLevelFive{C::Sewer, 9, {{A::IntroBat, 1}, {A::Rat, 2}, {A::Slime, 3}, {A::Squid, 1}},
                                    &TC::Level5OpeningCutscene};

} // namespace

// plan is kept as a reference, so the plan passed in must outlive the creator. The constants above
// do; a temporary would not.
GeneratedStoryLevelCreator::GeneratedStoryLevelCreator(StoryModeGenerator& generator, std::shared_ptr<Level> board,
                                                       const GeneratedLevelPlan& levelPlan)
    : StoryLevelCreator(generator, std::move(board)), plan(levelPlan) {}

void GeneratedStoryLevelCreator::createLevel() {
    if (plan.opening) endAndPlay(conversation(*plan.opening, C::GAME));
    level->setTileset(plan.tileset);
    layStrip();
    placeActors();
    layArrivalPad();
}

// The strip number reaches addRemainingTiles alone; the start tiles, pillars and holes are the
// builder's own choice.
void GeneratedStoryLevelCreator::layStrip() {
    gen.addStartingTiles();
    gen.addRemainingTiles(plan.stripNumber);
    gen.addPillars();
    gen.addHoles();
}

void GeneratedStoryLevelCreator::placeActors() {
    for (const auto& [kind, count] : plan.actors) level->addActorsOfType(kind, count);
}

// Reads the start from the level when called, so a start changed earlier moves the pad with it. If
// there is no tile there, no pad is laid.
void GeneratedStoryLevelCreator::layArrivalPad() {
    if (auto start = tile(level->start.ix(), level->start.iy())) start->giveFakeExit();
}

LevelOneCreator::LevelOneCreator(StoryModeGenerator& generator, std::shared_ptr<Level> board)
    : GeneratedStoryLevelCreator(generator, std::move(board), kLevelOne) {}

// Here the arrival pad goes down before the actors, the reverse of the base order.
void LevelOneCreator::createLevel() {
    level->setTileset(plan.tileset);
    layStrip();
    layArrivalPad();
    placeActors();
    if (Registry::tutorialInStory) {
        setTutorialAsHavingBeenDone();
        auto note = std::make_shared<NoteState>(C::storyModeIntroNote);
        Service<Screens>::get().switchState(note, false);
        note->init();
    } else {
        // The lines are named directly because this level's plan has a null opening. In the other
        // branch the note comes first and the lines are not started here.
        endAndPlay(conversation(TC::Level1OpeningCutscene, C::GAME));
    }
    auto& meta = MetaGameManager::getInstance();
    // The flag is tested first so that the record is written on the first story play and not on
    // each later one. Without a record nothing is set or saved.
    if (MetaGameObject* record = meta.getMetaGameInformation(); record && !record->getHasPlayedStoryMode()) {
        record->setHasPlayedStoryMode();
        meta.saveMetaGameData();
    }
}

void LevelOneCreator::setTutorialAsHavingBeenDone() {
    auto& meta = MetaGameManager::getInstance();
    if (MetaGameObject* record = meta.getMetaGameInformation()) {
        record->setHasDoneTutorial();
        meta.saveMetaGameData();
    }
}

LevelTwoCreator::LevelTwoCreator(StoryModeGenerator& generator, std::shared_ptr<Level> board)
    : GeneratedStoryLevelCreator(generator, std::move(board), kLevelTwo) {}

LevelThreeCreator::LevelThreeCreator(StoryModeGenerator& generator, std::shared_ptr<Level> board)
    : GeneratedStoryLevelCreator(generator, std::move(board), kLevelThree) {}

LevelFourCreator::LevelFourCreator(StoryModeGenerator& generator, std::shared_ptr<Level> board)
    : GeneratedStoryLevelCreator(generator, std::move(board), kLevelFour) {}

LevelFiveCreator::LevelFiveCreator(StoryModeGenerator& generator, std::shared_ptr<Level> board)
    : GeneratedStoryLevelCreator(generator, std::move(board), kLevelFive) {}

} // namespace kelto
