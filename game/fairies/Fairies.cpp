#include "fairies/Fairies.h"

#include "config/Configuration.h"
#include "core/Registry.h"
#include "levels/Tile.h"
#include "playercharacters/Player.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "terrain/TerrainFactory.h"

namespace kelto {

namespace {
constexpr double kFairyFps = 2;
} // namespace

Fairy::Fairy(ActorType kind, const char* look, const char* name, int ammo)
    : Monster(kind, TerrainFactory::newClip(TerrainFactory::textureAtlas, look, kFairyFps)), floeAmmo(ammo) {
    properName = name;
    hp = maxHp = 1;
    // Held, never used; its owner is set once the fairy is placed (adoptSkill).
    skill = SkillFactory::newSkill(SkillType::Bite);
}

void Fairy::takeTurn() {
    auto keep = self();
    const Player* hero = Registry::player;
    if (shouldNotMove() || !hero || !hero->getTile() || !getTile()) nextEnemy();
    else if (distanceToActor(*hero) <= 1) moveAwayFromKelto();
    else moveCloserToKelto();
}

bool Fairy::canSafelyWalkTo(const std::shared_ptr<Tile>& tile) const { return tile && tile->isActorFree(); }

void Fairy::leaveTrailingEffect() {
    const auto& tile = getTile();
    if (!tile) return;
    if (floeAmmo > 0) layTrail(*tile);
    if (floeAmmo <= 0) die();
    else --floeAmmo;
}

BlueFairy::BlueFairy() : Fairy(ActorType::BlueFairy, "BlueFairy", "Blue Fairy", Configuration::blueFairyAmmo) {}
void BlueFairy::layTrail(Tile& tile) { tile.addFloe(); }

PurpleFairy::PurpleFairy()
    : Fairy(ActorType::PurpleFairy, "PurpleFairy", "Purple Fairy", Configuration::purpleFairyAmmo) {}
void PurpleFairy::layTrail(Tile& tile) { tile.addCurrent(); }

RedFairy::RedFairy() : Fairy(ActorType::RedFairy, "RedFairy", "Red Fairy", Configuration::redFairyAmmo) {}
void RedFairy::layTrail(Tile& tile) { tile.addFlame(); }

} // namespace kelto
