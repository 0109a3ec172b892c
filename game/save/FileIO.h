#pragma once
// The game's access to its named local stores: one text per store.
#include <optional>
#include <string>

namespace kelto {

/// Reads and writes the texts of the named stores.
class FileIO {
public:
    static FileIO& getInstance();

    /// The store of the level of a won placement game (written, never read by the game).
    const std::string& SavedGame() const { return savedGame_; }

    /// Puts text into the store, on the device before returning. False when it could not be written
    /// (traced "Error occurred: "); the store then keeps its previous text, and the first failure of a
    /// run of failures is posted to the player (SaveNotices): what could not be saved, and why.
    bool writeToSharedObject(const std::string& store, const std::string& text);
    /// The player's words for what a store holds ("the game") and for why a write failed ("the disk is
    /// full", from the errno of the failure).
    static std::string whatIsIn(const std::string& store);
    static std::string whyNotWritten(int err);
    /// The store's text; none when it was never written or cannot be read.
    std::optional<std::string> loadSharedObject(const std::string& store);
    /// Whether the last load found a store that exists but could not be read.
    bool lastLoadFailed() const { return lastLoadFailed_; }
    bool writeToSharedObjectSaveGame(const std::string& text) { return writeToSharedObject(savedGame_, text); }
    std::optional<std::string> loadSharedObjectSavedGame() { return loadSharedObject(savedGame_); }
    /// Empties the store.
    bool deleteSharedObject(const std::string& store);

private:
    FileIO() = default;
    std::string savedGame_ = "KELTO_SAVE";
    bool lastLoadFailed_ = false;
};

} // namespace kelto
