#pragma once

namespace kelto {

/// How a game ends: the win check, the loss screens, the ladder's record, the level-end screen.
class GameResults {
public:
    virtual ~GameResults() = default;

    /// Marks the game won and starts the win when its score goal is reached.
    virtual void checkForWin() = 0;
    virtual bool wonThisGame() const = 0;
    /// The game counts as won from now on, without a win sequence: a later defeat of the hero books
    /// and opens nothing.
    virtual void markWon() = 0;
    /// Opens the loss screen of the mode over the game.
    virtual void goToLossState() = 0;
    /// Ranked games: counts a loss with its experience change and writes the lifetime record.
    virtual void addLoss() = 0;
    /// Grades a placement game into a ladder level.
    virtual void gradePlacement() = 0;
    /// Writes the lifetime record.
    virtual void saveMetaGame() = 0;
    /// Lays the play modes' level-end screen over the game; its continue builds the next level.
    virtual void showLevelEnd() = 0;

    /// Never won; nothing opens.
    static GameResults& noGame();
};

} // namespace kelto
