/*
 * Holds the skill a candy or note gives and draws the picture that belongs to it. The skill is
 * always settled before the clip is built, because the picture name comes from the skill. Candies
 * point to the shared configured skills, while a note gets a new one.
 */
#include "terrain/Scroll.h"

#include <algorithm>

#include "actors/Actor.h"
#include "playercharacters/Player.h"
#include "config/Configuration.h"
#include "config/ConfigurationObjects.h"
#include "core/Registry.h"
#include "core/Utils.h"
#include "save/SerialKinds.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"

namespace kelto {

Scroll::Scroll(Made made, bool note)
    : Terrain(made, TerrainType::Scroll, nullptr), skill(note ? SkillFactory::newSkill(SkillType::Curse) : randomSkill()) {
    addClip(pictureOf(skill), "default");
    play("default");
}

std::shared_ptr<plat::MovieClip> Scroll::pictureOf(const std::shared_ptr<Skill>& s) const {
    return characterClip(s ? s->smallCandyName : std::string("scroll"), 1);
}

std::shared_ptr<Skill> Scroll::randomSkill() {
    std::vector<std::shared_ptr<Skill>> all;
    for (const auto& s : ConfigurationObjects::candySkills)
        if (s) all.push_back(s);
    std::vector<std::shared_ptr<Skill>> pool;
    if (Registry::player) {
        // This adds one copy of the list fewer than the ratio: a ratio of 3 gives two copies of
        // each spell.
        for (int i = 1; i < Configuration::playModeDuplicateCandyRatio; ++i) pool.insert(pool.end(), all.begin(), all.end());
        // A candy is one of the spells the hero does not already hold.
        for (const auto& spell : Registry::player->skillArray) {
            if (!spell) continue;
            // Only the first match is erased for each held spell. With one copy in the pool the
            // spell is gone; with two it stays, at half the weight of the others.
            auto it = std::find_if(pool.begin(), pool.end(),
                                   [&](const auto& s) { return s->skillType == spell->skillType; });
            if (it != pool.end()) pool.erase(it);
        }
    } else {
        pool = all;
    }
    // A pool of fewer than two would leave no real choice, so all candies come back. If none are
    // configured, the result is null.
    if (pool.size() < 2) pool = all;
    return Utils::randomElement(pool).value_or(nullptr);
}

DisciplineType Scroll::getDiscType() const { return skill ? skill->disciplineType : DisciplineType::Scroll; }

bool Scroll::isNote() const { return skill && skill->skillType == SkillType::Curse; }

void Scroll::replaceSkill(std::shared_ptr<Skill> newSkill, const std::string& clipName) {
    skill = std::move(newSkill);
    addClip(pictureOf(skill), clipName);
    play(clipName);
}

void Scroll::registerSerialMembers(plat::SerialMembers& m) {
    Terrain::registerSerialMembers(m);
    m.add("skill", skill).add("owner", owner).add("tier", tier);
}

void Scroll::PostUnserializeInit() {
    Terrain::PostUnserializeInit();
    // The picture is stored only as "default", so a scroll saved under another clip name falls
    // back to it and still shows its current skill.
    addClip(pictureOf(skill), "default", false);
    playSavedClip();
}

} // namespace kelto
