/*
 * Checks the title screen from its first start until it is left: the fade-in, the notes it shows
 * once, the sound switch, the resume test and the buttons to other screens. How the title reaches
 * the root decides what it does: show() also calls init, which goes straight on into a saved game,
 * while switchState alone leaves the title waiting. Saved progress and the lifetime record
 * therefore have to be in place before the title is shown. A cover takes the touches of the first
 * half second, which is why the tests step 0.6 s before they tap a button.
 */
#include <memory>

#include "ScreenFixture.h"
#include "config/Configuration.h"
#include "levels/Generator.h"
#include "shell/KeyboardHotkeys.h"
#include "states/ArgoOpening.h"
#include "states/GameState.h"
#include "states/HelpState.h"
#include "states/NoteState.h"
#include "states/PlayHubState.h"
#include "states/RecordsState.h"
#include "states/TitleState.h"
#include "states/VantorelState.h"
#include "text/KeltoTextField.h"
#include "ui/Button.h"

namespace kelto::test {
namespace {

using C = Configuration;

class TitleTest : public ScreenTest {
protected:
    /// The title as the root shows it at start-up: replaced in, then its resume test.
    std::shared_ptr<TitleState> startUp() {
        // Has to come before show(), whose init looks at the progress to decide whether a game
        // goes on.
        KeltoProgressManager::getInstance().loadGameProgress();
        return show<TitleState>();
    }
    /// A game in progress in memory, as the root's showTitle loads it.
    KeltoProgressObject& progress() { return KeltoProgressManager::getInstance().newGameProgress(); }
};

TEST_F(TitleTest, FirstStartFadesInWarnsOnceAndThenOpensTheHub) {
    auto title = startUp();
    ASSERT_EQ(current<TitleState>(), title);
    ASSERT_TRUE(storedNow()) << "a default lifetime record is made and saved before anything reads it";
    // The button shown tells the present state: soundOnButton while there is sound, soundOffButton
    // while muted. The hidden one must not listen either.
    EXPECT_TRUE(title->soundOnButton->visible && title->soundOnButton->listening());
    EXPECT_FALSE(title->soundOffButton->visible || title->soundOffButton->listening());
    EXPECT_EQ(tracks(), std::vector<std::string>{"titlescreen.mp3"});

    // The cover takes every touch for the first half second.
    step(0.3);
    tap(title->playButton);
    tap(title->recordsButton);
    EXPECT_EQ(current<TitleState>(), title);
    EXPECT_EQ(sounds(), std::vector<std::string>{});

    // The two taps took four frames of 1/60 s, so the title is now about 0.67 s old: the cover has
    // gone, but the buttons have not reached full alpha.
    step(0.3);
    EXPECT_FALSE(title->cover);
    EXPECT_LT(title->playButton->alpha(), 1.0f) << "still fading in, already listening";
    tap(title->playButton);
    auto warning = current<NoteState>();
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->introNote, C::titleScreenWarningNote);
    EXPECT_EQ(warning->noteNumberTextField->text(), "Warning!");
    // The flag is stored while the warning is still open, not when it is closed.
    EXPECT_TRUE(storedNow()->getHasPlayedStoryMode()) << "the warning is shown once per lifetime record";
    EXPECT_EQ(title->parent(), root.get()) << "the title stays below, unchanged";
    EXPECT_EQ(sounds(), std::vector<std::string>{"Click"});

    // The MENU key over the warning on the title does nothing.
    plat::KeyEvent menu(plat::Key::Menu);
    // Goes straight to the handler, with no key event injected into the runtime.
    KeyboardHotkeys::handleKeyPress(menu);
    EXPECT_EQ(current<NoteState>(), warning);

