#pragma once
// The story builder as the game screen's set-up and the progress manager meet
// it: the story side of saved games and the flag for restored spells.
#include <memory>

#include "levels/Generator.h"

namespace kelto {

/// Builds the story's levels in their fixed order.
class StoryModeGenerator : public Generator {
public:
    /// Makes an empty level, the game's current one.
    StoryModeGenerator();

    bool isStoryMode() const override { return true; }
    /// The next spell grant shows the hero's restored spells instead of granting new ones.
    void flagLoadingSkills() override { loadingSkills = true; }
    /// Input mode GAME, the text feed and the dialogue line emptied.
    void preCreateLevel() override;
    /// A story game is never resumed from a saved board.
    std::shared_ptr<Level> loadLevel(std::shared_ptr<Level>) override { return nullptr; }
    /// The next level: the counter up by one and a new level of water made current.
    std::shared_ptr<Level> createLevel() override;

    bool loadingSkills = false;
};

} // namespace kelto
