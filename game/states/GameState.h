#pragma once
// The game screen. This is the part of it the shell needs (the fields others
// read through the registry, init and destroy); the turn loop, HUD and level
// handling arrive with the game-screen work.
#include <memory>
#include <vector>

#include "states/State.h"

namespace kelto {

class Level;
class Hud;
class Score;
class Generator;
class Upkeepable;

/// The running game: its level, HUD, score and level builder.
class GameState : public State {
public:
    GameState() = default;
    ~GameState() override;

    std::shared_ptr<Level> level;
    std::shared_ptr<Hud> hud;
    std::shared_ptr<Score> score;
    std::shared_ptr<Generator> generator;
    /// What runs once per turn when the turn closes, in registration order.
    std::vector<std::shared_ptr<Upkeepable>> listOfUpkeepables;

    /// Starts the game: for now it clears the objective and listens for the device keys
    /// and frames on the runtime stage.
    void init() override;
    /// Drops the game's listeners and disposes its children; stays on the root.
    void destroy();

    bool initialized() const { return keyListener_ != 0; }
    /// One frame of the game screen (conversation typing lives here later).
    virtual void update() {}

private:
    void dropListeners();
    int keyListener_ = 0;
    int frameListener_ = 0;
};

} // namespace kelto
