#pragma once
// What the root asks of the save machinery and the sound manager during
// start-up and suspension, gathered in one place.
namespace kelto {

/// Calls from the root into the saved records and the sound.
struct ShellServices {
    /// Checks the stored save-format version; a different or missing one wipes the game in progress.
    static void checkSaveVersion(int currentVersion);
    /// Loads the game-in-progress record for the title to read.
    static void loadGameProgress();
    /// Captures the game in progress and saves it when capture allows.
    static void captureAndSaveProgress();
    static void muteAllSuspend();
    static void unmuteAllSuspend();
};

} // namespace kelto
