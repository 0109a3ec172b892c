/*
 * Draws a segment count as lit pips and walks it toward a target with a timer that each step
 * starts anew. newSegmentsTarget only stores the goal; updateSegments moves the shown count by
 * one, redraws, calls onStep_ and sets the next timer through loop. Stepping goes on when the two
 * counts are equal, so a later target needs no restart.
 */
#include "hud/SegmentIndicator.h"

#include <string>

#include "config/Configuration.h"
#include "score/Score.h"
#include "ui/Picture.h"

namespace kelto {

namespace {

// Frame numbers start again at 0 in each band: pip 8 is pip_blue_07, pip 9 is pip_grey_00 and pip
// 14 is pip_yellow_01.
std::string pipFrame(int index) {
    if (index == 0) return "pip_red_00";
    if (index <= 8) return "pip_blue_0" + std::to_string(index - 1);
    if (index <= 12) return "pip_grey_0" + std::to_string(index - 9);
    return "pip_yellow_0" + std::to_string(index - 13);
}

/// The first pip of each band: pips of lower bands go out when the count enters it.
constexpr int kFirstPipOfBand[] = {0, 0, 1, 9, 13};

} // namespace

SegmentIndicator::SegmentIndicator(int segments, std::function<void()> onStep)
    : displayedSegments(segments), targetSegments(segments), onStep_(std::move(onStep)) {
    for (int i = 0; i < kPips; ++i) {
        auto pip = Picture::frame(pipFrame(i));
        pip->visible = false;
        allPips[static_cast<std::size_t>(i)] = pip;
        addChild(pip);
    }
    kickStart();
}

SegmentIndicator::~SegmentIndicator() {
    if (stepTimer_) stepTimer_->kill();
}

void SegmentIndicator::dispose() {
    if (stepTimer_) stepTimer_->kill();
    plat::Sprite::dispose();
}

int SegmentIndicator::getFakeBonusPoints() const { return Score::determineBonusPoints(displayedSegments); }

// Lights the first n pips, then puts out those below n's band. For n = 10, pips 0 to 9 go on, the
// bonus is 3, and hidePips(9) leaves pip 9 alone lit. displayedSegments is not changed here.
void SegmentIndicator::setSegments(int n) {
    for (int i = 0; i < kPips; ++i) allPips[static_cast<std::size_t>(i)]->visible = i < n;
    hidePips(kFirstPipOfBand[Score::determineBonusPoints(n)]);
}

void SegmentIndicator::hidePips(int k) {
    for (int i = 0; i < k && i < kPips; ++i) allPips[static_cast<std::size_t>(i)]->visible = false;
}

void SegmentIndicator::kickStart() {
    if (!stepPending() && !disposed()) loop();
}

// The count changes before the redraw and the callback, so getFakeBonusPoints called from onStep_
// already answers for the new count.
void SegmentIndicator::updateSegments() {
    if (targetSegments < displayedSegments) setSegments(--displayedSegments);
    else if (targetSegments > displayedSegments) setSegments(++displayedSegments);
    if (onStep_) onStep_();
    loop();
}

void SegmentIndicator::loop() {
    // The destructor kills the timer, so its callback never outlives the bar.
    stepTimer_ = plat::Tweener::timer(Configuration::segmentUpdateTimer);
    stepTimer_->onComplete([this] { updateSegments(); });
}

} // namespace kelto
