// The in-game menu over whole headless games: its toggles and lights, the
// confirmation box and what OK does by kind of game, the help overlay over it
// and the BACK key, suspends while it or an overlay is on top, a menu left
// open when the game stacks an overlay, and a note left under a menu that
// resigns or restarts.
#include "PlayFixture.h"
#include "config/WebAddresses.h"
#include "support/ManualAddress.h"
#include "hud/HudMenuButon.h"
#include "save/MetaGameObject.h"
#include "score/Score.h"
#include "states/GameEndStates.h"
#include "states/HelpState.h"
#include "states/LevelEndState.h"
#include "states/MenuState.h"
#include "states/NoteState.h"
#include "states/PlayHubState.h"
#include "states/TitleState.h"
#include "text/KeltoTextField.h"
#include "ui/Button.h"

namespace kelto::test {
namespace {

using C = Configuration;

/// Whether the store holds a play or story game in progress, read back from the store itself.
std::pair<bool, bool> storedProgress() {
    auto& p = KeltoProgressManager::getInstance();
    // Memory is emptied first so that the answer comes from the store. As a side effect the
    // manager holds the reloaded progress afterwards. The first of the pair stands for the play
    // mode, the second for the story.
    p.resetForTest();
    p.loadGameProgress();
    return {p.hasPlayModeProgress(), p.hasStoryModeProgress()};
}

class MenuTest : public PlayTest {
protected:
    /// The menu opened by the HUD's menu area, as a player opens it.
    std::shared_ptr<MenuState> openMenu() {
        // Works on the HUD of the running game, so nothing that takes touches may lie over the
        // menu area; a test with a note on top uses the menu key instead. The result is null when
        // the tap did not bring up the menu, which is why callers assert it before use.
        tapOn(game().hud->menuButton->bitmap);
        return onTop<MenuState>();
    }
};

} // namespace

TEST_F(MenuTest, ItOpensOverTheGameWithItsControlsAndTheLevelIndexOnlyForAnObjective) {
    struct Row {
        int difficulty;
        // An absent objective and an empty one are separate cases with the same result: neither
        // gives the menu a level index.
        std::optional<std::string> objective;
        bool restart;
        std::string index;   // empty: no such text
    };
    const Row rows[] = {{C::NORMAL, std::nullopt, true, ""},
                        {C::NORMAL, std::string(), true, ""},
                        {C::NORMAL, std::string("Reach the exit"), true, "LEVEL INDEX1"},
                        {C::STORY, std::nullopt, false, ""}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.difficulty << " " << r.objective.value_or("(none)"));
        auto g = begin(r.difficulty);
        // Set after the game has begun and before the menu opens, because the menu decides on its
        // level text from the value it finds then.
        Registry::currentObjective = r.objective;
        auto menu = openMenu();
        ASSERT_TRUE(menu);
        EXPECT_TRUE(onRoot(*menu));
        EXPECT_FALSE(menu->shouldCaptureProgressInState());
        EXPECT_FLOAT_EQ(menu->blackQuad->alpha(), 0.5f);
        EXPECT_FLOAT_EQ(menu->bgBitmap->y, 80.0f);
        // In a story game the restart button does not exist, so the pointer is null. Code that
        // touches the button has to check for that first.
        EXPECT_EQ(static_cast<bool>(menu->restartGameButton), r.restart);
        // A menu without the text compares as an empty string, which matches the rows with an
        // empty index.
        EXPECT_EQ(menu->objectiveText ? menu->objectiveText->text() : "", r.index);
        // The box's controls exist as soon as the menu opens and stay hidden until restart or
        // resign is tapped.
        EXPECT_FALSE(menu->confirmBlackQuad->visible || menu->oButton->visible || menu->bButton->visible);
        EXPECT_FALSE(menu->isRestartingGame);
        menu->exit();
        EXPECT_EQ(Registry::currentState, g);
        EXPECT_FALSE(onRoot(*menu));
        Registry::currentObjective.reset();
    }
}

