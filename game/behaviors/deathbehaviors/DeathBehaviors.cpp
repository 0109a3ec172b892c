#include "actors/Actor.h"
#include "behaviors/deathbehaviors/DeathBehavior.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "monsters/Monster.h"
#include "services/Conversations.h"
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
    auto keep = actor->self();
    Actor& a = *actor;
    a.hp = 0;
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

std::shared_ptr<DeathBehavior> deathBehaviorForKind(ActorType kind, Actor* actor) {
    return ActorFactory::deathBehaviorFor(kind, actor);
}

} // namespace kelto
