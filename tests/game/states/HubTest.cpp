/*
 * Drives the play hub from player records and checks its texts, its experience bar and the games
 * its buttons start. A test shapes the record through ladder, then makes the hub in one of two
 * ways: show also runs its init, which resumes a saved play game, while a hub built with
 * make_shared skips that. Bar widths follow 2.3 units per experience point, so 50 XP gives 115.
 * Registry, the progress manager and the tweener are shared between rows, so rows preset or reset
 * what they go on to check.
 */
#include <cmath>
#include <memory>

#include "ScreenFixture.h"
#include "config/Configuration.h"
#include "plat/Display.h"
#include "states/CustomGameState.h"
#include "states/GameState.h"
#include "states/PlayHubState.h"
#include "states/TitleState.h"
#include "text/KeltoTextField.h"
#include "ui/Button.h"

namespace kelto::test {
namespace {

using C = Configuration;

class HubTest : public ScreenTest {
protected:
    // Edits the record that storedRecord hands out and returns it, so a test can add wins or
    // losses to the same object. The placement flag can be set here but not cleared: a row with
    // placed false relies on getting a record without it. There is no save in here, so a test that
    // compares with the store calls saveRecord itself.
    MetaGameObject& ladder(int level, int xp, bool placed = true) {
        auto& rec = storedRecord();
        rec.setLevel(level);
        rec.setXP(xp);
        if (placed) rec.flagPlacementTestAsTaken();
        return rec;
    }
};

TEST_F(HubTest, TextsAndRankedGameByLadderLevel) {
    struct Row {
        int level;
        bool placed;
        const char* rankLine;
        const char* rankedLine;
        int difficulty;
    };
    // Within one difficulty the points rise with the level, and they drop again at the step to a
    // harder one: 55 at level 3 but 40 at level 4, 110 at level 9 but 100 at level 10. The first
    // two rows share level 1, so the placement flag alone changes the line and the difficulty.
    const Row rows[] = {
        {1, false, "Rank: 1 (Rat)", "Begin your Placement Test.", C::PLACEMENT},
        {1, true, "Rank: 1 (Rat)", "Play a ranked game on\nEasy difficulty.(25pts)", C::EASY},
        {3, true, "Rank: 3 (Bat)", "Play a ranked game on\nEasy difficulty.(55pts)", C::EASY},
        {4, true, "Rank: 4 (Squid)", "Play a ranked game on\nNormal difficulty.(40pts)", C::NORMAL},
        {7, true, "Rank: 7 (Lich)", "Play a ranked game on\nHard difficulty.(70pts)", C::HARD},
        {9, true, "Rank: 9 (Yeti)", "Play a ranked game on\nHard difficulty.(110pts)", C::HARD},
        {10, true, "Rank: 10 (Master 1)", "Play a ranked game on\nMaster difficulty.(100pts)", C::MASTER},
        {12, true, "Rank: 12 (Master 3)", "Play a ranked game on\nMaster difficulty.(140pts)", C::MASTER},
        {0, true, "Rank: 0 (Rat)", "Play a ranked game on\nEasy difficulty.(25pts)", C::EASY},   // a damaged record
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rankLine);
        auto& rec = ladder(r.level, 50, r.placed);
        // Two wins and a loss must read as 3 games and 2 wins in every row, which holds when each
        // row begins with a record that has no results yet.
        rec.addWin();
        rec.addLoss();
        rec.addWin();
        auto hub = std::make_shared<PlayHubState>();
        EXPECT_EQ(hub->levelText->text(), r.rankLine);
        EXPECT_EQ(hub->rankedGameText->text(), r.rankedLine);
        EXPECT_EQ(hub->getAppropriateDifficulty(), r.difficulty);
        EXPECT_EQ(hub->gamesText->text(), "Games: 3");
        EXPECT_EQ(hub->winsText->text(), "Wins: 2");
        EXPECT_FLOAT_EQ(hub->bar->width(), 115.0f);
    }
}

TEST_F(HubTest, StreakLinesAnnounceTheBonusAndRaiseTheLongestStreak) {
    struct Row { int level, streak, longest; const char* bonus; int longestAfter; };
    const Row rows[] = {
        {2, 0, 0, nullptr, 0},
        {2, 1, 0, "+3", 1},
        {2, 2, 5, "+6", 5},
        {2, 5, 4, "+12", 5},
        {10, 5, 4, nullptr, 4},   // no streak lines from the Master levels on, and no update
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "level " << r.level << ", streak " << r.streak);
        auto& rec = ladder(r.level, 50);
        for (int i = 0; i < r.streak; ++i) rec.addWin();
        // Set after the wins, so that it replaces whatever addWin left there. The value checked at
        // the end is then the hub's doing.
        rec.setLongestWinStreak(r.longest);
        saveRecord();
        auto hub = std::make_shared<PlayHubState>();
        // A null bonus means that the hub must not create the text at all, not that it shows an
        // empty one.
        if (!r.bonus) {
            EXPECT_FALSE(hub->streakText);
        } else {
            ASSERT_TRUE(hub->streakText);
            EXPECT_EQ(hub->streakText->text(), "\nCurrent Win Streak: " + std::to_string(r.streak) +
                                                    "\nNext Win Bonus: " + r.bonus + " Points");
            EXPECT_EQ(hub->streakText->textColor(), PlayHubState::kStreakColor);
        }
        // The raised value has to reach the store as well as the live record. A streak of 5 over a
        // longest of 4 gives 5 in both, while a streak of 2 leaves a longest of 5 alone.
        EXPECT_EQ(record().getLongestWinStreak(), r.longestAfter);
        EXPECT_EQ(storedNow()->getLongestWinStreak(), r.longestAfter);
    }
}

