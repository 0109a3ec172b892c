/*
 * Fills, blanks and lists for saving the two halves of the game-in-progress record. Each capture
 * call raises its own side's flag and replaces that side's fields, and each clear call lowers the
 * flag and puts the blank values back, so a story game and a play game can share one record
 * without disturbing each other. Lists, levels and scores are held by shared pointer, not copied.
 */
#include "progress/KeltoProgressObject.h"

#include "config/Configuration.h"
#include "levels/Level.h"
#include "score/Score.h"
#include "skills/Skill.h"

namespace kelto {

KeltoProgressObject::KeltoProgressObject() {
    clearStoryModeMembers();
    // Has to follow the story clear, which allocates an empty list: a new record holds no list at
    // all. hasStoryModeSkills() answers false for either form.
    playerSkills.reset();
    clearPlayModeMembers();
}

void KeltoProgressObject::registerSerialMembers(SerialMembers& m) {
    // rankedGame stands behind optionalFromHere() so that a record written without it can still be
    // read; the member's initial true then stands.
    m.add("hasStoryModeProgress", hasStoryModeProgress)
        .add("storyModeLevelIndex", storyModeLevelIndex)
        .add("playerSkills", playerSkills)
        .add("leftScroll", leftScroll)
        .add("rightScroll", rightScroll)
        .add("numIceSkills", numIceSkills)
        .add("numFireSkills", numFireSkills)
        .add("numAirSkills", numAirSkills)
        .add("storyModeHP", storyModeHP)
        .add("storyModeScore", storyModeScore)
        .add("storyModeMusic", storyModeMusic)
        .add("hasPlayModeProgress", hasPlayModeProgress)
        .add("playModeScore", playModeScore)
        .add("playModeDifficulty", playModeDifficulty)
        .add("playModeLevelIndex", playModeLevelIndex)
        .add("playModeLevel", playModeLevel)
        .add("playModeMusic", playModeMusic)
        .optionalFromHere()
        .add("rankedGame", rankedGame);
}

void KeltoProgressObject::setStoryModeMembers(int currentLevelIndex, const std::optional<StoryHeroState>& hero,
                                              std::shared_ptr<Score> score, std::string music) {
    hasStoryModeProgress = true;
    // With the builder at 5, 4 is stored, and updateStoryModeProgress() later puts that 4 into the
    // builder. A capture at 0 stores -1, for which shouldSkipOpening() answers false.
    storyModeLevelIndex = currentLevelIndex - 1;
    if (hero) {
        playerSkills = hero->skillArray;
        leftScroll = hero->leftScroll;
        rightScroll = hero->rightScroll;
        numIceSkills = hero->numIceSkills;
        numAirSkills = hero->numAirSkills;
        numFireSkills = hero->numFireSkills;
        storyModeHP = hero->hp;
    } else {
        // Each hero field is overwritten here too, so nothing from an earlier capture with a hero
        // stays in the record.
        playerSkills = std::make_shared<SkillList>();
        leftScroll.reset();
        rightScroll.reset();
        numIceSkills = numAirSkills = numFireSkills = 0;
        storyModeHP = Configuration::keltoMaxHealth;
    }
    storyModeScore = std::move(score);
    storyModeMusic = std::move(music);
}

void KeltoProgressObject::setPlayModeMembers(int currentLevelIndex, std::shared_ptr<Level> level,
                                             int difficulty, std::shared_ptr<Score> score, std::string music,
                                             bool ranked) {
    hasPlayModeProgress = true;
    rankedGame = ranked;
    // Stored as it is, without the story side's minus 1, and handed back unchanged by
    // updatePlayModeProgress().
    playModeLevelIndex = currentLevelIndex;
    playModeLevel = std::move(level);
    playModeDifficulty = difficulty;
    playModeScore = std::move(score);
    playModeMusic = std::move(music);
}

void KeltoProgressObject::clearStoryModeMembers() {
    hasStoryModeProgress = false;
    storyModeLevelIndex = 0;
    playerSkills = std::make_shared<SkillList>();
    leftScroll.reset();
    rightScroll.reset();
    numIceSkills = numFireSkills = numAirSkills = 0;
    storyModeHP = Configuration::keltoMaxHealth;
    storyModeScore.reset();
    storyModeMusic.clear();
}

void KeltoProgressObject::clearPlayModeMembers() {
    hasPlayModeProgress = false;
    playModeScore.reset();
    // -1 stands for no saved difficulty; updatePlayModeDifficulty() then leaves the running one
    // alone.
    playModeDifficulty = -1;
    playModeLevelIndex = 0;
    playModeLevel.reset();
    playModeMusic.clear();
    rankedGame = true;
}

} // namespace kelto
