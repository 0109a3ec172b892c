#pragma once
// The game screen: its level, HUD, score and level builder, the upkeep list,
// and the device keys it passes to the shell while it runs.
#include <memory>
#include <vector>

#include "services/RunningGame.h"
#include "services/UpkeepList.h"
#include "states/State.h"

namespace kelto {

class Level;
class Hud;
class Score;
class Generator;
class Upkeepable;

/// The running game: its level, HUD, score and level builder. From its making to its end it is the
/// running game and the upkeep list that lower code reaches through their service slots.
class GameState : public State, public RunningGame, public UpkeepList {
public:
    GameState();
    ~GameState() override;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    std::shared_ptr<Level> level;
    std::shared_ptr<Hud> hud;
    std::shared_ptr<Score> score;
    std::shared_ptr<Generator> generator;
    /// What runs once per turn when the turn closes, in registration order.
    std::vector<std::shared_ptr<Upkeepable>> listOfUpkeepables;

    /// Starts the game: clears the objective and listens for the device keys and frames on the
    /// runtime stage.
    void init() override;
    /// Drops the game's listeners and disposes its children; stays on the root.
    void destroy();

    bool initialized() const { return keyListener_ != 0; }
    /// One frame of the game screen.
    virtual void update() {}

    // RunningGame
    std::shared_ptr<Level> currentLevel() const override { return level; }
    Generator* currentGenerator() const override { return generator.get(); }
    Hud* currentHud() const override { return hud.get(); }
    Score* currentScore() const override { return score.get(); }
    /// The game screen allows capture, and so does the screen on top of it, if another.
    bool mayCaptureProgress() const override;

    // UpkeepList
    void addUpkeepable(std::shared_ptr<Upkeepable> object) override;

private:
    void dropListeners();
    int keyListener_ = 0;
    int frameListener_ = 0;
};

} // namespace kelto
