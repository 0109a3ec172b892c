/*
 * Holds two rock throwers that share the line search but differ in temper. Foxy keeps her
 * distance: she throws along a clear line, retreats when the hero is in range and she can't throw,
 * and closes in otherwise. Gwenny never retreats; she throws or walks closer.
 */
#include "monsters/FoxyMama.h"

#include "config/Configuration.h"
#include "playercharacters/Player.h"
#include "services/HudMessages.h"
#include "services/Service.h"
#include "skills/Skill.h"
#include "texts/TextConversations.h"

namespace kelto {

namespace {
constexpr double kFoxyFps = 10;
constexpr double kGwennyFps = 9;
constexpr double kReloadedFps = 8;
/// How far along the line a thrower looks for the first actor.
constexpr int kLineReach = 3;
constexpr double kGwennyTauntThreshold = 0.7;
} // namespace

// ---- Foxy ----

FoxyMama::FoxyMama() : FoxyMama(ActorType::FoxyMama) {}

FoxyMama::FoxyMama(ActorType kind) : Monster(kind, characterClip("foxy", kFoxyFps)) {
    shadowOffset = Configuration::foxyMamaShadowOffset;
    addClips(false);
}

// A rebuilt Foxy plays at 8 frames a second, a new one at 10.
std::shared_ptr<plat::MovieClip> FoxyMama::makeDefaultClip(bool reloaded) const {
    return characterClip("foxy", reloaded ? kReloadedFps : kFoxyFps);
}

void FoxyMama::addClips(bool) { addFrozenClips("frozen_foxy", "frozen_cracked_foxy"); }

// The full cooldown keeps attackReady, and so canThrow, from allowing a rock right after waking.
void FoxyMama::wakeUp() { wakeUpWithFullCooldown(); }

// The same range serves twice: canThrow requires it, and takeTurn retreats within it when no throw
// is possible.
bool FoxyMama::isTooCloseToKelto() const { return distanceToHero() <= Configuration::rangedAttackRange; }

bool FoxyMama::canThrow() const {
    const auto d = lineToHero();
    if (!attackReady() || !d || !isTooCloseToKelto()) return false;
    const auto [first, at] = firstActorOnLine(*d, kLineReach);
    // The first actor must be the hero, so anyone standing between them blocks the throw. A
    // distance of 1 is refused: with a reach of 3 she throws at 2 or 3, and backs off from a hero
    // right beside her. Testing first for null keeps an empty line from matching a missing hero.
    return first && first.get() == hero() && at > 1;
}

void FoxyMama::takeTurn() {
    auto keep = self();
    if (shouldNotMove()) {
        nextEnemy();
    } else if (canThrow()) {
        // Unlike Gwenny, Foxy passes the torch on herself after the throw.
        skill->execute();
        Service<HudMessages>::get().playSystemMessage("Foxy threw a rock at Kelto");
        trashTalk();
        nextEnemy();
    } else if (isTooCloseToKelto()) {
        moveAwayFromKelto();
    } else {
        moveCloserToKelto();
    }
}

void FoxyMama::trashTalk() { Monster::trashTalk(TextConversations::FoxyTaunt1, TextConversations::FoxyTaunt2); }

// ---- Gwenny ----

Gwenny::Gwenny() : Monster(ActorType::Gwenny, characterClip("Gwenny", kGwennyFps)) { addClips(false); }

std::shared_ptr<plat::MovieClip> Gwenny::makeDefaultClip(bool reloaded) const {
    return characterClip("Gwenny", reloaded ? kReloadedFps : kGwennyFps);
}

// Gwenny uses Foxy's frozen pictures, so a change to those shows on both.
void Gwenny::addClips(bool) { addFrozenClips("frozen_foxy", "frozen_cracked_foxy"); }

void Gwenny::wakeUp() { wakeUpWithFullCooldown(); }

// Unlike Foxy, she spares a frozen hero and sets no least distance, so she also throws at a hero
// right beside her. The early null test means the comparison below can't match on two nulls.
bool Gwenny::canThrow() const {
    const Player* h = hero();
    const auto d = lineToHero();
    if (!h || h->isFrozen() || !attackReady() || !d || distanceToHero() > Configuration::rangedAttackRange) return false;
    return firstActorOnLine(*d, kLineReach).first.get() == h;
}

void Gwenny::takeTurn() {
    auto keep = self();
    if (shouldNotMove()) {
        nextEnemy();
    } else if (canThrow()) {
        // The rock hands the torch to the hero, whose knock gives it up.
        skill->execute();
        trashTalk();
    } else {
        moveCloserToKelto();
    }
}

void Gwenny::trashTalk() {
    Monster::trashTalk(TextConversations::GwennyTaunt1, TextConversations::GwennyTaunt2, kGwennyTauntThreshold);
}

} // namespace kelto
