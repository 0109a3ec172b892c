#pragma once
// The scripts of the five generated story levels: each lays the story strip
// from the default start, places its monsters at random and starts Quillsh's
// opening lines.
#include <memory>
#include <utility>
#include <vector>

#include "core/Kinds.h"
#include "generation/StoryLevelCreator.h"

namespace kelto {

/// What a generated story level is made of.
struct GeneratedLevelPlan {
    int tileset;
    /// Sizes the strip only; it is not the number of monsters placed.
    int stripNumber;
    /// Placed at random, kind by kind, in this order.
    std::vector<std::pair<ActorType, int>> actors;
    /// Quillsh's opening lines; none for the first play level, which opens by its own rule.
    const TextConversations::Conversation* opening;
};

/// The common steps of the generated story levels.
class GeneratedStoryLevelCreator : public StoryLevelCreator {
public:
    GeneratedStoryLevelCreator(StoryModeGenerator& gen, std::shared_ptr<Level> level, const GeneratedLevelPlan& plan);
    /// Opening lines, tileset, strip, actors, then the arrival pad on the start.
    void createLevel() override;

    const GeneratedLevelPlan& plan;

protected:
    /// The builder's start tiles, strip, pillars and holes.
    void layStrip();
    void placeActors();
    void layArrivalPad();
};

/// Story index 5, the first play level: the Jelly to bump into the water.
class LevelOneCreator : public GeneratedStoryLevelCreator {
public:
    LevelOneCreator(StoryModeGenerator& gen, std::shared_ptr<Level> level);
    /// The board; after the tutorials the story's welcome note, which opens the lines when closed;
    /// the lifetime record's first story play.
    void createLevel() override;
    /// The lifetime record says the tutorial was done, and is saved.
    void setTutorialAsHavingBeenDone();
};

/// Story index 6.
class LevelTwoCreator : public GeneratedStoryLevelCreator {
public:
    LevelTwoCreator(StoryModeGenerator& gen, std::shared_ptr<Level> level);
};

/// Story index 7.
class LevelThreeCreator : public GeneratedStoryLevelCreator {
public:
    LevelThreeCreator(StoryModeGenerator& gen, std::shared_ptr<Level> level);
};

/// Story index 8.
class LevelFourCreator : public GeneratedStoryLevelCreator {
public:
    LevelFourCreator(StoryModeGenerator& gen, std::shared_ptr<Level> level);
};

/// Story index 9, the sewers.
class LevelFiveCreator : public GeneratedStoryLevelCreator {
public:
    LevelFiveCreator(StoryModeGenerator& gen, std::shared_ptr<Level> level);
};

} // namespace kelto
