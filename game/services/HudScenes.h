#pragma once
#include <functional>
#include <string>

namespace kelto {

/// What the board's scripted scenes ask of the HUD beside its conversations and its activity: the
/// objective banner and the touches on the game screen.
class HudScenes {
public:
    virtual ~HudScenes() = default;

    /// After the delay the banner fades in with the text, which becomes the current objective.
    virtual void playObjectiveText(const std::string& text, double delaySeconds) = 0;
    /// Calls listener with every touch the HUD receives, active or not (began: the touch's first
    /// phase). Returns an id for removeTouchListener; 0 when there is no HUD to listen to.
    virtual int addTouchListener(std::function<void(bool began)> listener) = 0;
    /// Removing an id that is not listening changes nothing.
    virtual void removeTouchListener(int id) = 0;

    /// Shows nothing and hears no touch.
    static HudScenes& noGame();
};

} // namespace kelto
