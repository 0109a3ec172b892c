/*
 * Darkens the screen after a wait and then hands over to the next level. The overlay removes
 * itself and resets the hero's sprite before TurnEngine builds the level, so nothing of the fade
 * or of a script's pose carries over.
 */
#include "states/FadeOutState.h"

#include "core/Registry.h"
#include "playercharacters/Player.h"
#include "plat/Tween.h"
#include "services/HudNumbers.h"
#include "services/Service.h"
#include "services/TurnEngine.h"
#include "world/KeltoSortableSprite.h"

namespace kelto {

FadeOutState::FadeOutState() { blackQuad = addBlackQuad(0.0f); }

void FadeOutState::init() {
    plat::Tweener::to(blackQuad, kFade, {{plat::Prop::Alpha, 1.0}})
        ->delay(kDelay)
        .onComplete(whileShown([this] { nextLevel(); }));
}

void FadeOutState::nextLevel() {
    plat::Tweener::reset();
    // Keeps this object alive until the function returns, after removeFromParent has let go of it.
    const auto self = shared_from_this();   // the root may hold the last reference
    removeChildren(true);
    removeFromParent();
    if (Registry::player) {
        if (const auto& sprite = Registry::player->sprite()) {
            sprite->scaleX = sprite->scaleY = 1.0f;
            sprite->setAlpha(1.0f);
            sprite->rotation = 0.0f;
            sprite->pivotX = sprite->pivotY = 0.0f;
        }
    }
    Service<HudNumbers>::get().makeNumbersVisible();
    Service<TurnEngine>::get().nextLevel();
}

} // namespace kelto
