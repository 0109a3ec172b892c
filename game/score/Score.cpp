/*
 * Keeps the points and bonus segments of one game. A kill is paid at the current bonus and then
 * adds segments, while drainSegments takes one away; both go through setSegments, which derives
 * the bonus again and refreshes the HUD. Upkeep trades points for barrier in story mode, and the
 * goal bar is sized from the same totalPoints.
 */
#include "score/Score.h"

#include <algorithm>

#include "config/Configuration.h"
#include "core/Registry.h"
#include "plat/Display.h"
#include "playercharacters/Player.h"
#include "services/GameResults.h"
#include "services/HudBarrier.h"
#include "services/HudMessages.h"
#include "services/HudNumbers.h"
#include "services/Service.h"
#include "services/UpkeepList.h"
#include "sound/SoundManager.h"

namespace kelto {

Score::Score() : bonusPoints(determineBonusPoints(kStartSegments)), currentSegments(kStartSegments) {}

std::shared_ptr<Score> Score::create() {
    // The default constructor is private, so std::make_shared could not call it. A score built
    // through the RestoreTag constructor does not pass here and is not put on the upkeep list by
    // this code.
    auto score = std::shared_ptr<Score>(new Score());
    Service<UpkeepList>::get().addUpkeepable(score);
    return score;
}

void Score::registerSerialMembers(plat::SerialMembers& m) {
    m.add("totalPoints", totalPoints)
        .add("totalPointsThisLevel", totalPointsThisLevel)
        .add("bonusPoints", bonusPoints)
        .add("currentSegments", currentSegments)
        .add("totalPointsThisTurn", totalPointsThisTurn)
        .add("currentScorePercentage", currentScorePercentage)
        .add("highScore", highScore)
        .add("hasBeatHighestScoreThisSession", hasBeatHighestScoreThisSession)
        .add("level4Kills", level4Kills)
        .add("level3Kills", level3Kills)
        .add("level2Kills", level2Kills)
        .add("level1Kills", level1Kills)
        .add("allLevel4Kills", allLevel4Kills)
        .add("allLevel3Kills", allLevel3Kills)
        .add("allLevel2Kills", allLevel2Kills)
        .add("allLevel1Kills", allLevel1Kills)
        .add("totalKillsThisLevel", totalKillsThisLevel)
        .add("hasAchieved25Percent", hasAchieved25Percent)
        .add("hasAchieved50Percent", hasAchieved50Percent)
        .add("hasAchieved75Percent", hasAchieved75Percent)
        // Appended and optional, under the same save-format version: a new version would wipe every
        // player's game in progress on upgrade, and a record written before it reads 0 here.
        .optionalFromHere()
        .add("killsOnThisLevel", killsOnThisLevel);
}

int Score::determineBonusPoints(int segments) {
    // Each limit belongs to the lower band, and the tests rely on the limits rising from level 1
    // to level 3.
    if (segments <= Configuration::segmentsLevel1) return Configuration::bonusLevel1;
    if (segments <= Configuration::segmentsLevel2) return Configuration::bonusLevel2;
    if (segments <= Configuration::segmentsLevel3) return Configuration::bonusLevel3;
    return Configuration::bonusLevel4;
}

int Score::getAppropriateSegmentReward() {
    switch (Registry::difficulty) {
    case Configuration::STORY:
    case Configuration::EASY: return Configuration::monsterKillSegmentRewardEasy;
    case Configuration::HARD: return Configuration::monsterKillSegmentRewardHard;
    case Configuration::MASTER: return Configuration::monsterKillSegmentRewardMaster;
    default: return Configuration::monsterKillSegmentRewardNormal;
    }
}

void Score::setSegments(int segments) {
    // Clamped before the bonus is derived, so both always describe the same bar: 14 segments plus
    // 3 give 15, and the bonus is that of 15.
    currentSegments = std::clamp(segments, 0, kMaxSegments);
    bonusPoints = determineBonusPoints(currentSegments);
    auto& hud = Service<HudNumbers>::get();
    hud.updateScore();
    hud.updateSegmentIndicator(currentSegments);
}

void Score::addKill() {
    // The totals use the bonus from before this kill's segments are added. A kill that lifts the
    // bar from the 2-point band into the 3-point band still earns 2; the next one earns 3.
    totalPoints += bonusPoints;
    totalPointsThisLevel += bonusPoints;
    totalPointsThisTurn += bonusPoints;
    ++totalKillsThisLevel;
    ++killsOnThisLevel;
    // Must run before setSegments, or the kill would be counted in the band it leads to. The case
    // labels are bonus values, not segment counts.
    switch (determineBonusPoints(currentSegments)) {
    case 1: ++level1Kills, ++allLevel1Kills; break;
    case 2: ++level2Kills, ++allLevel2Kills; break;
    case 3: ++level3Kills, ++allLevel3Kills; break;
    default: ++level4Kills, ++allLevel4Kills; break;
    }
    // Also refreshes the HUD's score, so the totals have to be raised by now.
    setSegments(currentSegments + getAppropriateSegmentReward());
    // The check itself passes over a game without a goal.
    Service<GameResults>::get().checkForWin();
}

void Score::drainSegments() {
    if (currentSegments <= 0) return;
    // Remembered because most single steps stay inside a band; the sound marks only a step that
    // crosses a limit.
    const int before = bonusPoints;
    setSegments(currentSegments - 1);
    if (bonusPoints != before) SoundManager::play("Combo_Down");
}

void Score::levelEndSegmentIncrease() { setSegments(currentSegments + Configuration::keltoEndLevelSegmentBonus); }

void Score::upkeep() {
    // The threshold itself is not enough: with it at 30, a score of 30 waits, while 34 is traded
    // for one point and the other 4 are not carried over.
    if (Registry::difficulty != Configuration::STORY || totalPoints <= Configuration::EASY_DIFFICUlTY_HP_UP_SCORE) return;
    totalPoints = 0;
    // Without a hero, or with one at full health, hp stays as it is, but the points are still
    // spent and the message still plays.
    if (Player* hero = Registry::player; hero && hero->hp < Configuration::keltoMaxHealth) {
        ++hero->hp;
        Service<HudBarrier>::get().updateHp();
    }
    Service<HudNumbers>::get().updateScore();
    Service<HudMessages>::get().playSystemMessage("30 Points! +1 Barrier Bonus!");
    SoundManager::play("Fairy Heal");
}

void Score::updateScoreThresholdQuad(plat::Quad& quad, int goal) {
    // Also keeps the division below from a zero goal.
    if (goal <= 0) return;
    currentScorePercentage = static_cast<double>(totalPoints) / static_cast<double>(goal);
    const double full = Configuration::brashnessBarHeight;
    // With a full height of 200 and a quarter of the goal reached, the height is 150 and y moves
    // down by 50, so the bottom edge stays put. Past the goal the height is held at 0 instead of
    // going negative.
    const double height = std::max(0.0, full * (1.0 - currentScorePercentage));
    quad.setHeight(static_cast<float>(height));
    quad.y = static_cast<float>(Configuration::brashnessBarY + (full - height) + Registry::iOSadjustment);
}

void Score::resetThisLevelPoints() {
    totalPointsThisLevel = 0;
    killsOnThisLevel = 0;
}

} // namespace kelto
