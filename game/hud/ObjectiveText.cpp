/*
 * Builds three transparent layers, which two timers started by play bring in and take out through
 * appear and disappear. The timer callbacks hold a plain this, so dispose and the destructor both
 * kill the timers. The closing tweens are not kept; the last step removes the banner through a
 * weak pointer.
 */
#include "hud/ObjectiveText.h"

#include "core/Registry.h"
#include "sound/SoundManager.h"
#include "text/KeltoTextField.h"

namespace kelto {

namespace {

constexpr float kQuadX = 67, kQuadY = 134;
// One pixel right of and below the white text.
constexpr float kShadowX = 62, kShadowY = 144;
constexpr float kTextX = 61, kTextY = 143;
// With no adjustment the white text starts at 143, rises to 138 and sinks to 150 as it fades.
constexpr float kRise = 5, kSink = 12;
constexpr float kQuadAlpha = 0.4f;

std::shared_ptr<KeltoTextField> bannerField(const std::string& text, uint32_t color) {
    auto field = KeltoTextField::create(0, 0, 200, 100, 19, color);
    field->centerAlign();
    field->setText(text);
    field->setAlpha(0.0f);
    return field;
}

} // namespace

ObjectiveText::ObjectiveText(std::string objective, double delay, int adjustment)
    : text(std::move(objective)), theDelay(delay), adjustment_(adjustment) {
    touchable = false;
    Registry::currentObjective = text;
    quad = std::make_shared<plat::Quad>(180, 85, 0x000000);
    quad->setAlpha(0.0f);
    shadowText = bannerField(text, 0x000000);
    textField = bannerField(text, 0xFFFFFF);
    addChild(quad);
    addChild(shadowText);
    addChild(textField);
}

// Repeats the kills because a banner may be destroyed without having been disposed.
ObjectiveText::~ObjectiveText() {
    if (appearTimer_) appearTimer_->kill();
    if (disappearTimer_) disappearTimer_->kill();
}

void ObjectiveText::dispose() {
    if (appearTimer_) appearTimer_->kill();
    if (disappearTimer_) disappearTimer_->kill();
    plat::Sprite::dispose();
}

void ObjectiveText::play() {
    // Without a text no timer starts and the layers keep alpha 0.
    if (text.empty()) return;
    // Both timers die with the banner, so their callbacks never reach a banner that is gone.
    appearTimer_ = plat::Tweener::timer(theDelay);
    appearTimer_->onComplete([this] { appear(); });
    // Both timers count from play, so the fade-in is part of the six seconds: a delay of 2 gives
    // appear at 2 s, disappear at 8 s and an end at about 9 s.
    disappearTimer_ = plat::Tweener::timer(theDelay + kShownSeconds);
    disappearTimer_->onComplete([this] { disappear(); });
}

void ObjectiveText::appear() {
    const auto a = static_cast<float>(adjustment_);
    quad->x = kQuadX;
    quad->y = kQuadY + a;
    quad->setAlpha(0.0f);
    shadowText->x = kShadowX;
    shadowText->y = kShadowY + a;
    shadowText->setAlpha(0.0f);
    textField->x = kTextX;
    textField->y = kTextY + a;
    textField->setAlpha(0.0f);
    SoundManager::play("objective");
    // Targets are taken from the y values just set, so the adjustment is already in them.
    plat::Tweener::to(shadowText, kInSeconds, {{plat::Prop::Alpha, 1.0}, {plat::Prop::Y, shadowText->y - kRise}});
    plat::Tweener::to(textField, kInSeconds, {{plat::Prop::Alpha, 1.0}, {plat::Prop::Y, textField->y - kRise}});
    plat::Tweener::to(quad, kInSeconds, {{plat::Prop::Alpha, kQuadAlpha}});
}

void ObjectiveText::disappear() {
    plat::Tweener::to(quad, kOutSeconds, {{plat::Prop::Alpha, 0.0}});
    plat::Tweener::to(textField, kOutSeconds, {{plat::Prop::Alpha, 0.0}, {plat::Prop::Y, textField->y + kSink}});
    std::weak_ptr<plat::DisplayObject> weakSelf = weak_from_this();
    // All three tweens last equally long, so one completion serves for the whole banner.
    plat::Tweener::to(shadowText, kOutSeconds, {{plat::Prop::Alpha, 0.0}, {plat::Prop::Y, shadowText->y + kSink}})
        ->onComplete([weakSelf] {
            if (auto self = weakSelf.lock()) self->removeFromParent(true);
        });
}

} // namespace kelto
