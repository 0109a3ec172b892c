#include "monsters/ActorFactory.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "config/Configuration.h"
#include "config/ConfigurationObjects.h"
#include "core/Registry.h"
#include "effects/Shadow.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/Monster.h"
#include "monsters/Slime.h"
#include "monsters/Squid.h"
#include "playercharacters/Player.h"
#include "playercharacters/PrinceKelto.h"
#include "services/Service.h"
#include "services/UpkeepList.h"

namespace kelto {

namespace {
std::shared_ptr<Actor> build(ActorType kind) {
    switch (kind) {
    case ActorType::KELTO: return std::make_shared<PrinceKelto>();
    case ActorType::Slime: return std::make_shared<Slime>(kind, nullptr);
    case ActorType::Squid: return std::make_shared<Squid>(kind, nullptr);
    default: break;
    }
    if (enumName(kind)[0] == '\0')
        throw std::runtime_error(std::string("Oops! That's not a right actor for this factory! ") + enumName(kind));
    return std::make_shared<Monster>(kind, nullptr);
}

template <class List, class T>
void listOnce(List& list, const std::shared_ptr<T>& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
} // namespace

std::shared_ptr<Actor> ActorFactory::newActor(ActorType kind, const std::shared_ptr<Tile>& tile, bool fake) {
    std::shared_ptr<Actor> actor = build(kind);
    actor->properName = enumName(kind);
    Level* level = Registry::level();
    if (kind == ActorType::KELTO) {
        auto& hero = static_cast<Player&>(*actor);
        if (Registry::player) Registry::player->passSkills(hero);
        hero.properName = "Prince Kelto";
        hero.hp = hero.maxHp = Configuration::keltoMaxHealth;
        hero.facing = Direction::NE;
        hero.offset = Configuration::keltoSpriteOffset;
        Registry::player = &hero;
        // The tile's occupant leaves the game whole, so no ghost of it keeps taking turns.
        if (auto occupant = tile ? tile->getActor() : nullptr; occupant && level) level->evictActor(occupant);
    }
    if (kind == ActorType::Pillar && level) actor->offset = level->correctPillarOffset();
    if (level) {
        if (auto monster = std::dynamic_pointer_cast<Monster>(actor)) {
            listOnce(level->listOfActors, actor);
            listOnce(level->listOfMonsters, monster);
        } else {
            listOnce(level->listOfActors, actor);
        }
    }
    if (!fake && tile) {
        actor->originalDisplayOrderValue = actor->getDisplayOrderValue();
        actor->setTile(tile);
        if (kind == ActorType::Squid) tile->addSquid(std::static_pointer_cast<Squid>(actor));
        else tile->addActor(actor);
        if (level) level->add(actor, false);
        actor->adjustBitmap();
        Service<UpkeepList>::get().addUpkeepable(actor);
    }
    if (ConfigurationObjects::shadowOffsets) actor->createShadow(ConfigurationObjects::shadowOffsets->get(kind));
    if (kind == ActorType::KELTO) Registry::player = static_cast<Player*>(actor.get());
    return actor;
}

} // namespace kelto
