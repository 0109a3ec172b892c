#pragma once
// What capturing and resuming the game in progress needs from the parts of the
// game that own the hero and the score. The game screen fills the slot
// Service<ProgressHooks> while it runs; a capture or a resume of a running
// game with the slot empty throws std::logic_error rather than save or restore
// a game without its score.
#include <memory>
#include <optional>

#include "progress/KeltoProgressObject.h"

namespace kelto {

/// The hero's and the score's side of capturing and resuming the game in progress.
class ProgressHooks {
public:
    virtual ~ProgressHooks() = default;

    /// The hero's story state (Registry's player); none when there is no hero.
    virtual std::optional<StoryHeroState> storyHero() const = 0;
    /// The running game's score, as a saved object.
    virtual std::shared_ptr<Score> gameScore() const = 0;
    /// Play capture: disarms the hero's armed spell (a jump takes its random highlighted move first,
    /// then is cancelled or, when its jump has begun, exhausted) and refreshes the HUD's spell buttons.
    virtual void disarmHeroSpell() = 0;
    /// Resume: gives the hero the record's story state (spells, candies, counts, barrier).
    virtual void giveHeroStoryState(const KeltoProgressObject& record) = 0;
    /// Resume: makes the score the running game's score.
    virtual void setGameScore(std::shared_ptr<Score> score) = 0;

    /// No hero and no score.
    static ProgressHooks& noGame();
};

} // namespace kelto
