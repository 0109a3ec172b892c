#pragma once

namespace kelto {

/// Whether the HUD takes board taps and spell buttons.
class HudActivity {
public:
    virtual ~HudActivity() = default;

    virtual void becomeActive() = 0;
    /// Board taps and spell buttons are ignored until becomeActive.
    virtual void becomeInactive() = 0;
    virtual bool isActive() const = 0;
    /// False: the HUD ignores every touch, its buttons included.
    virtual void setTouchable(bool touchable) = 0;

    /// Never active.
    static HudActivity& noGame();
};

} // namespace kelto
