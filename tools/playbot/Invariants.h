#pragma once
// What the play bot checks after each settled action: the board and the
// game's lists, the HUD against the hero and the score, and the screens on
// the root.
#include <map>
#include <string>
#include <vector>

namespace kelto::playbot {

/// What one check found: for each invariant broken, its details in the order found.
class Findings {
public:
    void add(const char* invariant, std::string detail) { found_[invariant].push_back(std::move(detail)); }
    bool empty() const { return found_.empty(); }
    /// One line per invariant broken: its name and first detail, with how many there were.
    std::vector<std::string> lines() const;

private:
    std::map<std::string, std::vector<std::string>> found_;
};

/// The running game on a settled turn: the torch, the tile slots, the upkeep list, the capture
/// read back, and what the HUD shows of the hero and the score.
void checkGame(Findings& broken);

/// Whatever screen is on top: it is on the root, and a game under an overlay is still there.
void checkScreens(Findings& broken);

} // namespace kelto::playbot
