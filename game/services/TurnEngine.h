#pragma once

namespace kelto {

/// The game screen's turn order and level flow, as the actors drive them.
class TurnEngine {
public:
    virtual ~TurnEngine() = default;

    /// Fills the level's turn list with every monster, in turn order.
    virtual void addMonstersToTurnList() = 0;
    /// Builds the next level and puts the hero on its start.
    virtual void nextLevel() = 0;

    /// Has no turns and no levels.
    static TurnEngine& noGame();
};

} // namespace kelto
