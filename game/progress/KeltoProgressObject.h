#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "save/ISerialize.h"

namespace kelto {

class Level;
class Score;
class Skill;

// The spell members hold skills, the level member a Level and the score members a Score: a text naming
// another class there reads back as none.
using SkillList = std::vector<std::shared_ptr<Skill>>;

/// The hero's part of a story capture, as the hero hands it over: his own spell list and candies.
struct StoryHeroState {
    std::shared_ptr<SkillList> skillArray;
    std::shared_ptr<Skill> leftScroll;
    std::shared_ptr<Skill> rightScroll;
    int numIceSkills = 0;
    int numFireSkills = 0;
    int numAirSkills = 0;
    int hp = 0;
};

/// The game in progress: the story side (position, the hero's spells, candies and barrier, score and
/// music) and the play side (the whole level, score, difficulty, level index and music).
class KeltoProgressObject : public ISerialize {
public:
    /// A blank record.
    KeltoProgressObject();
    explicit KeltoProgressObject(RestoreTag) {}

    /// Story capture at the builder's currentLevelIndex (stored minus 1); no hero gives an empty
    /// spell list, no candies, counts 0 and a full barrier.
    void setStoryModeMembers(int currentLevelIndex, const std::optional<StoryHeroState>& hero,
                             std::shared_ptr<Score> score, std::string music);
    void setPlayModeMembers(int currentLevelIndex, std::shared_ptr<Level> level, int difficulty,
                            std::shared_ptr<Score> score, std::string music, bool ranked = true);
    /// The story side blank again, except that the spell list becomes an empty list.
    void clearStoryModeMembers();
    void clearPlayModeMembers();

    bool isStoryModeProgress() const { return hasStoryModeProgress; }
    bool isPlayModeProgress() const { return hasPlayModeProgress; }
    bool hasStoryModeSkills() const { return playerSkills && !playerSkills->empty(); }
    int currentStoryModeLevel() const { return storyModeLevelIndex; }
    const std::shared_ptr<SkillList>& storyModePlayerSkills() const { return playerSkills; }
    const std::shared_ptr<Skill>& storyModeLeftScroll() const { return leftScroll; }
    const std::shared_ptr<Skill>& storyModeRightScroll() const { return rightScroll; }
    int storyModeIceSkills() const { return numIceSkills; }
    int storyModeAirSkills() const { return numAirSkills; }
    int storyModeFireSkills() const { return numFireSkills; }
    int storyModePlayerHP() const { return storyModeHP; }
    const std::shared_ptr<Score>& getStoryModeScore() const { return storyModeScore; }
    const std::string& getStoryModeMusic() const { return storyModeMusic; }
    const std::shared_ptr<Score>& getPlayModeScore() const { return playModeScore; }
    int getPlayModeDifficulty() const { return playModeDifficulty; }
    int getPlayModeLevelIndex() const { return playModeLevelIndex; }
    const std::shared_ptr<Level>& getPlayModeLevel() const { return playModeLevel; }
    const std::string& getPlayModeMusic() const { return playModeMusic; }
    bool isRankedPlayModeGame() const { return rankedGame; }

    PLAT_SERIAL_CLASS(KeltoProgressObject);
    void registerSerialMembers(SerialMembers& m) override;

    // Story side.
    bool hasStoryModeProgress = false;
    int storyModeLevelIndex = 0;
    std::shared_ptr<SkillList> playerSkills;
    std::shared_ptr<Skill> leftScroll;
    std::shared_ptr<Skill> rightScroll;
    int numIceSkills = 0;
    int numFireSkills = 0;
    int numAirSkills = 0;
    int storyModeHP = 0;
    std::shared_ptr<Score> storyModeScore;
    std::string storyModeMusic;
    // Play side.
    bool hasPlayModeProgress = false;
    std::shared_ptr<Score> playModeScore;
    int playModeDifficulty = 0;
    int playModeLevelIndex = 0;
    std::shared_ptr<Level> playModeLevel;
    std::string playModeMusic;
    /// Whether the saved play game counts for the ladder. Appended after the record's first form: a
    /// record written without it reads as ranked.
    bool rankedGame = true;
};

} // namespace kelto