TEST_F(MenuTest, TheTogglesClickStoreAndLightAsTheirSettingsSay) {
    auto g = begin(C::NORMAL);
    auto menu = openMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(g->animationMode()) << "a fresh record plays at normal speed";
    EXPECT_TRUE(menu->soundOnLight->visible && menu->musicOnLight->visible);
    EXPECT_FALSE(menu->quickOnLight->visible);

    struct Row {
        const char* what;
        std::shared_ptr<Button> MenuState::*control;
        std::vector<std::string> sounds;
        // soundOn and musicOn match their lights, but quickPlayOn runs the other way: true goes
        // with normal, animated play, and the quick light is lit while the setting is false.
        bool soundOn, musicOn, quickPlayOn;
    };
    // Each row starts from the settings the row before left, so their order matters. Switching the
    // sound off is silent because the effects are already muted when the click would be heard,
    // while switching it on again is heard.
    const Row rows[] = {
        {"sound off", &MenuState::muteSoundEffectsButton, {}, false, true, true},
        {"sound on", &MenuState::soundOnLight, {"Click"}, true, true, true},   // the light is hidden: its row
        {"music off", &MenuState::muteMusicButton, {"Click"}, true, false, true},
        {"music on", &MenuState::musicOnLight, {"Click"}, true, true, true},
        {"quick play", &MenuState::quickPlayModeToggleButton, {"Click"}, true, true, false},
        {"normal speed", &MenuState::quickOnLight, {"Click"}, true, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        plat::Audio::clearRecorded();
        // A hidden light is not hit: its button is tapped instead, as a player would.
        auto target = menu.get()->*r.control;
        // This applies to the "sound on" and "music on" rows, whose lights went out one row
        // earlier. The quick light is lit when its own row comes, so there the light itself is
        // tapped.
        if (!target->visible) {
            if (target == menu->soundOnLight) target = menu->muteSoundEffectsButton;
            if (target == menu->musicOnLight) target = menu->muteMusicButton;
            if (target == menu->quickOnLight) target = menu->quickPlayModeToggleButton;
        }
        tapOn(target);
        EXPECT_EQ(effectsHeard(), r.sounds);
        EXPECT_EQ(lifetimeRecord().getSoundSetting(), r.soundOn);
        EXPECT_EQ(lifetimeRecord().getMusicSetting(), r.musicOn);
        EXPECT_EQ(lifetimeRecord().getQuickPlaySetting(), r.quickPlayOn);
        EXPECT_DOUBLE_EQ(SoundManager::effectsVolume(), r.soundOn ? C::soundVolume : 0.0);
        EXPECT_EQ(g->animationMode(), r.quickPlayOn) << "at once in the running game";
        EXPECT_EQ(menu->soundOnLight->visible, r.soundOn);
        EXPECT_EQ(menu->musicOnLight->visible, r.musicOn);
        EXPECT_EQ(menu->quickOnLight->visible, !r.quickPlayOn);
        // Stored, not only in memory.
        auto& meta = MetaGameManager::getInstance();
        // Loading replaces the manager's record with the stored one, so the record in use is kept
        // aside for the comparison and put back afterwards. Without that, the following rows would
        // go on with another record than the one in play so far.
        const auto keep = meta.metaGameInformation;
        meta.loadMetaGameInformation();
        EXPECT_EQ(meta.getMetaGameInformation()->getSoundSetting(), r.soundOn);
        EXPECT_EQ(meta.getMetaGameInformation()->getMusicSetting(), r.musicOn);
        EXPECT_EQ(meta.getMetaGameInformation()->getQuickPlaySetting(), r.quickPlayOn);
        meta.metaGameInformation = keep;
        EXPECT_EQ(onTop<MenuState>(), menu);
    }
}

TEST_F(MenuTest, ReturnPlaysOneBackSoundAndHandsTheGameBackWithTheHudAsItWas) {
    auto g = begin(C::NORMAL);
    // Made inactive beforehand, so that a menu which switched the HUD on while closing would fail
    // the last check. An active HUD could not show the difference.
    g->hud->becomeInactive();
    auto menu = openMenu();
    ASSERT_TRUE(menu);
    plat::Audio::clearRecorded();
    tapOn(menu->returnToGameButton);
    EXPECT_EQ(effectsHeard(), std::vector<std::string>{"backButtonPress"});
    EXPECT_EQ(Registry::currentState, g);
    EXPECT_FALSE(onRoot(*menu));
    EXPECT_FALSE(g->hud->isActive()) << "the menu leaves the HUD's state alone";
}

TEST_F(MenuTest, RestartThenBackThenResignAndOkResigns) {
    ladder(4);
    auto g = begin(C::NORMAL, true);
    auto menu = openMenu();
    ASSERT_TRUE(menu);
    tapOn(menu->restartGameButton);
    EXPECT_TRUE(menu->isRestartingGame);
    ASSERT_TRUE(menu->confirmBlackQuad->visible && menu->oButton->visible);
    // The question speaks of resigning even though restart was tapped; isRestartingGame is what
    // records the choice.
    EXPECT_EQ(menu->confirmationText->text(), "Are you sure you want to resign?");
    EXPECT_TRUE(allFit({menu->confirmationText}));
    // The box blocks every control below it.
    const bool soundWas = lifetimeRecord().getSoundSetting();
    tapOn(menu->muteSoundEffectsButton);
    EXPECT_EQ(lifetimeRecord().getSoundSetting(), soundWas);
    plat::Audio::clearRecorded();
    // Backing out has to clear the restart flag along with hiding the box. A flag left over from
    // here could turn the OK further down into a restart.
    tapOn(menu->bButton);
    EXPECT_EQ(effectsHeard(), std::vector<std::string>{"Click"});
    EXPECT_FALSE(menu->isRestartingGame);
    EXPECT_FALSE(menu->confirmBlackQuad->visible || menu->oButton->visible);
    tapOn(menu->resignButton);
    // Taken just before OK, because leaving a ranked game this way books exactly one loss.
    const int losses = lifetimeRecord().getLosses();
    tapOn(menu->oButton);
    EXPECT_TRUE(onTop<TitleState>()) << "resigned, not restarted";
    EXPECT_EQ(lifetimeRecord().getLosses(), losses + 1);
    EXPECT_FALSE(onRoot(*menu));
    EXPECT_FALSE(onRoot(*g));
}

TEST_F(MenuTest, OkByKindOfGameBooksWipesAndLeads) {
    struct Row {
        int difficulty;
        bool ranked;
        bool restart;
        bool booksLoss;
    };
    // Only the ranked rows book a loss, and they do so for a restart as well as for a resign.
    // Story has a single row because its menu offers no restart.
    const Row rows[] = {{C::NORMAL, true, true, true},     {C::NORMAL, true, false, true},
                        {C::MASTER, false, true, false},   {C::MASTER, false, false, false},
                        {C::PLACEMENT, false, true, false}, {C::PLACEMENT, false, false, false},
                        {C::STORY, false, false, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.difficulty << (r.ranked ? " ranked" : "") << (r.restart ? " restart" : " resign"));
        // A ranked loss costs 6 here, so 60 XP becomes 54, and in the unranked rows it stays at
        // 60. The record is saved too, so that store and memory agree before the game begins.
        ladder(5).setXP(60);
        MetaGameManager::getInstance().saveMetaGameData();
        auto g = begin(r.difficulty, r.ranked);
        // Puts a game in progress into the store, and the assertion after it proves that it is
        // there. Without this the check for the wipe could pass on a store that was empty all
        // along.
        ASSERT_TRUE(KeltoProgressManager::getInstance().captureAndSaveGameProgress());
        const auto [play, story] = storedProgress();
        ASSERT_TRUE(play || story);
        auto menu = openMenu();
        ASSERT_TRUE(menu);
        tapOn(r.restart ? menu->restartGameButton : menu->resignButton);
        // Cleared after the first tap, so that the Click found at the front belongs to OK. Other
        // sounds may follow it, so the rest of the list is not compared.
        plat::Audio::clearRecorded();
        tapOn(menu->oButton);
        const auto s = effectsHeard();
        ASSERT_FALSE(s.empty());
        EXPECT_EQ(s.front(), "Click");
        EXPECT_EQ(lifetimeRecord().getLosses(), r.booksLoss ? 1 : 0);
        EXPECT_EQ(lifetimeRecord().getXP(), r.booksLoss ? 54 : 60) << "the loss's experience penalty";
        EXPECT_FALSE(onRoot(*menu));
        if (r.restart) {
            // A restart keeps the same GameState object, its place on the root, its difficulty and
            // its ranking, and puts the generator back at level index 1. References to the game
            // held elsewhere therefore stay valid.
            EXPECT_EQ(Registry::gameState, g);
            EXPECT_TRUE(onRoot(*g));
            EXPECT_EQ(Registry::difficulty, r.difficulty);
            EXPECT_EQ(Registry::rankedGame, r.ranked);
            EXPECT_EQ(g->generator->currentLevelIndex, 1);
        } else {
            EXPECT_TRUE(onTop<TitleState>());
            const auto [playAfter, storyAfter] = storedProgress();
            EXPECT_FALSE(playAfter || storyAfter) << "the game in progress is wiped";
        }
    }
}

TEST_F(MenuTest, LeavingByTheMenuOpenedOverANoteTakesTheNoteOffTheRootToo) {
    struct Row {
        const char* what;
        int difficulty;
        bool ranked;
        bool restart;
    };
    const Row rows[] = {{"ranked welcome, resign", C::NORMAL, true, false},
                        {"ranked welcome, restart", C::NORMAL, true, true},
                        {"placement welcome, resign", C::PLACEMENT, false, false},
                        {"placement welcome, restart", C::PLACEMENT, false, true},
                        {"story found note, resign", C::STORY, false, false}};
    // Counts the notes anywhere on the root, not just on top, so that one hidden beneath another
    // screen is found too.
    const auto notesOnRoot = [] {
        int n = 0;
        for (const auto& child : Registry::KELTOMAIN->children()) n += std::dynamic_pointer_cast<NoteState>(child) != nullptr;
        return n;
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ladder(4);
        // A restart in the row before may have stored a game. Wiping it lets this row begin
        // without earlier progress.
        KeltoProgressManager::getInstance().wipeProgress();
        auto g = start(r.difficulty, r.ranked);
        // The story row is given its note directly, while the other rows use the welcome note that
        // start leaves on top.
        if (r.difficulty == C::STORY) root->showNote(5);
        auto note = onTop<NoteState>();
        ASSERT_TRUE(note);
        // The note's box takes every touch: the menu key is the way to the menu over it.
        auto& rt = plat::Runtime::get();
        rt.injectKeyUp(plat::Key::Menu);
        // The injected key is handled during a frame, so one step has to pass before the menu can
        // be on top.
        rt.step(kFrame);
        auto menu = onTop<MenuState>();
        ASSERT_TRUE(menu);
        tapOn(r.restart ? menu->restartGameButton : menu->resignButton);
        tapOn(menu->oButton);
        EXPECT_FALSE(onRoot(*menu));
        EXPECT_FALSE(onRoot(*note)) << "the left game's note stays on the root";
        if (r.restart) {
            EXPECT_TRUE(onRoot(*g));
            // The old note has just been found gone from the root, so a count of 1 means the new
            // welcome. A count of 2 would mean that the restart had stacked its note on another.
            EXPECT_EQ(notesOnRoot(), 1) << "the restarted game's own welcome alone";
            auto fresh = onTop<NoteState>();
            ASSERT_TRUE(fresh);
            // Closed by hand so that this note is not still on the root when the next row starts
            // its game.
            fresh->exit();
        } else {
            EXPECT_TRUE(onTop<TitleState>());
            EXPECT_EQ(Registry::KELTOMAIN->numChildren(), 1) << "the title alone";
        }
    }
}

TEST_F(MenuTest, AResignOrRestartInTheWinsWaitBooksNoLossOverTheWin) {
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "restart" : "resign");
        ladder(4);
        auto g = begin(C::NORMAL, true);
        auto menu = openMenu();
        ASSERT_TRUE(menu);
        // One point short of the goal, so that the next kill wins. The win is booked at once, as
        // the assertion shows, but its screen follows only after a wait.
        g->score->totalPoints = g->currentGameScoreGoal - 1;
        g->score->addKill();
        ASSERT_EQ(lifetimeRecord().getWins(), 1);
        // Read once the win is booked, so it already includes what the win gave. Leaving the game
        // must neither add to it nor take from it.
        const int xp = lifetimeRecord().getXP();
        run(1.0);
        tapOn(restart ? menu->restartGameButton : menu->resignButton);
        tapOn(menu->oButton);
        EXPECT_EQ(lifetimeRecord().getLosses(), 0);
        EXPECT_EQ(lifetimeRecord().getWins(), 1);
        EXPECT_EQ(lifetimeRecord().getCurrentWinStreak(), 1);
        EXPECT_EQ(lifetimeRecord().getXP(), xp);
        // Makes 5 s since the win, longer than the wait for the win screen. A timer of the left
        // game that still acted would have brought the screen up by now.
        run(4.0);
        EXPECT_FALSE(onTop<GameWinState>()) << "the game was left before its win screen";
    }
}

