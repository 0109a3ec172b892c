// How games end, on whole headless games: the win sequence and its screen, the
// ranked bookings, the loss screens, the placement grade, practice bests, a
// death after the win, a win found on an exit, the lifetime kill count and the
// spell grants.
#include <algorithm>

#include "GameFixture.h"
#include "config/ConfigurationObjects.h"
#include "hud/HudButton.h"
#include "levels/Generator.h"
#include "save/MetaGameObject.h"
#include "score/Score.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "states/GameEndStates.h"
#include "states/LevelEndState.h"
#include "states/TitleState.h"
#include "support/CountOf.h"
#include "support/RisingNumber.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"

namespace kelto::test {
namespace {

using C = Configuration;

// Looks the record up at each call, so a test reads what the manager holds at that moment and not
// a reference kept from before a game.
MetaGameObject& record() { return *MetaGameManager::getInstance().getMetaGameInformation(); }

/// The game's points raised by one last kill to the goal and past it by `past` (below it when negative).
void reachGoal(int past = 0) {
    // The total is set one kill short and addKill then brings it to the goal, after which the game
    // must count as won with no time passed. With a goal of 55, a bonus of 1 and `past` 0 the
    // total starts at 54 and ends at 55. The clamp at 0 catches a goal that is very small or -1.
    Score& s = *GameTest::game().score;
    s.totalPoints = std::max(0, GameTest::game().currentGameScoreGoal + past - s.bonusPoints);
    s.addKill();
}

// Gives null when the current state is of another type, so the same call serves as a check for a
// screen and as its getter.
template <class S>
std::shared_ptr<S> onTop() {
    return std::dynamic_pointer_cast<S>(Registry::currentState);
}

// 2.1 seconds is just past the two-second wait between a death and the game's end, so on return a
// loss is booked and its screen is up, unless the game was won before.
void dieAndWait() {
    GameTest::hero().die();
    GameTest::run(2.1);
}

// Keeps the order in which the spells are held, which the checks on the last grant and on the
// story's starting pair depend on. Each spell must have its kind set, because the optional is
// dereferenced without a test.
std::vector<SkillType> kindsOf(const std::vector<std::shared_ptr<Skill>>& spells) {
    std::vector<SkillType> out;
    for (const auto& s : spells) out.push_back(*s->skillType);
    return out;
}

} // namespace

TEST_F(GameTest, ARankedWinBooksAtOnceFlashesAndOpensItsScreenAfterTheLine) {
    struct Row {
        int streak, xp, level;
        int xpAfter, levelAfter;
        int reward;
        bool up;
    };
    // The rewards rise by 3 for each win already in the streak (10, 13, 16), but a streak of 5
    // gives 22 and not 25, and at level 11 the same streak gives the plain 10. In the second row
    // 95 + 13 = 108 lifts the ladder to level 5, which is entered with 58.
    const Row rows[] = {{0, 20, 4, 30, 4, 10, false}, {1, 95, 4, 58, 5, 13, true}, {2, 10, 5, 26, 5, 16, false},
                        {5, 10, 9, 32, 9, 22, false}, {5, 10, 11, 20, 11, 10, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "streak " << r.streak << " xp " << r.xp << " level " << r.level);
        // Level, streak and points are set before the game starts, since the ladder level decides
        // the goal and the win is booked on top of the other two.
        MetaGameObject& rec = ladder(r.level);
        for (int i = 0; i < r.streak; ++i) rec.increaseCurrentWinStreak();
        rec.setXP(r.xp);
        KeltoProgressManager::getInstance().resetForTest();
        auto g = start(C::NORMAL, true);
        ASSERT_GT(g->currentGameScoreGoal, 0);
        const int wins = record().getWins();
        reachGoal();
        EXPECT_TRUE(g->wonThisGame());
        EXPECT_EQ(record().getWins(), wins + 1) << "booked at once";
        EXPECT_EQ(record().getCurrentWinStreak(), r.streak + 1);
        EXPECT_EQ(record().getXP(), r.xpAfter);
        EXPECT_EQ(record().getLevel(), r.levelAfter);
        EXPECT_EQ(g->xpToReward, r.reward);
        ASSERT_TRUE(g->winFlash);
        EXPECT_FLOAT_EQ(g->winFlash->alpha(), 1.0f);
        EXPECT_FALSE(g->hud->scoreWinThreshold->visible);
        // By now the flash has faded and the line is up. The HUD is already inactive although the
        // win screen is not there yet, so the gap between them is covered too.
        run(0.75);
        EXPECT_FLOAT_EQ(g->winFlash->alpha(), 0.0f);
        EXPECT_EQ(g->winFlash->parent(), g.get()) << "the win flash stays, invisible";
        EXPECT_FALSE(g->hud->isActive());
        ASSERT_TRUE(g->hud->currentConversation());
        EXPECT_EQ(g->hud->currentConversation()->lines()[0].getSpeakerID(), TextConversations::ARGO);
        EXPECT_FALSE(onTop<GameWinState>());
        // With the 0.75 s above this makes 3.8 s from the kill, just past the 3.7 s at which the
        // screen opens.
        run(3.05);
        auto win = onTop<GameWinState>();
        ASSERT_TRUE(win);
        EXPECT_EQ(win->newXp, r.reward);
        EXPECT_EQ(win->isLevelingUp, r.up);
        EXPECT_FALSE(g->hud->isActive()) << "the win screen keeps the board from taps";
        EXPECT_FALSE(KeltoProgressManager::getInstance().hasPlayModeProgress()) << "the progress is wiped";
        // A death after the win books nothing.
        const int losses = record().getLosses();
        // The wait outlasts the two seconds after which a loss would be booked. Comparing with
        // `win` below also shows that no second screen took its place.
        dieAndWait();
        EXPECT_EQ(record().getLosses(), losses);
        EXPECT_EQ(onTop<GameWinState>(), win);
    }
}

TEST_F(GameTest, AKillThatBringsThePointsExactlyToTheGoalWins) {
    struct Row {
        int past;   // points past the goal after the kill
        bool won;
    };
    // One point short must not win, and two points past must, so a test for equality with the goal
    // would not be enough.
    for (Row r : {Row{-1, false}, Row{0, true}, Row{2, true}}) {
        SCOPED_TRACE(r.past);
        KeltoProgressManager::getInstance().resetForTest();
        auto g = start(C::NORMAL, true);
        // A goal of 5 or more leaves room to set the total below it without meeting the clamp in
        // reachGoal, which would upset the exact sums checked next.
        ASSERT_GT(g->currentGameScoreGoal, 4);
        reachGoal(r.past);
        EXPECT_EQ(g->score->totalPoints, g->currentGameScoreGoal + r.past);
        EXPECT_EQ(g->wonThisGame(), r.won);
        EXPECT_EQ(static_cast<bool>(g->winFlash), r.won);
    }
}

TEST_F(GameTest, ARankedLossMovesTheLadderOnceAndARestartedGameReportsNoLevelDown) {
    MetaGameObject& rec = ladder(4);
    // 4 points less the 6 of a loss is -2, and the expected record is level 3 with 48, that is 50
    // - 2. The second loss starts from 48 and stays on level 3 with 42.
    rec.setXP(4);
    auto g = start(C::NORMAL, true);
    dieAndWait();
    auto lost = onTop<GameLostState>();
    ASSERT_TRUE(lost);
    // `newXp` is the change, negative for a loss, and not the new total.
    EXPECT_EQ(lost->newXp, -6);
    EXPECT_TRUE(lost->shouldLevelDown);
    EXPECT_FALSE(lost->shouldLevelUp);
    EXPECT_EQ(record().getXP(), 48);
    EXPECT_EQ(record().getLevel(), 3);
    EXPECT_EQ(record().getCurrentWinStreak(), 0);
    EXPECT_EQ(SoundManager::getCurrentlyPlayingMusic(), "lose.mp3");

    // The end screen is taken down by hand and the game made current again, so that restart runs
    // on the same game object, whose first loss must leave no trace in the second result.
    lost->removeFromParent();
    Registry::currentState = g;
    g->restart();
    dieAndWait();
    auto second = onTop<GameLostState>();
    ASSERT_TRUE(second);
    // `lost` is still held here, so the two screens cannot share an address and the comparison
    // really tells a new one from the old.
    ASSERT_NE(second, lost);
    EXPECT_FALSE(second->shouldLevelDown) << "no level-down without a level change";
    EXPECT_EQ(record().getXP(), 42);
    EXPECT_EQ(record().getLosses(), 2);
}

TEST_F(GameTest, ADefeatWipesTheStoredGameAtTheDeathAndBooksTheLossAtTheGameEndTwoSecondsLater) {
    struct Row {
        const char* what;
        int difficulty;
        bool ranked;
        bool wiped;        // at the death itself
        int lossesBooked;  // at the game end
    };
    const Row rows[] = {{"ranked", C::NORMAL, true, true, 1},
                        {"practice", C::HARD, false, true, 0},
                        {"story", C::STORY, false, false, 0}};
    // Answers from the written data and not from memory: the progress in memory is put aside,
    // dropped by the reset and read again from the store. It is put back before returning, so that
    // the running game goes on with its own progress object.
    const auto stored = [] {
        auto& p = KeltoProgressManager::getInstance();
        const auto inMemory = p.gameProgress;
        p.resetForTest();
        const bool any = p.loadGameProgress() && (p.hasPlayModeProgress() || p.hasStoryModeProgress());
        p.gameProgress = inMemory;
        return any;
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ladder(4);
        KeltoProgressManager::getInstance().resetForTest();
        start(r.difficulty, r.ranked);
        ASSERT_TRUE(stored()) << "the level was saved when it was made";
        const int losses = record().getLosses();
        // The last point of health goes through takeDamage, and the checks that follow run with no
        // time passed, which parts what happens at the death from what waits for the game's end.
        hero().hp = 1;
        hero().takeDamage(1);
        EXPECT_EQ(stored(), !r.wiped) << "at the death";
        EXPECT_EQ(record().getLosses(), losses) << "booked only at the game end";
        EXPECT_FALSE(KeltoProgressManager::getInstance().captureGameProgress())
            << "a game whose end is pending is never captured";
        // 1.9 s and then 0.2 s lie on both sides of the two-second mark: no loss may be booked
        // before it, and the screen must be up at 2.1 s.
        run(1.9);
        EXPECT_EQ(record().getLosses(), losses);
        EXPECT_FALSE(onTop<GameLostState>() || onTop<StoryLostState>());
        run(0.2);
        EXPECT_EQ(record().getLosses(), losses + r.lossesBooked);
        EXPECT_TRUE(onTop<GameLostState>() || onTop<StoryLostState>());
        EXPECT_EQ(stored(), !r.wiped);
    }
}

TEST_F(GameTest, APlacementGameIsGradedByItsPoints) {
    // The pairs sit on the edges of grades: 7 and 8 points part level 1 from 2, 129 and 130 part
    // level 9 from 10.
    const std::pair<int, int> rows[] = {{7, 1}, {8, 2}, {129, 9}, {130, 10}};
    for (auto [points, level] : rows) {
        SCOPED_TRACE(points);
        ladder(1);
        KeltoProgressManager::getInstance().resetForTest();
        // Erased before the game starts, so that a board written earlier is not taken for one
        // written by this game.
        stores->texts.erase("KELTO_SAVE");
        Registry::difficulty = C::PLACEMENT;
        Registry::rankedGame = false;
        root->newGame();
        // The points are set directly, without a kill, and lie under the placement goal of 150, so
        // the game ends by the death and not by a win.
        game().score->totalPoints = points;
        dieAndWait();
        EXPECT_EQ(record().getLevel(), level);
        EXPECT_TRUE(record().getHasTakenPlacementExam());
        EXPECT_TRUE(onTop<GameLostState>());
        EXPECT_EQ(stores->texts.count("KELTO_SAVE"), 0u) << "a lost placement game writes no board";
    }
}

TEST_F(GameTest, APlacementGameWonAtItsGoalShowsTheLossScreenAndWritesTheBoard) {
    Registry::difficulty = C::PLACEMENT;
    root->newGame();
    EXPECT_EQ(game().currentGameScoreGoal, 150);
    reachGoal();
    run(0.75);
    ASSERT_TRUE(game().hud->currentConversation());
    EXPECT_EQ(game().hud->currentConversation()->lines()[0].getText(),
              "Wow! Looks like you really know what you're doing, Kelto!");
    run(3.05);
    EXPECT_TRUE(onTop<GameLostState>()) << "the placement result is shown by the loss screen";
    // 150 points are past the 130 from which level 10 is given, so winning a placement game gives
    // the same grade as dying with 130 or more.
    EXPECT_EQ(record().getLevel(), 10);
    EXPECT_EQ(stores->texts.count("KELTO_SAVE"), 1u);
    // The screen class is the one used for defeats, so the music is what tells this result from a
    // lost game.
    EXPECT_NE(SoundManager::getCurrentlyPlayingMusic(), "lose.mp3");
}

TEST_F(GameTest, AWinLeftBeforeItsScreenIsCarriedOutThenAndNeverSavedAsAGameInProgress) {
    const auto stored = [] {
        auto& p = KeltoProgressManager::getInstance();
        const auto inMemory = p.gameProgress;
        p.resetForTest();
        const bool any = p.loadGameProgress() && p.hasPlayModeProgress();
        p.gameProgress = inMemory;
        return any;
    };
    // Counts the end screens among the root's children instead of asking for the current state, so
    // a second one lying under the first would be found as well.
    const auto endScreens = [this] {
        int n = 0;
        for (const auto& child : root->children()) n += std::dynamic_pointer_cast<GameEndState>(child) != nullptr;
        return n;
    };
    for (const bool placement : {false, true}) {
        SCOPED_TRACE(placement ? "placement" : "ranked");
        ladder(4);
        KeltoProgressManager::getInstance().resetForTest();
        auto g = start(placement ? C::PLACEMENT : C::NORMAL, !placement);
        ASSERT_TRUE(stored()) << "the level was saved when it was made";
        reachGoal();
        ASSERT_TRUE(g->wonThisGame());
        run(1.0);   // the win's line plays; its screen comes 2.7 s later
        EXPECT_FALSE(KeltoProgressManager::getInstance().captureGameProgress()) << "a won game is never captured";
        plat::ResponseEvent suspend("keltoDeactivate", nullptr);
        // The game is put away one second after the kill, with the screen still 2.7 s off. The win
        // has to be carried out here, because a won game is not captured and so could not be
        // resumed to show its result.
        root->onDeactivate(suspend);
        EXPECT_FALSE(stored());
        if (placement) {
            EXPECT_TRUE(onTop<GameLostState>()) << "the placement's result at the close";
            EXPECT_TRUE(record().getHasTakenPlacementExam());
            EXPECT_EQ(record().getLevel(), 10);
        } else {
            EXPECT_TRUE(onTop<GameWinState>()) << "the win's screen at the close";
        }
        // A placement win sets the ladder level but does not count as a win in the record.
        EXPECT_EQ(record().getWins(), placement ? 0 : 1);
        const auto shown = Registry::currentState;
        // Four seconds outlast the 2.7 s left of the win's own time, so a timer still running
        // after the close would show up as a second screen or a second booking.
        run(4.0);
        EXPECT_EQ(Registry::currentState.get(), shown.get()) << "the win's own time opens no second screen";
        EXPECT_EQ(endScreens(), 1);
        EXPECT_EQ(record().getWins(), placement ? 0 : 1);
        EXPECT_FALSE(stored());
    }
}

TEST_F(GameTest, APracticeLossKeepsTheBestOfItsDifficultyOnly) {
    struct Row {
        int difficulty;
        int points;
        int masterBest;
    };
    // The Master best starts at 20 in each row: 31 beats it, 12 leaves it, and 99 points on
    // Madness must not touch it.
    const Row rows[] = {{C::MASTER, 31, 31}, {C::MASTER, 12, 20}, {C::MADNESS, 99, 20}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.difficulty);
        ladder(1).setHighScoreMaster(20);
        MetaGameManager::getInstance().saveMetaGameData();
        KeltoProgressManager::getInstance().resetForTest();
        start(r.difficulty, false);
        game().score->totalPoints = r.points;
        dieAndWait();
        ASSERT_TRUE(onTop<GameLostState>());
        EXPECT_EQ(record().getHighScoreMaster(), r.masterBest);
        EXPECT_EQ(record().getHighScoreEasy(), 0);
        EXPECT_EQ(record().getLosses(), 0) << "an unranked game books no loss";
    }
}

