/*
 * Plays the story's ending in the court and then hands over to the credits. createLevel sets the
 * hall, the cast and the first lines, and nextCommand starts the fade out of white, after which
 * the lines begin. Two further steps move the hero about and bring Quillsh's later lines, each
 * move scheduling the next by timer. The last lines lead to a fade to black, and goToCredits then
 * settles the saved data and changes the screen.
 */
#include "generation/LevelEndingCreator.h"

#include "actors/Actor.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "generation/StoryModeGenerator.h"
#include "generation/ThroneRoom.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "plat/Display.h"
#include "plat/Tween.h"
#include "playercharacters/Player.h"
#include "progress/KeltoProgressManager.h"
#include "save/MetaGameManager.h"
#include "save/MetaGameObject.h"
#include "services/BoardCamera.h"
#include "services/Conversations.h"
#include "services/HudActivity.h"
#include "services/Screens.h"
#include "services/Service.h"
#include "sound/SoundManager.h"
#include "world/Conversation.h"
#include "states/CreditsState.h"
#include "states/GameState.h"

namespace kelto {

namespace {

using A = ActorType;
using C = Configuration;
using TC = TextConversations;
using Self = LevelEndingCreator;
namespace room = throne_room;

/// The court's pillars are sorted with the cast by row, at the actors' own order.
constexpr double kCourtPillarOrder = 0.5;

} // namespace

void Self::createLevel() {
    // The reset comes before this scene makes tweens of its own; placed after nextCommand it would
    // hit the white fade as well.
    plat::Tweener::reset();
    Service<HudActivity>::get().becomeInactive();
    level->setTileset(C::Castle);
    level->start = kStart;
    level->startingWallX = room::kWallX;
    level->startingWallY = room::kWallY;
    room::layCourtHall(gen, *level, kCourtPillarOrder);
    for (const IntPoint& p : kJesters) ActorFactory::newActor(A::Jester, tile(p));
    ActorFactory::newActor(A::King, tile(kKing));
    ActorFactory::newActor(A::Chaunko, tile(kChaunko));
    if (auto quillsh = ActorFactory::newActor(A::QuillshActor, tile(kQuillsh)))
        quillsh->play("staffless");
    // Set, not started: the first lines wait for the white to clear.
    Service<Conversations>::get().setConversation(conversation(TC::FinalCutscene1, C::ADVANCE_AUTOMATIC));
    Registry::cutscene = cutsceneOf<Self>({&Self::whiteFadeIn, &Self::keltoWalksDownOnce, &Self::keltoMovesBack});
    nextCommand();
}

void Self::whiteFadeIn() {
    whiteQuad = screenQuad(0xFFFFFF, 1.0f);
    plat::Tweener::to(whiteQuad, kWhiteFade, {{plat::Prop::Alpha, 0.0}})
        ->ease(plat::Ease::Linear)
        .onComplete(bound(&Self::startScene));
}

// Starts the conversation that createLevel had set but not begun.
void Self::startScene() {
    if (whiteQuad) whiteQuad->removeFromParent(true);
    Service<Conversations>::get().advanceConversation();
}

// The actors are sorted twice: once so that the hero's new order value counts before he moves, and
// again because the step changes his place among them.
void Self::keltoWalksDownOnce() {
    SoundManager::play("Walk");
    auto& camera = Service<BoardCamera>::get();
    if (Player* kelto = hero()) kelto->setDisplayOrderValue(kHeroOrder);
    camera.sortActorsInDisplayList();
    step(hero(), Direction::SW);
    camera.sortActorsInDisplayList();
    after(kStepApart, bound(&Self::keltoMovesDownAgain));
}

void Self::keltoMovesDownAgain() {
    SoundManager::play("Walk");
    step(hero(), Direction::SE);
    after(kStepApart, bound(&Self::keltoMovesDownAThirdTime));
}

void Self::keltoMovesDownAThirdTime() {
    SoundManager::play("Walk");
    step(hero(), Direction::SW);
    after(kBeforeQuillshStops, bound(&Self::quillshStopsKelto));
}

void Self::quillshStopsKelto() { setAndAdvance(conversation(TC::FinalCutscene2, C::ADVANCE_AUTOMATIC)); }

// Both timers start now, so kBeforeLastLines is counted from the start of this step and not from
// the step back.
void Self::keltoMovesBack() {
    after(kStepBackDelay, [] { step(hero(), Direction::NW); });
    after(kBeforeLastLines, bound(&Self::quillshTalksAboutArgo));
}

// The fade is timed from the start of these lines, not from their end, so longer lines need a
// longer kBeforeFade.
void Self::quillshTalksAboutArgo() {
    setAndAdvance(conversation(TC::FinalCutscene3, C::ADVANCE_AUTOMATIC));
    after(kBeforeFade, bound(&Self::fadeOut));
}

void Self::fadeOut() {
    blackQuad = screenQuad(0x000000, 0.0f);
    plat::Tweener::to(blackQuad, kBlackFade, {{plat::Prop::Alpha, 1.0}})
        ->ease(plat::Ease::Linear)
        .onComplete(bound(&Self::goToCredits));
}

// The completion is counted on the lifetime record, which is separate from the progress wiped
// here. The save runs even when there is no record to count on.
void Self::goToCredits() {
    KeltoProgressManager::getInstance().wipeProgress();
    auto& meta = MetaGameManager::getInstance();
    if (MetaGameObject* record = meta.getMetaGameInformation()) record->increaseStoryModeCompletions();
    meta.saveMetaGameData();
    // With the menu open over the game, replacing the screen on top would take off only the menu.
    auto& screens = Service<Screens>::get();
    screens.returnToGameState();
    // The story is over: no frame or key hook of the game runs on under the credits.
    if (const auto game = Registry::gameState) game->destroy();
    auto credits = std::make_shared<CreditsState>(true);
    screens.switchState(credits, true);
    credits->init();
    // The black comes off last, once the credits are up, so the finished board doesn't show in
    // between.
    if (blackQuad) blackQuad->removeFromParent(true);
}

} // namespace kelto
