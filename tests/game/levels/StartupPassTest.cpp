// The start-up pass: every part once, in its fixed order, and its tables.
#include <gtest/gtest.h>

#include <string>

#include "shell/StartupPass.h"
#include "effects/Shadow.h"
#include "levels/Level.h"
#include "monsters/ActorFactory.h"
#include "skills/Skill.h"
#include "sound/SoundManager.h"
#include "world/TileLocator.h"

using namespace kelto;

// Runs the pass twice before reading the log, so a part that ran again would show up as a second
// entry. The comparison also fixes the order.
TEST(StartupPass, RunsEachPartOnceInItsOrder) {
    runStartupPass();
    runStartupPass();
    std::vector<std::string> parts(startupPassLog().begin(), startupPassLog().end());
    EXPECT_EQ(parts, (std::vector<std::string>{"shadow map", "Configuration", "TextConversations", "ActorFactory",
                                               "serializer", "Level", "SoundManager", "TileLocator"}));

    ASSERT_NE(ConfigurationObjects::shadowOffsets, nullptr);
    EXPECT_EQ(ConfigurationObjects::shadowOffsets->get(ActorType::KELTO), IntPoint(-4, 3));
    // A kind without an entry gives an empty optional, which callers can tell apart from an offset
    // of (0, 0).
    EXPECT_EQ(ConfigurationObjects::shadowOffsets->get(ActorType::Squid), std::nullopt);
    // One skill per kind, in the kinds' order, with no owner: later users hand these very objects out.
    auto holdsKinds = [](const auto& skills, const auto& kinds) {
        // In a lambda ASSERT leaves only the lambda. A table of the wrong size is not indexed, and
        // the remaining tables are still checked.
        ASSERT_EQ(skills.size(), kinds.size());
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            ASSERT_TRUE(skills[i]);
            EXPECT_EQ(skills[i]->skillType, kinds[i]);
            EXPECT_FALSE(skills[i]->getOwner());
            EXPECT_TRUE(skills[i]->isReady());
        }
    };
    holdsKinds(ConfigurationObjects::ultimateSkills, ConfigurationObjects::ultimateSkillKinds);
    holdsKinds(ConfigurationObjects::candySkills, ConfigurationObjects::candySkillKinds);
    holdsKinds(ConfigurationObjects::iceSkills, ConfigurationObjects::iceSkillKinds);
    holdsKinds(ConfigurationObjects::airSkills, ConfigurationObjects::airSkillKinds);
    holdsKinds(ConfigurationObjects::fireSkills, ConfigurationObjects::fireSkillKinds);
    // Holds the pointer itself, so the comparison after another pass tells the same object from an
    // equal new one.
    const auto firstCandy = ConfigurationObjects::candySkills[0];
    runStartupPass();
    EXPECT_EQ(ConfigurationObjects::candySkills[0], firstCandy) << "made once";

    using A = ActorType;
    EXPECT_EQ(ActorFactory::enemyTypes, (std::vector<ActorType>{A::Rat, A::Bat, A::Guardian, A::Troggle, A::FoxyMama,
                                                                A::Lich, A::Brute, A::Slime, A::Trickster}));

    // These are the steps between the wall cells that DrawingTest expects, 192 across and 168
    // down.
    EXPECT_EQ(Level::wallRect.width, 192);
    EXPECT_EQ(Level::wallRect.height, 168);
    EXPECT_EQ(Level::rect.width, 50);
    EXPECT_EQ(Level::rect.height, 70);
    EXPECT_DOUBLE_EQ(SoundManager::effectsVolume(), 0.25);
    EXPECT_DOUBLE_EQ(SoundManager::musicVolume(), 0.17);
    ASSERT_EQ(TileLocator::neighbors().size(), 6u);
    // Cube coordinates on a hex grid sum to zero. A neighbour step such as (1, -1, 0) sums to zero
    // too, so adding it keeps a position valid.
    for (const auto& v : TileLocator::neighbors()) EXPECT_EQ(v.x + v.y + v.z, 0);
}
