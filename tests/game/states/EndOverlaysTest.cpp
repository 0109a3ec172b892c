// The overlays that end a level or a game, on whole headless games: the
// level-end texts and its kill report, the tap that begins on it, the win's
// timeline and its confetti, the line choices, each kind of loss with its
// retry and exit, the story's loss, and nothing of an overlay left once it
// has been left.
#include <deque>
#include <functional>

#include "PlayFixture.h"
#include "plat/Scheduler.h"
#include "save/MetaGameObject.h"
#include "score/Score.h"
#include "states/GameEndStates.h"
#include "states/LevelEndState.h"
#include "states/NoteState.h"
#include "states/PlayHubState.h"
#include "states/PointReportState.h"
#include "states/TitleState.h"
#include "text/KeltoTextField.h"
#include "texts/TextConversations.h"
#include "ui/Button.h"

namespace kelto::test {
namespace {

using C = Configuration;

// Sets the total along with the four bands because the report's shares are taken from it: with
// kills of 3, 0, 2 and 0 the total is 5, and the shares come out as 60%, 0%, 40% and 0%. A band
// changed without the total would give wrong shares.
void setKills(Score& s, int four, int three, int two, int one) {
    s.allLevel4Kills = four;
    s.allLevel3Kills = three;
    s.allLevel2Kills = two;
    s.allLevel1Kills = one;
    s.totalKillsThisLevel = four + three + two + one;
}

// Same order as the arguments of setKills, four points down to one, so a row's kills and its
// expected lines can be read side by side.
std::vector<std::string> reportLines(const PointReportState& r) {
    return {r.level4PointsText->text(), r.level3PointsText->text(), r.level2PointsText->text(),
            r.level1PointsText->text()};
}

/// A random source that hands out the given numbers in turn.
std::function<double()> drawing(std::deque<double> values) {
    // The queue is shared because a std::function may be copied: copies go on drawing from one
    // sequence instead of each starting again at the first number.
    auto q = std::make_shared<std::deque<double>>(std::move(values));
    return [q] {
        // A row must supply at least as many numbers as the chooser draws, since front() on an
        // empty deque is undefined behaviour.
        const double v = q->front();
        q->pop_front();
        return v;
    };
}

// 2.1 s is long enough for the loss overlay to come up, but it is still dimming then, so a caller
// finds it without its buttons.
void dieAndWait() {
    GameTest::hero().die();
    GameTest::run(2.1);
}

} // namespace

TEST_F(PlayTest, TheLevelEndNamesTheNextLevelAndShowsScoreGoalAndKillsByBand) {
    // A ranked row shows the goal and what is missing from it, 55 - 40 = 15 and 55 - 12 = 43; the
    // unranked row shows the bare score and no such line.
    struct Row {
        bool ranked;
        int points;
        int kills[4];
        std::string score;
        std::string toGo;   // empty: no such line
        std::vector<std::string> report;
    };
    ladder(3);   // Easy, a goal of 55
    const Row rows[] = {
        {false, 0, {0, 0, 0, 0}, "Current Score: 0", "",
         {"4 Point Kills: 0 (0%)", "3 Point Kills: 0 (0%)", "2 Point Kills: 0 (0%)", "1 Point Kills: 0 (0%)"}},
        {true, 40, {0, 1, 1, 1}, "Current Score: 40 / 55", "Points To Go: 15",
         {"4 Point Kills: 0 (0%)", "3 Point Kills: 1 (33%)", "2 Point Kills: 1 (33%)", "1 Point Kills: 1 (33%)"}},
        {true, 12, {3, 0, 2, 0}, "Current Score: 12 / 55", "Points To Go: 43",
         {"4 Point Kills: 3 (60%)", "3 Point Kills: 0 (0%)", "2 Point Kills: 2 (40%)", "1 Point Kills: 0 (0%)"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.score);
        auto g = begin(C::EASY, r.ranked);
        g->score->totalPoints = r.points;
        // Points and kills have to be in place before the hero advances, because the overlay that
        // this brings up is read at once, with no frame run in between.
        setKills(*g->score, r.kills[0], r.kills[1], r.kills[2], r.kills[3]);
        hero().advanceToNextLevel();
        auto end = onTop<LevelEndState>();
        ASSERT_TRUE(end);
        EXPECT_FALSE(end->shouldCaptureProgressInState());
        EXPECT_FALSE(g->hud->isActive());
        EXPECT_FLOAT_EQ(end->cover->alpha(), 0.6f);
        EXPECT_EQ(end->levelCompleteDisplay->text(), "Warping to level 2!");
        EXPECT_EQ(end->barrierBonusDisplay->text(), " Barrier + 2\nSegments + 3");
        EXPECT_EQ(end->scoreDisplay->text(), r.score);
        // The field may be missing altogether, which counts the same as an empty text here.
        EXPECT_EQ(end->pointsLeftDisplay ? end->pointsLeftDisplay->text() : "", r.toGo);
        EXPECT_EQ(end->tapForNextDisplay->text(), "T A P  T O  C O N T I N U E");
        EXPECT_EQ(reportLines(*end->killReport), r.report);
        // Children are drawn in order, so the last one lies above the others.
        EXPECT_EQ(end->getChildAt(end->numChildren() - 1), end->levelCompleteDisplay) << "the level line on top";
        EXPECT_TRUE(allFit({end->levelCompleteDisplay, end->barrierBonusDisplay, end->scoreDisplay,
                            end->pointsLeftDisplay, end->tapForNextDisplay}));
    }
}

TEST_F(PlayTest, TheKillReportCutsItsSharesAndNeverDividesByZero) {
    // Each row is part, total and expected percentage. The fraction is cut, not rounded: 2 of 3 is
    // 66.67 and gives 66, 1 of 7 is 14.29 and gives 14. A total of 0 gives 0.
    const int rows[][3] = {{0, 0, 0}, {1, 3, 33}, {2, 3, 66}, {3, 5, 60}, {5, 5, 100}, {1, 7, 14}, {0, 4, 0}};
    for (const auto& r : rows) EXPECT_EQ(PointReportState::getPercentage(r[0], r[1]), r[2]) << r[0] << " of " << r[1];
    // The counters of the whole game, not of the level just left.
    auto g = begin(C::NORMAL, false);
    setKills(*g->score, 0, 0, 2, 0);
    hero().advanceToNextLevel();
    onTop<LevelEndState>()->continueToNextLevel();
    // Two more kills on the second level, in another band. With the first level's two kept, the
    // total is 4 and both bands stand at 50%; had the counters started anew, the report would read
    // 0% and 100%. So totalKillsThisLevel, for all its name, runs on across levels.
    g->score->allLevel1Kills += 2;
    g->score->totalKillsThisLevel += 2;
    // Built on its own, without an overlay and without being handed a score, so it takes its
    // numbers from the running game. The argument turns the four lines black; left out, they keep
    // the colours of their bands.
    PointReportState black(true);
    EXPECT_EQ(black.level2PointsText->text(), "2 Point Kills: 2 (50%)");
    EXPECT_EQ(black.level1PointsText->text(), "1 Point Kills: 2 (50%)");
    for (const auto& f : {black.level4PointsText, black.level3PointsText, black.level2PointsText, black.level1PointsText})
        EXPECT_EQ(f->textColor(), 0x000000u);
    PointReportState coloured;
    EXPECT_EQ(coloured.level4PointsText->textColor(), C::textcolor4points);
    EXPECT_EQ(coloured.level1PointsText->textColor(), C::textcolor1points);
}

TEST_F(PlayTest, OnlyATouchThatBeginsOnTheLevelEndGoesOnToTheNextLevel) {
    auto g = begin(C::NORMAL, false);
    const int index = g->generator->currentLevelIndex;
    hero().advanceToNextLevel();
    auto end = onTop<LevelEndState>();
    ASSERT_TRUE(end);
    auto& rt = plat::Runtime::get();
    // Neither phase follows a Began, as when a finger was already down before the overlay came up.
    // The frame stepped after each one gives the overlay its chance to react, so staying in place
    // means that it ignored the touch.
    for (const auto phase : {plat::TouchPhase::Moved, plat::TouchPhase::Ended}) {
        rt.injectTouch(3, phase, 160, 240);
        rt.step(kFrame);
    }
    EXPECT_EQ(onTop<LevelEndState>(), end) << "a touch that did not begin on it does nothing";
    // A tap near the corner, away from the texts, is enough to go on.
    tapAt(300, 20);
    EXPECT_EQ(Registry::currentState, g);
    EXPECT_EQ(end->parent(), nullptr);
    EXPECT_EQ(end->numChildren(), 0);
    EXPECT_EQ(g->generator->currentLevelIndex, index + 1);
    EXPECT_TRUE(g->hud->isActive());
}

TEST_F(PlayTest, ALevelEndTappedWhileAWinIsPendingLeavesTheBoardWhole) {
    ladder(4);
    auto g = begin(C::NORMAL, true);
    // Taken before the hero advances, so that the check at the end looks at the tile of the board
    // he stood on and not at one of a later board.
    const auto tile = hero().getTile();
    hero().advanceToNextLevel();
    auto end = onTop<LevelEndState>();
    ASSERT_TRUE(end);
    Score& s = *g->score;
    // One point short of the goal, so the kill on the next line wins the game while the level-end
    // overlay is still on top. Continuing from there must not strip the old board, which the
    // pending win still needs.
    s.totalPoints = g->currentGameScoreGoal - 1;
    s.addKill();
    ASSERT_TRUE(g->wonThisGame());
    end->continueToNextLevel();
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->getActor().get(), &hero()) << "the held board keeps its tiles' actors";
}

TEST_F(PlayTest, TheWinFadesInItsPartsOnTimeAndItsConfettiFallsUntilItIsLeft) {
    auto g = winRanked();
    auto win = onTop<GameWinState>();
    ASSERT_TRUE(win);
    EXPECT_EQ(SoundManager::getCurrentlyPlayingMusic(), "gameover.mp3");
    EXPECT_FALSE(win->shouldCaptureProgressInState());
    EXPECT_FALSE(g->hud->isActive());
    ASSERT_TRUE(win->cover && win->fakeQuillsh && win->quillshText);
    EXPECT_EQ(win->cover->color, 0xFFFFFFu);
    // Also shows that winRanked returns early in the fade, so the times below can be counted from
    // about the start of the win.
    EXPECT_LT(win->cover->alpha(), 0.5f) << "from clear to white over 2 s";
    EXPECT_FALSE(win->quillshText->text().empty());
    EXPECT_TRUE(win->fakeQuillsh->isPlaying());
    EXPECT_EQ(win->confetti.size(), 1u);
    EXPECT_FALSE(win->victoryLabel || win->killReport || win->endGameButton);

    run(2.05);
    EXPECT_FLOAT_EQ(win->cover->alpha(), 1.0f);
    ASSERT_TRUE(win->victoryLabel && win->killReport);
    // Black, since the cover behind the report is now fully white.
    EXPECT_EQ(win->killReport->level4PointsText->textColor(), 0x000000u);
    EXPECT_FALSE(win->endGameButton);
    run(2.0);
    ASSERT_TRUE(win->endGameButton);
    EXPECT_EQ(win->endGameButton->text(), "T A P  T O  C O N T I N U E");
    EXPECT_TRUE(allFit({win->endGameButton, win->killReport->level3PointsText}));
    EXPECT_NEAR(win->victoryLabel->alpha(), 1.0f, 0.01f);
    // Six is the fewest possible: at the longest gap of 0.7 s the pieces come at 0, 0.7, 1.4, 2.1,
    // 2.8 and 3.5 s, and the seventh would be due at 4.2 s, just after the 4.05 s run so far.
    EXPECT_GE(win->confetti.size(), 6u) << "a piece every 0.2 to 0.7 s";
    for (const auto& piece : win->confetti) {
        EXPECT_FLOAT_EQ(piece->alpha(), 0.65f);
        EXPECT_TRUE(piece->color == 0xFF0000u || piece->color == 0x00FF00u || piece->color == 0x0000FFu);
        EXPECT_TRUE(piece->x >= 0 && piece->x < 320);
    }
    run(8.0);   // the first pieces have landed (10 or 11 s) and are gone
    for (const auto& piece : win->confetti) EXPECT_LT(piece->y, 500.0f);
    // Copied because leaving the win empties its own list; the copy keeps the pieces alive, so it
    // can still be asked whether each was taken off its parent and out of the scheduler.
    const auto pieces = win->confetti;

    tapOn(win->endGameButton);
    auto hub = onTop<PlayHubState>();
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->xpGained, win->newXp);
    EXPECT_TRUE(win->confetti.empty());
    EXPECT_FALSE(win->confettiIsHappening);
    auto& clips = plat::Runtime::get().display().scheduler();
    for (const auto& piece : pieces) {
        EXPECT_EQ(piece->parent(), nullptr);
        EXPECT_FALSE(clips.contains(piece.get()));
    }
}

