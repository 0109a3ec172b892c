#pragma once
// The HUD's bar of 15 bonus-segment pips in four coloured bands, of which only
// the band of the shown count is lit. It walks toward a new count one segment
// per step of a repeating 0.15 s timer, and reports the band it shows at every
// step.
#include <array>
#include <functional>
#include <memory>

#include "plat/Display.h"
#include "plat/Tween.h"

namespace kelto {

/// The segment bar; the HUD gives it each new count and shows its band on the bonus digit.
class SegmentIndicator : public plat::Sprite {
public:
    static constexpr int kPips = 15;

    /// Shows `segments` as both the shown and the target count (call setSegments to light it) and
    /// starts the step timer. onStep runs at every step, after the bar is redrawn.
    explicit SegmentIndicator(int segments, std::function<void()> onStep = {});
    ~SegmentIndicator() override;
    /// A disposed bar steps no more.
    void dispose() override;

    /// Lights the pips of n segments that lie in n's band.
    void setSegments(int n);
    void newSegmentsTarget(int n) { targetSegments = n; }
    /// Starts the step timer, unless one is already waiting: a reset of all tweens ends it silently,
    /// so a kick after a reset always starts it, and a second kick never doubles the pace.
    void kickStart();
    /// The points a kill is worth at the shown count: 1 up to 1 segment, 2 up to 9, 3 up to 13, else 4.
    int getFakeBonusPoints() const;
    /// Hides pips 0 to k - 1.
    void hidePips(int k);
    /// One step toward the target, the band reported, the next step timed.
    void updateSegments();
    void loop();
    bool stepPending() const { return stepTimer_ && !stepTimer_->done(); }

    std::array<std::shared_ptr<plat::Image>, kPips> allPips;
    int displayedSegments;
    int targetSegments;

private:
    std::function<void()> onStep_;
    plat::TweenPtr stepTimer_;
};

} // namespace kelto
