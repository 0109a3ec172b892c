// Each hero spell and practice spell is built as its own class and read back
// from a record as that class, with its settings.
#include <gtest/gtest.h>

#include "save/SerializationManager.h"
#include "skills/SkillFactory.h"
#include "skills/TutorialSpells.h"
#include "support/Scenario.h"
#include "game/skills/SpellTestSupport.h"

namespace kelto::test {
namespace {

TEST(SpellClasses, TheFactoryBuildsEachSpellAsItsClassAndARecordReadsBackAsIt) {
    const std::pair<SkillType, const char*> rows[] = {
        {SkillType::Snowball, "SnowballSkill"}, {SkillType::Floe, "FloeSkill"},
        {SkillType::Abomination, "AbominationSkill"}, {SkillType::Dash, "DashSkill"},
        {SkillType::Jump, "JumpSkill"}, {SkillType::Gale, "GaleSkill"},
        {SkillType::Flames, "FlamesSkill"}, {SkillType::Blast, "BlastSkill"},
        {SkillType::Rotisserie, "RotisserieSkill"}, {SkillType::FakeSnowball, "FakeSnowball"},
        {SkillType::FakeJump, "FakeJump"}, {SkillType::FakeFloe, "FakeFloe"},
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
    // The practice spells' lesson state is not kept: a restored one starts its lesson afresh.
    auto fake = std::static_pointer_cast<FakeSnowball>(SkillFactory::newSkill(SkillType::FakeSnowball));
    fake->used = true;
    auto restored = std::dynamic_pointer_cast<FakeSnowball>(sm.unserializeObject(sm.serializeObject(*fake)));
    ASSERT_TRUE(restored);
    EXPECT_FALSE(restored->used);
}

} // namespace
} // namespace kelto::test
