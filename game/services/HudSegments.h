#pragma once

namespace kelto {

/// The HUD's bonus-segment bar and its digit; a reset of all tweens stops the bar's step timer.
class HudSegments {
public:
    virtual ~HudSegments() = default;

    /// Restarts the bar's step timer.
    virtual void kickStartSegmentIndicator() = 0;
    /// Shows the bar and its bonus digit.
    virtual void showSegmentIndicator() = 0;
    /// Hides the bar and its bonus digit.
    virtual void hideSegmentIndicator() = 0;

    /// Has no bar.
    static HudSegments& noGame();
};

} // namespace kelto