    tap(warning->returnToGameButton);
    EXPECT_EQ(current<TitleState>(), title);
    EXPECT_EQ(warning->parent(), nullptr);
    // The same button now leads to the hub, because the flag was set when the warning opened.
    tap(title->playButton);
    EXPECT_TRUE(current<PlayHubState>());
    EXPECT_EQ(title->parent(), nullptr);
}

TEST_F(TitleTest, TheVersionLineStandsCentredAtTheBottomInItsColour) {
    auto title = startUp();
    ASSERT_TRUE(title->versionText);
    EXPECT_EQ(title->versionText->text(), "Version 1.10");
    EXPECT_EQ(title->versionText->textColor(), 0x6677EEu);
    EXPECT_EQ(title->versionText->textSize(), 19);
    EXPECT_EQ(title->versionText->alignment(), "center");
    // On the 568 high stage this is a y of 544.
    EXPECT_FLOAT_EQ(title->versionText->y, kStageHeight - 24) << "24 points above the bottom edge";
    EXPECT_EQ(title->versionText->parent(), title.get());
}

TEST_F(TitleTest, ADamagedSavedGameIsToldOnceInANoteOverTheTitle) {
    const std::string damaged = "cKeltoProgressObject:[tli";
    stores->texts["KELTOGAMEPROGRESS"] = damaged;
    // Goes through the root's own showTitle, so that loading the damaged text is part of what is
    // tested.
    root->showTitle();
    auto title = current<TitleState>();
    ASSERT_TRUE(title);
    step(0.3);
    EXPECT_EQ(current<TitleState>(), title) << "not over the fading cover";
    // The note waits for the cover to go: nothing at 0.3 s, the note at 0.8 s.
    step(0.5);
    auto note = current<NoteState>();
    ASSERT_TRUE(note);
    EXPECT_EQ(note->noteNumberTextField->text(), "Saved game damaged");
    // The file name, wider than the box, goes on at the next row after its underscore.
    EXPECT_EQ(note->noteTextField->text(), "Your saved game could not be read, so it cannot go on. It was kept "
                                           "aside in the saves folder as KELTOGAMEPROGRESS_\nDAMAGED.store.");
    EXPECT_TRUE(KeltoTextField::fits(note->noteTextField->text(), NoteState::kBodyWidth, NoteState::kBodyHeight, 19));
    // The unreadable text is kept under a second key exactly as it was.
    EXPECT_EQ(stores->texts["KELTOGAMEPROGRESS_DAMAGED"], damaged);
    EXPECT_EQ(title->parent(), root.get()) << "the title stays below";

    tap(note->returnToGameButton);
    EXPECT_EQ(current<TitleState>(), title);
    step(1.0);
    EXPECT_EQ(current<TitleState>(), title) << "told once";
    tap(title->recordsButton);
    auto records = current<RecordsState>();
    ASSERT_TRUE(records);
    // The title built here runs the resume test a second time. It must neither tell of the damage
    // again nor set another copy aside.
    tap(records->backButton);   // the title again, with its resume test
    step(1.0);
    EXPECT_TRUE(current<TitleState>());
    // Asks with count(), since reading a missing key with [] would add it.
    EXPECT_EQ(stores->texts.count("KELTOGAMEPROGRESS_DAMAGED_2"), 0u);
}

TEST_F(TitleTest, AFailedSaveOnTheTitleIsToldOnceInANote) {
    auto title = startUp();
    step(0.6);
    // Refused only from here on: the start of the title has already saved a default record, and a
    // refusal then would bring the note too early.
    stores->refuse = {"METAGAMEINFORMATION"};
    tap(title->soundOnButton);   // mutes, and saves the settings
    // The note opens on a later frame, not within the tap itself.
    step(0.1);
    auto note = current<NoteState>();
    ASSERT_TRUE(note);
    EXPECT_EQ(note->noteNumberTextField->text(), "Not saved");
    EXPECT_EQ(note->noteTextField->text(), "Could not save your records and settings: the disk is full");
    tap(note->returnToGameButton);
    EXPECT_EQ(current<TitleState>(), title);
    // The store still refuses, so this save fails as well, but the player has been told already
    // and the title stays on top.
    tap(title->soundOffButton);   // fails again in the same run
    step(0.5);
    EXPECT_EQ(current<TitleState>(), title);
}

TEST_F(TitleTest, APlayerWhoReachedThePlayLevelsGetsNoWarning) {
    // With the flag stored beforehand, the first tap on the play button skips the warning.
    storedRecord().setHasPlayedStoryMode();
    saveRecord();
    auto title = startUp();
    step(0.6);
    tap(title->playButton);
    EXPECT_TRUE(current<PlayHubState>());
}

TEST_F(TitleTest, TheSoundToggleFollowsBothSettingsAndSwitchesThemTogether) {
    struct Row { bool music, sound, muted; };
    // Only the row with both settings off counts as muted. With music off and sound on the title
    // is not muted, yet no track starts.
    for (const Row r : {Row{true, true, false}, Row{false, true, false}, Row{true, false, false}, Row{false, false, true}}) {
        SCOPED_TRACE(::testing::Message() << "music " << r.music << ", sound " << r.sound);
        // Record, recorded audio and sound state outlast a row, so each one starts by clearing
        // them. Otherwise the count of tracks would include those of earlier rows.
        MetaGameManager::getInstance().resetForTest();
        plat::Audio::clearRecorded();
        SoundManager::resetForTest();
        auto& rec = storedRecord();
        r.music ? rec.setMusicOn() : rec.setMusicOff();
        r.sound ? rec.setSoundOn() : rec.setSoundOff();
        saveRecord();
        auto title = startUp();
        EXPECT_EQ(title->gameMuted, r.muted);
        EXPECT_EQ(title->soundOffButton->visible, r.muted);
        EXPECT_EQ(title->soundOnButton->visible, !r.muted);
        EXPECT_EQ(tracks().size(), r.music ? 1u : 0u);
    }

    // Muted from the title: both settings off and saved, no click; unmuted: both on, a click, the
    // title track again.
    MetaGameManager::getInstance().resetForTest();
    // A new record has music and sound on, which is what the first tap below switches off.
    storedRecord();
    saveRecord();
    auto title = startUp();
    step(0.6);
    plat::Audio::clearRecorded();
    tap(title->soundOnButton);
    EXPECT_FALSE(storedNow()->getMusicSetting());
    EXPECT_FALSE(storedNow()->getSoundSetting());
    EXPECT_EQ(SoundManager::effectsVolume(), 0.0);
    EXPECT_TRUE(title->soundOffButton->visible && title->soundOffButton->listening());
    EXPECT_FALSE(title->soundOnButton->listening());
    EXPECT_EQ(sounds(), std::vector<std::string>{});
    tap(title->soundOffButton);
    EXPECT_TRUE(storedNow()->getMusicSetting() && storedNow()->getSoundSetting());
    EXPECT_EQ(SoundManager::effectsVolume(), C::soundVolume);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Click"});
    EXPECT_EQ(tracks(), std::vector<std::string>{"titlescreen.mp3"});
    EXPECT_TRUE(title->soundOnButton->visible);
}

TEST_F(TitleTest, TheResumeTestByWhatIsSavedAndByOpener) {
    // Saved says which progress is in memory, Then where the title should end up. With both kinds
    // saved, the ranked game wins over the story.
    enum class Saved { None, Play, StoryAtLevel, StoryBeforeIntro, Both };
    enum class Then { Waits, GameFromHub, GameFromStory, Intro };
    struct Row { Saved saved; Then then; };
    const Row rows[] = {
        {Saved::None, Then::Waits},
        {Saved::Play, Then::GameFromHub},
        {Saved::StoryAtLevel, Then::GameFromStory},
        {Saved::StoryBeforeIntro, Then::Intro},
        {Saved::Both, Then::GameFromHub},
    };
    for (const Row& r : rows) {
        // Each kind of progress is tried with init and without it. Without init the title has to
        // wait whatever is saved.
        for (const bool withInit : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "saved " << static_cast<int>(r.saved) << ", init " << withInit);
            KeltoProgressManager::getInstance().resetForTest();
            // A game left from the round before would make gameShown() or the story checks pass
            // without a resume.
            Registry::gameState.reset();
            Registry::tutorialInStory = false;
            auto& p = progress();
            if (r.saved == Saved::Play || r.saved == Saved::Both) {
                p.hasPlayModeProgress = true;
                p.playModeDifficulty = C::HARD;
            }
            // True for the two story rows and for Both, so Both fills in the play progress above
            // and the story progress here.
            if (r.saved != Saved::None && r.saved != Saved::Play) {
                p.hasStoryModeProgress = true;
                // -1 marks a story saved before its intro was over, which resumes at the intro.
                // Any other row here gets level 4 and resumes in the game.
                p.storyModeLevelIndex = r.saved == Saved::StoryBeforeIntro ? -1 : 4;
            }
            // Built by hand because show() would call init in each case.
            auto title = std::make_shared<TitleState>();
            root->switchState(title, true);
            if (withInit) title->init();
            const Then then = withInit ? r.then : Then::Waits;
            switch (then) {
            case Then::Waits: EXPECT_EQ(current<TitleState>(), title); break;
            case Then::GameFromHub:
                // gameShown() also accepts the game under its welcome note, which a ranked game
                // may open with; asking for GameState on top would miss that.
                ASSERT_TRUE(gameShown());
                EXPECT_TRUE(Registry::rankedGame);
                EXPECT_EQ(Registry::inputMode, C::GAME);
                break;
            case Then::GameFromStory:
                ASSERT_TRUE(current<GameState>());
                EXPECT_EQ(Registry::difficulty, C::STORY);
                EXPECT_FALSE(Registry::tutorialInStory);
                break;
            case Then::Intro: EXPECT_TRUE(current<ArgoOpening>()); break;
            }
            if (then != Then::Waits) {
                EXPECT_EQ(title->numChildren(), 0) << "the title emptied itself";
            }
        }
    }
}