TEST_F(MenuTest, BackClosesTheMenuUnderItsHelpWhichStaysUntilItsOwnReturn) {
    auto g = begin(C::NORMAL);
    auto menu = openMenu();
    ASSERT_TRUE(menu);
    plat::Audio::clearRecorded();
    tapOn(menu->helpButton);
    EXPECT_EQ(effectsHeard(), std::vector<std::string>{"Click"});
    std::shared_ptr<HelpState> help;
    // The help is searched for among the root's children because opening it does not make it the
    // current screen, so onTop would not find it.
    for (int i = 0; i < Registry::KELTOMAIN->numChildren(); ++i)
        if (auto h = std::dynamic_pointer_cast<HelpState>(Registry::KELTOMAIN->getChildAt(i))) help = h;
    ASSERT_TRUE(help);
    // The help opened from the menu of a running game has no tutorial button: the pointer is null.
    EXPECT_FALSE(help->playTutorialButton);
    EXPECT_EQ(onTop<MenuState>(), menu) << "the menu stays the current screen";

    // With recording on, the addresses asked for can be compared in the order of the taps. The
    // switch is shared by the whole process, so it is turned off again below.
    plat::Browser::setRecording(true);
    plat::Browser::clearOpened();
    tapOn(help->readManualButton);
    tapOn(help->visitForumsButton);
    tapOn(help->watchVideoButton);
    EXPECT_EQ(plat::Browser::opened(), (std::vector<std::string>{builtManualAddress(),
                                                                 WebAddresses::makerSite + std::string("/forum/"),
                                                                 WebAddresses::tutorialVideo}));
    plat::Browser::setRecording(false);

    auto& rt = plat::Runtime::get();
    rt.injectKeyUp(plat::Key::Back);
    rt.step(kFrame);
    // BACK goes to the current screen, which is the menu, although the help lies over it. The
    // help's return button must then leave the game current and not bring back the menu that
    // opened it.
    EXPECT_EQ(Registry::currentState, g);
    EXPECT_FALSE(onRoot(*menu));
    EXPECT_TRUE(onRoot(*help));
    tapOn(help->returnToGameButton);
    EXPECT_FALSE(onRoot(*help));
    EXPECT_EQ(Registry::currentState, g) << "never the closed menu";
}

