#pragma once
// Story index 1: the guard Chaunko chases the hero east along one corridor of
// the castle, and the level ends at the exit on its east end. It teaches that a
// tap in a direction moves the hero.
#include "generation/StoryLevelCreator.h"

namespace kelto {

/// The chase level's script: its corridor, the chaser, the shout and the release.
class ChaunkoChaseCreator : public StoryLevelCreator {
public:
    static constexpr int kRow = 6;
    static constexpr int kFirstColumn = 5;
    static constexpr int kLength = 9;
    static constexpr IntPoint kStart{8, 6};
    static constexpr IntPoint kChaser{6, 6};
    static constexpr IntPoint kExit{13, 6};
    static constexpr IntPoint kFakeWall{5, 3};
    static constexpr const char* kReleaseMessage = "Tap in a direction to move.";

    using StoryLevelCreator::StoryLevelCreator;

    void createLevel() override;
    /// Chaunko's shout and the hero's blank line, tapped through; its end runs releasePlayer.
    void startConvo();
    /// The shout ends, the player is told how to move and the board takes taps.
    void releasePlayer();
};

} // namespace kelto