TEST_F(HubTest, TheBarAnimatesAWinAndALossOverTheirLevelChange) {
    // A negative width asks for a range instead of a value: shortly after the restart the bar is
    // moving away from 115, and anything between 100 and 130 passes.
    struct Sample { double at; float width; };
    struct Row {
        // The XP after the game and the change that led to it. The hub works back from them to the
        // bar's start: 40 stored after a gain of 10 starts at 30 XP, which is 69 wide.
        int storedXp, gained;
        bool up, down;
        std::vector<Sample> samples;
        const char* change;
        uint32_t colour;
        bool rankUp;
    };
    // Crossing a level puts the XP at 50 plus or minus what ran over: 95 + 10 is 5 above 100 and
    // gives 55, and 3 - 6 is 3 below 0 and gives 47. Hence the bar goes on from half length once
    // it has filled or emptied.
    const Row rows[] = {
        // 95 XP + 10: 55 in the next level. 218.5 at first, full just before 1.5 s, then 115 growing to 126.
        {55, 10, true, false, {{0.0, 218.5f}, {1.0, 218.5f}, {1.4, 230.0f}, {1.6, -1}, {2.0, 126.0f}},
         "+10", PlayHubState::kGainColor, true},
        // 3 XP - 6: 47 in the level below. 6.9 at first, empty just before 1.5 s, then 115 shrinking to 108.
        {47, -6, false, true, {{0.0, 6.9f}, {1.0, 6.9f}, {1.4, 0.0f}, {1.6, -1}, {2.0, 108.0f}}, "-6",
         PlayHubState::kLossColor, false},
        // No level change: 40 - 10 back to 40 over 1 s.
        {40, 10, false, false, {{0.0, 69.0f}, {1.0, 69.0f}, {2.0, 92.0f}}, "+10", PlayHubState::kGainColor, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.change);
        plat::Tweener::reset();
        // The record already holds the level reached by the change, so a rise is shown at level 2
        // and a fall at level 1.
        ladder(r.up ? 2 : 1, r.storedXp);
        auto hub = show<PlayHubState>(r.gained, r.up, r.down);
        double now = 0;
        for (const Sample& s : r.samples) {
            // step takes an interval, not a moment: going from the sample at 1.4 to the one at 1.6
            // advances 0.2 s.
            step(s.at - now);
            now = s.at;
            if (s.width < 0) {
                EXPECT_GT(hub->bar->width(), 100.0f) << "restarted at half length at " << s.at;
                EXPECT_LT(hub->bar->width(), 130.0f);
            } else {
                // The tolerance covers the rounded widths in the table: 55 XP is 126.5 wide,
                // listed as 126.
                EXPECT_NEAR(hub->bar->width(), s.width, 0.6f) << "at " << s.at << " s";
            }
        }
        EXPECT_TRUE(hub->changeText->visible);
        EXPECT_EQ(hub->changeText->text(), r.change);
        EXPECT_EQ(hub->changeText->textColor(), r.colour);
        EXPECT_EQ(hub->rankUpPicture->visible, r.rankUp);
        step(7.0);
        EXPECT_FLOAT_EQ(hub->changeText->alpha(), 0.0f) << "the change text is gone at 8 s";
        EXPECT_LT(hub->changeText->y, PlayHubState::kChangeTextStartY);
        if (r.rankUp) {
            EXPECT_FLOAT_EQ(hub->rankUpPicture->alpha(), 0.0f);
        }
    }

    // An Easy loss costs nothing: no animation at all.
    plat::Tweener::reset();
    ladder(1, 50);
    auto calm = show<PlayHubState>(0, false, false);
    step(3.0);
    EXPECT_FALSE(calm->changeText->visible);
    EXPECT_FLOAT_EQ(calm->bar->width(), 115.0f);
    EXPECT_EQ(plat::Tweener::activeCount(), 0u);
}