TEST_F(GameTest, TheStoryLossKeepsItsPlaceAndLeadsToTheTitle) {
    start(C::STORY);
    dieAndWait();
    auto lost = onTop<StoryLostState>();
    ASSERT_TRUE(lost);
    // The loss screen refuses capture, so the hero's death is not written over the place the story
    // has stored.
    EXPECT_FALSE(lost->shouldCaptureProgressInState());
    lost->endGame();
    EXPECT_TRUE(std::dynamic_pointer_cast<TitleState>(Registry::currentState));
}

TEST_F(GameTest, AWinFoundOnAnExitHoldsTheLevelChangeUntilItsScreen) {
    ladder(4);
    auto g = start(C::NORMAL, true);
    // Building a board would move this index, so finding it unchanged after the tap, and again
    // once the win's screen is up, shows that the level change was held.
    const int levelBefore = g->generator->currentLevelIndex;
    // The hero has left by an exit: the level-end screen is up when the last kill reaches the goal.
    g->showLevelEnd();
    auto end = onTop<LevelEndState>();
    ASSERT_TRUE(end);
    reachGoal();
    run(0.3);
    end->continueToNextLevel();   // the tap that would build a board and reset every tween
    EXPECT_TRUE(g->levelChangeHeld());
    EXPECT_EQ(g->generator->currentLevelIndex, levelBefore);
    // Together with the 0.3 s before the tap this is 3.85 s after the kill, past the 3.7 s at
    // which the screen opens. A reset of the tweens by the level change would have stopped the win
    // on its way there.
    run(0.5 + 3.05);
    EXPECT_TRUE(onTop<GameWinState>()) << "the win reaches its screen";
    EXPECT_EQ(g->generator->currentLevelIndex, levelBefore) << "no board is built under the win";
    const int losses = record().getLosses();
    dieAndWait();
    EXPECT_EQ(record().getLosses(), losses);
}

