#include "skills/Skill.h"

#include "actors/Actor.h"
#include "core/Registry.h"
#include "effects/EffectFactory.h"
#include "levels/Level.h"
#include "playercharacters/Player.h"
#include "save/SerialKinds.h"
#include "services/HudSpells.h"
#include "services/Service.h"
#include "terrain/Terrain.h"

namespace kelto {

Skill::Skill(SkillType type, DisciplineType discipline) : disciplineType(discipline), skillType(type) {}

Skill::~Skill() = default;

void Skill::registerSerialMembers(plat::SerialMembers& m) {
    m.add("tier", tier)
        .add("disciplineType", disciplineType)
        .add("skillType", skillType)
        .add("maxCooldown", maxCooldown)
        .add("remainingCooldown", remainingCooldown)
        .add("baseDamage", baseDamage)
        .add("damageType", damageType)
        .add("range", range)
        .add("duration", duration)
        .add("hudImage", hudImage)
        .add("hudImageInactive", hudImageInactive)
        .add("mustBeCast", mustBeCast)
        .add("skillPickerText", skillPickerText)
        .add("candyName", candyName)
        .add("smallCandyName", smallCandyName)
        .add("canBeScroll", canBeScroll)
        .add("flagIsDisabled", flagIsDisabled);
}

void Skill::PostUnserializeInit() {
    highlights.clear();
    flagBeingCast = false;
}

void Skill::setOwner(const std::shared_ptr<Actor>& actor) {
    owner = actor;
    RecolorOwner();
}

void Skill::handleCooldown() {
    if (isReady()) return;
    SetRemainingCooldown(remainingCooldown - 1);
    if (!isReady()) return;
    auto holder = owner.lock();
    if (!holder) return;
    holder->skillIsReady();
    if (holder->isPlayer()) Service<HudSpells>::get().playHudFlashes(skillType);
    else EffectFactory::newEffect(EffectType::MonsterCooldownFlash, holder->getTile());
}

void Skill::deplete() { SetRemainingCooldown(maxCooldown); }

void Skill::resetCooldown() { SetRemainingCooldown(0); }

void Skill::SetRemainingCooldown(int n) {
    remainingCooldown = n;
    RecolorOwner();
}

void Skill::RecolorOwner() {
    auto holder = owner.lock();
    if (!holder || holder->isPlayer()) return;
    if (remainingCooldown > 0) holder->color();
    else holder->uncolor();
}

void Skill::exhaust() {
    flagBeingCast = false;
    SetRemainingCooldown(maxCooldown);
    auto holder = owner.lock();
    if (holder && holder->isPlayer()) {
        auto* hero = static_cast<Player*>(holder.get());
        if (hero->currentSkill.get() == this) hero->currentSkill.reset();
        removeHighlights();
        // A used candy leaves its slot at once, and a candy lying under the hero may take its place.
        auto& slot = hero->leftScroll.get() == this ? hero->leftScroll : hero->rightScroll;
        if (slot.get() == this) {
            slot.reset();
            Service<HudSpells>::get().removeScroll(this);
            hero->checkForScroll();
        }
    }
    Service<HudSpells>::get().updateSkills();
}

void Skill::setAsCurrentSpellOrCast() {
    if (!mustBeCast) {
        execute();
        return;
    }
    auto holder = owner.lock();
    if (holder && holder->isPlayer()) {
        auto* hero = static_cast<Player*>(holder.get());
        hero->currentSkill = shared_from_this();
    }
    flagBeingCast = true;
    createHighlights();
}

void Skill::execute(std::optional<Direction>, std::optional<TiltedDirection>) {}

bool Skill::cancelCast() {
    flagBeingCast = false;
    removeHighlights();
    if (auto holder = owner.lock(); holder && holder->isPlayer()) {
        auto* hero = static_cast<Player*>(holder.get());
        if (hero->currentSkill.get() == this) hero->currentSkill.reset();
    }
    return true;
}

void Skill::createHighlights() { removeHighlights(); }

void Skill::removeHighlights() {
    Level* level = Registry::level();
    while (!highlights.empty()) {
        auto h = highlights.back();
        highlights.pop_back();
        if (level) level->remove(h.get());
    }
}

} // namespace kelto
