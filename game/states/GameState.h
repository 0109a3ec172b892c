#pragma once
// The game screen: its level, HUD, score and level builder, the upkeep list,
// and the device keys it passes to the shell while it runs.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "progress/ProgressHooks.h"
#include "services/RunningGame.h"
#include "services/TorchList.h"
#include "services/UpkeepList.h"
#include "states/State.h"

namespace kelto {

class Level;
class Hud;
class Score;
class Generator;
class Upkeepable;
class Actor;
class Monster;

/// The running game: its level, HUD, score and level builder. From its making to its end it is the
/// running game, the torch list and the upkeep list that lower code reaches through their service slots.
class GameState : public State, public RunningGame, public UpkeepList, public TorchList, public ProgressHooks {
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
    /// The actors whose action is still running, in the order they took the torch (one may be there twice).
    std::vector<std::shared_ptr<Actor>> torchHolders;
    /// Runs each time the torch list becomes empty: the next monster's turn.
    std::function<void()> onTorchListEmpty;
    /// The dialogue lines and system messages of this game, oldest first; the text log shows them.
    std::vector<std::string> textLogRecord;
    /// The points that win a ranked game; 0 for a game without a goal.
    int currentGameScoreGoal = 0;

    /// Starts the game: clears the objective and listens for the device keys and frames on the
    /// runtime stage.
    void init() override;
    /// Drops the game's listeners and disposes its children; stays on the root.
    void destroy();

    bool initialized() const { return keyListener_ != 0; }
    /// One frame of the game screen.
    virtual void update() {}

    /// The turn order: a monster of kind Slime acts before every other, one of kind Trickster after
    /// every other, otherwise the one nearer the hero first. Only those two kinds are tested, so the
    /// variants built on their classes go by distance. True when a acts before b.
    static bool compareByTypeThenDistance(const Monster& a, const Monster& b);
    /// Sets the level's turn list to a copy of its monsters in turn order, the first to act last, as
    /// the list is taken from its end.
    void addMonstersToTurnList();

    // RunningGame
    std::shared_ptr<Level> currentLevel() const override { return level; }
    void setCurrentLevel(std::shared_ptr<Level> newLevel) override { level = std::move(newLevel); }
    Generator* currentGenerator() const override { return generator.get(); }
    Hud* currentHud() const override { return hud.get(); }
    Score* currentScore() const override { return score.get(); }
    /// The game screen allows capture, and so does the screen on top of it, if another.
    bool mayCaptureProgress() const override;

    // UpkeepList
    void addUpkeepable(std::shared_ptr<Upkeepable> object) override;
    void removeUpkeepable(const Upkeepable* object) override;
    std::vector<std::shared_ptr<Upkeepable>> copyOfUpkeepables() const override { return listOfUpkeepables; }
    void restoreUpkeepables(std::vector<std::shared_ptr<Upkeepable>> objects) override {
        listOfUpkeepables = std::move(objects);
    }

    // TorchList
    void addTorch(const std::shared_ptr<Actor>& actor) override;
    /// Runs the actor's OnPostRelinquishTorch, takes its first entry off the list (nothing when absent)
    /// and, with the list then empty, runs onTorchListEmpty.
    void giveUpTorch(const std::shared_ptr<Actor>& actor) override;

    // ProgressHooks: the hero's part is the hero's (Registry::player); the score is kept as the
    // saved object it was handed.
    std::optional<StoryHeroState> storyHero() const override;
    std::shared_ptr<SavedScore> gameScore() const override { return scoreRecord; }
    void disarmHeroSpell() override;
    void giveHeroStoryState(const KeltoProgressObject& record) override;
    void setGameScore(std::shared_ptr<SavedScore> record) override { scoreRecord = std::move(record); }

    /// The score as a saved object, for capturing and resuming the game in progress.
    std::shared_ptr<SavedScore> scoreRecord;

private:
    void dropListeners();
    int keyListener_ = 0;
    int frameListener_ = 0;
};

} // namespace kelto
