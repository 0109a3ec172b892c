/*
 * Two monsters choose one action per turn from the hero's position and the state of their skill.
 * Either takeTurn() hands the torch on from every branch: nextEnemy() does it directly, while the
 * Monster step helpers do it themselves and so must not be followed by another nextEnemy(). The
 * healer also speaks during its turn, when pushed and when it dies, and saves whether it has
 * greeted the hero.
 */
#include "monsters/Guardian.h"

#include <algorithm>

#include "config/Configuration.h"
#include "save/SerialKinds.h"
#include "services/HudMessages.h"
#include "services/Service.h"
#include "skills/Skill.h"

namespace kelto {

namespace {
constexpr double kGuardianFps = 12;
constexpr double kHealerFps = 12;

void systemMessage(const std::string& text) { Service<HudMessages>::get().playSystemMessage(text); }
} // namespace

// ---- Guardian ----

Guardian::Guardian() : Monster(ActorType::Guardian, characterClip("Bat", kGuardianFps)) {
    shadowOffset = Configuration::guardianShadowOffset;
    addClips(false);
}

std::shared_ptr<plat::MovieClip> Guardian::makeDefaultClip(bool) const { return characterClip("Bat", kGuardianFps); }

void Guardian::addClips(bool) { addMovieClip(characterClip("frozen_bat", 1), "frozen"); }

void Guardian::takeTurn() {
    auto keep = self();
    if (shouldNotMove()) {
        nextEnemy();
    } else if (isNextToPlayer()) {
        // While the skill cools the guardian keeps its place beside the hero and just gives up the
        // turn.
        if (attackReady()) skill->execute();
        nextEnemy();
    } else {
        moveCloserToKelto();
    }
}

void Guardian::removeEffect(StatusType type) {
    if (!hasEffect(type)) return;
    if (type == StatusType::Abomination) {
        offset = Configuration::keltoSpriteOffset;
        setBitmap();
    } else if (type == StatusType::FireImmune || type == StatusType::Frozen) {
        setBitmap();
    }
    std::erase_if(statusEffects, [type](const Status& s) { return s.type == type; });
}

// ---- Healer ----

Healer::Healer() : Monster(ActorType::Healer, characterClip("Kelto", kHealerFps)) {
    shadowOffset = Configuration::ratShadowOffset;
}

std::shared_ptr<plat::MovieClip> Healer::makeDefaultClip(bool) const { return characterClip("Kelto", kHealerFps); }

void Healer::takeTurn() {
    auto keep = self();
    // Tested before shouldNotMove(), so a healer that is awake but stunned or frozen still greets.
    // The flag is saved, so a reload does not repeat the greeting.
    if (awake && !greetedThePlayer) {
        systemMessage(properName + ": Come here, Kelto, and take a shot of medicine!");
        greetedThePlayer = true;
    }
    if (shouldNotMove()) {
        nextEnemy();
    } else if (skill && !skill->isReady()) {
        // The null test in this condition lets a healer without a skill fall through: it
        // approaches, and beside the hero it only speaks.
        moveAwayFromKelto();
    } else if (isNextToPlayer()) {
        if (attackReady()) skill->execute();
        systemMessage("Trust me, that shot will help you later!");
        nextEnemy();
    } else {
        moveCloserToKelto();
    }
}

void Healer::getPushed(Direction direction, int distance) {
    auto keep = self();
    Monster::getPushed(direction, distance);
    systemMessage("Hey! I only want to help!");
}

void Healer::die() {
    // A repeated call stops here, so the scream comes once.
    if (hasDied_) return;
    auto keep = self();
    Monster::die();
    systemMessage("Aaaaaaaaaaaaaaaaaaaaaaaaah!");
}

void Healer::registerSerialMembers(plat::SerialMembers& members) {
    Monster::registerSerialMembers(members);
    members.add("greetedThePlayer", greetedThePlayer);
}

} // namespace kelto
