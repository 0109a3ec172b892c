#pragma once

namespace kelto {

/// The HUD's bonus-segment bar, whose step timer a reset of all tweens stops.
class SegmentSteps {
public:
    virtual ~SegmentSteps() = default;

    /// Restarts the bar's step timer.
    virtual void kickStartSegmentIndicator() = 0;
    /// Shows the bar and its bonus digit.
    virtual void showSegmentIndicator() = 0;
    /// Hides the bar and its bonus digit.
    virtual void hideSegmentIndicator() = 0;

    /// Has no bar.
    static SegmentSteps& noGame();
};

} // namespace kelto