TEST_F(TitleTest, AStoryResumedBeforeTheTutorialWasDoneGoesOnWithTheLessonsStillAhead) {
    struct Row {
        int saved;          // the saved story position: the level before the one rebuilt
        bool tutorialDone;
        int built;          // the level the resumed story builds
        bool withTutorial;
    };
    // The level built is the saved one plus 1: 0 gives 1, 3 gives 4 and 4 gives 5. The exception
    // is 3 with the tutorial done, which passes over the lesson in level 4 and builds 5.
    const Row rows[] = {
        {0, false, 1, true},    // left in the chase: both lessons ahead
        {3, false, 4, true},    // left in the second lesson: back in it
        {3, true, 5, false},    // the tutorial done in the meantime: the first play level
        {4, false, 5, false},   // left in the first play level: no lesson ahead
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "saved " << r.saved << ", tutorial done " << r.tutorialDone);
        KeltoProgressManager::getInstance().resetForTest();
        Registry::gameState.reset();
        // Cleared in each round, so that a true further down was set by this resume and not by the
        // row before.
        Registry::tutorialInStory = false;
        MetaGameObject& record = storedRecord();
        if (r.tutorialDone) record.setHasDoneTutorial();
        saveRecord();
        auto& p = progress();
        p.hasStoryModeProgress = true;
        p.storyModeLevelIndex = r.saved;
        auto title = std::make_shared<TitleState>();
        root->switchState(title, true);
        title->init();
        // Checked before the generator is read below, so a story that did not resume fails here
        // and does not crash the test.
        ASSERT_TRUE(Registry::gameState && Registry::gameState->generator);
        EXPECT_EQ(Registry::difficulty, C::STORY);
        EXPECT_EQ(Registry::gameState->generator->currentLevelIndex, r.built);
        EXPECT_EQ(Registry::tutorialInStory, r.withTutorial);
    }
}

