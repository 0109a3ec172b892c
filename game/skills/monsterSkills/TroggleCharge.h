#pragma once
#include "skills/Skill.h"

namespace kelto {

/// The Troggle's charge: a run along a line that hurts the monsters in the way and the hero at its end.
class TroggleCharge : public Skill {
public:
    /// A charge with no kind of its own, ready at once, range 0 (the Troggle sets it before each run).
    TroggleCharge();
    explicit TroggleCharge(plat::RestoreTag tag) : Skill(tag) {}
    PLAT_SERIAL_CLASS(TroggleCharge);

    /// Runs along the direction: every monster on the way takes 4; the hero met on the line takes 1.
    void execute(std::optional<Direction> direction = std::nullopt,
                 std::optional<TiltedDirection> tiltedDirection = std::nullopt) override;
    /// Held on the owner when the run met no hero: once its move ends for good, the hero beside it
    /// takes 1.
    void checkForPlayer();

    /// What a monster on the charge's line takes.
    static constexpr int monsterDamage = 4;
    /// The charge's tween time per run, in seconds.
    static constexpr double chargeSpeed = 0.5;
};

} // namespace kelto
