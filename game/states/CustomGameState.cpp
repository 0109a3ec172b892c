/*
 * Builds a page of difficulty buttons and turns a press into the global settings for an unranked
 * game. A press writes the difficulty and ranking into the Registry, then the input mode, and only
 * then takes the page down and asks Screens for a new game. The back button takes the page down
 * too, but leaves those settings alone.
 */
#include "states/CustomGameState.h"

#include "config/Configuration.h"
#include "config/Stage.h"
#include "core/Registry.h"
#include "services/Screens.h"
#include "services/Service.h"
#include "states/PlayHubState.h"
#include "text/KeltoTextField.h"
#include "ui/Button.h"
#include "ui/Picture.h"

namespace kelto {

using C = Configuration;

// The position in this table decides the button's place on the page, so reordering the rows moves
// the buttons. The size is fixed in the header and shared with difficultyButtons.
const std::array<CustomGameState::Choice, 5> CustomGameState::kChoices = {{
    {"custom_easymodebutton", C::EASY},
    {"custom_normalmodebutton", C::NORMAL},
    {"custom_hardmodebutton", C::HARD},
    {"custom_mastermodebutton", C::MASTER},
    {"custom_madnessmodebutton", C::MADNESS},
}};

CustomGameState::CustomGameState() {
    const float a = static_cast<float>(Registry::iOSadjustment);
    addBackground(0.7f);
    // The line stays put on tall screens while the label comes down: it is laid above the label.
    auto line = KeltoTextField::create(0, 12, stage::kWidth, 24, 19, C::greyTextColor);
    line->centerAlign();
    line->setText("Play a non-ranked game");
    addChild(line);
    addChild(Picture::frame("hub_customgamelabel", 40, 44 + a));
    for (std::size_t i = 0; i < kChoices.size(); ++i) {
        // Copied so that the button's handler owns its value; the loop index is gone by the time
        // of a press.
        const int difficulty = kChoices[i].difficulty;
        // The third button, i = 2, lies at 130 + 120 = 250 plus the tall-screen adjustment.
        difficultyButtons[i] = Button::make(
            Picture::frame(kChoices[i].picture), [this, difficulty] { difficultyClicked(difficulty); },
            Button::Kind::Forward, kButtonX, kFirstButtonY + a + kButtonPitch * static_cast<float>(i));
        addChild(difficultyButtons[i]);
    }
    backButton = Button::make(Picture::frame("hud_backbutton"), [this] { backButtonPressed(); }, Button::Kind::Back,
                              6, stage::height() - 60);
    addChild(backButton);
}

void CustomGameState::difficultyClicked(int difficulty) {
    Registry::difficulty = difficulty;
    // With this false, GameState's addWin and addLoss return at once, so the game changes neither
    // the win record nor the XP.
    Registry::rankedGame = false;
    startGame(difficulty);
}

void CustomGameState::startGame(int difficulty) {
    Registry::difficulty = difficulty;
    // Set along with the difficulty before the new game is requested.
    Registry::inputMode = C::GAME;
    cleanUpAndStartGame();
}

void CustomGameState::cleanUpAndStartGame() {
    cleanUp();
    Service<Screens>::get().newGame();
}

void CustomGameState::backButtonPressed() {
    cleanUp();
    Service<Screens>::get().switchState(std::make_shared<PlayHubState>(), true);
}

} // namespace kelto
