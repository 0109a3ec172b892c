/*
 * Pins the game's constants, and the score and experience formulas built on them, to literal
 * numbers, so that a change to any value tested here has to be made on purpose in two places. The
 * tests need no board and share no state, so they can run in any order. Most walk a table of input
 * and expected value and name the row in the failure message. A few check relations instead: which
 * formula serves a level, which tier a segment count falls in, or which colours must agree.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "config/Configuration.h"
#include "core/Utils.h"

using kelto::Configuration;
using kelto::Utils;

namespace {

// Within a band the goal grows by a fixed step: 15 per level in levels 1 to 3, then 20 per level
// in 4 to 6, 7 to 9 and from 10 on.
TEST(Configuration, ScoreGoalsByLadderLevel) {
    struct Row {
        int level, goal;
    };
    // The goal falls where the mode steps up (levels 4 and 7); from level 10 the Master formula.
    const Row rows[] = {{1, 25}, {2, 40}, {3, 55}, {4, 40}, {5, 60},  {6, 80},  {7, 70},
                        {8, 90}, {9, 110}, {10, 100}, {11, 120}, {12, 140}, {13, 160}};
    for (const auto& r : rows) {
        // Level 9 is the last to use the table. Level 10 is not below firstMasterLevel, so it goes
        // to the Master formula and gives 100.
        const int goal = r.level < Configuration::firstMasterLevel ? Utils::getScoreGoal(r.level)
                                                                   : Utils::getMasterModeScoreGoal(r.level);
        EXPECT_EQ(goal, r.goal) << "ladder level " << r.level;
    }
    EXPECT_EQ(Configuration::placementMasterThreshold, 150);
}

// Levels below 1 get the goal of level 1. Levels past the table get the Master value, so 12 gives
// 140 from either function.
TEST(Configuration, ScoreGoalOutsideTheTableNeverReadsPastIt) {
    EXPECT_EQ(Utils::getScoreGoal(0), 25);
    EXPECT_EQ(Utils::getScoreGoal(-3), 25);
    EXPECT_EQ(Utils::getScoreGoal(10), 100);
    EXPECT_EQ(Utils::getScoreGoal(12), 140);
    // At 20 points a level the true result would be about 40 thousand million, far beyond an int,
    // so the function has to stop at the largest int instead of wrapping round.
    EXPECT_EQ(Utils::getMasterModeScoreGoal(2'000'000'000), INT32_MAX);
}

TEST(Configuration, WinStreakBonusAndLossPenalties) {
    // Only streaks of 1 and 2 have a bonus of their own; the other inputs tried, long streaks as
    // well as 0 and -1, get 12.
    const std::pair<int, int> bonus[] = {{1, 3}, {2, 6}, {3, 12}, {7, 12}, {0, 12}, {-1, 12}};
    for (auto [streak, xp] : bonus) EXPECT_EQ(Utils::bonusXP(streak), xp) << "streak " << streak;
    EXPECT_EQ(Configuration::XPGainedForWin, 10);
    // Penalties carry their sign, so adding one lowers the total and the easy one changes nothing.
    EXPECT_EQ(Configuration::easyLossXPPenalty, 0);
    EXPECT_EQ(Configuration::normalLossXPPenalty, -6);
    EXPECT_EQ(Configuration::hardLossXPPenalty, -10);
    EXPECT_EQ(Configuration::masterLossXPPenalty, -10);
}

TEST(Configuration, LadderBoundariesAndRankNames) {
    // Each constant is the first level of its mode, which puts levels 4 to 6 in normal and 7 to 9
    // in hard.
    EXPECT_EQ(Configuration::firstNormalLevel, 4);
    EXPECT_EQ(Configuration::firstHardLevel, 7);
    EXPECT_EQ(Configuration::firstMasterLevel, 10);
    const char* expected[] = {"Rat", "Slime", "Bat", "Squid", "Brute", "Troggle", "Lich", "Curse Kid", "Yeti"};
    // EXPECT_STREQ compares the characters; plain equality on C strings would compare addresses.
    for (std::size_t i = 0; i < 9; ++i) EXPECT_STREQ(Configuration::rankNames[i], expected[i]);
    // The fixed size of nine is part of the type, so adding or dropping a goal breaks the build
    // and not just the test.
    const std::array<int, 9> placement = {8, 20, 35, 50, 60, 80, 90, 110, 130};
    EXPECT_EQ(Configuration::placementGoalsArray, placement);
}

// The tiers as the score reads them: 0-1 -> 1, 2-9 -> 2, 10-13 -> 3, 14-15 -> 4 points per kill.
TEST(Configuration, SegmentTiers) {
    // Rebuilds the tier choice from the constants alone. Each limit is the last count of its tier
    // and the tests run from the lowest up, so 9 still gives 2 and 10 gives 3; reversing the order
    // would put low counts in a high tier.
    auto pointsPerKill = [](int segments) {
        if (segments <= Configuration::segmentsLevel1) return Configuration::bonusLevel1;
        if (segments <= Configuration::segmentsLevel2) return Configuration::bonusLevel2;
        if (segments <= Configuration::segmentsLevel3) return Configuration::bonusLevel3;
        return Configuration::bonusLevel4;
    };
    // The counts sit on both sides of each limit, where an off-by-one would show.
    const std::pair<int, int> rows[] = {{0, 1}, {1, 1}, {2, 2}, {9, 2}, {10, 3}, {13, 3}, {14, 4}, {15, 4}};
    for (auto [segments, points] : rows) EXPECT_EQ(pointsPerKill(segments), points) << segments << " segments";
    // The two starting values are separate constants and have to agree, or a game would begin with
    // a bonus that its segments do not earn.
    EXPECT_EQ(pointsPerKill(Configuration::startingSegments), Configuration::startingBonusPoints);
    EXPECT_EQ(Configuration::maxSegments, 15);
    EXPECT_EQ(Configuration::monsterKillSegmentRewardEasy, 6);
    EXPECT_EQ(Configuration::monsterKillSegmentRewardNormal, 5);
    EXPECT_EQ(Configuration::monsterKillSegmentRewardHard, 4);
    EXPECT_EQ(Configuration::monsterKillSegmentRewardMaster, 4);
    EXPECT_EQ(Configuration::keltoEndLevelSegmentBonus, 3);
    EXPECT_EQ(Configuration::EASY_DIFFICUlTY_HP_UP_SCORE, 30);
    // 0.15 has no exact binary form, so the comparison allows for rounding.
    EXPECT_DOUBLE_EQ(Configuration::segmentUpdateTimer, 0.15);
}

TEST(Configuration, Cooldowns) {
    struct Row {
        const char* name;
        int value, expected;
    };
    // A cooldown is covered only once it has a row here, so a new one needs its own line.
    const Row rows[] = {
        {"CooldownSnowball", Configuration::CooldownSnowball, 4},
        {"CooldownFloe", Configuration::CooldownFloe, 3},
        {"CooldownAbomination", Configuration::CooldownAbomination, 7},
        {"CooldownDraw", Configuration::CooldownDraw, 3},
        {"CooldownJump", Configuration::CooldownJump, 4},
        {"CooldownGale", Configuration::CooldownGale, 7},
        {"CooldownFlames", Configuration::CooldownFlames, 4},
        {"CooldownRotisserie", Configuration::CooldownRotisserie, 4},
        {"CooldownBlast", Configuration::CooldownBlast, 5},
        {"BatBiteCooldown", Configuration::BatBiteCooldown, 5},
        {"BiteCooldown", Configuration::BiteCooldown, 5},
        {"CurseAttackCooldown", Configuration::CurseAttackCooldown, 4},
        {"HealthSapCooldown", Configuration::HealthSapCooldown, 4},
        {"SquidBiteCooldown", Configuration::SquidBiteCooldown, 2},
        {"SlimeShoveCooldown", Configuration::SlimeShoveCooldown, 5},
        {"BruteShoveCooldown", Configuration::BruteShoveCooldown, 4},
        {"CharlesShoveCooldown", Configuration::CharlesShoveCooldown, 2},
        {"ThrowStoneCooldown", Configuration::ThrowStoneCooldown, 5},
        {"GwennyStoneCooldown", Configuration::GwennyStoneCooldown, 2},
        {"TeleSwapCooldown", Configuration::TeleSwapCooldown, 5},
        {"SummonBlackBatCooldown", Configuration::SummonBlackBatCooldown, 4},
        {"troggleChargeCooldown", Configuration::troggleChargeCooldown, 2},
        {"OktoBiteCooldown", Configuration::OktoBiteCooldown, 2},
        {"ThrowCooldown", Configuration::ThrowCooldown, 5},
        {"BlackBatBiteCooldown", Configuration::BlackBatBiteCooldown, 5},
    };
    for (const auto& r : rows) EXPECT_EQ(r.value, r.expected) << r.name;
}

TEST(Configuration, CodesKeepTheirStoredValues) {
    // Saved games and screens rely on these numbers.
    const int modes[] = {Configuration::STORY,     Configuration::EASY,    Configuration::NORMAL,
                         Configuration::HARD,      Configuration::DEBUG,   Configuration::PLACEMENT,
                         Configuration::MADNESS,   Configuration::MASTER,  Configuration::TUTORIAL};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(modes[i], i);
    const Configuration::InputMode inputs[] = {
        Configuration::GAME,         Configuration::CUTSCENE,         Configuration::REQUIRED_DIRECTION,
        Configuration::REQUIRED_TILTED_DIRECTION, Configuration::REQUIRED_HUD, Configuration::ADVANCE_CUTSCENE,
        Configuration::ADVANCE_AUTOMATIC};
    // The cast is needed because InputMode is a type of its own, while the modes above are plain
    // integers.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(static_cast<int>(inputs[i]), i);
    const std::array<int, 5> tilesets = {0, 1, 2, 3, 7};
    EXPECT_EQ(Configuration::allTilesets, tilesets);
    // Guards the list against a damaged tileset being added to it later.
    for (int t : Configuration::allTilesets) {
        EXPECT_NE(t, Configuration::DamagedSewer);
        EXPECT_NE(t, Configuration::DamagedDungeon);
        EXPECT_NE(t, Configuration::DamagedCellar);
    }
}

TEST(Configuration, KindLists) {
    // Copying into a set drops duplicates, so the count of 13 is of distinct kinds and a repeated
    // entry cannot make up for a missing one.
    std::set<kelto::ActorType> monsters(Configuration::allMonsters.begin(), Configuration::allMonsters.end());
    EXPECT_EQ(monsters.size(), 13u);
    EXPECT_FALSE(monsters.count(kelto::ActorType::Trickster));
    EXPECT_FALSE(monsters.count(kelto::ActorType::Guardian));
    // Only the two ends of the list are pinned, so the order between them may change without
    // failing here.
    EXPECT_EQ(Configuration::normalSkillTypes.front(), kelto::SkillType::Dash);
    EXPECT_EQ(Configuration::normalSkillTypes.back(), kelto::SkillType::Floe);
}

TEST(Configuration, HudOffsetsHoldPlainValues) {
    EXPECT_EQ(Configuration::middleButtonOffset, kelto::IntPoint(132, 397));
    // The buttons lie evenly about the middle one at x = 132: left and right are 62 away (70 and
    // 194), the outermost two 129 away (3 and 261). Moving one alone breaks the symmetry.
    EXPECT_EQ(Configuration::leftButtonOffset, kelto::IntPoint(70, 418));
    EXPECT_EQ(Configuration::rightButtonOffset, kelto::IntPoint(194, 418));
    EXPECT_EQ(Configuration::leftestButtonOffset, kelto::IntPoint(3, 424));
    EXPECT_EQ(Configuration::rightestButtonOffset, kelto::IntPoint(261, 424));
    // One below pure white, 0xFFFFFF, so the two are not interchangeable in a comparison.
    EXPECT_EQ(Configuration::whiteTextColor, 0xFFFFFEu);
    EXPECT_EQ(Configuration::foxyRockLeftOffset, kelto::IntPoint(116, -17));
}

// Each tilted direction takes the colour of the hex direction next to it clockwise, so TN goes
// with NE and TNW with NW.
TEST(Configuration, TiltedTapColoursRepeatTheHexColours) {
    EXPECT_EQ(Configuration::TNColor, Configuration::NEColor);
    EXPECT_EQ(Configuration::TNEColor, Configuration::EColor);
    EXPECT_EQ(Configuration::TSEColor, Configuration::SEColor);
    EXPECT_EQ(Configuration::TSColor, Configuration::SWColor);
    EXPECT_EQ(Configuration::TSWColor, Configuration::WColor);
    EXPECT_EQ(Configuration::TNWColor, Configuration::NWColor);
    // A set keeps one copy of equal values, so a size of six proves the hex colours differ from
    // each other. With the equalities above, the same holds for the tilted ones.
    const std::set<std::uint32_t> hex = {Configuration::NEColor, Configuration::EColor, Configuration::SEColor,
                                         Configuration::SWColor, Configuration::WColor, Configuration::NWColor};
    EXPECT_EQ(hex.size(), 6u);
}

} // namespace