TEST_F(HubTest, LeavingDuringTheAnimationLeavesItsTimersWithoutEffect) {
    ladder(2, 55);
    auto hub = show<PlayHubState>(10, true, false);
    auto bar = hub->bar;
    // The bar starts to move at 1.0 s, so leaving at 0.5 s catches the hub with its timers still
    // pending.
    step(0.5);
    tap(hub->backButton);
    auto title = current<TitleState>();
    ASSERT_TRUE(title);
    step(0.6);   // the title's own fade-in is over
    const int titleChildren = title->numChildren();
    // Carries the clock far past the moments when the pending steps fall due. One that still acted
    // would show in the current screen, the title's children or the bar's width.
    step(3.0);
    EXPECT_EQ(current<TitleState>(), title);
    EXPECT_EQ(title->numChildren(), titleChildren);
    EXPECT_FLOAT_EQ(bar->width(), 218.5f) << "the detached bar's animation never started";
}

TEST_F(HubTest, PlayStartsTheLaddersGameAndWipesTheSavedGames) {
    struct Row { int level; bool placed; bool rankedBefore; int difficulty; bool ranked; };
    const Row rows[] = {
        {1, false, false, C::PLACEMENT, false},
        {1, false, true, C::PLACEMENT, false},   // a ranked game before does not make the placement ranked
        {2, true, false, C::EASY, true},
        {5, true, false, C::NORMAL, true},
        {11, true, false, C::MASTER, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "level " << r.level << ", placed " << r.placed);
        ladder(r.level, 50, r.placed);
        auto& progress = KeltoProgressManager::getInstance().newGameProgress();
        // Both kinds are saved, so that the check after the tap can tell a wipe of the whole
        // record from a play save written over the old one.
        progress.hasStoryModeProgress = true;
        progress.hasPlayModeProgress = true;
        KeltoProgressManager::getInstance().saveGameProgress();
        Registry::difficulty = C::EASY;
        root->newGame();   // the finished game, still registered
        auto finished = Registry::gameState;
        Registry::rankedGame = r.rankedBefore;
        // Starts from another mode, so that GAME afterwards can be credited to the play button.
        Registry::inputMode = C::CUTSCENE;
        auto hub = std::make_shared<PlayHubState>();   // after a game: no resume test
        root->switchState(hub, true);
        plat::Audio::clearRecorded();
        tap(hub->playButton);
        EXPECT_EQ(Registry::difficulty, r.difficulty);
        EXPECT_EQ(Registry::rankedGame, r.ranked);
        EXPECT_EQ(Registry::inputMode, C::GAME);
        ASSERT_TRUE(gameShown());
        EXPECT_NE(Registry::gameState, finished);
        EXPECT_TRUE(finished->initialized()) << "the finished game is not destroyed a second time";
        EXPECT_EQ(sounds(), std::vector<std::string>{"Click"});
        auto& stored = KeltoProgressManager::getInstance();
        // Empties the manager before loading, so that the answers below come from the store and
        // not from memory.
        stored.resetForTest();
        stored.loadGameProgress();
        EXPECT_FALSE(stored.hasStoryModeProgress()) << "the whole record is emptied";
        ASSERT_TRUE(stored.hasPlayModeProgress()) << "and then holds the new game's first level";
        EXPECT_EQ(stored.gameProgress->getPlayModeLevelIndex(), 1);
        EXPECT_EQ(stored.gameProgress->getPlayModeDifficulty(), r.difficulty);
        // The play button leaves the old game initialized, so the test destroys it here before the
        // next row makes another.
        finished->destroy();
    }
}

