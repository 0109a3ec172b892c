// Story and tutorial games on the real game screen: the end of a sequence leaves the game at once, and
// a resumed story's hero gets his candies back on their buttons.
#include <gtest/gtest.h>

#include "../states/GameFixture.h"
#include "generation/StoryModeGenerator.h"
#include "hud/HudScrollButton.h"
#include "generation/TutorialLevelCreators.h"
#include "progress/KeltoProgressObject.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "states/TitleState.h"

namespace kelto::test {
namespace {

using C = Configuration;

TEST_F(GameTest, TheEndOfATutorialGameLeavesForTheTitleAndNothingOfTheGameRunsOn) {
    auto g = start(C::TUTORIAL);
    ASSERT_TRUE(std::dynamic_pointer_cast<StoryModeGenerator>(g->generator));
    g->generator->currentLevelIndex = 2;   // the second tutorial is done
    Player* kelto = Registry::player;
    const auto tileBefore = kelto->getTile();
    const int hp = kelto->hp = 4;
    g->nextLevel();

    EXPECT_TRUE(std::dynamic_pointer_cast<TitleState>(Registry::currentState));
    EXPECT_EQ(g->parent(), nullptr) << "the title replaced the game";
    EXPECT_EQ(g->numChildren(), 0);
    EXPECT_FALSE(g->initialized()) << "its key and frame hooks are gone";
    // No step of the level change ran on the all-water board.
    EXPECT_EQ(kelto->getTile().get(), tileBefore.get());
    EXPECT_EQ(kelto->hp, hp) << "no level's barrier bonus";
    EXPECT_EQ(stores->texts.count("KELTOGAMEPROGRESS"), 0u) << "a tutorial saves nothing";
    // The game's late callbacks and a key reach nothing.
    run(5.0);
    EXPECT_TRUE(std::dynamic_pointer_cast<TitleState>(Registry::currentState));
}

TEST_F(GameTest, AResumedStoryShowsBothCandiesOnTheirOwnButtons) {
    auto& progress = KeltoProgressManager::getInstance();
    KeltoProgressObject& record = progress.newGameProgress();
    record.hasStoryModeProgress = true;
    record.storyModeLevelIndex = 6;
    record.playerSkills = std::make_shared<SkillList>();
    record.playerSkills->push_back(SkillFactory::newSkill(SkillType::Snowball));
    record.playerSkills->push_back(SkillFactory::newSkill(SkillType::Floe));
    record.leftScroll = SkillFactory::newSkill(SkillType::Dash);
    record.rightScroll = SkillFactory::newSkill(SkillType::Jump);
    ASSERT_TRUE(progress.saveGameProgress());
    progress.resetForTest();
    ASSERT_TRUE(progress.loadGameProgress());

    auto g = start(C::STORY);
    EXPECT_EQ(g->generator->currentLevelIndex, 7);
    ASSERT_TRUE(hero().leftScroll && hero().rightScroll);
    EXPECT_EQ(g->hud->leftScroll->getSkill().get(), hero().leftScroll.get());
    EXPECT_EQ(g->hud->rightScroll->getSkill().get(), hero().rightScroll.get());
    EXPECT_EQ(hero().leftScroll->skillType, SkillType::Dash);
    EXPECT_EQ(hero().rightScroll->skillType, SkillType::Jump);
    EXPECT_EQ(g->hud->numSkills, 2) << "the restored spells, and no extra Jump grant";
}

} // namespace
} // namespace kelto::test
