/*
 * Plays the curse kid's turn, where a curse can come in two ways: at once when the turn starts
 * beside the hero, or after a short pause when the walk brings the kid there. Both go through
 * curse(), which checks readiness and ground itself.
 */
#include "monsters/CurseKid.h"

#include "config/Configuration.h"
#include "levels/Tile.h"
#include "plat/Tween.h"
#include "skills/Skill.h"
#include "texts/TextConversations.h"

namespace kelto {

namespace {
constexpr double kCurseKidFps = 8;
} // namespace

CurseKid::CurseKid() : CurseKid(ActorType::CurseKid) {}

CurseKid::CurseKid(ActorType kind) : Monster(kind, characterClip("CurseKid", kCurseKidFps)) {
    shadowOffset = Configuration::CurseKidShadowOffset;
    addClips(false);
}

std::shared_ptr<plat::MovieClip> CurseKid::makeDefaultClip(bool) const {
    return characterClip("CurseKid", kCurseKidFps);
}

void CurseKid::addClips(bool) { addFrozenClips("frozen_cursekid", "frozen_cracked_cursekid"); }

void CurseKid::wakeUp() { wakeUpWithFullCooldown(); }

void CurseKid::takeTurn() {
    auto keep = self();
    if (shouldNotMove()) {
        nextEnemy();
    } else if (isNextToPlayer()) {
        if (!attackReady()) {
            nextEnemy();
            return;
        }
        // May do nothing on slime or water; the taunt and the step away follow all the same.
        curse();
        trashTalk();
        moveAwayFromKelto();
    } else {
        // Guarded twice, once for the walk and once for the timer, because the kid can die during
        // either.
        twoStepWalk(whileAlive<CurseKid>([](CurseKid& kid) {
            plat::Tweener::timer(curseDelay)->onComplete(kid.whileAlive(&CurseKid::curseOnArrival));
        }));
    }
}

void CurseKid::curseOnArrival() {
    // A kid that died meanwhile has handed its torch on with its death.
    if (hasDied_ || isDead()) return;
    auto keep = self();
    curse();
    // Runs even if curse() refused, for example while cooling, so the turn does not stop at this
    // kid.
    nextEnemy();
}

void CurseKid::curse() {
    const auto& tile = getTile();
    if (!attackReady() || !tile || tile->hasSlime() || tile->isWater()) return;
    skill->execute();
}

void CurseKid::trashTalk() {
    Monster::trashTalk(TextConversations::CurseKidTaunt1, TextConversations::CurseKidTaunt2);
}

} // namespace kelto
