// The hero's side of capturing and resuming the game in progress.
#include "playercharacters/Player.h"
#include "levels/Tile.h"
#include "services/HudSpells.h"
#include "services/Service.h"
#include "skills/Skill.h"

namespace kelto {

StoryHeroState Player::storyState() const {
    StoryHeroState state;
    state.skillArray = std::make_shared<SkillList>(skillArray.begin(), skillArray.end());
    state.leftScroll = leftScroll;
    state.rightScroll = rightScroll;
    state.numIceSkills = numIceSkills;
    state.numAirSkills = numairSkills;
    state.numFireSkills = numFireSkills;
    state.hp = hp;
    return state;
}

void Player::takeStoryState(const KeltoProgressObject& record) {
    auto keep = self();
    auto asSkill = [this](const std::shared_ptr<Skill>& skill) {
        if (skill) skill->setOwner(self());
        return skill;
    };
    skillArray.clear();
    if (const auto& saved = record.storyModePlayerSkills())
        for (const auto& s : *saved)
            if (auto skill = asSkill(s)) skillArray.push_back(skill);
    leftScroll = asSkill(record.storyModeLeftScroll());
    rightScroll = asSkill(record.storyModeRightScroll());
    setNumSkills(record.storyModeIceSkills(), record.storyModeAirSkills(), record.storyModeFireSkills());
    hp = record.storyModePlayerHP();
}

void Player::disarmForCapture() {
    auto keep = self();
    // A capture taken while a leap is in the air would keep him on its target tile without its slot
    // (a monster may stand there) and the jump's aim from the take-off: the leap lands first.
    if (currentSkill && currentSkill->skillType == SkillType::Jump) landFlightNow();
    if (auto skill = currentSkill) {
        if (skill->skillType == SkillType::Jump) {
            skill->highlightedRandomMove();
            if (!skill->cancelCast()) {
                // The jump has begun: it counts as used. Left where no step took him (a vortex between
                // two leaps), he enters the tile, as the jump's own end would have him do.
                const auto tile = getTile();
                if (tile && tile->getActor().get() != this && tile->isActorFree()) finishJumping();
                else skill->exhaust();
            }
        } else {
            skill->cancelCast();
        }
    }
    Service<HudSpells>::get().updateSkills();
}

} // namespace kelto
