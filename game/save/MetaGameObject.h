#pragma once
#include <string>
#include <vector>

#include "save/ISerialize.h"

namespace kelto {

/// What outlives single games: the ladder, best scores, story completions, notes found, the tutorial
/// and story flags, the kill count and the player's settings. It only stores values; its callers
/// apply the rules and save it.
class MetaGameObject : public ISerialize {
public:
    /// A new record: XP 50, ladder level 1, the first rank name, every setting on.
    MetaGameObject();
    explicit MetaGameObject(RestoreTag) {}

    int getXP() const { return currentXP; }
    void setXP(int v) { currentXP = v; }
    /// Adds to the XP; on ladder level 1 a result below 50 is raised to 50.
    void addXP(int v);
    int getLevel() const { return currentLevel; }
    void setLevel(int v) { currentLevel = v; }
    void increaseLevel() { ++currentLevel; }
    void decreaseLevel() { --currentLevel; }
    int getWins() const { return gamesWon; }
    int getLosses() const { return gamesLost; }
    void addWin();
    void addLoss();
    int getCurrentWinStreak() const { return currentWinStreak; }
    /// The current streak plus one, raising the longest streak to it when it is longer.
    void increaseCurrentWinStreak();
    int getLongestWinStreak() const { return longestWinStreak; }
    void setLongestWinStreak(int v) { longestWinStreak = v; }
    int getHighScoreEasy() const { return highestScoreEasy; }
    int getHighScoreNormal() const { return highestScoreNormal; }
    int getHighScoreHard() const { return highestScoreHard; }
    int getHighScoreMaster() const { return highestScoreMaster; }
    void setHighScoreEasy(int v) { highestScoreEasy = v; }
    void setHighScoreNormal(int v) { highestScoreNormal = v; }
    void setHighScoreHard(int v) { highestScoreHard = v; }
    void setHighScoreMaster(int v) { highestScoreMaster = v; }
    bool getHasTakenPlacementExam() const { return hasTakenPlacementExam; }
    void flagPlacementTestAsTaken() { hasTakenPlacementExam = true; }
    int getStoryModeCompletions() const { return storyModeCompletions; }
    void increaseStoryModeCompletions() { ++storyModeCompletions; }
    /// The notes found, in the order found (duplicates kept).
    std::vector<int>& getNotes() { return notesFound; }
    void addNoteIndex(int i) { notesFound.push_back(i); }
    bool getHasDoneTutorial() const { return hasDoneTutorial; }
    void setHasDoneTutorial() { hasDoneTutorial = true; }
    bool getHasPlayedStoryMode() const { return hasPlayedStoryMode; }
    void setHasPlayedStoryMode() { hasPlayedStoryMode = true; }
    int getTotalMonstersKilled() const { return totalMonstersKilled; }
    void increaseTotalMonstersKilled(int n) { totalMonstersKilled += n; }
    bool getSoundSetting() const { return soundOn; }
    void setSoundOn() { soundOn = true; }
    void setSoundOff() { soundOn = false; }
    bool getMusicSetting() const { return musicOn; }
    void setMusicOn() { musicOn = true; }
    void setMusicOff() { musicOn = false; }
    bool getQuickPlaySetting() const { return quickPlayOn; }
    void setQuickPlayOn() { quickPlayOn = true; }
    void setQuickPlayOff() { quickPlayOn = false; }
    /// Back to the first ladder level; scores, notes, story and tutorial flags, kills and settings stay.
    void resetLadder();

    PLAT_SERIAL_CLASS(MetaGameObject);
    void registerSerialMembers(SerialMembers& m) override;

    int currentXP = 0;
    int currentLevel = 0;
    std::string currentRank;
    int gamesWon = 0;
    int gamesLost = 0;
    int highestScoreEasy = 0;
    int highestScoreNormal = 0;
    int highestScoreHard = 0;
    int highestScoreMaster = 0;
    int longestLossStreak = 0;
    int longestWinStreak = 0;
    int currentWinStreak = 0;
    bool hasTakenPlacementExam = false;
    int storyModeCompletions = 0;
    int storyModeFewestTurns = 0;
    std::vector<int> notesFound;
    bool hasDoneTutorial = false;
    bool hasPlayedStoryMode = false;
    int totalMonstersKilled = 0;
    bool soundOn = false;
    bool quickPlayOn = false;
    bool musicOn = false;
};

} // namespace kelto
