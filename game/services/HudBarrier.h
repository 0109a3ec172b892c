#pragma once

namespace kelto {

/// The HUD's barrier orb, refreshed when the hero's barrier or Abomination turns change.
class HudBarrier {
public:
    virtual ~HudBarrier() = default;

    /// Shows the hero's barrier (in the Abomination form, its turns left).
    virtual void updateHp() = 0;

    /// Shows nothing.
    static HudBarrier& noGame();
};

} // namespace kelto
