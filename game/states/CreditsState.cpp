/*
 * Scrolls a tall sprite of text and pictures up the screen and then returns to the title. Reaching
 * the end of the scroll calls end, which either fades out at once or first shows two closing
 * lines; the back button goes straight to the fade. Both routes meet in fadeOut, so the steps that
 * could call it later are kept in a list and killed there first.
 */
#include "states/CreditsState.h"

#include "assets/AssetNames.h"
#include "config/Stage.h"
#include "core/Registry.h"
#include "services/Screens.h"
#include "services/Service.h"
#include "states/TitleState.h"
#include "text/KeltoTextField.h"
#include "ui/Button.h"
#include "ui/Picture.h"

namespace kelto {

// Laid out in a field that starts at y 60 of the foreground, while the backers' picture has a
// fixed place at y 786. The picture does not move with the text, so a much longer list would run
// into it.
const std::string CreditsState::kCreditsText =
    "Kelto is created and maintained by Vantorel Games.\n"
    "\n"
    "    Game Design: Orin Valdez\n"
    "\n"
    "    Art: Tamsin Kroll, Ivo Marchetti\n"
    "\n"
    "    Programming: Orin Valdez, Petra Lund\n"
    "\n"
    "    Music: Caspar Hale\n"
    "\n"
    "    Producer: Noor Achterberg\n"
    "\n"
    "    Visual Consulting: Wendel Osei\n"
    "\n"
    "    Lead Testers:\n"
    "Bea Calloway, Dmitri Ostrava, Elin Sorvik, Hamza Idris, Juno Perrault, Kaito Brenner, Luz Ferreira, "
    "Mattias Grell, Priya Anand, Sol Whitcombe\n"
    "\n"
    "    Special Thanks To:\n"
    "    Our families, the players of the early builds, and everyone who sent us a bug report\n"
    "\n"
    "\n"
    "\n"
    "And a very special thank you to the backers who made this game possible:";

CreditsState::CreditsState(bool isAtEndOfStoryMode) : shouldPlayThankYouShot(isAtEndOfStoryMode) {
    const float a = static_cast<float>(Registry::iOSadjustment);
    addBackground(0.55f);
    foreground = std::make_shared<plat::Sprite>();
    foreground->addChild(Picture::frame("credits-creditstext", 120, 10));
    auto text = KeltoTextField::create(10, 60, 300, 900, 19, 0xFFFFFF);
    text->setText(kCreditsText);
    foreground->addChild(text);
    foreground->addChild(Picture::file(std::string(assetnames::kBackersPicture), 5, 786));
    addChild(foreground);
    // Added above the scrolling text but below the gradient and the back button, so those two show
    // from the start while the text fades in.
    fadeCover = addBlackQuad(1.0f);
    // A child of the state and not of the foreground, so it stays in place while the text moves
    // behind it.
    auto gradient = Picture::file(std::string(assetnames::kCreditsGradient), 0, 275 + 2 * a);
    gradient->setAlpha(0.5f);
    addChild(gradient);
    backButton = Button::make(Picture::frame("hud_backbutton"), [this] { backButtonPressed(); },
                              Button::Kind::Silent, 6, stage::height() - 60);
    addChild(backButton);
}

void CreditsState::init() {
    // Starts just below the bottom edge, so the text enters from there whatever the screen's
    // height.
    foreground->y = stage::height();
    auto scroll = plat::Tweener::to(foreground, kScrollTime, {{plat::Prop::Y, kScrollEndY}});
    scroll->ease(plat::Ease::Linear).onComplete(whileShown([this] { end(); }));
    // Kept so that an early back can kill it; otherwise its completion would still call end.
    timeline_.push_back(scroll);
    plat::Tweener::to(fadeCover, kFade, {{plat::Prop::Alpha, 0.0}});
}

void CreditsState::end() {
    if (!shouldPlayThankYouShot) {
        fadeOut();
        return;
    }
    auto thanks = KeltoTextField::create(55, 200, 260, 24, 19, 0xFFFFFF);
    thanks->setText("THANK YOU FOR PLAYING");
    thanks->setAlpha(0);
    // Takes the back button's place and pushes it up by one, so the line lies below the button.
    // The index is looked up afresh for the second line because this insertion has changed it.
    addChildAt(thanks, getChildIndex(backButton.get()));
    auto ready = KeltoTextField::create(35, 240, 280, 24, 19, 0xFFFFFF);
    ready->setText("You're ready for PLAY MODE!");
    ready->setAlpha(0);
    addChildAt(ready, getChildIndex(backButton.get()));
    plat::Tweener::to(thanks, kLineFade, {{plat::Prop::Alpha, 1.0}});
    timeline_.push_back(plat::Tweener::to(ready, kLineFade, {{plat::Prop::Alpha, 1.0}}));
    timeline_.back()->delay(kSecondLineDelay);
    // Runs from the same moment as the two fades. The first line is in at 3 s, the second waits 4
    // s and is in at 7 s, which leaves both readable for 4 s before the fade at 11 s.
    timeline_.push_back(plat::Tweener::timer(kStoryEndHold));
    timeline_.back()->onComplete(whileShown([this] { fadeOut(); }));
}

void CreditsState::backButtonPressed() { fadeOut(); }

void CreditsState::stopTimeline() {
    for (auto& t : timeline_) t->kill();
    timeline_.clear();
}

void CreditsState::fadeOut() {
    // The scroll or the closing lines may still be under way (an early back): they must not end the
    // credits a second time.
    stopTimeline();
    // A new cover is needed because the opening one lies under the gradient and the back button;
    // this one goes on top of everything.
    closingCover = addBlackQuad(0.0f);
    plat::Tweener::to(closingCover, kFade, {{plat::Prop::Alpha, 1.0}})
        ->onComplete(whileShown([this] { cleanUpAndExit(); }));
}

void CreditsState::cleanUpAndExit() {
    cleanUp();
    Service<Screens>::get().switchState(std::make_shared<TitleState>(), true);
}

} // namespace kelto
