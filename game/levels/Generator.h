#pragma once
// The level builder interface. The game screen holds one builder for the whole
// game, chosen by the game mode, and asks it for every board; the progress
// manager reads and writes its level counter.
//
// The order in which the game screen drives a builder:
// - First level of a new game: preCreateLevel, createLevel, postCreateLevel; the
//   board is put under the HUD and its floor and walls drawn; the hero is made on
//   the start tile; then grantPlayerSkills, grantPlayerItems, postCreation; then
//   the barrier display, the monster turn list and the waking of near monsters.
// - Every later level: preCreateLevel, createLevel, postCreateLevel; drawing as
//   above; the hero is reset and put on the new start tile; then postCreation
//   alone. The two grants belong to the first level only: a builder that grants
//   on later levels does so inside createLevel.
// - Resuming a saved play game: the progress manager sets currentLevelIndex to
//   the saved number, then loadLevel receives the saved board, which the game
//   screen draws. No other operation is called for it.
#include <memory>

namespace kelto {

class Level;

/// A level builder: one per game, chosen by the game mode, counting the levels it builds.
class Generator {
public:
    virtual ~Generator() = default;

    /// The first step of every new level, before any board of it exists.
    virtual void preCreateLevel() {}
    /// After the hero stands on the new board (on the first level, after his grants).
    virtual void postCreation() {}
    /// Right after createLevel, before the board is drawn.
    virtual void postCreateLevel() {}
    /// Takes over a saved board when a saved play game is resumed; answers the board the game plays.
    virtual std::shared_ptr<Level> loadLevel(std::shared_ptr<Level> saved) { return saved; }
    /// True only for the story builder.
    virtual bool isStoryMode() const = 0;
    /// The hero's spells of the first level.
    virtual void grantPlayerSkills() {}
    /// The hero's starting candy.
    virtual void grantPlayerItems() {}
    /// Builds the next board on a new level made the game's current one before its first tile, and
    /// answers that level.
    virtual std::shared_ptr<Level> createLevel() = 0;

    /// Story builder only: its next spell grant shows the restored spells instead of granting new ones.
    virtual void flagLoadingSkills() {}
    /// True once createLevel has handed the game over to another screen (the end of a sequence): the
    /// game screen then stops the level change it is in, on that board, and tears itself down.
    virtual bool leftTheGame() const { return false; }
    /// The game screen that owns this builder is torn down: what its levels left running must not act
    /// on the screens that follow.
    virtual void gameEnded() {}

    /// The level being built or played: 0 when the builder is made, raised by one before each build.
    int currentLevelIndex = 0;
    /// The board built last.
    std::shared_ptr<Level> level;

protected:
    /// A new level (which silences every running clip, tween and timer), made the game's current level
    /// and this builder's level at once.
    std::shared_ptr<Level> makeLevel();
};

} // namespace kelto
