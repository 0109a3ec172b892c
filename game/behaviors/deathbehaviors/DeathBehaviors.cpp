/*
 * Carries out an actor's death in one of several ways, all built on two shared steps: taking the
 * actor out of play and giving up its torch. The standard and no-points deaths post a system
 * message and float a text over the actor, and only the standard one touches the score. The
 * tutorial deaths switch input to the cutscene mode and start a conversation before the removal.
 * Each execute() does nothing without an actor and otherwise holds a shared reference to it until
 * it returns.
 */
#include "actors/Actor.h"
#include "behaviors/deathbehaviors/DeathBehavior.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "monsters/Monster.h"
#include "plat/Tween.h"
#include "services/BoardCamera.h"
#include "services/Conversations.h"
#include "services/HudActivity.h"
#include "services/HudMessages.h"
#include "services/ScoreKeeping.h"
#include "services/Service.h"
#include "services/TorchList.h"
#include "services/UpkeepList.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"

namespace kelto {

namespace {
void systemMessage(const std::string& text) { Service<HudMessages>::get().playSystemMessage(text); }
} // namespace

// Works without a current level too: the tile and the upkeep list are still cleared. Monsters
// leave the level through their own call, and the cast gives null for any other actor, which then
// goes through removeActor.
void DeathBehavior::removeFromGame(Actor& a) {
    a.hp = 0;
    if (const auto& tile = a.getTile()) tile->removeActor(&a);
    if (Level* level = Registry::level()) {
        if (auto* monster = dynamic_cast<Monster*>(&a)) level->removeMonster(monster);
        else level->removeActor(&a);
    }
    Service<UpkeepList>::get().removeUpkeepable(&a);
}

void DeathBehavior::giveUpTorch(Actor& a) { Service<TorchList>::get().giveUpTorch(a.self()); }

void StandardDeath::execute() {
    if (!actor) return;
    // Removal may drop the last other reference to the actor, yet the torch and the floating text
    // still need it afterwards, so this local must outlive them.
    auto keep = actor->self();
    Actor& a = *actor;
    a.hp = 0;
    // Argo dies without the message but still counts as a kill and shows points.
    if (!a.isOfType(ActorType::Argo)) systemMessage(a.properName + " died");
    removeFromGame(a);
    auto& score = Service<ScoreKeeping>::get();
    // Read before the kill is counted: the kill itself may raise the bonus of the next one.
    const int points = score.getBonusPoints();
    score.addKill();
    giveUpTorch(a);
    a.displayFloatingText(points);
}

void NoPointsDeath::execute() {
    if (!actor) return;
    auto keep = actor->self();
    Actor& a = *actor;
    a.hp = 0;
    systemMessage(a.properName + " died");
    removeFromGame(a);
    // No score is read here; -1 stands in the place where StandardDeath passes its points.
    a.displayFloatingText(-1);
    giveUpTorch(a);
}

void SleepyRatDeath::execute() {
    if (!actor) return;
    auto keep = actor->self();
    Registry::inputMode = Configuration::CUTSCENE;
    auto talk = std::make_shared<Conversation>(TextConversations::TutorialCutsceneRatDead, Configuration::GAME);
    if (Level* level = Registry::level()) talk->setHighlightTile(level->getTileByCoordinates(11, 8));
    auto& conversations = Service<Conversations>::get();
    conversations.setCurrentConversation(talk);
    conversations.advanceConversation();
    removeFromGame(*actor);
    giveUpTorch(*actor);
}

void Tutorial2RatDeath::execute() {
    if (!actor) return;
    auto keep = actor->self();
    Registry::inputMode = Configuration::CUTSCENE;
    auto talk = std::make_shared<Conversation>(TextConversations::Tutorial2_8, Configuration::GAME);
    auto& conversations = Service<Conversations>::get();
    conversations.setConversation(talk);
    conversations.advanceConversation();
    removeFromGame(*actor);
    giveUpTorch(*actor);
}

namespace {
/// The lesson's tile, highlighted when the lesson ends.
constexpr int kLessonTileX = 16;
constexpr int kLessonTileY = 11;
/// Play comes back this long after the second rat's death.
constexpr double kGiveControlDelay = 5;
} // namespace

void NotAsSleepyRatDeath::execute() {
    if (!actor) return;
    auto keep = actor->self();
    Registry::inputMode = Configuration::CUTSCENE;
    auto lesson =
        std::make_shared<Conversation>(TextConversations::TutorialCutsceneSecondRatDead, Configuration::CUTSCENE);
    if (Level* level = Registry::level()) lesson->setHighlightTile(level->getTileByCoordinates(kLessonTileX, kLessonTileY));
    auto& conversations = Service<Conversations>::get();
    conversations.setConversation(lesson);
    conversations.advanceConversation();
    removeFromGame(*actor);
    giveUpTorch(*actor);
    Service<BoardCamera>::get().sortActorsInDisplayList();
    // The callback captures nothing and calls a static method, so it stays valid if the actor and
    // this behaviour are gone when the timer fires.
    plat::Tweener::timer(kGiveControlDelay)->onComplete([] { giveControl(); });
}

void NotAsSleepyRatDeath::giveControl() {
    Service<Conversations>::get().endConversation();
    Service<HudActivity>::get().becomeActive();
    // Set after the conversation has ended, so that GAME is the mode left standing whatever ending
    // it does to the input mode.
    Registry::inputMode = Configuration::GAME;
}

std::shared_ptr<DeathBehavior> deathBehaviorForKind(ActorType kind, Actor* actor) {
    return ActorFactory::deathBehaviorFor(kind, actor);
}

} // namespace kelto