TEST_F(GameTest, EachLevelsKillsAreAddedToTheLifetimeCountOnce) {
    start(C::NORMAL);
    const int before = record().getTotalMonstersKilled();
    for (int i = 0; i < 2; ++i) game().score->addKill();
    // Leaving the level is what adds its kills to the lifetime count. The count for the level
    // itself is back at 0 once the next level has been entered.
    hero().advanceToNextLevel();
    EXPECT_EQ(record().getTotalMonstersKilled(), before + 2);
    onTop<LevelEndState>()->continueToNextLevel();
    EXPECT_EQ(game().score->killsThisLevel(), 0);
    // The new level's save point holds none of the last level's kills.
    {
        auto& stored = KeltoProgressManager::getInstance();
        // Drops the progress in memory, so that the score read below comes from the save written
        // for the new level.
        stored.resetForTest();
        ASSERT_TRUE(stored.loadGameProgress());
        auto saved = std::dynamic_pointer_cast<Score>(stored.gameProgress->getPlayModeScore());
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->killsThisLevel(), 0);
    }
    for (int i = 0; i < 3; ++i) game().score->addKill();
    hero().advanceToNextLevel();
    // 2 + 3 = 5. Had the first two kills stayed in the level's count, the second exit would have
    // added 5 and the sum would be 7.
    EXPECT_EQ(record().getTotalMonstersKilled(), before + 5);
    // In spite of its name this field is not set back between levels; killsThisLevel() is the one
    // that starts again at 0.
    EXPECT_EQ(game().score->totalKillsThisLevel, 5) << "the game's count goes on";
}

