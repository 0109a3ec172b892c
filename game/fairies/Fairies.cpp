/*
 * Runs a fairy's turn around the hero and its trail of terrain. Fairy holds the shared rules, and
 * each colour supplies only its frames, its supply and the terrain it lays.
 */
#include "fairies/Fairies.h"

#include "config/Configuration.h"
#include "levels/Tile.h"
#include "playercharacters/Player.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"

namespace kelto {

namespace {
constexpr double kFairyFps = 2;
} // namespace

// The look comes in as an argument because look() is still pure virtual while this base is being
// constructed.
Fairy::Fairy(ActorType kind, const char* look, const char* name, int ammo)
    : Monster(kind, characterClip(look, kFairyFps)), floeAmmo(ammo) {
    properName = name;
    hp = maxHp = 1;
    // Held, never used; its owner is set once the fairy is placed (adoptSkill).
    skill = SkillFactory::newSkill(SkillType::Bite);
}

std::shared_ptr<plat::MovieClip> Fairy::makeDefaultClip(bool) const { return characterClip(look(), kFairyFps); }

void Fairy::takeTurn() {
    // A move can end in die(), so this reference keeps the fairy alive until the turn is over.
    auto keep = self();
    if (shouldNotMove() || !hero() || !getTile()) nextEnemy();
    else if (distanceToHero() <= 1) moveAwayFromKelto();
    else moveCloserToKelto();
}

bool Fairy::canSafelyWalkTo(const std::shared_ptr<Tile>& tile) const { return tile && tile->isActorFree(); }

void Fairy::leaveTrailingEffect() {
    const auto& tile = getTile();
    if (!tile) return;
    // With a supply of 2, the first two tiles left get a trail and the third brings death without
    // one.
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
