/*
 * Covers the game with a slowly darkening quad and two lines of text until a finger is lifted. The
 * constructor adds the quad fully transparent; init starts the dimming, adds the texts and listens
 * for touches, which screenTouched turns into a changed prompt or a call to close.
 */
#include "states/PauseState.h"

#include "plat/Tween.h"
#include "plat/VectorText.h"
#include "services/HudActivity.h"
#include "services/Service.h"

namespace kelto {

PauseState::PauseState() { fadingQuad = addBlackQuad(0.0f); }

void PauseState::init() {
    Service<HudActivity>::get().becomeInactive();
    plat::Tweener::to(fadingQuad, kDimTime, {{plat::Prop::Alpha, kDimAlpha}});
    pauseText = newText(75, 200, 150, "Game Paused!");
    pauseDirections = newText(75, 200 + kVectorTextSize * 3 / 2, 150, "Tap to continue.");
    addEventListener(plat::DisplayEvents::Touch, [this](plat::Event& e) { screenTouched(e); });
}

void PauseState::screenTouched(plat::Event& event) {
    auto* touch = dynamic_cast<plat::TouchEvent*>(&event);
    if (!touch) return;
    const plat::Touch* t = touch->getTouch(this);
    if (!t) return;
    if (t->phase == plat::TouchPhase::Began) {
        pauseDirections->setColor(kPressedColor);
        pauseDirections->setText("Release to continue.");
    } else if (t->phase == plat::TouchPhase::Ended) {
        close();
    }
}

void PauseState::close() {
    // The dimming takes six seconds and may still be running, so it is stopped before the
    // clean-up.
    plat::Tweener::stop(fadingQuad.get());
    cleanUp();
    handGameBack();
}

} // namespace kelto
