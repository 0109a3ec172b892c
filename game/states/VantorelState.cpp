/*
 * Lays out the about page from top to bottom in the constructor and answers its taps. The web and
 * manual links open outside the game and leave the page as it is. The credits go through a fade: a
 * cover darkens the page, and its completion calls goToCreditsState, which empties the page before
 * switching. Back empties it and switches without a fade.
 */
#include "states/VantorelState.h"

#include "config/Configuration.h"
#include "config/Stage.h"
#include "config/WebAddresses.h"
#include "core/Registry.h"
#include "plat/Services.h"
#include "plat/Tween.h"
#include "services/Screens.h"
#include "services/Service.h"
#include "states/CreditsState.h"
#include "states/TitleState.h"
#include "text/KeltoTextField.h"
#include "ui/Button.h"
#include "ui/Picture.h"

namespace kelto {

using C = Configuration;

namespace {

// Spans the full stage width from x 0, so centring the text in the field centres it on the stage.
std::shared_ptr<KeltoTextField> centredLine(int y, float height, int size, uint32_t color, const std::string& text) {
    auto field = KeltoTextField::create(0, y, stage::kWidth, height, size, color);
    field->centerAlign();
    field->setText(text);
    return field;
}

} // namespace

VantorelState::VantorelState() {
    const int a = Registry::iOSadjustment;
    addBackground(0.7f);
    addChild(centredLine(34 + a, 40, 30, C::greyTextColor, "About Us"));
    addChild(centredLine(88 + a, 48, 19, C::whiteTextColor, "Kelto was created by Vantorel Games."));
    struct Link {
        const char* text;
        void (VantorelState::*handler)();
    };
    // Needs one row for each element of links, in the same order, because the loop below is
    // bounded by links and not by the table.
    const Link table[] = {
        {"Our Site (web link)", &VantorelState::vantorelSiteButtonPressed},
        {"Vantorel Forums (web link)", &VantorelState::vantorelForumsButtonPressed},
        {"Kelto Manual (web link)", &VantorelState::keltoManualButtonPressed},
        {"Design Philosophy (web link)", &VantorelState::designPhilosophyButtonPressed},
    };
    for (std::size_t i = 0; i < links.size(); ++i) {
        // Copied into the callback by value, since the table is gone once the constructor ends.
        // Rows are 40 apart: the first lies at 150 + a, the fourth at 270 + a.
        const auto handler = table[i].handler;
        links[i] = Button::makeText(table[i].text, kLinkColor, true, 0, static_cast<float>(150 + a + 40 * i),
                                    stage::kWidth, [this, handler] { (this->*handler)(); });
        addChild(links[i]);
    }
    fullCreditsButton = Button::makeText("Full Credits", C::clickableTextColor, true, 0, static_cast<float>(318 + a),
                                         stage::kWidth, [this] { fullCreditsButtonPressed(); });
    addChild(fullCreditsButton);
    addChild(centredLine(362 + a, 24, 19, C::whiteTextColor, "Thank you for playing our game!"));
    // Moves down by twice the adjustment where the lines above move by one: with a = 44 it lies at
    // 508.
    backButton = Button::make(Picture::frame("hud_backbutton"), [this] { backButtonPressed(); }, Button::Kind::Back,
                              6, static_cast<float>(420 + 2 * a));
    addChild(backButton);
}

void VantorelState::vantorelSiteButtonPressed() { plat::Browser::open(WebAddresses::makerFrontPage()); }
void VantorelState::vantorelForumsButtonPressed() { plat::Browser::open(WebAddresses::makerForum()); }
void VantorelState::keltoManualButtonPressed() { plat::Browser::openFile(WebAddresses::manualFile()); }
void VantorelState::designPhilosophyButtonPressed() { plat::Browser::open(WebAddresses::designPhilosophy()); }

void VantorelState::fullCreditsButtonPressed() {
    // The cover takes touches while still transparent, so neither a second tap nor the back button
    // can interrupt the fade.
    cover = addBlackQuad(0.0f);
    plat::Tweener::to(cover, kCreditsFade, {{plat::Prop::Alpha, 1.0}})
        ->onComplete(whileShown([this] { goToCreditsState(); }));
}

void VantorelState::goToCreditsState() {
    cleanUp();
    auto credits = std::make_shared<CreditsState>(false);
    Service<Screens>::get().switchState(credits, true);
    credits->init();
}

void VantorelState::backButtonPressed() {
    cleanUp();
    // Unlike the credits path, no init call follows here, so this handler does not itself run the
    // title's test for a saved game.
    Service<Screens>::get().switchState(std::make_shared<TitleState>(), true);
}

} // namespace kelto
