#pragma once
// One of the five spell buttons along the bottom of the HUD: the spell's
// picture when ready, a dark picture with the charges still needed while it
// cools, a cancel mark while it is armed, and a glow when it is ready again.
#include <array>
#include <memory>

#include "core/IntPoint.h"
#include "plat/Display.h"
#include "plat/Tween.h"

namespace kelto {

class Skill;

/// A spell button; a tap arms, casts or cancels its spell, or says why it cannot.
class HudButton : public plat::Sprite {
public:
    static constexpr float kSize = 55;
    static constexpr double kFlashSeconds = 3.0;
    static constexpr int kDigits = 9;
    /// Where the cooldown digit stands from the button's offset.
    static constexpr IntPoint kDigitOffset{18, 14};

    HudButton();
    /// Moves the pictures to offset; the digits of later spells are placed from it.
    void setOffset(IntPoint point);
    /// Shows the spell (ready picture, glow and digits of its discipline); the hero becomes its owner.
    void addSkill(std::shared_ptr<Skill> spell);
    /// Forgets the spell and hides the button.
    void removeSkill();
    /// Picture, digit and cancel mark from the spell's state.
    void update();
    /// The glow at full opacity, fading out over 3 s; a new flash starts it over.
    void flash();
    void finishFlash();
    void displayCancelButton();
    void removeCancelButton();
    /// Shows digit n only (none outside 0 to 8).
    void setCooldownText(int n);
    void hideCooldownNumber();
    /// A touch's began phase on the button.
    void click();

    const std::shared_ptr<Skill>& getSkill() const { return skill; }

    std::shared_ptr<Skill> skill;
    IntPoint offset;
    std::shared_ptr<plat::Image> bitmap;
    std::shared_ptr<plat::Image> cancelBitmap;
    std::shared_ptr<plat::Image> flashBitmap;
    std::array<std::shared_ptr<plat::MovieClip>, kDigits> cooldownText;
    std::shared_ptr<plat::Sprite> cooldownTextImage;

private:
    void showFrame(const std::string& frame);
    plat::TweenPtr flashTween_;
};

} // namespace kelto
