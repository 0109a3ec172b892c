/*
 * Wraps a face in a touchable sprite and turns the start of a touch into a sound followed by an
 * action. Both factories build through the constructor, which hooks the touch handler to press().
 * The handler reads listening_ when the touch comes, so the flag can change without hooking again;
 * press() ignores it, so a direct call acts even on a deaf button.
 */
#include "ui/Button.h"

#include <algorithm>

#include "sound/SoundManager.h"
#include "terrain/TerrainFactory.h"
#include "text/KeltoTextField.h"

namespace kelto {

Button::Button(plat::DisplayObjectPtr face, std::function<void()> action, Kind kind)
    : face_(std::move(face)), action_(std::move(action)), kind_(kind) {
    if (face_) addChild(face_);
    onTouchBegan([this] {
        if (listening_) press();
    });
}

std::shared_ptr<Button> Button::make(plat::DisplayObjectPtr face, std::function<void()> action, Kind kind, float x,
                                     float y) {
    auto button = std::make_shared<Button>(std::move(face), std::move(action), kind);
    button->x = x;
    button->y = y;
    if (button->face_) button->name = button->face_->name;
    return button;
}

void Button::setShown(bool on) {
    visible = on;
    listening_ = on;
}

std::shared_ptr<Button> Button::makeText(const std::string& text, uint32_t color, bool centred, float x, float y,
                                         float boxWidth, std::function<void()> action, Kind kind) {
    constexpr int kSize = KeltoTextField::kDefaultSize;
    constexpr float kRow = 24.0f;
    auto field = KeltoTextField::create(0, 0, boxWidth, kRow, kSize, color);
    if (centred) field->centerAlign();
    field->setText(text);
    field->name = text;
    auto button = make(field, std::move(action), kind, x, y);
    const auto& font = TerrainFactory::bitmapFont;
    const float textWidth = font ? std::min(boxWidth, font->textWidth(text, static_cast<float>(kSize))) : boxWidth;
    // Touches count over the text, not the whole box: centred text 80 wide in a box of 200 gives
    // left = (200 - 80) / 2 = 60, so 60 to 140 takes them. With no font loaded textWidth is
    // boxWidth, and the whole box does.
    button->setHitArea(centred ? (boxWidth - textWidth) / 2 : 0, 0, textWidth, kRow);
    return button;
}

void Button::setHitArea(float left, float top, float w, float h) {
    if (!hitArea_) {
        hitArea_ = std::make_shared<plat::Quad>(w, h, 0x000000);
        hitArea_->setAlpha(0.0f);
        // Index 0 puts the quad behind the face. It is added once; later calls only move and
        // resize it.
        addChildAt(hitArea_, 0);
    }
    hitArea_->x = left;
    hitArea_->y = top;
    hitArea_->setWidth(w);
    hitArea_->setHeight(h);
}

void Button::press() {
    // The action may empty the screen and with it this button: keep what runs alive.
    const auto action = action_;
    if (kind_ == Kind::Forward) SoundManager::play(kForwardSound);
    else if (kind_ == Kind::Back) SoundManager::play(kBackSound);
    if (action) action();
}

} // namespace kelto
