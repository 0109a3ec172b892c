#pragma once
// The base of every screen the root shows, with what the front-end screens
// share: the backdrop, full-stage black quads, the plain vector-font text and
// emptying a screen so that nothing it scheduled acts afterwards.
#include <functional>
#include <memory>
#include <string>

#include "core/KeltoSprite.h"

namespace plat { class Quad; class VectorText; }

namespace kelto {

/// A screen: a sprite on the root that may refuse progress capture while it is on top.
class State : public KeltoSprite {
public:
    static constexpr int kVectorTextSize = 16;
    static constexpr float kVectorTextHeight = 200.0f;

    /// Builds what the screen shows once it is on the root; not every screen needs it.
    virtual void init() {}
    /// Whether the game in progress may be captured (and the menu opened) while this screen is on top.
    virtual bool shouldCaptureProgressInState() const { return true; }
    /// Whether a suspend while this screen is on top saves the game in progress beneath it; as
    /// shouldCaptureProgressInState unless the screen stands over a game that is still being played.
    virtual bool savesGameBeneath() const { return shouldCaptureProgressInState(); }
    /// A front-end screen that stays until the player taps: a note about the saves may be laid over it.
    virtual bool waitsForPlayer() const { return false; }

    /// A plain text field in the vector font at (left, top) in this screen, width wide and 200 high, size 16,
    /// white, not bold; added to the screen and handed back.
    std::shared_ptr<plat::VectorText> newText(int left, int top, int width, const std::string& text);

    /// Removes the screen's listeners and its children (disposed); from then on every step the screen
    /// scheduled through whileShown does nothing.
    void cleanUp();

protected:
    /// fn as a callback that runs only while this screen lives and has not been emptied.
    std::function<void()> whileShown(std::function<void()> fn);
    /// The atlas frame "background" with its top 44 points above the stage, moved down by the
    /// tall-screen adjustment, and over it a black veil at veilAlpha (none at 0).
    void addBackground(float veilAlpha);
    /// A black quad as large as the stage at alpha, on top of the screen; it takes every touch.
    std::shared_ptr<plat::Quad> addBlackQuad(float alpha);
    /// What an overlay over the game does when it returns to play: it leaves the root, the game is
    /// the current screen again and the HUD active.
    void handGameBack();

private:
    std::shared_ptr<bool> shown_ = std::make_shared<bool>(true);
};

} // namespace kelto
