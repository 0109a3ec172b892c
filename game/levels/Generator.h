#pragma once
// The level builder interface, as far as saving the game in progress reads it.
// The builders themselves (play mode, story, debug) add the building steps.

namespace kelto {

/// A level builder: one per game, chosen by the game mode, counting the levels it builds.
class Generator {
public:
    virtual ~Generator() = default;

    /// True only for the story builder.
    virtual bool isStoryMode() const = 0;
    /// Story builder only: its next spell grant shows the restored spells instead of granting new ones.
    virtual void flagLoadingSkills() {}

    /// The level being built or played: 0 when the builder is made, raised by one before each build.
    int currentLevelIndex = 0;
};

} // namespace kelto