TEST_F(TitleTest, TheStoryButtonFadesForThreeSecondsThenShowsTheIntroOrResumes) {
    // Run with the tutorial both ahead and done: the intro comes either way, and only the
    // tutorialInStory flag differs.
    for (const bool tutorialDone : {false, true}) {
        SCOPED_TRACE(tutorialDone);
        MetaGameManager::getInstance().resetForTest();
        auto& rec = storedRecord();
        if (tutorialDone) rec.setHasDoneTutorial();
        saveRecord();
        auto title = startUp();
        step(0.6);
        plat::Audio::clearRecorded();
        tap(title->storyButton);
        EXPECT_EQ(sounds(), std::vector<std::string>{"Click"});
        EXPECT_FALSE(SoundManager::musicIsPlaying());
        ASSERT_TRUE(title->cover);
        // A tap on another button during the fade must neither open that screen nor stop the fade.
        tap(title->recordsButton);   // the fading cover takes it
        // The checks fall on either side of three seconds: with the frames of the taps, at a
        // little over 2.9 s the title is still on top, and 0.2 s later the intro has replaced it.
        step(2.9);
        EXPECT_EQ(current<TitleState>(), title);
        step(0.2);
        EXPECT_TRUE(current<ArgoOpening>());
        EXPECT_EQ(Registry::tutorialInStory, !tutorialDone);
    }

    // With a story saved, the same button has to go on with it instead of showing the intro.
    auto& p = progress();
    p.hasStoryModeProgress = true;
    p.storyModeLevelIndex = 6;
    auto title = show<TitleState>();
    ASSERT_EQ(current<TitleState>(), nullptr) << "init resumed the saved story at once";
    auto again = std::make_shared<TitleState>();   // built without init, as a game's end builds it
    root->switchState(again, true);
    step(0.6);
    tap(again->storyButton);
    // The fade comes before a resumed story too, so the wait is again just over three seconds.
    step(3.1);
    EXPECT_TRUE(current<GameState>()) << "a saved story skips the intro";
    EXPECT_EQ(Registry::difficulty, C::STORY);
}

TEST_F(TitleTest, TheOtherButtonsOpenTheirScreens) {
    auto title = startUp();
    step(0.6);
    tap(title->helpButton);
    auto help = current<HelpState>();
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->fromTitle);
    // Help is stacked over the title, which keeps its place and its children; a title that goes on
    // into a game empties itself instead.
    EXPECT_EQ(title->parent(), root.get());
    EXPECT_EQ(title->numChildren() > 0, true) << "the title is not emptied under the help overlay";
    tap(help->returnToGameButton);
    EXPECT_EQ(current<TitleState>(), title);

    tap(title->recordsButton);
    EXPECT_TRUE(current<RecordsState>());
    // The records screen has replaced the first title, so the last button needs a new one.
    auto title2 = show<TitleState>();
    step(0.6);
    tap(title2->vantorelButton);
    EXPECT_TRUE(current<VantorelState>());
    // One click each for help, records and the last button. Closing the help overlay adds none
    // under this name.
    EXPECT_EQ(soundCount("Click"), 3);
}

} // namespace
} // namespace kelto::test
