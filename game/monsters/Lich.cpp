/*
 * Drives a monster that stops at its drain distance and attacks from there instead of closing in.
 * Every turn ends with the torch handed on, by nextEnemy() or by the step itself.
 */
#include "monsters/Lich.h"

#include "config/Configuration.h"
#include "levels/Tile.h"
#include "skills/Skill.h"

namespace kelto {

namespace {
constexpr double kLichFps = 8;
} // namespace

Lich::Lich() : Lich(ActorType::Lich) {}

Lich::Lich(ActorType kind) : Monster(kind, characterClip("Lich", kLichFps)) {
    shadowOffset = Configuration::lichShadowOffset;
    addClips(false);
}

std::shared_ptr<plat::MovieClip> Lich::makeDefaultClip(bool) const { return characterClip("Lich", kLichFps); }

void Lich::addClips(bool) { addFrozenClips("frozen_lich", "frozen_cracked_lich"); }

// This loosens only the ground rule: firstSafeStep() still asks hasNoFire(), so fire bars a lich's
// step.
bool Lich::canSafelyWalkTo(const std::shared_ptr<Tile>& tile) const { return tile && tile->isActorFree(); }

void Lich::wakeUp() { wakeUpWithFullCooldown(); }

void Lich::takeTurn() {
    auto keep = self();
    // Without a hero the distance is the largest int, so the lich tries to step, finds no
    // direction and passes.
    const bool inReach = distanceToHero() <= Configuration::lichDrainDistance;
    if (shouldNotMove()) {
        nextEnemy();
    } else if (inReach && attackReady()) {
        skill->execute();
        nextEnemy();
    } else if (inReach) {
        nextEnemy();
    } else {
        moveCloserToKelto();
    }
}

} // namespace kelto
