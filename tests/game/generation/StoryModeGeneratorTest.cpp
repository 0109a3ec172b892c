// The story builder: its sequence of indices with their scripts, music and HUD steps, the skip of the
// tutorials, the tutorial sequence, when the story position is saved, the spell grants and the
// running game's own hero.
#include <gtest/gtest.h>

#include <typeinfo>

#include "StoryFixture.h"
#include "generation/CaveLevelCreators.h"
#include "generation/ChaunkoChaseCreator.h"
#include "generation/GeneratedStoryLevels.h"
#include "generation/LevelBossFightCreator.h"
#include "generation/LevelEndingCreator.h"
#include "generation/LevelOpeningCreator.h"
#include "generation/LevelSixCreator.h"
#include "generation/TutorialLevelCreators.h"
#include "progress/KeltoProgressObject.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "states/NoteState.h"
#include "states/TitleState.h"

namespace kelto::test {
namespace {

using C = Configuration;

/// A row of the story's sequence: the script, its tileset and start, and the music after the build.
struct IndexRow {
    // Index expected after the build. build(index) sets the builder one lower and createLevel
    // steps it forward, so row 1 starts from 0.
    int index;
    // A pointer because std::type_info can't be copied; typeid yields an object that lives until
    // the program ends, so the address stays valid.
    const std::type_info* script;
    int tileset;
    IntPoint start;
    std::string music;
    bool segmentsHidden;
};

// What the sound manager reports when no track plays. The loop below starts the title music before
// every build, so a row with this value shows that the build stopped it.
const std::string kStopped = SoundManager::NOMUSIC;

// Walks the story with the tutorials on, as SetUp leaves them. The rows run in story order on one
// builder, so a setting left over from one index would show up at the next.
TEST_F(StoryTest, EachIndexBuildsItsScriptWithItsTilesetAndMusic) {
    const IndexRow rows[] = {
        {1, &typeid(ChaunkoChaseCreator), C::Castle, {8, 6}, kStopped, true},
        {2, &typeid(LevelOpeningCreator), C::Castle, {11, 13}, "opening.mp3", true},
        {3, &typeid(LevelTutorialCreator), C::Castle, {6, 8}, "quillsh.mp3", true},
        {4, &typeid(LevelTutorial2Creator), C::Castle, {6, 8}, "quillsh.mp3", true},
        {5, &typeid(LevelOneCreator), C::Cellar, {6, 5}, "storygameplay.mp3", false},
        {6, &typeid(LevelTwoCreator), C::Cellar, {6, 5}, "storygameplay.mp3", false},
        {7, &typeid(LevelThreeCreator), C::Dungeon, {6, 5}, "storygameplay.mp3", false},
        {8, &typeid(LevelFourCreator), C::Dungeon, {6, 5}, "storygameplay.mp3", false},
        {9, &typeid(LevelFiveCreator), C::Sewer, {6, 5}, kStopped, false},
        {10, &typeid(LevelSixCreator), C::Sewer, {8, 8}, kStopped, false},
        {11, &typeid(LevelSevenCreator), C::Cave, {6, 5}, "gameplay3.mp3", false},
        {12, &typeid(LevelEightCreator), C::Cave, {6, 5}, "gameplay3.mp3", false},
        {13, &typeid(LevelBossFightCreator), C::Castle, {9, 9}, "argodialogue.mp3", false},
        {14, &typeid(LevelEndingCreator), C::Castle, {9, 9}, "staffroll.mp3", false},
    };
    for (const IndexRow& r : rows) {
        SCOPED_TRACE(testing::Message() << "index " << r.index);
        // Without this a row could pass on its predecessor's track: index 4 expects the same
        // "quillsh.mp3" that index 3 has already started.
        SoundManager::playMusic("titlescreen.mp3");
        services.clearCalls();
        auto built = build(r.index);
        EXPECT_EQ(gen->currentLevelIndex, r.index);
        ASSERT_TRUE(gen->script);
        // typeid on the dereferenced pointer gives the dynamic type, so the match is exact: a
        // script class derived from the expected one fails, where a dynamic_cast would accept it.
        // The assertion above keeps a null script from being dereferenced.
        EXPECT_EQ(typeid(*gen->script), *r.script);
        EXPECT_EQ(gen->script->level, built);
        EXPECT_EQ(built.get(), Registry::level()) << "the built board is the running one";
        EXPECT_EQ(built->getTheme(), r.tileset);
        EXPECT_EQ(built->start, r.start);
        EXPECT_EQ(SoundManager::getCurrentlyPlayingMusic(), r.music);
        // Compared with the row's flag instead of only expected true, so indices 5 to 14 also
        // prove that they leave the segment bar unhidden.
        EXPECT_EQ(called("hideSegmentIndicator"), r.segmentsHidden);
        EXPECT_EQ(called("becomeActive"), r.index == 5);
        EXPECT_FALSE(gen->leftTheGame());
    }
}

TEST_F(StoryTest, TheFirstPlayLevelAndTheSewerPipeLevelSetTheirObjectives) {
    Registry::tutorialInStory = false;
    for (int index = 1; index <= 14; ++index) {
        SCOPED_TRACE(index);
        // A leftover goal makes the empty string below meaningful: it can only come from the build
        // clearing the old text, also at levels that show no banner.
        Registry::currentObjective = "an old goal";
        services.clearCalls();
        build(index);
        EXPECT_EQ(Registry::currentObjective, std::string()) << "the banner sets its own when it is made";
        const int banners = services.count("playObjectiveText");
        // Branches on the index really built, not on the loop's. With the tutorials off the step
        // after 2 lands on 5, so the loop's round 3 already expects the first play level's banner.
        if (gen->currentLevelIndex == 5) {
            EXPECT_TRUE(called("playObjectiveText \"" + TextConversations::levelOneObjective + "\" 6"));
        } else if (gen->currentLevelIndex == 10) {
            EXPECT_TRUE(called("playObjectiveText \"" + TextConversations::levelSixObjective + "\" 2"));
        } else {
            EXPECT_EQ(banners, 0);
        }
    }
}

TEST_F(StoryTest, TheFirstPlayLevelWakesTheHudAndTheSegmentBar) {
    // placeHero needs a running board to read the start from, so an earlier level is built first.
    // The hero then belongs to the running game when index 5 is built, and the steps that touch
    // him apply.
    build(4);
    auto& hero = placeHero();
    auto snowball = SkillFactory::newSkill(SkillType::Snowball);
    hero.giveSkill(snowball);
    services.clearCalls();
    build(5);
    const auto& calls = services.calls();
    // Searches from the back and converts to a forward position: with five calls and the last
    // match at position 3, rend minus the iterator is 4, less 1 gives 3. A name that isn't found
    // gives -1. The last match counts because a new board already kicks the segment bar once
    // before the level's own kick.
    const auto at = [&](const std::string& name) {   // the last such call
        return calls.rend() - std::find(calls.rbegin(), calls.rend(), name) - 1;
    };
    EXPECT_LT(at("becomeActive"), at("initScoreText"));
    EXPECT_LT(at("initScoreText"), at("showSegmentIndicator"));
    EXPECT_LT(at("showSegmentIndicator"), at("kickStartSegmentIndicator"));
    EXPECT_EQ(services.count("giveStoryModeStartingSkills"), 1) << "postCreateLevel's grant";
    // He entered with a Snowball, so an empty array shows the clearing; the recorder only logs the
    // grant and adds no spells here.
    EXPECT_TRUE(hero.skillArray.empty()) << "the grant starts by clearing his spells";
    EXPECT_FALSE(called("hideSegmentIndicator"));
}

TEST_F(StoryTest, TheBossLevelAloneRechargesEverySpellAndFillsTheBarrier) {
    build(11);
    auto& hero = placeHero();
    auto snowball = SkillFactory::newSkill(SkillType::Snowball);
    auto gale = SkillFactory::newSkill(SkillType::Gale);
    hero.giveSkill(snowball);
    hero.giveSkill(gale);
    struct Row {
        int index;
        bool recharged;
    };
    // Index 12 is the control: an ordinary level change leaves both cooldowns and the barrier as
    // they were, so the values at 13 can only come from the boss level's own step.
    for (Row r : {Row{12, false}, Row{13, true}}) {
        SCOPED_TRACE(r.index);
        // Set again in each round, and to different values, so that a fixed reduction would not
        // pass for a full recharge: 3 and 9 both have to reach 0.
        snowball->remainingCooldown = 3;
        gale->remainingCooldown = 9;
        hero.hp = 2;
        build(r.index);
        EXPECT_EQ(snowball->getRemainingCooldown(), r.recharged ? 0 : 3);
        EXPECT_EQ(gale->getRemainingCooldown(), r.recharged ? 0 : 9);
        EXPECT_EQ(hero.hp, r.recharged ? hero.maxHp : 2);
    }
}

TEST_F(StoryTest, WithoutTheTutorialsTheOpeningLeadsToTheFirstPlayLevelInOneChange) {
    Registry::tutorialInStory = false;
    build(2);
    placeHero();
    services.clearCalls();
    // The three steps run from index 2 with no further help: the builder itself has to pass over 3
    // and 4 and arrive at 5 within a single createLevel.
    gen->preCreateLevel();
    auto built = gen->createLevel();
    gen->postCreateLevel();
    EXPECT_EQ(gen->currentLevelIndex, 5);
    EXPECT_EQ(typeid(*gen->script), typeid(LevelOneCreator));
    EXPECT_EQ(built->getTheme(), C::Cellar);
    EXPECT_EQ(SoundManager::getCurrentlyPlayingMusic(), "storygameplay.mp3");
    EXPECT_TRUE(called("becomeActive"));
    EXPECT_TRUE(called("kickStartSegmentIndicator"));
    EXPECT_EQ(services.count("giveStoryModeStartingSkills"), 1);
    EXPECT_EQ(services.count("kickStartSegmentIndicator"), 2)
        << "one board (a new board kicks the bar once) and the first play level's own kick: no empty level in between";
    EXPECT_EQ(services.count("switchState"), 0) << "no welcome note without the tutorials";
    // Skipping the tutorials must not count as having done them; the flag is set only on the path
    // through index 5 with the tutorials on.
    EXPECT_FALSE(MetaGameManager::getInstance().getMetaGameInformation()->getHasDoneTutorial());
}

TEST_F(StoryTest, AfterTheTutorialsTheFirstPlayLevelOpensTheWelcomeNoteAndMarksTheTutorialDone) {
    auto& meta = *MetaGameManager::getInstance().getMetaGameInformation();
    build(5);
    EXPECT_TRUE(meta.getHasDoneTutorial());
    EXPECT_TRUE(meta.getHasPlayedStoryMode());
    // Fatal on purpose: front() on an empty vector is undefined, so the test has to stop here if
    // no screen was switched to.
    ASSERT_EQ(services.screens.size(), 1u);
    auto note = std::dynamic_pointer_cast<NoteState>(services.screens.front());
    ASSERT_TRUE(note);
    EXPECT_EQ(note->introNote, C::storyModeIntroNote);
    EXPECT_TRUE(called("switchState screen stack")) << "stacked over the game";
    EXPECT_FALSE(called("playConversation")) << "the lines wait for the note to close";
    // Closing the note is what hands the level's lines to the HUD, so the check that nothing plays
    // yet has to come before this call.
    note->returnToGame();
    EXPECT_TRUE(called("setConversation"));
    EXPECT_TRUE(stores->texts.count("METAGAMEINFORMATION"));
}

TEST_F(StoryTest, TheStoryPlayedFlagIsWrittenOnlyTheFirstTime) {
    // With the tutorials off no welcome note is opened, so the conversation is not held back until
    // a screen closes.
    Registry::tutorialInStory = false;
    build(5);
    EXPECT_TRUE(MetaGameManager::getInstance().getMetaGameInformation()->getHasPlayedStoryMode());
    EXPECT_TRUE(called("playConversation")) << "the lines start at once";
    // Taken after the first build has set the flag. The second build finds it set and must leave
    // the count of store writes unchanged.
    const int writes = stores->writes;
    build(5);
    EXPECT_EQ(stores->writes, writes);
}

TEST_F(StoryTest, PastTheEndingTheStoryGoesToTheTitle) {
    services.clearCalls();
    // Index 14 is the ending, so the step to 15 finds no script and leaves the game. The title
    // replaces the game screen, while the welcome note is stacked on top of it.
    build(15);
    EXPECT_TRUE(gen->leftTheGame());
    ASSERT_EQ(services.screens.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<TitleState>(services.screens.front()));
    EXPECT_TRUE(called("switchState screen replace"));
}

TEST_F(StoryTest, TheTutorialBuildsItsTwoLevelsThenGoesToTheTitleAndSavesNothing) {
    // Set after SetUp has made the builder under STORY, so the builder has to take its sequence
    // from the difficulty at the time of the build. Tutorial indices 1 and 2 give the scripts that
    // the story has at 3 and 4.
    Registry::difficulty = C::TUTORIAL;
    const std::pair<int, const std::type_info*> rows[] = {{1, &typeid(LevelTutorialCreator)},
                                                           {2, &typeid(LevelTutorial2Creator)}};
    for (auto [index, script] : rows) {
        SCOPED_TRACE(index);
        services.clearCalls();
        build(index);
        if (Registry::player) moveHeroToStart();
        else placeHero();
        // This is the step that saves the position in a story game, so it has to run here for the
        // later check of an empty store to mean anything.
        gen->postCreation();
        EXPECT_EQ(typeid(*gen->script), *script);
        EXPECT_EQ(SoundManager::getCurrentlyPlayingMusic(), "quillsh.mp3");
        EXPECT_FALSE(called("hideSegmentIndicator")) << "none of the story's steps";
    }
    EXPECT_EQ(stores->texts.count("KELTOGAMEPROGRESS"), 0u);
    // A different track from the tutorials' own, so the last check shows that leaving the game
    // neither stops nor changes the music.
    SoundManager::playMusic("titlescreen.mp3");
    services.clearCalls();
    build(3);
    EXPECT_TRUE(gen->leftTheGame());
    EXPECT_TRUE(called("switchState screen replace"));
    EXPECT_EQ(SoundManager::getCurrentlyPlayingMusic(), "titlescreen.mp3");
}

TEST_F(StoryTest, TheStoryPositionIsSavedTheFirstTimeEachLevelIsReached) {
    struct Row {
        int index;
        bool saved;
        // The record holds the index before the one being played: reaching 5 stores 4, and a story
        // resumed from a stored 6 goes on with 7.
        int storedIndex;
    };
    // A fresh record saves at 1 and at 2 alike, then at each new index.
    for (Row r : {Row{1, true, 0}, Row{2, true, 1}, Row{3, true, 2}, Row{5, true, 4}}) {
        SCOPED_TRACE(r.index);
        // Only the stored text goes; the record in memory stays and decides whether the level is
        // new. Without the erase an earlier round's save would be counted again.
        stores->texts.erase("KELTOGAMEPROGRESS");
        build(r.index);
        if (Registry::player) moveHeroToStart();
        else placeHero();
        gen->postCreation();
        ASSERT_EQ(stores->texts.count("KELTOGAMEPROGRESS"), r.saved ? 1u : 0u);
        auto& progress = KeltoProgressManager::getInstance();
        EXPECT_EQ(progress.gameProgress->currentStoryModeLevel(), r.storedIndex);
    }
    // A resumed story at saved index 6 rebuilds index 7 and does not save it again.
    KeltoProgressManager::getInstance().gameProgress->storyModeLevelIndex = 6;
    stores->texts.erase("KELTOGAMEPROGRESS");
    build(7);
    moveHeroToStart();
    gen->postCreation();
    EXPECT_EQ(stores->texts.count("KELTOGAMEPROGRESS"), 0u);
}

TEST_F(StoryTest, AfterThePlacementTheScoreIsShownAndTheChaseHeroHasNoStaff) {
    // The number the recorder reports for the segments; the 4 has to come back in the logged
    // updateSegmentIndicator line.
    services.segments = 4;
    build(1);
    auto& hero = placeHero();
    services.clearCalls();
    gen->postCreation();
    EXPECT_TRUE(called("updateScore"));
    EXPECT_TRUE(called("updateSegmentIndicator 4"));
    EXPECT_EQ(hero.currentClip, "staffless");
}

TEST_F(StoryTest, GrantsFollowTheIndexAndARestoredStoryShowsItsSpellsInstead) {
    build(5);
    auto& hero = placeHero();
    struct Row {
        int index;
        std::string grant;
    };
    for (Row r : {Row{6, ""}, Row{7, "giveSpecificSkill Jump"}, Row{8, "giveSpecificSkill Gale"}, Row{9, ""}}) {
        SCOPED_TRACE(r.index);
        services.clearCalls();
        build(r.index);
        // The bare name counts the call whatever its argument, so a second or a wrong grant is
        // caught here; the full line below then checks which spell it was.
        EXPECT_EQ(services.count("giveSpecificSkill"), r.grant.empty() ? 0 : 1);
        if (!r.grant.empty()) {
            EXPECT_TRUE(called(r.grant));
        }
    }

    // A resumed story's first grant puts the restored spells on the HUD, in order, and grants nothing.
    for (SkillType kind : {SkillType::Snowball, SkillType::Floe, SkillType::Jump})
        hero.skillArray.push_back(SkillFactory::newSkill(kind));
    // Index 7 is chosen because its own grant is Jump: the exact call list below shows that the
    // restored spells took that grant's place, and the later call shows it coming back.
    gen->currentLevelIndex = 7;
    gen->flagLoadingSkills();
    services.clearCalls();
    services.skillsAdded.clear();
    gen->grantPlayerSkills();
    EXPECT_EQ(services.calls(), (std::vector<std::string>{"addSkill skill", "addSkill skill", "addSkill skill",
                                                          "updateSkills"}));
    // The vectors hold shared pointers, which compare by address, so the HUD must get the very
    // skill objects the hero carries, in the same order, and not equal copies.
    EXPECT_EQ(services.skillsAdded, hero.skillArray);
    EXPECT_FALSE(gen->loadingSkills);
    services.clearCalls();
    gen->grantPlayerSkills();
    EXPECT_TRUE(called("giveSpecificSkill Jump")) << "the next grant is the index's own";
}

TEST_F(StoryTest, StepsThatTouchTheHeroWaitForTheRunningGamesOwnHero) {
    // A hero left from an earlier game: Registry still names him, the running game never made him.
    auto stale = std::static_pointer_cast<Player>(ActorFactory::newActor(ActorType::KELTO, nullptr, true));
    // Registry holds a raw pointer; the local shared pointer owns the hero. He was made without a
    // tile and is not part of the running game, which is what runningHero() has to notice.
    Registry::player = stale.get();
    EXPECT_EQ(StoryModeGenerator::runningHero(), nullptr);
    stale->hp = 3;
    services.clearCalls();
    build(7);
    EXPECT_FALSE(called("giveSpecificSkill"));
    // createLevel moves 12 on to 13, the boss level, whose barrier step would raise the stale
    // hero's 3 to his maximum.
    gen->currentLevelIndex = 12;
    gen->preCreateLevel();
    gen->createLevel();
    EXPECT_EQ(stale->hp, 3) << "the boss level's barrier step skipped";
    EXPECT_FALSE(called("updateHp"));
    // Dropped before the second half so that nothing still points at the stale hero when the real
    // one is made.
    Registry::player = nullptr;

    build(11);
    auto& hero = placeHero();
    EXPECT_EQ(StoryModeGenerator::runningHero(), &hero);
    hero.hp = 3;
    gen->currentLevelIndex = 12;
    gen->createLevel();
    EXPECT_EQ(hero.hp, hero.maxHp);
    EXPECT_TRUE(called("updateHp"));
    hero.skillArray.push_back(SkillFactory::newSkill(SkillType::Snowball));
    // The second call steps from 13 to 14, so this is the ending's build and not the boss level
    // again.
    gen->createLevel();
    EXPECT_TRUE(hero.skillArray.empty()) << "the ending takes his spells";
}

} // namespace
} // namespace kelto::test
