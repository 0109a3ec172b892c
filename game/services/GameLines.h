#pragma once

namespace kelto {

/// The lines the game screen picks for its overlays to start.
class GameLines {
public:
    virtual ~GameLines() = default;

    /// One of the villain's opening lines of a ranked game, at random.
    virtual void playRandomIntroDialogue() = 0;

    /// Says nothing.
    static GameLines& noGame();
};

} // namespace kelto