TEST_F(GameTest, GrantsGiveNewSpellsOfTheRightKinds) {
    start(C::HARD);
    emptyHanded();
    GameState& g = game();
    Player& h = hero();
    const SkillType five[] = {SkillType::Dash, SkillType::Snowball, SkillType::Flames, SkillType::Rotisserie,
                              SkillType::Jump};
    // Five of the six normal kinds are given by name, so the random grant that follows has just
    // Floe left and its result is fixed.
    for (SkillType k : five) g.giveSpecificSkill(k);
    g.giveRandomSkill();
    EXPECT_EQ(kindsOf(h.skillArray).back(), SkillType::Floe) << "the one normal kind not held";
    g.giveRandomSkill();
    EXPECT_EQ(h.skillArray.size(), 6u) << "with all six held, nothing";
    // The sixth spell is held but not counted by the HUD, so numSkills and the size of skillArray
    // can differ.
    EXPECT_EQ(g.hud->numSkills, 5) << "the HUD shows five";
    const auto count = h.skillArray.size();
    g.giveSpecificSkill(SkillType::Jump);
    EXPECT_EQ(h.skillArray.size(), count) << "a held kind changes nothing";

    // This grant replaces what is held instead of adding to it: six spells before, two after.
    // Their order matters, as the first sits on the middle button and the second on the left.
    g.giveStoryModeStartingSkills();
    EXPECT_EQ(kindsOf(h.skillArray), (std::vector<SkillType>{SkillType::Snowball, SkillType::Floe}));
    EXPECT_EQ(g.hud->numSkills, 2);
    EXPECT_EQ(g.hud->middleButton->getSkill()->skillType, SkillType::Snowball);
    EXPECT_EQ(g.hud->leftButton->getSkill()->skillType, SkillType::Floe);
    // Two spells are held here and the expected total is still 0, so this method is no substitute
    // for the size of skillArray.
    EXPECT_EQ(h.totalNumSkills(), 0);

    // Ultimates: every grant a spell of its own; Hard gives a second, Madness none while one is held.
    h.resetSkills();
    for (int i = 0; i < 12; ++i) g.giveRandomUltimate();
    for (const auto& s : h.skillArray) {
        const auto& kinds = ConfigurationObjects::ultimateSkillKinds;
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), *s->skillType), kinds.end());
        EXPECT_EQ(countOf(ConfigurationObjects::ultimateSkills, s), 0)
            << "never the start-up object";
    }
    ASSERT_EQ(h.skillArray.size(), 12u);
    // Sorting the pointers by address brings equal ones side by side, where adjacent_find sees
    // them. The order of the grants is lost, which does no harm because resetSkills follows.
    std::sort(h.skillArray.begin(), h.skillArray.end());
    EXPECT_EQ(std::adjacent_find(h.skillArray.begin(), h.skillArray.end()), h.skillArray.end()) << "twelve objects";

    // The difficulty is changed within the running game, since the grant goes by its value at the
    // time of the call. Gale blocks a random ultimate on Madness, and the same single spell lets
    // one through on Hard.
    Registry::difficulty = C::MADNESS;
    h.resetSkills();
    g.giveSpecificSkill(SkillType::Gale);
    g.giveRandomUltimate();
    EXPECT_EQ(h.skillArray.size(), 1u);
    Registry::difficulty = C::HARD;
    g.giveRandomUltimate();
    EXPECT_EQ(h.skillArray.size(), 2u);
}

