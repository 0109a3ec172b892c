/*
 * Builds the title under a black cover, fades it in and routes each tap to the next screen. The
 * constructor reads the saved record before it lays out the buttons, and init, called separately,
 * may leave the title at once for a saved game. Exits that replace the title call cleanUp first,
 * so its pending fades cannot act on the emptied screen; the help page and the first-play note
 * leave it intact. The cover also acts as a state flag, since waitsForPlayer reads it.
 */
#include "states/TitleState.h"

#include "config/Configuration.h"
#include "config/Stage.h"
#include "core/Registry.h"
#include "generation/StoryModeGenerator.h"
#include "plat/Tween.h"
#include "progress/KeltoProgressManager.h"
#include "save/MetaGameManager.h"
#include "services/Screens.h"
#include "services/Service.h"
#include "sound/SoundManager.h"
#include "states/ArgoOpening.h"
#include "states/HelpState.h"
#include "states/NoteState.h"
#include "states/PlayHubState.h"
#include "states/RecordsState.h"
#include "states/VantorelState.h"
#include "text/KeltoTextField.h"
#include "ui/Button.h"
#include "ui/Picture.h"

namespace kelto {

namespace {

Screens& screens() { return Service<Screens>::get(); }

} // namespace

TitleState::TitleState() {
    // Sets gameMuted, which showSoundToggle needs further down to pick the right sound button.
    checkForSavedData();
    playMusic();

    const float a = static_cast<float>(Registry::iOSadjustment);
    const float h = stage::height();
    addBackground(0);
    logo = Picture::frame("logo", 20, 36 + a / 2);
    // Logo, story and play start invisible; fadeUp raises the logo, fadeButtonsIn the two buttons.
    logo->setAlpha(0);
    addChild(logo);
    storyButton = Button::make(Picture::frame("story"), [this] { storyModeClicked(); }, Button::Kind::Forward, 14,
                               214 + a / 2);
    storyButton->setAlpha(0);
    addChild(storyButton);
    playButton = Button::make(Picture::frame("title_playbutton"), [this] { playModeClicked(); },
                              Button::Kind::Forward, 166, 214 + a / 2);
    playButton->setAlpha(0);
    addChild(playButton);

    auto soundOn = Picture::frame("soundon");
    soundOn->color = 0x000000;
    soundOn->setAlpha(0.55f);
    // Both sound buttons sit at the same spot, and showSoundToggle shows one of them at a time.
    soundOnButton = Button::make(soundOn, [this] { muteButtonClicked(); }, Button::Kind::Silent, 272, h - 45);
    addChild(soundOnButton);
    auto soundOff = Picture::frame("soundoff");
    soundOff->color = 0x000000;
    soundOff->setAlpha(0.45f);
    soundOffButton = Button::make(soundOff, [this] { unMuteButtonClicked(); }, Button::Kind::Silent, 272, h - 45);
    addChild(soundOffButton);
    showSoundToggle();

    recordsButton = Button::make(Picture::frame("titlerecordsbutton"), [this] { recordsButtonClicked(); },
                                 Button::Kind::Forward, 6, h - 29);
    addChild(recordsButton);
    vantorelButton = Button::make(Picture::frame("vantorel"), [this] { vantorelButtonClicked(); },
                                  Button::Kind::Forward, 4, 4);
    addChild(vantorelButton);
    helpButton =
        Button::make(Picture::frame("help"), [this] { helpButtonClicked(); }, Button::Kind::Forward, 272, 6);
    addChild(helpButton);
    versionText = KeltoTextField::create(0, static_cast<int>(h - 24), stage::kWidth, 24, 19, kVersionColor);
    versionText->centerAlign();
    versionText->setText(kVersionLine);
    addChild(versionText);

    // Added last so that it hides everything built above and takes the touches until fadeButtonsIn
    // removes it.
    cover = addBlackQuad(1.0f);
    fadeUp();
}

void TitleState::init() {
    // Read again because the constructor's answer may be out of date, and hasDoneTutorial decides
    // the lessons below.
    checkForSavedData();
    auto& progress = KeltoProgressManager::getInstance();
    // Play progress wins when both kinds are saved; with neither, the title simply stays.
    if (progress.hasPlayModeProgress()) {
        startPlayMode();
    } else if (progress.hasStoryModeProgress()) {
        // A story left before the end of the tutorial, which was never done, goes on with the lessons
        // still ahead of it: the saved position is the level before the one that is rebuilt.
        const bool lessonAhead = progress.gameProgress->currentStoryModeLevel() < StoryModeGenerator::kTutorial2Index;
        Registry::tutorialInStory = !hasDoneTutorial && lessonAhead;
        cleanUpAndStartGame();
    }
}

void TitleState::checkForSavedData() {
    auto& meta = MetaGameManager::getInstance();
    // A failed load keeps a record that is already in memory; only when there is none is one
    // loaded or created.
    if (!meta.loadMetaGameInformation() && !meta.getMetaGameInformation()) meta.loadOrCreateMetaGameInformation();
    const MetaGameObject* record = meta.getMetaGameInformation();
    hasDoneTutorial = record && record->getHasDoneTutorial();
    // Muted means both settings are off: with music off but sound on, the title still counts as
    // unmuted. Without a record it is unmuted too.
    gameMuted = record && !record->getMusicSetting() && !record->getSoundSetting();
}

void TitleState::playMusic() { SoundManager::playMusic(kMusic); }

void TitleState::fadeUp() {
    // The buttons wait for the cover, not for the logo: they start at 0.5 s and are full at 1.5 s,
    // while the logo is full at 1.0 s.
    plat::Tweener::to(cover, kCoverFade, {{plat::Prop::Alpha, 0.0}})->onComplete(whileShown([this] { fadeButtonsIn(); }));
    plat::Tweener::to(logo, kLogoFade, {{plat::Prop::Alpha, 1.0}});
}

void TitleState::fadeButtonsIn() {
    if (cover) cover->removeFromParent(true);
    // Dropping the pointer as well as the child is what makes waitsForPlayer true again.
    cover.reset();
    plat::Tweener::to(storyButton, kButtonsFade, {{plat::Prop::Alpha, 1.0}});
    plat::Tweener::to(playButton, kButtonsFade, {{plat::Prop::Alpha, 1.0}});
}

void TitleState::storyModeClicked() {
    SoundManager::stopMusic();
    fadeOut();
}

void TitleState::fadeOut() {
    // Transparent at first, yet it already blocks touches, so no other button can be tapped during
    // the 3 s fade.
    cover = addBlackQuad(0.0f);
    plat::Tweener::to(cover, kStoryFadeOut, {{plat::Prop::Alpha, 1.0}})
        ->onComplete(whileShown([this] { cleanUpAndStartStoryModeGame(); }));
}

void TitleState::cleanUpAndStartStoryModeGame() {
    // The tutorial flag must be set before the game starts. The resume path in init sets it by its
    // own rule and calls cleanUpAndStartGame directly.
    checkForTutorialRequired();
    cleanUpAndStartGame();
}

void TitleState::checkForTutorialRequired() {
    const MetaGameObject* record = MetaGameManager::getInstance().getMetaGameInformation();
    hasDoneTutorial = record && record->getHasDoneTutorial();
    Registry::tutorialInStory = !hasDoneTutorial;
}

void TitleState::cleanUpAndStartGame() {
    // Emptying the screen here also covers the resume path, where the fade-in begun by the
    // constructor is still running.
    cleanUp();
    if (!KeltoProgressManager::getInstance().shouldSkipOpening()) {
        auto intro = std::make_shared<ArgoOpening>();
        // The new screen goes on the root before its init, which expects to be there; the other
        // exits keep the same order.
        screens().switchState(intro, true);
        intro->init();
    } else {
        Registry::startStoryMode();
    }
}

void TitleState::playModeClicked() {
    MetaGameObject* record = MetaGameManager::getInstance().getMetaGameInformation();
    // The first tap with an unset flag sets and saves it and shows the note instead of the hub;
    // the next tap finds it set and starts play mode. Without a record there is nothing to mark,
    // so play starts at once.
    if (!record || record->getHasPlayedStoryMode()) {
        startPlayMode();
        return;
    }
    record->setHasPlayedStoryMode();
    MetaGameManager::getInstance().saveMetaGameData();
    // No cleanUp here: the title keeps its buttons and can be used again after the note.
    screens().switchState(std::make_shared<NoteState>(Configuration::titleScreenWarningNote), false);
}

void TitleState::startPlayMode() {
    cleanUp();
    auto hub = std::make_shared<PlayHubState>();
    screens().switchState(hub, true);
    hub->init();
}

void TitleState::recordsButtonClicked() {
    cleanUp();
    auto records = std::make_shared<RecordsState>();
    screens().switchState(records, true);
    records->init();
}

void TitleState::vantorelButtonClicked() {
    cleanUp();
    auto about = std::make_shared<VantorelState>();
    screens().switchState(about, true);
    about->init();
}

void TitleState::helpButtonClicked() { screens().switchState(std::make_shared<HelpState>(true), false); }

void TitleState::muteButtonClicked() {
    auto& meta = MetaGameManager::getInstance();
    // Without a record the sound still goes off, but the choice is not saved.
    if (MetaGameObject* record = meta.getMetaGameInformation()) {
        record->setMusicOff();
        record->setSoundOff();
        meta.saveMetaGameData();
    }
    SoundManager::mute();
    SoundManager::muteMusic();
    gameMuted = true;
    showSoundToggle();
}

void TitleState::unMuteButtonClicked() {
    auto& meta = MetaGameManager::getInstance();
    if (MetaGameObject* record = meta.getMetaGameInformation()) {
        record->setMusicOn();
        record->setSoundOn();
        meta.saveMetaGameData();
    }
    SoundManager::unmute();
    SoundManager::unmuteMusic();
    gameMuted = false;
    // Sound must be back on before the music is started and the click played. The button is of the
    // Silent kind, so the click is asked for here.
    playMusic();
    SoundManager::play(Button::kForwardSound);
    showSoundToggle();
}

void TitleState::showSoundToggle() {
    soundOnButton->setShown(!gameMuted);
    soundOffButton->setShown(gameMuted);
}

} // namespace kelto
