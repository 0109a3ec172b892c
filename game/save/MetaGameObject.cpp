/*
 * Gives the lifetime record its starting values, lists what is saved of it, and changes its ladder
 * figures in memory. Saving is left to the callers.
 */
#include "save/MetaGameObject.h"

#include "config/Configuration.h"

namespace kelto {

// Overrides the zero and false member defaults, which the RestoreTag constructor leaves in place.
MetaGameObject::MetaGameObject()
    : currentXP(50), currentLevel(1), currentRank(Configuration::rankNames[0]), soundOn(true), quickPlayOn(true),
      musicOn(true) {}

void MetaGameObject::registerSerialMembers(SerialMembers& m) {
    m.add("currentXP", currentXP)
        .add("currentLevel", currentLevel)
        .add("currentRank", currentRank)
        .add("gamesWon", gamesWon)
        .add("gamesLost", gamesLost)
        .add("highestScoreEasy", highestScoreEasy)
        .add("highestScoreNormal", highestScoreNormal)
        .add("highestScoreHard", highestScoreHard)
        .add("highestScoreMaster", highestScoreMaster)
        .add("longestLossStreak", longestLossStreak)
        .add("longestWinStreak", longestWinStreak)
        .add("currentWinStreak", currentWinStreak)
        .add("hasTakenPlacementExam", hasTakenPlacementExam)
        .add("storyModeCompletions", storyModeCompletions)
        .add("storyModeFewestTurns", storyModeFewestTurns)
        .add("notesFound", notesFound)
        .add("hasDoneTutorial", hasDoneTutorial)
        .add("hasPlayedStoryMode", hasPlayedStoryMode)
        .add("totalMonstersKilled", totalMonstersKilled)
        .add("soundOn", soundOn)
        .add("quickPlayOn", quickPlayOn)
        .add("musicOn", musicOn);
}

void MetaGameObject::addXP(int v) {
    currentXP += v;
    // At level 1, 60 XP with -25 gives 35 and is raised to 50; at level 2 the 35 stays.
    if (currentLevel == 1 && currentXP < 50) currentXP = 50;
}

void MetaGameObject::addWin() {
    ++gamesWon;
    // longestWinStreak is not raised here. increaseCurrentWinStreak does that but also adds one,
    // so calling both for one win moves the streak by two.
    ++currentWinStreak;
}

void MetaGameObject::addLoss() {
    ++gamesLost;
    currentWinStreak = 0;
}

void MetaGameObject::increaseCurrentWinStreak() {
    ++currentWinStreak;
    if (currentWinStreak > longestWinStreak) longestWinStreak = currentWinStreak;
}

void MetaGameObject::resetLadder() {
    // XP, level and rank repeat the constructor's starting values, so a change to either place
    // needs the other.
    currentXP = 50;
    currentLevel = 1;
    currentRank = Configuration::rankNames[0];
    gamesWon = 0;
    gamesLost = 0;
    hasTakenPlacementExam = false;
    currentWinStreak = 0;
    longestWinStreak = 0;
}

} // namespace kelto
