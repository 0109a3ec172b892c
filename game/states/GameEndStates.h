#pragma once
// The screens a finished game stacks over the board: the win, the loss (which
// also shows a placement game's result) and the story's loss. Each keeps what
// the game handed it and waits for one tap, which leaves the game the way its
// mode leaves: a ranked game to the play hub with the experience change, an
// unranked one to the custom hub, the placement game to the play hub, the
// story to the title.
#include <memory>

#include "states/State.h"

namespace plat { class Quad; }

namespace kelto {

/// What the three end screens share: a dim cover that takes every touch and the way out.
class GameEndState : public State {
public:
    void init() override;
    bool shouldCaptureProgressInState() const override { return false; }
    /// The tap on the cover: the game is left by its mode's way.
    virtual void leave() = 0;

    std::shared_ptr<plat::Quad> cover;

protected:
    /// Leaves for the play hub (ranked) or the custom hub.
    static void leaveForHub(int xpGained, bool levelUp, bool levelDown);
};

/// The win screen of a play game, with the experience won and whether the ladder level rose.
class GameWinState : public GameEndState {
public:
    GameWinState(int xp, bool levelUp) : xpToReward(xp), shouldLevelUp(levelUp) {}
    void leave() override;

    int xpToReward;
    bool shouldLevelUp;
};

/// The loss screen of a play game, with the experience change and the ladder's move.
class GameLostState : public GameEndState {
public:
    GameLostState(int xp, bool levelDown, bool levelUp) : xpToReward(xp), shouldLevelDown(levelDown), shouldLevelUp(levelUp) {}
    /// An unranked game's points are kept as the practice best of its difficulty.
    void init() override;
    void leave() override;

    int xpToReward;
    bool shouldLevelDown;
    bool shouldLevelUp;
};

/// The story's loss screen; the saved story position stays for the next try.
class StoryLostState : public GameEndState {
public:
    void leave() override;
};

} // namespace kelto
