/*
 * Builds the in-game menu and carries out its settings, its close and the two ways of abandoning a
 * game. Restart and resign share one confirmation box, and isRestartingGame remembers which of
 * them opened it until confirmOK() reads it. The settings act at once and then refresh all three
 * lights from the real state, so the lights hold no state of their own. Each way out ends in
 * leaveRoot(), which makes the game the current screen before anything further is asked of it.
 */
#include "states/MenuState.h"

#include <string>

#include "assets/AssetNames.h"
#include "config/Configuration.h"
#include "config/Stage.h"
#include "core/Registry.h"
#include "levels/Generator.h"
#include "plat/Display.h"
#include "progress/KeltoProgressManager.h"
#include "save/MetaGameManager.h"
#include "sound/SoundEffect.h"
#include "sound/SoundManager.h"
#include "states/GameState.h"
#include "states/HelpState.h"
#include "text/KeltoTextField.h"
#include "ui/Button.h"
#include "ui/Picture.h"

namespace kelto {

using C = Configuration;

namespace {

constexpr const char* kConfirmationPicture = "assets/pics/hud/confirmationbox.png";

std::shared_ptr<Button> control(const char* frame, float x, float y, std::function<void()> action,
                                Button::Kind kind = Button::Kind::Forward) {
    return Button::make(Picture::frame(frame), std::move(action), kind, x, y);
}

} // namespace

void MenuState::init() {
    const float a = static_cast<float>(Registry::iOSadjustment);
    isRestartingGame = false;
    // Starts from an empty menu, so a repeated init() does not stack a second set of controls on
    // the first.
    removeChildren(true);

    blackQuad = addBlackQuad(kCoverAlpha);
    bgBitmap = Picture::file(std::string(assetnames::kPanelPicture), 33, 80 + a);
    addChild(bgBitmap);
    labelBitmap = Picture::frame("hud_menulabel", 131, 97 + a);
    addChild(labelBitmap);
    helpButton = control("help", 270, 5 + a, [this] { helpButtonClicked(); });
    addChild(helpButton);
    if (Registry::currentObjective && !Registry::currentObjective->empty()) {
        const auto& game = Registry::gameState;
        const int index = game && game->generator ? game->generator->currentLevelIndex : 0;
        objectiveText = KeltoTextField::create(10, 10, 200, 100, 19, C::whiteTextColor);
        objectiveText->setText("LEVEL INDEX" + std::to_string(index));
        addChild(objectiveText);
    }
    // One back sound: exit plays it.
    returnToGameButton = control("hud_backbutton", 118, 382 + a, [this] { returnToGame(); }, Button::Kind::Silent);
    addChild(returnToGameButton);
    resignButton = control("menu_resign", 60, 349 + a, [this] { resign(); });
    addChild(resignButton);
    muteMusicButton = control("menu_musicbutton", 58, 186 + a, [this] { muteMusic(); });
    addChild(muteMusicButton);
    // The effects toggle clicks only once sound is on again, which its action decides.
    muteSoundEffectsButton =
        control("menu_soundsbutton", 58, 134 + a, [this] { muteSoundEffects(); }, Button::Kind::Silent);
    addChild(muteSoundEffectsButton);
    quickPlayModeToggleButton = control("menu_quickplaybutton", 58, 238 + a, [this] { toggleQuickPlayMode(); });
    addChild(quickPlayModeToggleButton);
    if (Registry::difficulty != C::STORY) {
        restartGameButton = control("menu_restart", 58, 301 + a, [this] { restartGame(); });
        addChild(restartGameButton);
    }
    // Each light is a button with the same action as the setting beside it, so a touch on a lit
    // light toggles the setting too.
    musicOnLight = control("hud_button_highlight", kLightX, 186 + a, [this] { muteMusic(); });
    addChild(musicOnLight);
    soundOnLight =
        control("hud_button_highlight", kLightX, 134 + a, [this] { muteSoundEffects(); }, Button::Kind::Silent);
    addChild(soundOnLight);
    quickOnLight = control("hud_button_highlight", kLightX, 238 + a, [this] { toggleQuickPlayMode(); });
    addChild(quickOnLight);
    // Needs all three lights to exist, as it sets them without a null check.
    updateMenuColors();

    // The box and its own dimming are added last, so they are drawn over the menu's controls. They
    // are built once and only shown or hidden afterwards.
    confirmBlackQuad = addBlackQuad(kConfirmAlpha);
    confirmationBox = Picture::file(kConfirmationPicture, 64, 124 + a);
    addChild(confirmationBox);
    confirmationText = KeltoTextField::create(90, static_cast<int>(179 + a), 130, 100, 19, C::greyTextColor);
    confirmationText->centerAlign();
    confirmationText->setText(kQuestion);
    addChild(confirmationText);
    bButton = control("hud_backbutton", 77, 243 + a, [this] { confirmBack(); });
    addChild(bButton);
    // Silent because confirmOK() plays the click itself; any other kind could sound twice.
    oButton = control("hud_okbutton", 166, 243 + a, [this] { confirmOK(); }, Button::Kind::Silent);
    addChild(oButton);
    // Comes after the five parts of the box are made, since each is dereferenced unchecked.
    showConfirmation(false);
}

void MenuState::showConfirmation(bool shown) {
    confirmBlackQuad->visible = shown;
    confirmationBox->visible = shown;
    confirmationText->visible = shown;
    bButton->setShown(shown);
    oButton->setShown(shown);
}

void MenuState::updateMenuColors() {
    musicOnLight->setShown(!SoundManager::musicIsMuted());
    soundOnLight->setShown(!SoundManager::soundIsMuted());
    const auto& game = Registry::gameState;
    // Lit while the game's animation mode is off, and dark when there is no game.
    quickOnLight->setShown(game && !game->animationMode());
}

void MenuState::muteSoundEffects() {
    if (SoundManager::soundIsMuted()) {
        SoundManager::unmute();
        // Played after the unmute so that the click can be heard and confirms the change;
        // switching sound off gives no click.
        SoundManager::play(SoundEffect::HUDCLICK);
    } else {
        SoundManager::mute();
    }
    updateMenuColors();
}

void MenuState::muteMusic() {
    if (SoundManager::musicIsMuted()) SoundManager::unmuteMusic();
    else SoundManager::muteMusic();
    updateMenuColors();
}

void MenuState::toggleQuickPlayMode() {
    auto& meta = MetaGameManager::getInstance();
    MetaGameObject* record = meta.getMetaGameInformation();
    const auto& game = Registry::gameState;
    const bool fullLength = !(game && game->animationMode());
    if (game) game->setAnimationMode(fullLength);
    if (record) {
        if (fullLength) record->setQuickPlayOn();
        else record->setQuickPlayOff();
        meta.saveMetaGameData();
    }
    updateMenuColors();
}

void MenuState::helpButtonClicked() {
    // The flag false tells the help overlay to leave Registry::currentState alone, so closing it
    // comes back to this menu. It is added to the menu's parent, not to the menu; without a parent
    // nothing opens.
    if (auto* p = parent()) p->addChild(std::make_shared<HelpState>(false));
}

void MenuState::returnToGame() {
    // Once leaveRoot() has run, the game is current, so a second press finds the menu no longer in
    // charge and neither plays the back sound nor removes it again.
    if (Registry::currentState.get() != this) return;
    exit();
}

void MenuState::restartGame() {
    // Set before the box opens, as the box itself does not say which button asked for it.
    isRestartingGame = true;
    confirmWipe();
}

void MenuState::resign() { confirmWipe(); }

void MenuState::confirmWipe() { showConfirmation(true); }

void MenuState::confirmBack() {
    showConfirmation(false);
    // Without this reset, pressing restart, going back and then confirming a resign would restart
    // the game, because resign() does not touch the flag.
    isRestartingGame = false;
}

void MenuState::confirmOK() {
    const auto self = shared_from_this();   // the root may hold the last reference
    // A counted copy, not a reference, so the game stays alive through the calls below even if the
    // registry lets go of it.
    const auto game = Registry::gameState;
    // A game already won stays won: its win is booked, and a resign in the wait for its screen adds no loss.
    if (Registry::rankedGame && game && !game->wonThisGame()) game->addLoss();
    // The saved progress is wiped before the game restarts or leaves for the title, so the wipe
    // cannot hit what a new game may store.
    KeltoProgressManager::getInstance().wipeProgress();
    SoundManager::play(SoundEffect::HUDCLICK);
    if (isRestartingGame) {
        // The menu closes first, so the restart begins with the game as the current screen. After
        // this call only the local copies are used.
        exit();
        if (game) game->restart();
        return;
    }
    // Used in place of exit(), which would add the back sound to the click just played.
    leaveRoot();
    if (game) game->goToTitle();
}

void MenuState::exit() {
    const auto self = shared_from_this();
    SoundManager::play(SoundEffect::BACK);
    leaveRoot();
}

void MenuState::leaveRoot() {
    removeAllListeners();
    removeFromParent(true);
    Registry::currentState = Registry::gameState;
}

} // namespace kelto
