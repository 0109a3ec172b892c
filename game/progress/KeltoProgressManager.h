#pragma once
#include <memory>
#include <string>

#include "progress/KeltoProgressObject.h"

namespace kelto {

/// Holds the game-in-progress record: captures it from the running game, keeps it in its store, wipes
/// it, and hands a saved game back to a new game. A record that cannot be read counts as no game in
/// progress, and is kept aside.
class KeltoProgressManager {
public:
    static KeltoProgressManager& getInstance();

    /// A new blank record becomes the record in memory; nothing is saved.
    KeltoProgressObject& newGameProgress();
    /// A stored text that gives no record is moved aside to "KELTOGAMEPROGRESS_DAMAGED" (numbered as
    /// record_store::keepDamagedCopy does) and the player is told once (SaveNotices); when no copy can
    /// be made it stays where it is.
    bool loadGameProgress();
    /// False with no record in memory or when the store cannot be written.
    bool saveGameProgress();
    /// Fills the side of the running game's mode; false (record unchanged) in the tutorial, with no game
    /// screen or level builder, or when the game or the screen on top refuses capture. With no record in
    /// memory it first loads the stored one (when loadFirst) or makes a blank one. Does not save.
    bool captureGameProgress(bool loadFirst = true);
    /// What the suspend handler does: capture and, when that succeeds, save. True when saved.
    bool captureAndSaveGameProgress();
    /// Both sides blank, in memory and in the store.
    void wipeProgress();

    bool hasStoryModeProgress() const;
    bool hasPlayModeProgress() const;
    bool shouldSkipOpening() const;
    /// Whether a story level just built at the builder's index is beyond the saved position.
    bool shouldSaveStoryModeProgress(int currentLevelIndex);
    /// A saved play game's difficulty and ranked flag become the running ones.
    void updatePlayModeDifficulty();
    bool updateStoryModeProgress();
    bool updatePlayModeProgress();
    /// Gives the hero just made the saved story state (through ProgressHooks).
    void setupStoryModePlayer();
    std::shared_ptr<Level> getPlayModeLevel() const;

    std::shared_ptr<KeltoProgressObject> gameProgress;
    const std::string sharedObjectName = "KELTOGAMEPROGRESS";

    void resetForTest() { gameProgress.reset(); }

private:
    KeltoProgressManager() = default;
    void keepDamagedAside(const std::string& text);
};

} // namespace kelto
