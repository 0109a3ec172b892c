#pragma once

namespace kelto {

/// The game screen's view of the board: its drawing order and camera.
class BoardCamera {
public:
    virtual ~BoardCamera() = default;

    /// Re-sorts the board's display list into drawing order.
    virtual void sortActorsInDisplayList() = 0;
    /// Moves the board so that the hero sits at the screen's centre.
    virtual void centerCamera() = 0;
    /// A white quad over the game screen fading from opaque to clear in 0.7 s, then taken off.
    virtual void playGenericScreenFlash() = 0;

    /// Moves nothing.
    static BoardCamera& noGame();
};

} // namespace kelto
