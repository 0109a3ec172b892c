/*
 * Decides the turns of three monsters that do more than step and strike. Each takeTurn tests
 * shouldNotMove first, then chooses between its attack and a step; the plain step helpers pass the
 * turn themselves, so nextEnemy is called only on the other paths. The troggle spreads its attack
 * over two turns, with warmedUp and chargeDirection carrying the decision across. The summoner
 * steps first and then aims its skill backwards.
 */
#include "monsters/Trickster.h"

#include "config/Configuration.h"
#include "levels/Tile.h"
#include "playercharacters/Player.h"
#include "save/SerialKinds.h"
#include "services/HudMessages.h"
#include "services/Service.h"
#include "skills/Skill.h"
#include "sound/SoundManager.h"
#include "texts/TextConversations.h"
#include "world/TileLocator.h"

namespace kelto {

namespace {
constexpr double kTricksterFps = 9;
constexpr double kTroggleFps = 8;
constexpr double kChargingReloadedFps = 1;
constexpr double kVargasFps = 11;
/// How far along the line the troggle looks for what stands before the hero.
constexpr int kShotReach = 3;
} // namespace

// ---- Trickster ----

Trickster::Trickster() : Trickster(ActorType::Trickster) {}

Trickster::Trickster(ActorType kind) : Monster(kind, characterClip("trickster", kTricksterFps)) {
    shadowOffset = Configuration::tricksterShadowOffset;
    addClips(false);
}

std::shared_ptr<plat::MovieClip> Trickster::makeDefaultClip(bool) const {
    return characterClip("trickster", kTricksterFps);
}

void Trickster::addClips(bool) { addFrozenClips("frozen_trickster", "frozen_cracked_trickster"); }

void Trickster::wakeUp() { wakeUpWithFullCooldown(); }

bool Trickster::canSwap() const {
    const Player* h = hero();
    // The null test comes first because the calls after it need a hero.
    return h && !h->inAbominationMode() && attackReady() && distanceToHero() <= Configuration::TeleSwapMaxDistance;
}

void Trickster::takeTurn() {
    auto keep = self();
    if (shouldNotMove()) {
        nextEnemy();
    } else if (canSwap()) {
        skill->execute();
        trashTalk();
        // The swap does not pass the turn, so it is passed here; the two moves below do it
        // themselves.
        nextEnemy();
    } else if (isNextToPlayer()) {
        moveAwayFromKelto();
    } else {
        moveCloserToKelto();
    }
}

void Trickster::trashTalk() {
    // The base call reports whether a taunt played, and the system message fills in only when none
    // did.
    if (!Monster::trashTalk(TextConversations::TricksterTaunt1, TextConversations::TricksterTaunt2))
        Service<HudMessages>::get().playSystemMessage("Trickster swapped places with Kelto");
}

// ---- Troggle ----

Troggle::Troggle() : Troggle(ActorType::Troggle) {}

Troggle::Troggle(ActorType kind) : Monster(kind, characterClip("Troggle", kTroggleFps)) {
    shadowOffset = Configuration::troggleShadowOffset;
    addClips(false);
}

std::shared_ptr<plat::MovieClip> Troggle::makeDefaultClip(bool) const { return characterClip("Troggle", kTroggleFps); }

void Troggle::addClips(bool reloaded) {
    addFrozenClips("frozen_troggle", "frozen_cracked_troggle");
    // At the reloaded rate a frame stays for 1 second instead of 1/8.
    addMovieClip(characterClip("chargingTroggle", reloaded ? kChargingReloadedFps : kTroggleFps), "charging");
}

bool Troggle::playerIsInRange() {
    const auto d = lineToHero();
    const int distance = distanceToHero();
    // The upper bound is exclusive: a hero exactly trogglePossibleChargeDistance away is out of
    // range.
    if (!d || distance < 1 || distance >= Configuration::trogglePossibleChargeDistance) return false;
    // Written even when the shot turns out blocked or the attack is cooling. That does no harm, as
    // the line is read only once warmedUp is set, and the turn that sets it has just refreshed the
    // line.
    chargeDirection = d;
    chargeDistance = Configuration::troggleFixedChargeDistance;
    return true;
}

bool Troggle::hasClearShot() const {
    const auto d = lineToHero();
    if (!d) return false;
    const auto first = firstActorOnLine(*d, kShotReach).first;
    // Only the nearest actor found counts: an S_HEAVY one blocks the charge, while a lighter one
    // or an empty line lets it go.
    return !first || first->weightClass != S_HEAVY;
}

void Troggle::takeTurn() {
    auto keep = self();
    // A troggle stopped here keeps warmedUp and its line, so the charge is put off and not lost.
    if (shouldNotMove()) {
        nextEnemy();
        return;
    }
    // Tested before any look at the hero, which is what makes the charge blind: he may have left
    // the line since the warm-up.
    if (warmedUp) {
        chargeAtPlayer();
        return;
    }
    const bool inLine = playerIsInRange() && hasClearShot();
    if (inLine && attackReady()) {
        warmUp();
        nextEnemy();
    } else if (inLine) {
        // In line but cooling, it holds its place instead of stepping, and so keeps the line for
        // when it is ready.
        nextEnemy();
    } else {
        moveCloserToKelto();
    }
}

void Troggle::warmUp() {
    play("charging");
    shake();
    SoundManager::play("Troggle");
    warmedUp = true;
    if (!isNextToPlayer()) return;
    Player* h = hero();
    SoundManager::play("Guardian");
    h->takeDamage(1);
    h->playDamageEffects(*this);
}

void Troggle::chargeAtPlayer() {
    auto keep = self();
    // Without a kept line (a damaged record) there is nothing to charge along: the turn ends.
    if (!chargeDirection || !skill) {
        warmedUp = false;
        chargeDirection.reset();
        chargeDistance = 0;
        play("default");
        nextEnemy();
        return;
    }
    // The charge has its full fixed length, however near the hero stood when the line was taken.
    skill->range = Configuration::troggleFixedChargeDistance;
    // The charge runs while the charging clip shows, so its cooldown tints that clip; the warm-up ends after.
    skill->execute(chargeDirection);
    // No nextEnemy follows on this path, unlike the one above: passing the turn is left to the
    // charge.
    warmedUp = false;
    play("default");
    SoundManager::play("Rocket");
    chargeDirection.reset();
    chargeDistance = 0;
}

void Troggle::registerSerialMembers(plat::SerialMembers& members) {
    Monster::registerSerialMembers(members);
    // Saved together, so a troggle stored between warm-up and charge still knows its line when
    // loaded.
    members.add("warmedUp", warmedUp).add("chargeDirection", chargeDirection).add("chargeDistance", chargeDistance);
}

// ---- The summoner ----

LordVargas::LordVargas() : LordVargas(ActorType::LordVargas) {}

LordVargas::LordVargas(ActorType kind) : Monster(kind, characterClip("Lordvargas", kVargasFps)) {
    shadowOffset = Configuration::lordVargasShadowOffset;
    addClips(false);
}

std::shared_ptr<plat::MovieClip> LordVargas::makeDefaultClip(bool) const {
    return characterClip("Lordvargas", kVargasFps);
}

void LordVargas::addClips(bool) { addFrozenClips("frozen_lordvargas", "frozen_cracked_lordvargas"); }

void LordVargas::takeTurn() {
    auto keep = self();
    if (shouldNotMove()) {
        nextEnemy();
        return;
    }
    if (!attackReady()) {
        moveCloserToKelto();
        return;
    }
    // A copy taken before the step, because getTile() names the new tile afterwards.
    const auto left = getTile();
    if (moveCloserToKeltoWithoutPassingTurn()) {
        // The direction runs from the new tile to the old one: after a step east it is west, so
        // the summons goes to the tile just left.
        if (auto back = TileLocator::strictDirectionFromTileToTile(getTile(), left)) skill->execute(back);
        trashTalk();
        // Trouble where the step ends is checked at its end, and the check hands the torch on.
        if (isDead() || !getTile() || getTile()->hasTrouble()) return;
    }
    // Also reached when no step was possible, in which case nothing is summoned. The early return
    // above keeps the turn from being passed twice.
    nextEnemy();
}

void LordVargas::trashTalk() { Monster::trashTalk(TextConversations::VargasTaunt1, TextConversations::VargasTaunt2); }

} // namespace kelto
