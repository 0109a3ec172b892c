// The start-up pass: every part once, in its fixed order, and its tables.
#include <gtest/gtest.h>

#include <string>

#include "shell/StartupPass.h"
#include "effects/Shadow.h"
#include "levels/Level.h"
#include "sound/SoundManager.h"
#include "world/TileLocator.h"

using namespace kelto;

TEST(StartupPass, RunsEachPartOnceInItsOrder) {
    runStartupPass();
    runStartupPass();
    std::vector<std::string> parts(startupPassLog().begin(), startupPassLog().end());
    EXPECT_EQ(parts, (std::vector<std::string>{"shadow map", "Configuration", "TextConversations", "ActorFactory",
                                               "serializer", "Level", "SoundManager", "TileLocator"}));

    ASSERT_NE(ConfigurationObjects::shadowOffsets, nullptr);
    EXPECT_EQ(ConfigurationObjects::shadowOffsets->get(ActorType::KELTO), IntPoint(-4, 3));
    EXPECT_EQ(ConfigurationObjects::shadowOffsets->get(ActorType::Squid), std::nullopt);
    // The spell lists keep a slot per kind; the spell classes fill them.
    EXPECT_EQ(ConfigurationObjects::ultimateSkills.size(), 3u);
    EXPECT_EQ(ConfigurationObjects::candySkills.size(), 6u);
    EXPECT_EQ(ConfigurationObjects::iceSkills.size(), 3u);

    EXPECT_EQ(Level::wallRect.width, 192);
    EXPECT_EQ(Level::wallRect.height, 168);
    EXPECT_EQ(Level::rect.width, 50);
    EXPECT_EQ(Level::rect.height, 70);
    EXPECT_DOUBLE_EQ(SoundManager::effectsVolume(), 0.25);
    EXPECT_DOUBLE_EQ(SoundManager::musicVolume(), 0.17);
    ASSERT_EQ(TileLocator::neighbors().size(), 6u);
    for (const auto& v : TileLocator::neighbors()) EXPECT_EQ(v.x + v.y + v.z, 0);
}
