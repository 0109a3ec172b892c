#pragma once

namespace kelto {

/// The HUD's score digits and bonus-points number, which a story script may hide.
class HudNumbers {
public:
    virtual ~HudNumbers() = default;

    /// Shows the bonus-points number and the score digits again.
    virtual void makeNumbersVisible() = 0;

    /// Shows nothing.
    static HudNumbers& noGame();
};

} // namespace kelto
