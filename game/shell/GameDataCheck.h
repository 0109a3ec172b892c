#pragma once
// The look over the game data folder that runs before the window opens, so
// that a missing or damaged file ends the program with one clear message
// instead of a game that starts and then cannot be played.
#include <string>
#include <vector>

namespace kelto {

/// Checks every data file of the asset name list under the asset root.
class GameDataCheck {
public:
    GameDataCheck() = delete;
    /// One line per file that is missing or damaged, in the list's order: "'<path>' is missing" or
    /// "'<path>' is damaged: <what is wrong>". Empty when all are sound.
    static std::vector<std::string> problems();
    /// What the player is told about the data folder `dataDir` with these problems (not empty).
    static std::string message(const std::string& dataDir, const std::vector<std::string>& problems);
};

} // namespace kelto
