#include "skills/SkillFactory.h"

#include "skills/Skill.h"

namespace kelto {

namespace {
struct CandyLook {
    SkillType type;
    DisciplineType discipline;
    int tier;
    const char* candyName;
    const char* smallCandyName;
};
// The kinds that lie on the board as candy or note, with the pictures that show them.
constexpr CandyLook kLooks[] = {
    {SkillType::Snowball, DisciplineType::Ice, 1, "candy_snowball", "candy_small_snowball"},
    {SkillType::Floe, DisciplineType::Ice, 2, "candy_floe", "candy_small_floe"},
    {SkillType::Dash, DisciplineType::Air, 1, "candy_rush", "candy_small_draw"},
    {SkillType::Jump, DisciplineType::Air, 2, "candy_jump", "candy_small_jump"},
    {SkillType::Flames, DisciplineType::Fire, 1, "candy_flametrap", "candy_small_flame"},
    {SkillType::Rotisserie, DisciplineType::Fire, 2, "candy_rotisserie", "candy_small_rotisserie"},
    {SkillType::Curse, DisciplineType::Scroll, 0, "candy_curse", "scroll"},
    {SkillType::FakeJump, DisciplineType::Air, 0, "candy_jump", "candy_small_jump"},
};
} // namespace

std::shared_ptr<Skill> SkillFactory::newSkill(SkillType type) {
    for (const CandyLook& look : kLooks) {
        if (look.type != type) continue;
        auto skill = std::make_shared<Skill>(type, look.discipline);
        skill->tier = look.tier;
        skill->mustBeCast = type != SkillType::Curse;
        skill->candyName = look.candyName;
        skill->smallCandyName = look.smallCandyName;
        return skill;
    }
    return nullptr;
}

} // namespace kelto
