/*
 * Plays a timed picture sequence and then starts story mode. The constructor lays out the elements
 * and init starts four independent strands: the pan, the lifting of the black cover, the captions
 * and the skip button. The captions drive themselves, each fade-out starting the next fade-in, and
 * the last one leads to the closing fade and the exit. Skipping cancels all of this and goes to
 * the same story start.
 */
#include "states/ArgoOpening.h"

#include <string>

#include "assets/AssetNames.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "plat/Tween.h"
#include "sound/SoundManager.h"
#include "text/KeltoTextField.h"
#include "ui/Button.h"
#include "ui/Picture.h"

namespace kelto {

ArgoOpening::ArgoOpening() {
    plat::Tweener::reset();
    addBlackQuad(1.0f);
    picture = Picture::file(std::string(assetnames::kIntroPicture), 0, kPictureStartY);
    addChild(picture);
    // Added after the picture and before the caption and the button, so it hides only the picture
    // and the captions can be read while it is still dark.
    cover = addBlackQuad(1.0f);
    caption = KeltoTextField::create(31, 400, 260, 120, 19, Configuration::greyTextColor);
    caption->centerAlign();
    caption->setText(kCaptions[0]);
    caption->setAlpha(0);
    addChild(caption);
    skipButton = Button::make(Picture::frame("skipscene_argo"), [this] { skipThisScene(); }, Button::Kind::Forward,
                              250, 14);
    skipButton->setAlpha(0);
    addChild(skipButton);
    SoundManager::playMusic(kMusic);
}

void ArgoOpening::init() {
    plat::Tweener::to(picture, kPanTime, {{plat::Prop::Y, kPictureEndY}})->ease(plat::Ease::Linear);
    plat::Tweener::to(cover, kCoverFade, {{plat::Prop::Alpha, 0.0}});
    plat::Tweener::timer(kFirstCaptionDelay)->onComplete(whileShown([this] { fadeInText(0); }));
    plat::Tweener::timer(kSkipDelay)->onComplete(whileShown([this] { fadeInSkipButton(); }));
}

void ArgoOpening::fadeInSkipButton() { plat::Tweener::to(skipButton, kSkipFade, {{plat::Prop::Alpha, kSkipAlpha}}); }

void ArgoOpening::fadeInText(int index) {
    if (index > 0) caption->setText(kCaptions[static_cast<std::size_t>(index)]);
    // One caption takes 4 s in, 3 s held and 4 s out, 11 s in all. With the first at 4 s, the
    // fourth starts at 37 s.
    plat::Tweener::to(caption, kCaptionFade, {{plat::Prop::Alpha, 1.0}})->onComplete(whileShown([this, index] {
        plat::Tweener::timer(kCaptionHold)->onComplete(whileShown([this, index] { fadeOutText(index); }));
    }));
}

void ArgoOpening::fadeOutText(int index) {
    const bool last = index + 1 >= static_cast<int>(kCaptions.size());
    auto fade = plat::Tweener::to(caption, kCaptionFade, {{plat::Prop::Alpha, 0.0}});
    // Counted from the start of the last fade-out, not its end: that starts at about 44 s, the
    // closing fade at 52 s, and the story at 57 s.
    if (last) plat::Tweener::timer(kLastCaptionToFadeOut)->onComplete(whileShown([this] { fadeOut(); }));
    else fade->onComplete(whileShown([this, index] { fadeInText(index + 1); }));
}

void ArgoOpening::fadeOut() {
    closingCover = addBlackQuad(0.0f);
    plat::Tweener::to(closingCover, kClosingFade, {{plat::Prop::Alpha, 1.0}})
        ->onComplete(whileShown([this] { cleanUpAndExit(); }));
}

void ArgoOpening::cleanUpAndExit() {
    if (hasBeenSkipped) return;
    cleanUp();
    Registry::startStoryMode();
}

void ArgoOpening::skipThisScene() {
    hasBeenSkipped = true;
    // Drops the pending captions and fades, so none of them runs on a scene that is being taken
    // down.
    plat::Tweener::reset();
    cleanUp();
    Registry::startStoryMode();
}

} // namespace kelto