TEST_F(MenuTest, ASuspendUnderTheMenuItsHelpOrTheLevelEndSavesTheGameButUnderTheLossNothing) {
    ladder(4);
    // Erases the stored progress before each deactivation. A true result therefore means that this
    // very call wrote it, and a save from an earlier call cannot stand in for it.
    const auto suspend = [this] {
        stores->texts.erase("KELTOGAMEPROGRESS");
        plat::ResponseEvent event("keltoDeactivate", nullptr);
        root->onDeactivate(event);
        return stores->texts.count("KELTOGAMEPROGRESS") > 0;
    };
    auto g = begin(C::NORMAL, true);
    EXPECT_TRUE(suspend()) << "the game alone is captured";
    auto menu = openMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(suspend());
    tapOn(menu->helpButton);
    EXPECT_TRUE(suspend());
    // The help stays on the root when the menu closes, so the next suspend covers the game with
    // the help alone over it.
    menu->exit();
    EXPECT_TRUE(suspend());

    hero().advanceToNextLevel();
    ASSERT_TRUE(onTop<LevelEndState>());
    EXPECT_TRUE(suspend());
    onTop<LevelEndState>()->continueToNextLevel();
    hero().die();
    run(2.1);
    ASSERT_TRUE(onTop<GameLostState>());
    // Being under an overlay is not what prevents the save, since the level end was stored as
    // well. It is the lost game that must leave nothing in the store to resume.
    EXPECT_FALSE(suspend());
}

