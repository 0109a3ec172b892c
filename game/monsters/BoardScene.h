#pragma once
// A scripted scene on the board, such as a monster's introduction or the
// boss's field and battle reset. While it runs the HUD is inactive, so the
// hero can neither act nor cast; the turn engine goes on and the scene holds
// no torch. Its steps run on the tween clock: pans of the level's display
// layer (the camera), timed steps and a wait for the first touch on the HUD.
// Building a new level cancels every pending tween, and with it the scene's
// later steps: a scene cut short that way closes cleanly, its touch listener
// gone and the HUD active again.
#include <functional>
#include <memory>
#include <utility>

namespace kelto {

class Tile;

/// One running scene: holds the HUD inactive from begin() to end().
class BoardScene : public std::enable_shared_from_this<BoardScene> {
public:
    /// Every scripted camera pan takes this long, one way.
    static constexpr double kPanSeconds = 2;

    /// A new scene, running from now: the HUD becomes inactive.
    static std::shared_ptr<BoardScene> begin();
    ~BoardScene();
    BoardScene(const BoardScene&) = delete;
    BoardScene& operator=(const BoardScene&) = delete;

    /// Glides the level's layer from where it is to (x, y) in kPanSeconds, with the default easing,
    /// then runs next.
    void panTo(double x, double y, std::function<void()> next);
    /// Runs next at the first touch on the HUD in its beginning phase; other touches do nothing.
    void waitForTap(std::function<void()> next);
    /// Runs next after the seconds.
    void after(double seconds, std::function<void()> next);
    /// Shows the HUD's tap-to-continue marker for the scene.
    void showTapToContinue();
    /// Something else has hidden the marker; a scene cut short then leaves it alone.
    void tapToContinueHidden() { tapMarker_ = false; }
    /// The scene is over: no listener is left and the HUD is active. Nothing of it runs afterwards.
    void end();
    bool running() const { return running_; }

    /// The position of the level's layer (the camera); (0, 0) without a level.
    static std::pair<double, double> layerPosition();
    /// Moves the level's layer to (x, y).
    static void moveCamera(double x, double y);
    /// The layer position, from `from`, at which `subject`'s tile shows where `anchor`'s tile shows
    /// at `from`: from plus (anchor's midpoint minus subject's midpoint).
    static std::pair<double, double> framing(std::pair<double, double> from, const Tile& anchor, const Tile& subject);

private:
    BoardScene() = default;
    /// Closes the scene without running anything more of it.
    void close();
    bool running_ = false;
    bool tapMarker_ = false;
    int touchListener_ = 0;
    int resetWatch_ = 0;
};

} // namespace kelto