TEST_F(GameTest, TheOpeningTauntIsOneOfArgosSix) {
    start(C::NORMAL, true);
    // Any talk left over from the start is ended first, so that the conversation read below is the
    // taunt just played.
    game().hud->endConversation();
    game().playRandomIntroDialogue();
    const auto c = game().hud->currentConversation();
    ASSERT_TRUE(c);
    const TextConversations::Conversation* openings[] = {
        &TextConversations::ArgoOpeningLine1, &TextConversations::ArgoOpeningLine2, &TextConversations::ArgoOpeningLine3,
        &TextConversations::ArgoOpeningLine4, &TextConversations::ArgoOpeningLine5, &TextConversations::ArgoOpeningLine6};
    // The pick is random, so its first line is compared with those of all six and the test holds
    // whichever comes.
    EXPECT_TRUE(std::any_of(std::begin(openings), std::end(openings),
                            [&](const auto* o) { return o->front().getText() == c->lines().front().getText(); }));
    EXPECT_EQ(c->endingMode(), C::GAME);
}

} // namespace kelto::test

namespace kelto::test {

TEST_F(GameTest, TheWhiteFlashFadesAndLeavesAndTheHeroSqueaks) {
    start(C::NORMAL);
    ASSERT_TRUE(settle());
    GameState& g = game();
    g.playGenericScreenFlash();
    auto flash = std::dynamic_pointer_cast<plat::Quad>(g.getChildAt(g.numChildren() - 1));
    ASSERT_TRUE(flash) << "on top of the game screen";
    EXPECT_EQ(flash->color, 0xFFFFFFu);
    EXPECT_FLOAT_EQ(flash->width(), 320.0f);
    EXPECT_FLOAT_EQ(flash->height(), static_cast<float>(stage::height()));
    EXPECT_FLOAT_EQ(flash->alpha(), 1.0f);
    // 0.6 s and then 0.15 s lie on both sides of the 0.7 s fade. `flash` keeps the quad alive
    // after it has left the screen, so its parent can still be read.
    run(0.6);
    EXPECT_EQ(flash->parent(), &g);
    run(0.15);
    EXPECT_EQ(flash->parent(), nullptr) << "gone when its 0.7 s fade ends, unlike the win flash";

    Player& h = hero();
    const float restY = h.sprite()->y;
    const int boardPieces = board().spriteBitmap->numChildren();
    // Sounds played since the start are dropped here, so that the count of one meow belongs to the
    // squeak alone.
    plat::Audio::clearRecorded();
    g.keltoSqueaks();
    EXPECT_EQ(board().spriteBitmap->numChildren(), boardPieces + 1) << "the floating exclamation mark";
    EXPECT_EQ(risingNumber(board()), "floating_!") << "the squeak, not a number";
    int meows = 0;
    for (const auto& c : plat::Audio::recorded()) meows += c.op == "effect" && c.path.find("Meow!") != std::string::npos;
    EXPECT_EQ(meows, 1);
    run(0.1);
    // y grows downward on the screen, so a smaller value means that he is higher.
    EXPECT_LT(h.sprite()->y, restY) << "he hops";
    run(1);
    EXPECT_FLOAT_EQ(h.sprite()->y, restY) << "and lands where he stood";
}

} // namespace kelto::test