TEST_F(MenuTest, AMenuOpenWhenTheGameStacksAnOverlayIsGoneByThen) {
    ladder(4);
    auto g = begin(C::NORMAL, true);
    auto menu = openMenu();
    ASSERT_TRUE(menu);
    // The menu pauses nothing: a monster's drowning below it wins the game.
    g->score->totalPoints = g->currentGameScoreGoal - 1;
    g->score->addKill();
    run(1.0);
    EXPECT_EQ(onTop<MenuState>(), menu) << "open through the win's wait";
    // Brings the time since the kill to 4 s, which is past the wait. The win screen is then on
    // top, and stacking it has taken the menu off the root.
    run(3.0);
    auto win = onTop<GameWinState>();
    ASSERT_TRUE(win);
    EXPECT_FALSE(onRoot(*menu));
    tapAt(160, 240);
    ASSERT_TRUE(onTop<PlayHubState>());
    EXPECT_FALSE(onRoot(*menu));
    EXPECT_EQ(Registry::KELTOMAIN->numChildren(), 1) << "the hub alone";

    // The level end, and a loss, the same way.
    auto g2 = begin(C::NORMAL, true);
    auto second = openMenu();
    ASSERT_TRUE(second);
    hero().advanceToNextLevel();
    // Checked without any time passing: the menu goes within the call that stacks the level end. A
    // death needs time, hence the 2.1 s before the lost screen is expected.
    EXPECT_FALSE(onRoot(*second));
    ASSERT_TRUE(onTop<LevelEndState>());
    // Leads back into the same game, so that another menu can be opened over it for the case of
    // the loss.
    onTop<LevelEndState>()->continueToNextLevel();
    auto third = openMenu();
    ASSERT_TRUE(third);
    hero().die();
    run(2.1);
    ASSERT_TRUE(onTop<GameLostState>());
    EXPECT_FALSE(onRoot(*third));
}

