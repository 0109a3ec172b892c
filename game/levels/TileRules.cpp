// The tile operations that carry game rules on actors: fire, ice, vortexes,
// drowning, explosions and crushing.
#include "actors/Actor.h"
#include "core/Registry.h"
#include "effects/EffectFactory.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/Monster.h"
#include "monsters/Slime.h"
#include "monsters/Squid.h"
#include "services/BoardCamera.h"
#include "services/HudBarrier.h"
#include "services/HudMessages.h"
#include "services/Service.h"
#include "sound/SoundManager.h"
#include "terrain/Current.h"
#include "terrain/Flame.h"
#include "terrain/Floe.h"
#include "terrain/TerrainFactory.h"
#include "world/TileLocator.h"

namespace kelto {

namespace {
std::shared_ptr<Tile> selfOf(Tile& tile) { return tile.weak_from_this().lock(); }

template <class T>
std::shared_ptr<T> lay(TerrainType kind, Tile& tile) {
    auto t = Terrain::create<T>(kind, TerrainFactory::newClip(TerrainFactory::textureAtlas, "actor_", 10));
    t->setTile(selfOf(tile));
    t->setBitmap();
    if (Level* level = Registry::level()) level->add(t, false);
    return t;
}

void removeFromBoard(const AnimatedObject* object) {
    if (Level* level = Registry::level()) level->remove(object);
}
} // namespace

void Tile::addFlame() {
    removeAnyFloe();
    if (canBeFlamed()) {
        if (auto s = getSlime()) {
            EffectFactory::newEffect(EffectType::SingleFlame, selfOf(*this));
            s->takeDamage(1, DamageType::FIRE);
            return;
        }
        flame = lay<Flame>(TerrainType::Flame, *this);
        return;
    }
    if (hasAMonster() && !hasPillar()) {
        EffectFactory::newEffect(EffectType::SingleFlame, selfOf(*this));
        getActor()->takeDamage(1, DamageType::FIRE);
    }
}

void Tile::snuffAnyFlames() {
    if (auto f = getFlame()) removeFromBoard(f.get());
    flame.reset();
}

void Tile::removeAnyFloe() {
    auto f = getFloe();
    if (!f) return;
    removeFromBoard(f.get());
    floe.reset();
    if (auto s = getSlime()) s->checkForWater();
    if (auto a = getActor()) a->checkForWater();
}

void Tile::addCurrent() {
    if (auto a = getActor(); a && a->actorType == ActorType::Argo) return;
    if (hasPillar() || hasCurrent()) return;
    current = lay<Current>(TerrainType::Current, *this);
}

void Tile::disperseAnyCurrent() {
    if (auto c = getCurrent()) c->disperse();
    current.reset();
}

void Tile::tallyDrowning() { ++drownCount; }

void Tile::explode() {
    auto self = selfOf(*this);
    for (Direction d : kAllDirections) {
        EffectFactory::newEffect(EffectType::Explosion, self, nullptr, false);
        auto n = TileLocator::newTileInDirection(d, this, 1);
        auto a = n ? n->getActor() : nullptr;
        if (a && a->roomToBeForcePushed(d)) {
            a->stun(1);
            a->getPushedByPlayer(d, 1);
        }
    }
    Service<BoardCamera>::get().sortActorsInDisplayList();
    SoundManager::play("Bomb");
    Service<HudBarrier>::get().updateHp();
}

void Tile::crushAnyMonsters() {
    if (!hasAMonster()) return;
    auto m = getActor();
    Service<HudMessages>::get().playSystemMessage(m->properName + " was crushed");
    m->die();
    SoundManager::play("crush");
}

void Tile::killAnySquids() {
    if (auto s = getSquid()) s->die();
    squid.reset();
}

void Current::disperse() {
    if (const auto& tile = getTile(); tile && tile->getCurrent().get() == this) tile->removeCurrent();
    if (Level* level = Registry::level()) level->remove(this);
}

void Current::bounce(Actor& actor) {
    auto keep = std::static_pointer_cast<Terrain>(shared_from_this());
    actor.getBounced();
    disperse();
    SoundManager::play("SlimeLaunch");
}

void Flame::burn(Actor& actor) {
    auto keep = std::static_pointer_cast<Terrain>(shared_from_this());
    actor.takeDamage(1, DamageType::FIRE);
    SoundManager::play("Blazing_On");
    if (const auto& tile = getTile(); tile && tile->getFlame().get() == this) tile->removeFlame();
    if (Level* level = Registry::level()) level->remove(this);
}

} // namespace kelto
