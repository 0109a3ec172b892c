/*
 * Gives screens their common parts and a way to go quiet. Callbacks made by whileShown hold a weak
 * link to shown_, and cleanUp drops the screen's strong pointer to it, so late tweens find it
 * expired. Nothing here makes the token again, so an emptied screen stays silent.
 */
#include "states/State.h"

#include "assets/AssetNames.h"
#include "config/Stage.h"
#include "core/Registry.h"
#include "plat/VectorText.h"
#include "services/HudActivity.h"
#include "services/Service.h"
#include "states/GameState.h"
#include "ui/Picture.h"

namespace kelto {

std::shared_ptr<plat::VectorText> State::newText(int left, int top, int width, const std::string& text) {
    auto field = std::make_shared<plat::VectorText>(std::string(assetnames::kVectorFont), static_cast<float>(width),
                                                    kVectorTextHeight, kVectorTextSize, 0xFFFFFF);
    field->x = static_cast<float>(left);
    field->y = static_cast<float>(top);
    field->setText(text);
    addChild(field);
    return field;
}

void State::cleanUp() {
    // Comes first, so that the removals below cannot set off a step guarded by whileShown.
    shown_.reset();
    removeAllListeners();
    removeChildren(true);
}

std::function<void()> State::whileShown(std::function<void()> fn) {
    std::weak_ptr<bool> shown = shown_;
    // The returned function may outlive the screen, so the token is tested before fn, which may
    // use a bare this.
    return [shown, fn = std::move(fn)] {
        if (!shown.expired()) fn();
    };
}

void State::addBackground(float veilAlpha) {
    addChild(Picture::frame("background", 0, static_cast<float>(Registry::iOSadjustment) - 44.0f));
    if (veilAlpha > 0) addBlackQuad(veilAlpha);
}

std::shared_ptr<plat::Quad> State::addBlackQuad(float alpha) {
    auto quad = std::make_shared<plat::Quad>(stage::kWidth, stage::height(), 0x000000);
    quad->setAlpha(alpha);
    addChild(quad);
    return quad;
}

void State::handGameBack() {
    const auto self = shared_from_this();   // the root may hold the last reference
    removeFromParent();
    Registry::currentState = Registry::gameState;
    Service<HudActivity>::get().becomeActive();
}

} // namespace kelto