TEST_F(MenuTest, WhatLiesOverTheGameWithTheMenuGoesWhenTheGameStacksAnOverlay) {
    enum class With { HelpOverTheMenu, NoteUnderTheMenu };
    enum class End { Win, LevelEnd, Loss };
    // Runs all six pairs, because the menu and its companion have to go whichever overlay the game
    // stacks.
    for (const With with : {With::HelpOverTheMenu, With::NoteUnderTheMenu})
        for (const End end : {End::Win, End::LevelEnd, End::Loss}) {
            SCOPED_TRACE(::testing::Message() << (with == With::HelpOverTheMenu ? "help over the menu" : "a note under it")
                                              << ", end " << static_cast<int>(end));
            ladder(4);
            auto g = begin(C::NORMAL, true);
            std::shared_ptr<MenuState> menu;
            // Held as the base State because it is a HelpState in one case and a NoteState in the
            // other. It keeps the screen alive for the check that it has left the root.
            std::shared_ptr<State> left;
            if (with == With::NoteUnderTheMenu) {
                // The note is shown before the menu opens, so that it lies beneath it. The menu
                // then comes by key, as the note takes the touches.
                root->showNote(5);
                left = onTop<NoteState>();
                auto& rt = plat::Runtime::get();
                rt.injectKeyUp(plat::Key::Menu);
                rt.step(kFrame);
                menu = onTop<MenuState>();
            } else {
                menu = openMenu();
                ASSERT_TRUE(menu);
                tapOn(menu->helpButton);
                for (const auto& child : root->children())
                    if (auto help = std::dynamic_pointer_cast<HelpState>(child)) left = help;
            }
            ASSERT_TRUE(menu && left);
            std::shared_ptr<State> overlay;
            switch (end) {
            case End::Win:
                g->score->totalPoints = g->currentGameScoreGoal - 1;
                g->score->addKill();
                // Waits just past the flash and the line that precede the win screen. Built from
                // the game's own constants, the wait follows them when they change.
                run(GameState::kWinFlashSeconds + GameState::kWinLineSeconds + 0.1);
                overlay = onTop<GameWinState>();
                break;
            case End::LevelEnd:
                hero().advanceToNextLevel();
                overlay = onTop<LevelEndState>();
                break;
            case End::Loss:
                hero().die();
                run(2.1);
                overlay = onTop<GameLostState>();
                break;
            }
            ASSERT_TRUE(overlay);
            EXPECT_FALSE(onRoot(*menu));
            EXPECT_FALSE(onRoot(*left)) << "left on the root beneath the game";
            // The game and its overlay make two children. A third would be a menu, help or note
            // left behind, even one that neither pointer above refers to.
            EXPECT_EQ(root->numChildren(), 2) << "the game and its overlay alone";
            if (end == End::Win) {
                tapAt(160, 240);
                ASSERT_TRUE(onTop<PlayHubState>());
                EXPECT_EQ(root->numChildren(), 1) << "the hub alone";
            } else {
                g->goToTitle();   // the next row's game starts from a root with one screen
            }
        }
}

} // namespace kelto::test