TEST_F(HubTest, OpenedFromTheTitleItResumesASavedPlayGameAtOnce) {
    struct Row { int saved; bool ranked; };
    for (const Row r : {Row{C::HARD, true}, Row{C::EASY, true}, Row{C::PLACEMENT, false}}) {
        SCOPED_TRACE(r.saved);
        ladder(3, 50);
        auto& progress = KeltoProgressManager::getInstance().newGameProgress();
        progress.hasPlayModeProgress = true;
        progress.playModeDifficulty = r.saved;
        // Starts as the opposite of the expected value, so the row passes when resuming sets the
        // ranking from the saved difficulty: ranked for Hard and Easy, unranked for the placement.
        Registry::rankedGame = !r.ranked;
        plat::Audio::clearRecorded();
        show<PlayHubState>();
        ASSERT_TRUE(gameShown());
        EXPECT_EQ(Registry::rankedGame, r.ranked);
        EXPECT_EQ(sounds(), std::vector<std::string>{}) << "no click";
        EXPECT_TRUE(KeltoProgressManager::getInstance().hasPlayModeProgress()) << "nothing wiped";
    }
    // Built by the game's end or the picker's back, without init: nothing is resumed.
    auto hub = std::make_shared<PlayHubState>();
    // The last row's play progress is still in the manager, so there is something to resume, and
    // staying on the hub shows that it was not looked for.
    root->switchState(hub, true);
    EXPECT_EQ(current<PlayHubState>(), hub);
}

TEST_F(HubTest, CustomGamesAreUnrankedAndBackShowsTheHubWithoutAnimation) {
    ladder(4, 70);
    for (std::size_t i = 0; i < CustomGameState::kChoices.size(); ++i) {
        SCOPED_TRACE(CustomGameState::kChoices[i].picture);
        KeltoProgressManager::getInstance().resetForTest();   // the last game's save would be resumed
        auto hub = show<PlayHubState>();
        tap(hub->customButton);
        auto custom = current<CustomGameState>();
        ASSERT_TRUE(custom);
        EXPECT_FALSE(custom->shouldCaptureProgressInState());
        Registry::rankedGame = true;   // as after a ranked game
        plat::Audio::clearRecorded();
        // The buttons and kChoices share their order, so one index picks the button and the
        // difficulty expected from it.
        tap(custom->difficultyButtons[i]);
        EXPECT_EQ(Registry::difficulty, CustomGameState::kChoices[i].difficulty);
        EXPECT_FALSE(Registry::rankedGame);
        EXPECT_EQ(Registry::inputMode, C::GAME);
        EXPECT_TRUE(current<GameState>());
        EXPECT_EQ(sounds(), std::vector<std::string>{"Click"});
    }
    auto custom = show<CustomGameState>();
    plat::Audio::clearRecorded();
    tap(custom->backButton);
    auto hub = current<PlayHubState>();
    ASSERT_TRUE(hub);
    EXPECT_EQ(sounds(), std::vector<std::string>{"backButtonPress"});
    // 70 XP times 2.3 gives 161, reached at once with no tween registered.
    EXPECT_FLOAT_EQ(hub->bar->width(), 161.0f);
    EXPECT_EQ(plat::Tweener::activeCount(), 0u);
}

} // namespace
} // namespace kelto::test
