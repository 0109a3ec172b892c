#pragma once

namespace kelto {

/// The HUD's score digits and bonus-points number, which a story script may hide.
class HudNumbers {
public:
    virtual ~HudNumbers() = default;

    /// Shows the bonus-points number and the score digits again.
    virtual void makeNumbersVisible() = 0;
    /// Hides the score digits.
    virtual void makeNumbersInvisible() = 0;
    /// Replaces the score digits by a new, empty row of digits.
    virtual void initScoreText() = 0;
    /// Shows the running game's points (with a goal, the points still needed) and sizes the goal bar.
    virtual void updateScore() = 0;

    /// Shows nothing.
    static HudNumbers& noGame();
};

} // namespace kelto
