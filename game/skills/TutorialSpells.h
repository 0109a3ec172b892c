#pragma once
// The practice spells of the two tutorials. Each is the real spell with its
// kind and settings, whose selection starts a lesson line that asks for a tap
// in one exact direction, and whose cast moves the lesson on: the Snowball the
// first tutorial's rat hands over, the Jump candy lying on its board, and the
// Floe of the second tutorial, whose first cast gives the hero the real spells.
#include "skills/AirSpells.h"
#include "skills/IceSpells.h"

namespace kelto {

/// The first tutorial's Snowball: thrown once to the north-east, then inert.
class FakeSnowball : public SnowballSkill {
public:
    FakeSnowball() = default;
    explicit FakeSnowball(plat::RestoreTag tag) : SnowballSkill(tag) {}
    PLAT_SERIAL_CLASS(FakeSnowball);

    /// Nothing once thrown; otherwise the lesson line asking for a north-east tap, then the arming.
    void setAsCurrentSpellOrCast() override;
    /// The real throw; the first that strikes something plays the praise and makes the spell inert.
    void execute(std::optional<Direction> direction = std::nullopt,
                 std::optional<TiltedDirection> tiltedDirection = std::nullopt) override;

    /// Set by the first throw that struck; not saved.
    bool used = false;
};

/// The first tutorial's Jump candy: one leap to the tilted north-east.
class FakeJump : public JumpSkill {
public:
    FakeJump() = default;
    explicit FakeJump(plat::RestoreTag tag) : JumpSkill(tag) {}
    PLAT_SERIAL_CLASS(FakeJump);

    /// The lesson line asking for a tilted north-east tap, then the arming.
    void setAsCurrentSpellOrCast() override;
    /// One highlight, on the tile one step tilted north-east of the hero.
    void createHighlights() override;
    /// The real jump; the candy leaves its slot at the first leap made.
    void execute(std::optional<Direction> direction = std::nullopt,
                 std::optional<TiltedDirection> tiltedDirection = std::nullopt) override;
};

/// The second tutorial's Floe: cast to the south-east, its first cast hands over the real Snowball and
/// Floe and blocks tile (7, 8) with a hidden pillar.
class FakeFloe : public FloeSkill {
public:
    FakeFloe() = default;
    explicit FakeFloe(plat::RestoreTag tag) : FloeSkill(tag) {}
    PLAT_SERIAL_CLASS(FakeFloe);

    /// The lesson line asking for a south-east tap, then the arming.
    void setAsCurrentSpellOrCast() override;
    /// The real floe; the first cast goes on with the lesson and gives the hero the real spells.
    void execute(std::optional<Direction> direction = std::nullopt,
                 std::optional<TiltedDirection> tiltedDirection = std::nullopt) override;

    /// Where the first cast puts its hidden pillar.
    static constexpr int pillarX = 7;
    static constexpr int pillarY = 8;

    /// Set by the first cast; not saved.
    bool used = false;
};

} // namespace kelto
