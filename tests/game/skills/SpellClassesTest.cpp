// Each hero spell is built as its own class and read back
// from a record as that class, with its settings.
#include <gtest/gtest.h>

#include "save/SerializationManager.h"
#include "skills/SkillFactory.h"
#include "support/Scenario.h"
#include "game/skills/SpellSupport.h"

namespace kelto::test {
namespace {

TEST(SpellClasses, TheFactoryBuildsEachSpellAsItsClassAndARecordReadsBackAsIt) {
    const std::pair<SkillType, const char*> rows[] = {
        {SkillType::Snowball, "SnowballSkill"}, {SkillType::Floe, "FloeSkill"},
        {SkillType::Abomination, "AbominationSkill"}, {SkillType::Dash, "DashSkill"},
        {SkillType::Jump, "JumpSkill"}, {SkillType::Gale, "GaleSkill"},
        {SkillType::Flames, "FlamesSkill"}, {SkillType::Blast, "BlastSkill"},
        {SkillType::Rotisserie, "RotisserieSkill"},
    };
    Scenario s(".K");   // the saved classes are registered with the board
    auto& sm = SerializationManager::getInstance();
    for (const auto& [kind, className] : rows) {
        SCOPED_TRACE(className);
        auto spell = SkillFactory::newSkill(kind);
        ASSERT_TRUE(spell);
        EXPECT_EQ(std::string(spell->serialClassName()), className);
        EXPECT_TRUE(spell->mustBeCast);
        spell->remainingCooldown = 1;
        const std::string text = sm.serializeObject(*spell);
        auto back = std::dynamic_pointer_cast<Skill>(sm.unserializeObject(text));
        ASSERT_TRUE(back);
        EXPECT_EQ(std::string(back->serialClassName()), className);
        EXPECT_EQ(back->skillType, spell->skillType);
        EXPECT_EQ(back->getRemainingCooldown(), 1);
        EXPECT_EQ(sm.serializeObject(*back), text);
    }
}

} // namespace
} // namespace kelto::test
