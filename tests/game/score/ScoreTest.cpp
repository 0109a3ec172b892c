// The score: its saved members, kills by band, segments draining and rising,
// the story's barrier bonus and the goal bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "config/Configuration.h"
#include "core/Registry.h"
#include "plat/Display.h"
#include "plat/Serial.h"
#include "playercharacters/Player.h"
#include "score/Score.h"
#include "states/GameState.h"
#include "support/Scenario.h"

namespace kelto::test {
namespace {

using C = Configuration;

/// A score in a game of the difficulty, on a scenario board that gives it a hero and its services.
struct ScoreGame {
    // Members are built in declaration order: the scenario first, then `mode` reads the difficulty
    // as the scenario left it, and only then does the body set the asked one. The score is made
    // last, so it is created under that difficulty and with a game to join.
    explicit ScoreGame(int difficulty) : s(".K"), mode(Registry::difficulty) {
        Registry::difficulty = difficulty;
        score = Score::create();
        s.game().score = score;
    }
    // Runs before the members are destroyed, so the scenario is torn down under the difficulty it
    // had left.
    ~ScoreGame() { Registry::difficulty = mode; }
    Scenario s;
    int mode;
    std::shared_ptr<Score> score;
};

// The stored form holds values in member order and no member names, so moving a member would make
// older records read into the wrong fields. killsOnThisLevel stands last, where a record that ends
// early can lack it.
TEST(Score, ItsTwentySavedMembersKeepTheirOrderAndFieldsAndTheLevelsKillsFollow) {
    Scenario s(".K");
    auto score = Score::create();
    std::vector<std::string> names;
    for (const auto& m : score->serialMembers()) names.push_back(m.memberName());
    EXPECT_EQ(names, (std::vector<std::string>{
                         "totalPoints", "totalPointsThisLevel", "bonusPoints", "currentSegments", "totalPointsThisTurn",
                         "currentScorePercentage", "highScore", "hasBeatHighestScoreThisSession", "level4Kills",
                         "level3Kills", "level2Kills", "level1Kills", "allLevel4Kills", "allLevel3Kills",
                         "allLevel2Kills", "allLevel1Kills", "totalKillsThisLevel", "hasAchieved25Percent",
                         "hasAchieved50Percent", "hasAchieved75Percent", "killsOnThisLevel"}));
    // A fresh score, and one whose every member holds a value of its own.
    EXPECT_EQ(plat::SerialWriter::serialize(*score), "cScore:[i0:i0:i3:i13:i0:d0:i0:fi0:i0:i0:i0:i0:i0:i0:i0:i0:fffi0:]");
    // One running counter numbers the int fields in serial order, so a swap of two of them shows
    // in the text: 1 to 5 for the points and segments, 6 for highScore, 7 to 15 for the kills, 16
    // for the last.
    int v = 1;
    for (int* f : {&score->totalPoints, &score->totalPointsThisLevel, &score->bonusPoints, &score->currentSegments,
                   &score->totalPointsThisTurn})
        *f = v++;
    score->currentScorePercentage = 0.5;
    score->highScore = v++;
    score->hasBeatHighestScoreThisSession = true;
    for (int* f : {&score->level4Kills, &score->level3Kills, &score->level2Kills, &score->level1Kills,
                   &score->allLevel4Kills, &score->allLevel3Kills, &score->allLevel2Kills, &score->allLevel1Kills,
                   &score->totalKillsThisLevel})
        *f = v++;
    score->hasAchieved50Percent = true;
    score->killsOnThisLevel = v++;
    const std::string text = plat::SerialWriter::serialize(*score);
    EXPECT_EQ(text, "cScore:[i1:i2:i3:i4:i5:d0.5:i6:ti7:i8:i9:i10:i11:i12:i13:i14:i15:ftfi16:]");
    auto back = std::dynamic_pointer_cast<Score>(plat::SerialReader::unserialize(text));
    ASSERT_TRUE(back);
    EXPECT_EQ(plat::SerialWriter::serialize(*back), text);
    // `back` was read after the score was made, so finding the score still last in the list shows
    // that the read added nothing.
    EXPECT_EQ(s.game().listOfUpkeepables.back().get(), static_cast<Upkeepable*>(score.get()))
        << "a made score is on the upkeep list; a read one is not";
    // A record stored before the level's kills were kept reads with none counted.
    auto old = std::dynamic_pointer_cast<Score>(
        plat::SerialReader::unserialize("cScore:[i1:i2:i3:i4:i5:d0.5:i6:ti7:i8:i9:i10:i11:i12:i13:i14:i15:ftf]"));
    ASSERT_TRUE(old);
    EXPECT_EQ(old->killsThisLevel(), 0);
    EXPECT_EQ(old->totalKillsThisLevel, 15);
}

TEST(Score, AKillCountsInTheBandItWasMadeInAndFillsTheSegments) {
    struct Row {
        int difficulty;
        int segments;
        int points;        // the kill's worth
        int band;          // the band it is counted in
        int segmentsAfter;
        int bonusAfter;
    };
    // A kill is paid at the bonus held before it and counted in the band of the same number; then
    // the segments rise and the bonus follows. At Normal, 13 segments pay 3, 13 + 5 = 18 stops at
    // 15, and the bonus becomes 4. The uncapped rows show the gain by difficulty: 6 at Easy, 5 at
    // Madness and Placement, 4 at Hard and Master.
    const Row rows[] = {
        {C::NORMAL, 13, 3, 3, 15, 4},   // capped at 15; the next kill is worth 4
        {C::EASY, 1, 1, 1, 7, 2},
        {C::STORY, 9, 2, 2, 15, 4},
        {C::HARD, 14, 4, 4, 15, 4},
        {C::HARD, 5, 2, 2, 9, 2},       // below the cap: four segments, not Normal's five
        {C::MASTER, 2, 2, 2, 6, 2},
        {C::MADNESS, 8, 2, 2, 13, 3},
        {C::PLACEMENT, 0, 1, 1, 5, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "difficulty " << r.difficulty << ", segments " << r.segments);
        ScoreGame g(r.difficulty);
        Score& score = *g.score;
        score.currentSegments = r.segments;
        // currentSegments is a plain field, so writing it leaves the bonus as it was; the two must
        // be set together or the kill starts from a mismatched pair.
        score.bonusPoints = Score::determineBonusPoints(r.segments);
        score.addKill();
        EXPECT_EQ(score.totalPoints, r.points);
        EXPECT_EQ(score.totalPointsThisLevel, r.points);
        EXPECT_EQ(score.totalPointsThisTurn, r.points);
        EXPECT_EQ(score.totalKillsThisLevel, 1);
        const int bands[] = {score.level1Kills, score.level2Kills, score.level3Kills, score.level4Kills};
        const int all[] = {score.allLevel1Kills, score.allLevel2Kills, score.allLevel3Kills, score.allLevel4Kills};
        // Bands count from 1 and the arrays from 0. Checking the other three bands for zero
        // catches a kill counted twice.
        for (int b = 1; b <= 4; ++b) {
            EXPECT_EQ(bands[b - 1], b == r.band ? 1 : 0) << "band " << b;
            EXPECT_EQ(all[b - 1], b == r.band ? 1 : 0) << "band " << b;
        }
        EXPECT_EQ(score.currentSegments, r.segmentsAfter);
        EXPECT_EQ(score.bonusPoints, r.bonusAfter);
        EXPECT_TRUE(score.gotPointsThisTurn());
        EXPECT_EQ(g.s.services.count("updateSegmentIndicator " + std::to_string(r.segmentsAfter)), 1);
    }
}

TEST(Score, SegmentsDrainOneATurnAndRiseAtALevelsEnd) {
    struct Row {
        std::function<void(Score&)> act;
        int segments, segmentsAfter, bonusAfter;
        // The sound goes with a drop in the bonus, not with each lost segment: 14 to 13 takes the
        // bonus from 4 to 3 and 2 to 1 takes it from 2 to 1, while 15 to 14 and 1 to 0 leave it
        // alone.
        bool comboDown;
    };
    const auto drain = [](Score& s) { s.drainSegments(); };
    const auto levelEnd = [](Score& s) { s.levelEndSegmentIncrease(); };
    // A level's end adds three under the same cap: 8 becomes 11, but 14 + 3 = 17 stops at 15.
    // Draining stops at 0, where the bonus is still 1.
    const Row rows[] = {
        {drain, 15, 14, 4, false},
        {drain, 14, 13, 3, true},
        {drain, 2, 1, 1, true},
        {drain, 1, 0, 1, false},
        {drain, 0, 0, 1, false},
        {levelEnd, 8, 11, 3, false},
        {levelEnd, 14, 15, 4, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.segments << " segments");
        ScoreGame g(C::NORMAL);
        g.score->currentSegments = r.segments;
        g.score->bonusPoints = Score::determineBonusPoints(r.segments);
        g.s.clearLogs();
        r.act(*g.score);
        EXPECT_EQ(g.score->currentSegments, r.segmentsAfter);
        EXPECT_EQ(g.score->bonusPoints, r.bonusAfter);
        const auto sounds = g.s.sounds();
        EXPECT_EQ(countOf(sounds, "Combo_Down"), r.comboDown ? 1 : 0);
    }
}

TEST(Score, InStoryModeMoreThanThirtyPointsBecomeABarrierPoint) {
    struct Row {
        int difficulty, points, hp;
        int pointsAfter, hpAfter;
        bool message;
    };
    // The total must be above 30, and then all of it goes, not just 30: 32 leaves 0, not 2. A
    // barrier of 7 is the ceiling here.
    const Row rows[] = {
        {C::STORY, 32, 5, 0, 6, true},
        {C::STORY, 31, 7, 0, 7, true},   // a full barrier: the points still go, the message still shows
        {C::STORY, 30, 5, 30, 5, false},
        {C::NORMAL, 40, 5, 40, 5, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.points << " points, difficulty " << r.difficulty);
        ScoreGame g(r.difficulty);
        g.score->totalPoints = r.points;
        g.s.hero()->hp = r.hp;
        g.s.clearLogs();
        g.score->upkeep();
        EXPECT_EQ(g.score->totalPoints, r.pointsAfter);
        EXPECT_EQ(g.s.hero()->hp, r.hpAfter);
        EXPECT_EQ(g.s.messages(), r.message ? std::vector<std::string>{"30 Points! +1 Barrier Bonus!"}
                                            : std::vector<std::string>{});
        const auto sounds = g.s.sounds();
        EXPECT_EQ(countOf(sounds, "Fairy Heal"), r.message ? 1 : 0);
    }
}

// The bottom edge stays at 127 plus the adjustment, and the height is the share of the goal still
// missing: 10 of 40 points leave 37 * 0.75 = 27.75, so y is 127 - 27.75 = 99.25. At 45 of 40 the
// height is held at 0 rather than turning negative.
TEST(Score, TheGoalBarShrinksTowardItsBottomEdge) {
    ScoreGame g(C::NORMAL);
    for (const int adjustment : {0, 44}) {
        Registry::iOSadjustment = adjustment;
        plat::Quad bar(20, 37, 0x4D1AEB);
        g.score->totalPoints = 10;
        g.score->updateScoreThresholdQuad(bar, 40);
        EXPECT_DOUBLE_EQ(g.score->currentScorePercentage, 0.25);
        EXPECT_FLOAT_EQ(bar.height(), 27.75f);
        EXPECT_FLOAT_EQ(bar.y, 99.25f + static_cast<float>(adjustment));
        g.score->totalPoints = 45;
        g.score->updateScoreThresholdQuad(bar, 40);
        EXPECT_FLOAT_EQ(bar.height(), 0.0f);
        EXPECT_FLOAT_EQ(bar.y, 127.0f + static_cast<float>(adjustment));
    }
    // The adjustment is a global, so it is put back for later tests. EXPECT checks carry on after
    // a failure, so a failed one above does not skip this line.
    Registry::iOSadjustment = 0;
}

TEST(Score, KillsThisLevelStartAgainAtEachLevelWhileTheGamesCountGoesOn) {
    ScoreGame g(C::NORMAL);
    Score& score = *g.score;
    for (int i = 0; i < 3; ++i) score.addKill();
    EXPECT_EQ(score.killsThisLevel(), 3);
    // Clears the level's points and the count behind killsThisLevel together, but leaves
    // totalKillsThisLevel running: 3 + 2 = 5.
    score.resetThisLevelPoints();
    EXPECT_EQ(score.totalPointsThisLevel, 0);
    for (int i = 0; i < 2; ++i) score.addKill();
    EXPECT_EQ(score.killsThisLevel(), 2);
    EXPECT_EQ(score.totalKillsThisLevel, 5) << "the game's whole count, which the point report divides by";
}

} // namespace
} // namespace kelto::test
