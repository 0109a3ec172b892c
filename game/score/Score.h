#pragma once
// The points of one game: every kill for points is worth 1 to 4, as its share
// of a bar of 15 bonus segments says; kills fill the bar, a turn without points
// drains it, a level's exit adds to it. The score counts kills by the band they
// were made in, sizes the goal bar, remembers which score taunts were played,
// and in story mode trades more than 30 points for a barrier point.
#include <memory>
#include <utility>

#include "plat/Serial.h"
#include "world/Upkeepable.h"

namespace plat { class Quad; }

namespace kelto {

/// Points, kill bonus and bonus segments of one game, saved inside the game in progress.
class Score : public plat::ISerialize, public Upkeepable {
public:
    static constexpr int kMaxSegments = 15;
    static constexpr int kStartSegments = 13;

    /// A fresh score, already on the running game's upkeep list.
    static std::shared_ptr<Score> create();
    explicit Score(plat::RestoreTag) {}

    PLAT_SERIAL_CLASS(Score);
    void registerSerialMembers(plat::SerialMembers& members) override;

    /// Scores a kill worth the current bonus: the three point totals, the kill counts of the band the
    /// segments stood in, then the segments and the bonus; the HUD follows and the win check runs.
    void addKill();
    /// One segment less (none below 0); "Combo_Down" when the bonus falls with it.
    void drainSegments();
    /// The level-end segments, at most 15 in all.
    void levelEndSegmentIncrease();
    /// In story mode only: more than 30 points become one barrier point (the points are lost).
    void upkeep() override;
    /// Sizes the goal bar for the goal (above 0): it shrinks toward its bottom edge as the points rise.
    void updateScoreThresholdQuad(plat::Quad& quad, int goal);

    int getScore() const { return totalPoints; }
    int getBonusPoints() const { return bonusPoints; }
    bool gotPointsThisTurn() const { return totalPointsThisTurn > 0; }
    void resetThisTurnPoints() { totalPointsThisTurn = 0; }
    /// A new level: its points and its kills start at 0.
    void resetThisLevelPoints();
    /// Kills made on the level being played (totalKillsThisLevel counts the whole game); the hero adds
    /// them to the lifetime count when he leaves the level.
    int killsThisLevel() const { return killsOnThisLevel; }
    /// The kills of this level not yet added to the lifetime count; from now on they count as added, so
    /// that a game resumed on the level's exit does not add them again.
    int takeKillsThisLevel() { return std::exchange(killsOnThisLevel, 0); }

    /// The bonus a kill earns with this many segments: 1, 2, 3 or 4.
    static int determineBonusPoints(int segments);
    /// Segments a kill adds at the running game's difficulty.
    static int getAppropriateSegmentReward();

    int totalPoints = 0;
    int totalPointsThisLevel = 0;
    int bonusPoints = 0;
    int currentSegments = 0;
    int totalPointsThisTurn = 0;
    double currentScorePercentage = 0;
    int highScore = 0;
    bool hasBeatHighestScoreThisSession = false;
    int level4Kills = 0;
    int level3Kills = 0;
    int level2Kills = 0;
    int level1Kills = 0;
    int allLevel4Kills = 0;
    int allLevel3Kills = 0;
    int allLevel2Kills = 0;
    int allLevel1Kills = 0;
    int totalKillsThisLevel = 0;
    bool hasAchieved25Percent = false;
    bool hasAchieved50Percent = false;
    bool hasAchieved75Percent = false;
    /// Saved after the twenty members above; a record without it reads 0.
    int killsOnThisLevel = 0;

private:
    /// The fresh values; create() makes a score this way.
    Score();
    /// The segments change: the bonus follows the band, the HUD the segments.
    void setSegments(int segments);
};

} // namespace kelto
