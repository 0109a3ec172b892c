#pragma once
// The fire spells: Flames on the six tiles two steps around the hero, the
// Rotisserie that spins the monsters beside him one place around him, and the
// Blast that burns a line and kicks him back. Each takes its settings from its
// row of the skill factory and is saved with the members of Skill.
#include <memory>

#include "skills/Skill.h"

namespace kelto {

class Tile;

/// Sets a flame on each free tile of the six two steps around the hero; monsters there trail flame.
class FlamesSkill : public Skill {
public:
    FlamesSkill();
    explicit FlamesSkill(plat::RestoreTag tag) : Skill(tag) {}
    PLAT_SERIAL_CLASS(FlamesSkill);

    void execute(std::optional<Direction> direction = std::nullopt,
                 std::optional<TiltedDirection> tiltedDirection = std::nullopt) override;
};

/// Spins the monsters beside the hero one place around him, clockwise for a tap to the right, and
/// makes them trail flame.
class RotisserieSkill : public Skill {
public:
    RotisserieSkill();
    explicit RotisserieSkill(plat::RestoreTag tag) : Skill(tag) {}
    PLAT_SERIAL_CLASS(RotisserieSkill);

    void execute(std::optional<Direction> direction = std::nullopt,
                 std::optional<TiltedDirection> tiltedDirection = std::nullopt) override;
    /// A monster tile without a squid.
    bool AffectActor(const std::shared_ptr<Tile>& tile) const;

    /// How many passes the spin makes at most.
    static constexpr int maxPasses = 6;
};

/// Hits the three tiles of a line, leaves flames where they are free, and kicks the hero one tile back.
class BlastSkill : public Skill {
public:
    BlastSkill();
    explicit BlastSkill(plat::RestoreTag tag) : Skill(tag) {}
    PLAT_SERIAL_CLASS(BlastSkill);

    void execute(std::optional<Direction> direction = std::nullopt,
                 std::optional<TiltedDirection> tiltedDirection = std::nullopt) override;

    /// The tween time of the hero's kick back, in seconds.
    static constexpr double recoilSpeed = 0.5;

private:
    /// The kick back along the reverse of the blast.
    void recoil(Direction back);
};

} // namespace kelto
