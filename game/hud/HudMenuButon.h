#pragma once
// The invisible area at the bottom of the HUD that opens the in-game menu.
#include <memory>

#include "core/KeltoSprite.h"

namespace kelto {

/// A 64 x 24 touch area that opens the in-game menu over the game, whatever the HUD's state.
class HudMenuButon : public KeltoSprite {
public:
    static constexpr float kX = 127, kY = 456, kWidth = 64, kHeight = 24;

    /// The area at (127, 456 + adjustment) of the HUD, listening for touches.
    explicit HudMenuButon(int adjustment);
    /// Stacks a new menu over the screen on top and starts it.
    void openMenu();

    std::shared_ptr<plat::Quad> bitmap;
};

} // namespace kelto
