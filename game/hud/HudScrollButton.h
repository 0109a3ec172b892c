#pragma once
// One of the two candy buttons above the spell buttons: the candy carried in
// that slot, with a cancel mark while it is armed.
#include <memory>
#include <string>

#include "core/IntPoint.h"
#include "plat/Display.h"

namespace kelto {

class Skill;

/// A candy button; a tap arms, uses or cancels its candy whatever the HUD's state or the input mode.
class HudScrollButton : public plat::Sprite {
public:
    static constexpr float kWidth = 37, kHeight = 38;
    /// The cancel mark stands this far left of and above the candy.
    static constexpr int kCancelShift = 5;

    /// side: "left" or "right", the slot it shows.
    explicit HudScrollButton(std::string side = "right");
    void setOffset(IntPoint point);
    /// Shows the candy; the hero becomes its owner.
    void addSkill(std::shared_ptr<Skill> candy);
    bool isFull() const { return skill != nullptr; }
    const std::shared_ptr<Skill>& getSkill() const { return skill; }
    /// Hidden without a candy; the cancel mark only while the candy is armed.
    void update();
    void showCancelButton();
    void hideCancelButton();
    /// A touch's began phase on the button.
    void click();

    std::string side;
    std::shared_ptr<Skill> skill;
    IntPoint offset;
    std::shared_ptr<plat::Image> bitmap;
    std::shared_ptr<plat::Image> cancelButton;
};

} // namespace kelto
