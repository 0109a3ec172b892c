// The monster attacks and the cursed candy, performed by the plain Skill by
// kind. No attack tests readiness, distance or line: the owner's rule has
// decided that. No attack gives up the owner's torch either; the shoves and
// Gwenny's rock hand it to the hero, whose own move then gives it up.
#include <memory>

#include "actors/Actor.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "effects/EffectFactory.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "monsters/Monster.h"
#include "playercharacters/Player.h"
#include "services/Conversations.h"
#include "services/HudMessages.h"
#include "services/Service.h"
#include "skills/Skill.h"
#include "sound/SoundManager.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"
#include "world/TileLocator.h"

namespace kelto {

namespace {

void systemMessage(const std::string& text) { Service<HudMessages>::get().playSystemMessage(text); }

std::shared_ptr<Player> theHero() {
    Player* hero = Registry::player;
    return hero ? std::static_pointer_cast<Player>(hero->self()) : nullptr;
}

} // namespace

void Skill::execute(std::optional<Direction> direction, std::optional<TiltedDirection>) {
    auto keep = shared_from_this();
    performAttack(direction);
}

bool Skill::thereAreMoreBats() {
    Level* level = Registry::level();
    if (!level) return false;
    int rats = 0, bats = 0;
    for (const auto& m : level->listOfMonsters) {
        if (!m) continue;
        if (m->isOfType(ActorType::BlackRat)) ++rats;
        else if (m->isOfType(ActorType::BlackBat)) ++bats;
    }
    return rats < bats;
}

void Skill::playRockThrowAnimation(Direction direction) {
    Player* hero = Registry::player;
    if (!hero) return;
    static constexpr EffectType rocks[] = {EffectType::FoxyRockUpRight,  EffectType::FoxyRockRight,
                                           EffectType::FoxyRockDownRight, EffectType::FoxyRockDownLeft,
                                           EffectType::FoxyRockLeft,      EffectType::FoxyRockUpLeft};
    EffectFactory::newEffect(rocks[index(direction)], hero->getTile());
}

void Skill::performAttack(std::optional<Direction> direction) {
    auto attacker = owner.lock();
    auto hero = theHero();
    if (!hero || !skillType) {
        exhaust();
        return;
    }
    // The attacks that speak of their owner need one; a candy's owner is the hero himself.
    Actor& self = attacker ? *attacker : *hero;
    auto lineToHero = [&] { return TileLocator::strictDirectionFromTileToTile(self.getTile(), hero->getTile()); };

    switch (*skillType) {
    case SkillType::Curse:
        Service<Conversations>::get().playConversation(
            std::make_shared<Conversation>(TextConversations::CurseCandyEaten, Configuration::GAME));
        SoundManager::play("OrbCollect");
        hero->takeDamage(1);
        break;
    case SkillType::BatBite:
    case SkillType::Bite:
    case SkillType::OktoBite:
        hero->takeDamage(1);
        hero->playDamageEffects(self);
        break;
    case SkillType::CurseAttack: hero->getCurseAttacked(self); break;
    case SkillType::HealthSap:
        hero->takeDamage(1);
        EffectFactory::newEffect(EffectType::LichAttack, hero->getTile());
        self.shake();
        systemMessage("1 Barrier destroyed by a Lich");
        SoundManager::play("LichSap");
        break;
    case SkillType::SquidBite:
        hero->takeDamage(1);
        hero->playDamageEffects(self);
        SoundManager::play("squidattack");
        break;
    case SkillType::SlimeShove:
        self.shake();
        self.passTorch(*hero);
        SoundManager::play("Bump");
        hero->getShoved(1, self);
        break;
    case SkillType::CharlesShove:
        self.shake();
        self.passTorch(*hero);
        hero->getShoved(Configuration::charlesShoveDistance, self);
        SoundManager::play("SlimeLaunch");
        break;
    case SkillType::BruteShove:
        self.shake();
        self.passTorch(*hero);
        hero->takeDamage(1);
        if (direction) hero->facing = *direction;
        hero->getBounced();
        break;
    case SkillType::Foxy_Hurl_Rock:
        self.shake();
        SoundManager::play("Monster_Throw_Stone");
        if (auto d = lineToHero()) playRockThrowAnimation(*d);
        hero->takeDamage(1);
        break;
    case SkillType::Gwenny_Hurl_Rock:
        SoundManager::play("Monster_Throw_Stone");
        // Off a straight line the stone has no way to knock him and the torch stays with the thrower.
        if (auto d = lineToHero()) {
            self.passTorch(*hero);
            hero->getRocked(*d);
        }
        break;
    case SkillType::TeleSwap: {
        self.teleswap(*hero);
        SoundManager::play("Rocket");
        SoundManager::play("Laugh");
        systemMessage("Trickster magically swaps places with Kelto");
        if (hero->getTile() && hero->getTile()->isAnExit()) hero->endLevel();
        EffectFactory::newEffect(EffectType::TeleportPuff, hero->getTile());
        EffectFactory::newEffect(EffectType::TeleportPuff, self.getTile());
        break;
    }
    case SkillType::Stomp: {
        systemMessage("Stomped by a Yeti");
        const auto heroTile = hero->getTile();
        hero->die();
        // Only the picture lands on the hero's tile; the board tile of the stomper stays where it was.
        if (heroTile && attacker) {
            std::weak_ptr<Actor> weak = attacker;
            attacker->animateToTile(heroTile)->onComplete([weak] {
                if (auto a = weak.lock()) a->removeFromListOfMovers();
            });
        }
        break;
    }
    case SkillType::SummonBlackBat: summonBlackBat(direction); return;
    default: break;
    }
    exhaust();
}

void Skill::summonBlackBat(std::optional<Direction> direction) {
    auto attacker = owner.lock();
    if (!attacker || !direction) return;
    const auto target = TileLocator::newTileInDirection(*direction, attacker->getTile());
    // Without room nothing happens at all: no sound, no actor, and the attack stays ready.
    if (!target || !target->isActorFree() || !target->isWalkable()) return;
    SoundManager::play("bat_summon");
    EffectFactory::newEffect(EffectType::PlayerAttack, target);
    ActorFactory::newActor(thereAreMoreBats() ? ActorType::BlackRat : ActorType::BlackBat, target);
    exhaust();
}

} // namespace kelto