TEST_F(PlayTest, ATapInTheWinsFirstTwoSecondsLeadsToTheHubAndNothingOfTheWinAppearsLater) {
    auto g = winRanked();
    auto win = onTop<GameWinState>();
    ASSERT_TRUE(win);
    run(0.5);
    // Noted before the tap, to be compared with what the hub was told.
    const int xp = win->newXp;
    tapAt(20, 20);   // the white quad, still almost clear
    auto hub = onTop<PlayHubState>();
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->xpGained, xp);
    EXPECT_GT(xp, 0);
    // Runs past both late steps, the label and report at 2 s and the continue text at 4 s. A step
    // still scheduled after the win was left would add its part now and fail the checks below.
    run(6.0);
    EXPECT_FALSE(win->victoryLabel || win->endGameButton || win->killReport);
    EXPECT_EQ(win->numChildren(), 0);
    EXPECT_TRUE(win->confetti.empty());
}

TEST_F(PlayTest, BeforeTheContinueTextATouchOnAPieceOfTheWinDoesNothing) {
    struct Row {
        const char* piece;
        // A function and not a pointer, because the label and the report do not exist when the
        // table is built, and each row has a win of its own.
        std::function<std::shared_ptr<plat::DisplayObject>(GameWinState&)> of;
    };
    const Row rows[] = {
        {"Quillsh", [](GameWinState& w) { return w.fakeQuillsh; }},
        {"his line", [](GameWinState& w) { return w.quillshText; }},
        {"the victory label", [](GameWinState& w) { return w.victoryLabel; }},
        {"a line of the kill report", [](GameWinState& w) { return w.killReport->level3PointsText; }},
        {"a confetti piece", [](GameWinState& w) { return w.confetti.back(); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.piece);
        // Drops the progress left by the row before, so that each win starts from a game of its
        // own.
        KeltoProgressManager::getInstance().resetForTest();
        winRanked();
        auto win = onTop<GameWinState>();
        ASSERT_TRUE(win);
        run(3.0);   // the label and the report are in; the continue text comes at 4 s
        ASSERT_FALSE(win->endGameButton);
        // A text takes touches on its glyphs: the tap goes on the piece's first picture.
        std::shared_ptr<plat::DisplayObject> spot = r.of(*win);
        // Goes down through first children until it meets something that is not a group. An empty
        // group ends the search, as it has no child 0 to take.
        while (auto group = std::dynamic_pointer_cast<plat::Sprite>(spot)) {
            if (group->numChildren() == 0) break;
            spot = group->getChildAt(0);
        }
        tapOn(spot);
        // At this point the tap on the cover would lead to the hub, so the piece must take the
        // touch and do nothing with it, rather than let it through to the cover beneath.
        EXPECT_EQ(onTop<GameWinState>(), win) << "the win stays";
        EXPECT_FALSE(onTop<PlayHubState>());
        EXPECT_TRUE(win->confettiIsHappening);
    }
}

TEST_F(PlayTest, TheWinAndStoryLossLinesByTheirDraws) {
    struct Row {
        std::deque<double> draws;
        std::string win, story;
    };
    // The first draw looks for the rare lines: above 0.999 the rarest, above 0.99 the second. Both
    // limits belong to the commoner side, which the rows with exactly 0.999 and 0.99 pin down.
    // Otherwise a second draw picks one of ten lines, with one sample near each tenth: 0.15 gives
    // the second line, 0.25 the third, 0.99 the last. Rows with a single number also prove that a
    // rare line needs no second draw.
    const Row rows[] = {
        {{0.9995}, "Zzzzzzz.....murr...zarizevizari.... never tell....", "Gnarled Visor!"},
        {{0.995}, "Drown them! Drown them all!! Ha ha ha ha haa!",
         "After we lost your mother, I swore I wouldn't let anything happen to you."},
        {{0.999, 0.0}, "Drown them! Drown them all!! Ha ha ha ha haa!",
         "After we lost your mother, I swore I wouldn't let anything happen to you."},
        {{0.99, 0.0}, "Good job, Kelto! I knew you could do it!", "I'll see you back at the castle."},
        {{0.5, 0.15}, "Those were some nice moves, Kelto!", "Oh, Kelto. Well, you tried."},
        {{0.3, 0.25}, "Well done. I'll see you back at the castle.",
         "I'm sorry, Kelto. I'll see you back at the castle."},
        {{0.3, 0.35}, "Ha ha! I think Argo won't be messing with us anytime soon!",
         "Don't worry, Kelto. I'm sure your father will still get you those Sugar treats anyway."},
        {{0.3, 0.45}, "Nicely done. You were careful with that staff, weren't you?",
         "You did well. We can try again later."},
        {{0.3, 0.55}, "Well done, not quite as reckless as I expected.",
         "Remember to study! Please don't forget to read that manual I gave you."},
        {{0.3, 0.65}, "I had better not find any nicks or scrapes on that staff!",
         "You must be careful to not run out of Barrier!"},
        {{0.3, 0.75}, "Good job! Your father will be so pleased!",
         "When your Barrier is gone, I have no choice but to warp you out."},
        {{0.3, 0.85}, "What a good boy! You've earned your Sugary Shrimp-os today.",
         "I appreciate the effort. We can try again later."},
        {{0.0, 0.99}, "That was a performance worthy of your title, Prince Kelto.", "Oh, Kelto..."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.win);
        EXPECT_EQ(GameWinState::chooseEndGameText(drawing(r.draws)), r.win);
        // A new source from the same numbers, since the win's chooser has used up its own. Both
        // choosers must split the draws alike for one row to serve the two.
        EXPECT_EQ(StoryLostState::chooseEndGameText(drawing(r.draws)), r.story);
        // The rarest win line is one unbroken word, wider than the box in any font of this size.
        if (r.draws.front() <= 0.999) {
            EXPECT_TRUE(KeltoTextField::fits(r.win, 150, 200)) << "Quillsh's box";
        }
        EXPECT_TRUE(KeltoTextField::fits(r.story, 150, 200));
    }
}

TEST_F(PlayTest, EachKindOfLossShowsItsPartsAfterTheDimming) {
    struct Row {
        int difficulty;
        bool ranked;
        int ladderAfter;       // the ladder level the record holds when the overlay shows
        std::string line;      // the advancement or score line
        bool retry;
        double reportAt;       // seconds after the dimming
    };
    // Placement offers no retry, and a ranked loss holds its kill report back to 4 s, after Argo
    // and his taunt have had their time.
    const Row rows[] = {
        {C::PLACEMENT, false, 1, "Starting you at rank 1.", false, 2.0},
        {C::PLACEMENT, false, 4, "Advancing you to rank 4.", false, 2.0},
        {C::HARD, false, 1, "Total Points: 9", true, 2.0},
        {C::EASY, true, 2, "Score: 9 / 40", true, 4.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        ladder(2);
        KeltoProgressManager::getInstance().resetForTest();
        auto g = begin(r.difficulty, r.ranked);
        g->score->totalPoints = 9;
        // Placement turns points into a starting rank: 0 points leave the player at rank 1, 40
        // bring him to rank 4. The points must be set before the hero dies, as the result is
        // worked out from them.
        if (r.difficulty == C::PLACEMENT) g->score->totalPoints = r.ladderAfter == 1 ? 0 : 40;
        hero().die();
        run(2.05);
        auto lost = onTop<GameLostState>();
        ASSERT_TRUE(lost);
        EXPECT_FALSE(g->hud->isActive());
        EXPECT_FALSE(lost->exitButton || lost->retryButton) << "no button before the dimming ends";
        run(2.0);
        EXPECT_FLOAT_EQ(lost->cover->alpha(), 0.75f);
        ASSERT_TRUE(lost->exitButton);
        EXPECT_EQ(static_cast<bool>(lost->retryButton), r.retry);
        if (r.difficulty == C::PLACEMENT) {
            EXPECT_EQ(lifetimeRecord().getLevel(), r.ladderAfter);
            ASSERT_TRUE(lost->placementCompleteLabel && lost->advancementReportLabel);
            EXPECT_EQ(lost->advancementReportLabel->text(), r.line);
            EXPECT_FALSE(lost->scoreLabel);
        } else {
            ASSERT_TRUE(lost->scoreLabel);
            EXPECT_EQ(lost->scoreLabel->text(), r.line);
        }
        if (r.ranked) {
            ASSERT_TRUE(lost->failureLabel && lost->quoteText);
            const std::string taunts[] = {TextConversations::playerLoss1, TextConversations::playerLoss2,
                                          TextConversations::playerLoss3, TextConversations::playerLoss4,
                                          TextConversations::playerLoss5};
            // The taunt may be any of the five, so the test asks for membership and not for a
            // certain text.
            EXPECT_NE(std::find(std::begin(taunts), std::end(taunts), lost->quoteText->text()), std::end(taunts));
            EXPECT_EQ(lost->quoteText->textColor(), C::textArgoColor);
            EXPECT_FALSE(lost->fakeArgo);
            run(0.25);
            ASSERT_TRUE(lost->fakeArgo);
            EXPECT_TRUE(lost->fakeArgo->isPlaying());
            run(1.0);
            EXPECT_NEAR(lost->quoteText->alpha(), 1.0f, 0.01f);
            // Together with the 0.25 s and 1.0 s above this comes to reportAt - 0.25, as in the
            // other branch: 3.75 s for a ranked loss, 1.75 s for the rest. The report must still
            // be missing then, and the 0.3 s below carry the clock 0.05 s past its time.
            run(r.reportAt - 1.5);
        } else {
            EXPECT_FALSE(lost->failureLabel || lost->quoteText || lost->fakeArgo);
            run(r.reportAt - 0.25);
        }
        EXPECT_TRUE(allFit({lost->advancementReportLabel, lost->scoreLabel, lost->quoteText}));
        EXPECT_FALSE(lost->killReport);
        run(0.3);
        ASSERT_TRUE(lost->killReport);
        EXPECT_FLOAT_EQ(lost->killReport->y, 7.0f);
    }
}

TEST_F(PlayTest, RetryKeepsTheLossAndExitLeadsToTheHubByKindOfGame) {
    struct Row {
        int difficulty;
        bool ranked;
        bool retry;
    };
    const Row rows[] = {{C::NORMAL, true, true}, {C::NORMAL, true, false}, {C::MASTER, false, true},
                        {C::MASTER, false, false}, {C::PLACEMENT, false, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.difficulty << (r.ranked ? " ranked" : "") << (r.retry ? " retry" : " exit"));
        ladder(4).setXP(3);   // a ranked loss on Normal costs 6 XP and the level
        MetaGameManager::getInstance().saveMetaGameData();
        auto g = begin(r.difficulty, r.ranked);
        dieAndWait();
        run(2.1);
        auto lost = onTop<GameLostState>();
        ASSERT_TRUE(lost && lost->exitButton);
        // Read while the overlay shows, when the loss is already booked. Equal values after
        // leaving prove that neither button books it a second time or takes it back.
        const int losses = lifetimeRecord().getLosses();
        const int xp = lifetimeRecord().getXP();
        plat::Audio::clearRecorded();
        if (r.retry) {
            tapOn(lost->retryButton);
            ASSERT_EQ(Registry::gameState, g) << "the same game screen, set up anew";
            EXPECT_TRUE(Registry::currentState == g || onTop<NoteState>()) << "under its welcome note at most";
            EXPECT_EQ(Registry::difficulty, r.difficulty);
            EXPECT_EQ(Registry::rankedGame, r.ranked);
            EXPECT_FALSE(g->wonThisGame());
            EXPECT_EQ(g->generator->currentLevelIndex, 1);
        } else {
            tapOn(lost->exitButton);
            auto hub = onTop<PlayHubState>();
            ASSERT_TRUE(hub);
            // A ranked loss takes 6 XP from the 3 held, which costs a level; the unranked and
            // placement games tell the hub of no change.
            EXPECT_EQ(hub->xpGained, r.ranked ? -6 : 0);
            EXPECT_EQ(hub->isLevelingDown, r.ranked);
            // A lost game that was left must not be offered for resuming.
            EXPECT_FALSE(KeltoProgressManager::getInstance().hasPlayModeProgress());
        }
        EXPECT_EQ(lifetimeRecord().getLosses(), losses) << "nothing booked again, nothing undone";
        EXPECT_EQ(lifetimeRecord().getXP(), xp);
        EXPECT_EQ(lost->parent(), nullptr);
        EXPECT_EQ(lost->numChildren(), 0);
    }
}

TEST_F(PlayTest, ALossLeftBeforeItsLateStepsShowsNoneOfThem) {
    ladder(4);
    auto g = begin(C::EASY, true);
    dieAndWait();
    run(2.05);   // the dimming is over: Argo is 0.2 s away, the kill report 4 s
    auto lost = onTop<GameLostState>();
    ASSERT_TRUE(lost && lost->exitButton);
    lost->exitGame();
    ASSERT_TRUE(onTop<PlayHubState>());
    // Longer than the 4 s until the kill report, so both late steps would have come due. Neither
    // may build its part on an overlay that was already emptied.
    run(5.0);
    EXPECT_FALSE(lost->fakeArgo || lost->killReport);
    EXPECT_EQ(lost->numChildren(), 0);
    EXPECT_FALSE(onRoot(*lost));
}

TEST_F(PlayTest, TheStoryLossConsolesThenLeadsToTheTitleWithTheStoryKept) {
    start(C::STORY);
    dieAndWait();
    auto lost = onTop<StoryLostState>();
    ASSERT_TRUE(lost);
    // Grey where the win's cover is white, though the parts follow the same timeline: his line at
    // once, the label at 2 s, the continue text at 4 s.
    EXPECT_EQ(lost->cover->color, StoryLostState::kGrey);
    EXPECT_FALSE(lost->quillshText->text().empty());
    EXPECT_FALSE(lost->victoryLabel || lost->endGameButton);
    run(2.05);
    ASSERT_TRUE(lost->victoryLabel);
    run(2.0);
    ASSERT_TRUE(lost->endGameButton);
    EXPECT_EQ(lost->endGameButton->textColor(), StoryLostState::kContinueColor);
    tapOn(lost->endGameButton);
    EXPECT_TRUE(onTop<TitleState>());
    EXPECT_EQ(SoundManager::getCurrentlyPlayingMusic(), "titlescreen.mp3") << "the loss music stopped for the title's";
    // Unlike the exit from a ranked, practice or placement loss, which leaves no progress behind,
    // losing the story keeps it.
    EXPECT_TRUE(KeltoProgressManager::getInstance().hasStoryModeProgress()) << "the story resumes from the title";
}

} // namespace kelto::test
