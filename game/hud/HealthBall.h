#pragma once
// The barrier orb in the middle of the HUD: the hero's barrier points, or the
// turns left of his Abomination form, with a bright copy of each new picture
// fading out over it.
#include <memory>
#include <string>

#include "plat/Display.h"

namespace kelto {

/// The HUD's barrier orb; the HUD refreshes it through play and playFlashHealth.
class HealthBall : public plat::Sprite {
public:
    static constexpr double kFlashSeconds = 2.2;

    /// Replaces the orb picture by the one for the hero's state now (the argument plays no part).
    void play(int unused = 0);
    /// Below full barrier, lays a flash of the new picture over the orb that fades out and leaves.
    void playFlashHealth(int unused = 0);

    /// The orb frame for the hero's state now.
    static std::string getHealthBallImageString();
    /// The flash frame for the hero's state now; empty when there is no hero.
    static std::string getFlashHealthBallImageString();

    std::shared_ptr<plat::Image> health;
    std::shared_ptr<plat::Image> flashHealth;

private:
    void removeFlashHealth(const std::shared_ptr<plat::Image>& flash);
};

} // namespace kelto
