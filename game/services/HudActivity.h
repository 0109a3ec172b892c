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
    /// Shows the marker that asks for a tap to go on.
    virtual void makeTapToContinueTextVisible() = 0;
    virtual void makeTapToContinueTextInvisible() = 0;
    /// Puts the skip-scene button on top of the HUD; a tap on it ends the level.
    virtual void makeSkipSceneVisible() = 0;

    /// Never active.
    static HudActivity& noGame();
};

} // namespace kelto
