#pragma once
#include <memory>

namespace kelto {

class Level;
class Generator;
class Hud;
class Score;

/// The running game as the rules see it: its level, level builder, HUD and score.
class RunningGame {
public:
    virtual ~RunningGame() = default;

    /// The level on the board; none between levels.
    virtual std::shared_ptr<Level> currentLevel() const = 0;
    /// Makes the level the game's current one. A level builder calls it for each new level before it
    /// sets the first tile, since tiles, factories and terrain put what they make into the current level.
    virtual void setCurrentLevel(std::shared_ptr<Level> level) = 0;
    virtual Generator* currentGenerator() const = 0;
    virtual Hud* currentHud() const = 0;
    virtual Score* currentScore() const = 0;
    /// Whether the game, and the screen on top of it, allow the game in progress to be captured.
    virtual bool mayCaptureProgress() const = 0;

    /// Answers none and refuses capture.
    static RunningGame& noGame();
};

} // namespace kelto
