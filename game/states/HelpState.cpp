/*
 * Lays out the help overlay as a column of buttons with captions and routes each to a browser
 * page, the tutorial or the close. The constructor flag decides two things: whether the tutorial
 * row exists, and whether closing has a recorded screen to put back as the current one. Leaving by
 * the tutorial or by the return button goes through exit(), while the three browser actions leave
 * the overlay where it is.
 */
#include "states/HelpState.h"

#include <string>

#include "assets/AssetNames.h"
#include "config/Configuration.h"
#include "config/WebAddresses.h"
#include "core/Registry.h"
#include "plat/Services.h"
#include "sound/SoundManager.h"
#include "text/KeltoTextField.h"
#include "ui/Button.h"
#include "ui/Picture.h"

namespace kelto {

namespace {

std::shared_ptr<KeltoTextField> caption(int x, int y, const std::string& text) {
    auto field = KeltoTextField::create(x, y, 150, 60, 19, Configuration::greyTextColor);
    field->setText(text);
    return field;
}

} // namespace

HelpState::HelpState(bool opensFromTitle) : fromTitle(opensFromTitle) {
    // Read here, so construct the overlay while the screen below is still the current one. The
    // reference is weak: the overlay does not keep that screen alive.
    if (fromTitle) below_ = Registry::currentState;
    blackQuad = addBlackQuad(0.75f);
    bgBitmap = Picture::file(std::string(assetnames::kPanelPicture), 33, 80);
    addChild(bgBitmap);
    titleImage = Picture::frame("help_title", 133, 96);
    addChild(titleImage);
    // Rows stand 65 apart from y = 137, each caption 23 below its button's y (137 and 160, 202 and
    // 225). Without the tutorial the first row stays empty and the others keep their places.
    if (fromTitle) {
        playTutorialButton = Button::make(Picture::frame("help_playtutorial"), [this] { playTutorial(); },
                                          Button::Kind::Forward, 53, 137);
        addChild(playTutorialButton);
    }
    readManualButton = Button::make(Picture::frame("help_readmanual"), [this] { readWebManual(); },
                                    Button::Kind::Forward, 53, 202);
    addChild(readManualButton);
    visitForumsButton = Button::make(Picture::frame("help_visitforum"), [this] { visitForums(); },
                                     Button::Kind::Forward, 53, 267);
    addChild(visitForumsButton);
    watchVideoButton = Button::make(Picture::frame("help_watchvideo"), [this] { watchVideo(); },
                                    Button::Kind::Forward, 53, 332);
    addChild(watchVideoButton);
    returnToGameButton = Button::make(Picture::frame("hud_backbutton"), [this] { returnToGame(); },
                                      Button::Kind::Back, 118, 382);
    addChild(returnToGameButton);
    if (fromTitle) {
        playTutorialText = caption(57, 160, "Interactive tutorial");
        addChild(playTutorialText);
    }
    readManualText = caption(57, 225, "(Opens in browser)");
    addChild(readManualText);
    visitForumsText = caption(57, 290, "Ask the community");
    addChild(visitForumsText);
    watchVideoText = caption(57, 355, "Watch on YouTube");
    addChild(watchVideoText);
}

void HelpState::playTutorial() {
    SoundManager::stopMusic();
    // The tutorial replaces the title below as well: it becomes the current screen again, and the
    // new game takes its place.
    exit();
    Registry::startTutorial();
}

void HelpState::readWebManual() { plat::Browser::openFile(WebAddresses::manualFile()); }
void HelpState::visitForums() { plat::Browser::open(WebAddresses::makerForumFolder()); }
void HelpState::watchVideo() { plat::Browser::open(WebAddresses::tutorialVideo); }

void HelpState::returnToGame() { exit(); }

void HelpState::exit() {
    // Kept alive to the end of this call: taking it off the root may drop the last owner.
    const auto self = shared_from_this();
    cleanUp();
    removeFromParent(true);
    if (!fromTitle) return;
    // Control goes back only if the screen below still exists, is still attached to a parent, and
    // this overlay is still the current screen. If another screen has become current meanwhile, it
    // is not overwritten.
    if (auto below = below_.lock(); below && below->parent() && Registry::currentState.get() == this)
        Registry::currentState = below;
}

} // namespace kelto
