/*
 * Gives the bats their turn: an idle check, then a bite and retreat beside the hero, or an
 * approach whose length depends on the ground below. The variants keep this takeTurn and change
 * only the pictures, the shadow or the virtual bite.
 */
#include "monsters/Bat.h"

#include "config/Configuration.h"
#include "levels/Tile.h"
#include "skills/Skill.h"

namespace kelto {

namespace {
constexpr double kBatFps = 10;
constexpr double kBlackBatFps = 9;
} // namespace

Bat::Bat() : Bat(ActorType::Bat, characterClip("Bat", kBatFps)) {}

Bat::Bat(ActorType kind, std::shared_ptr<plat::MovieClip> defaultClip) : Monster(kind, std::move(defaultClip)) {
    shadowOffset = Configuration::BatShadowOffset;
    addClips(false);
}

std::shared_ptr<plat::MovieClip> Bat::makeDefaultClip(bool) const { return characterClip("Bat", kBatFps); }

void Bat::addClips(bool) { addFrozenClips("frozen_bat", "frozen_cracked_bat"); }

// Replaces the ground rules of walking with one test for an empty actor slot; a null tile is
// refused.
bool Bat::canSafelyWalkTo(const std::shared_ptr<Tile>& tile) const { return tile && tile->isActorFree(); }

void Bat::takeTurn() {
    auto keep = self();
    if (shouldNotMove()) {
        nextEnemy();
    } else if (isNextToPlayer()) {
        if (!attackReady()) {
            nextEnemy();
            return;
        }
        bite();
        // Runs whatever bite() did, so a bat whose bite is empty still backs off.
        moveAwayFromKelto();
    } else if (getTile() && getTile()->isWater() && !getTile()->hasFloe()) {
        moveCloserToKelto();
    } else {
        twoStepWalk();
    }
}

void Bat::bite() {
    if (attackReady()) skill->execute();
}

// The bat's constructor has already set its own shadow offset, so this assignment has to come
// after it.
BlackBat::BlackBat() : Bat(ActorType::BlackBat, characterClip("BlackBat", kBlackBatFps)) { shadowOffset = IntPoint(); }

std::shared_ptr<plat::MovieClip> BlackBat::makeDefaultClip(bool) const {
    return characterClip("BlackBat", kBlackBatFps);
}

void BlackBat::addClips(bool reloaded) {
    // A new licorice bat shows the bat's cracked ice (the bat's constructor adds it); a rebuilt one its own.
    addFrozenClips("frozen_bat", reloaded ? "frozen_cracked_blackbat" : "frozen_cracked_bat");
}

HarmlessBat::HarmlessBat() : Bat(ActorType::HarmlessBat, characterClip("Bat", kBatFps)) {}

} // namespace kelto
