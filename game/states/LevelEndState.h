#pragma once
// What a play-mode level's exit stacks over the game: the dimmed board, the
// number of the level to come, the score, the points still to go, the level
// change's bonus and the kill report; one tap builds the next level.
#include <memory>

#include "states/State.h"

namespace plat { class Quad; }

namespace kelto {

class KeltoTextField;
class PointReportState;

/// The base of the level-end overlay: the HUD made inactive, the board dimmed, a touch listener.
class ScoreState : public State {
public:
    static constexpr float kDimAlpha = 0.6f;

    void init() override;
    /// A touch that begins anywhere on the overlay; the base hands the game back.
    virtual void continueClicked();

    std::shared_ptr<plat::Quad> cover;
};

/// The level-end overlay of play mode: a tap anywhere goes on to the next level.
class LevelEndState : public ScoreState {
public:
    static constexpr const char* kTapToContinue = "T A P  T O  C O N T I N U E";
    static constexpr const char* kBonusText = " Barrier + 2\nSegments + 3";
    static constexpr float kBonusBoxWidth = 150;

    void init() override;
    bool shouldCaptureProgressInState() const override { return false; }
    /// The game goes on at the next level: a close here keeps the board with the hero on its exit, which
    /// brings this overlay back when the game resumes.
    bool savesGameBeneath() const override { return true; }
    /// Leaves the root, lets go of the old board's tiles, makes the HUD active and asks the game for
    /// its next level.
    void continueClicked() override;
    /// The same as the tap, for tools that drive games without touches.
    void continueToNextLevel() { continueClicked(); }

    std::shared_ptr<KeltoTextField> levelCompleteDisplay;
    std::shared_ptr<KeltoTextField> scoreDisplay;
    /// Only while a goal is pending.
    std::shared_ptr<KeltoTextField> pointsLeftDisplay;
    std::shared_ptr<KeltoTextField> barrierBonusDisplay;
    std::shared_ptr<KeltoTextField> tapForNextDisplay;
    std::shared_ptr<plat::Quad> line;
    std::shared_ptr<PointReportState> killReport;
};

} // namespace kelto
