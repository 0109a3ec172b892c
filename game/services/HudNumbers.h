#pragma once

namespace kelto {

/// The HUD's score digits, bonus-points number and segment bar, which follow the score and which a
/// story script may hide.
class HudNumbers {
public:
    virtual ~HudNumbers() = default;

    /// Shows the bonus-points number and the score digits again.
    virtual void makeNumbersVisible() = 0;
    /// Shows the running game's score (the points still needed when the game has a goal).
    virtual void updateScore() = 0;
    /// Gives the segment bar its new number of segments.
    virtual void updateSegmentIndicator(int segments) = 0;
    /// Hides the score digits.
    virtual void makeNumbersInvisible() = 0;
    /// Replaces the score digits by a new, empty row of digits.
    virtual void initScoreText() = 0;

    /// Shows nothing.
    static HudNumbers& noGame();
};

} // namespace kelto
