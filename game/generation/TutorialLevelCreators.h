#pragma once
// The two tutorial levels of the castle, with Quillsh explaining each step:
// walking, the bump, the barrier, the Snowball, power tiles and candy in the
// first; the Jelly's bump and springboard, the Floe, and a harmless bat and
// brute in the second. Each lesson is a chain of required-input lines, tile
// triggers, scripted tutorial monsters, practice spells and hidden pillars
// that close the way back.
#include "generation/StoryLevelCreator.h"

namespace kelto {

/// The first tutorial's script.
class LevelTutorialCreator : public StoryLevelCreator {
public:
    static constexpr IntPoint kStart{6, 8};
    static constexpr int kWallX = -120;
    static constexpr IntPoint kCandy{20, 12};

    using StoryLevelCreator::StoryLevelCreator;

    void createLevel() override;
    /// A hidden pillar on each of the hero's six neighbours: the only way on is the candy's jump.
    void makeFakePillarNow();
};

/// The second tutorial's script.
class LevelTutorial2Creator : public StoryLevelCreator {
public:
    static constexpr IntPoint kStart{6, 8};
    static constexpr int kWallX = -190;
    static constexpr IntPoint kBehindFloeLesson{11, 8};
    static constexpr IntPoint kFloeWater{13, 10};
    static constexpr IntPoint kExtraLand{14, 12};

    /// Ends the conversation still running from the level before.
    LevelTutorial2Creator(StoryModeGenerator& gen, std::shared_ptr<Level> level);

    void createLevel() override;
    /// The way back closes, the practice Floe is learnt and its button asked for.
    void quillshGivesYouFloe();
    /// The first call makes the floe's water and the tile by the exit land; every call gives the input
    /// back unless a conversation still runs.
    void addSomeMoreStuff();

    bool addedExtraTiles = false;
};

} // namespace kelto
