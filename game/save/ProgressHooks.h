#pragma once
// What capturing and resuming the game in progress needs from the parts of the
// game that own the hero, the score and the level. Each part sets its hooks when
// it exists; an unset hook answers none or does nothing, so a capture without
// them saves a story position without a hero and a play side without a level.
#include <functional>
#include <memory>
#include <optional>

#include "save/KeltoProgressObject.h"

namespace kelto {

/// Hooks into the running game for the game-in-progress record.
struct ProgressHooks {
    /// The hero's story state (Registry's player); none when there is no hero.
    static inline std::function<std::optional<StoryHeroState>()> storyHero;
    /// The running game's score (Registry's score), as a saved object.
    static inline std::function<std::shared_ptr<SavedScore>()> gameScore;
    /// Replaces the running game's level (the game screen's `level`) in a play capture; tests set it.
    static inline std::function<std::shared_ptr<SavedLevel>()> gameLevel;
    /// Play capture: disarms the hero's armed spell (a jump takes its random highlighted move first,
    /// then is cancelled or, when its jump has begun, exhausted) and refreshes the HUD's spell buttons.
    static inline std::function<void()> disarmHeroSpell;
    /// Resume: gives the hero the record's story state (spells, candies, counts, barrier).
    static inline std::function<void(const KeltoProgressObject&)> giveHeroStoryState;
    /// Resume: makes the score the running game's score.
    static inline std::function<void(std::shared_ptr<SavedScore>)> setGameScore;

    static void clear() {
        storyHero = nullptr;
        gameScore = nullptr;
        gameLevel = nullptr;
        disarmHeroSpell = nullptr;
        giveHeroStoryState = nullptr;
        setGameScore = nullptr;
    }
};

} // namespace kelto
