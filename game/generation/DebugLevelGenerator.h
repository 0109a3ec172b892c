#pragma once
// The debug builder: every level is the selected debug package, laid on the
// board with its rectangle's first tile at (10, 10).
#include <memory>
#include <string>

#include "core/IntPoint.h"
#include "levels/Generator.h"

namespace kelto {

class DebugLevelPackage;
class Tile;

/// Builds the selected debug package on every level; its level counter stays 0.
class DebugLevelGenerator : public Generator {
public:
    /// Board tile (x + 10, y + 10) holds package position (x, y).
    static constexpr int BorderOffset = 10;

    bool isStoryMode() const override { return false; }
    /// Keeps the saved board as its own and the game's current level; the counter goes back to 0.
    std::shared_ptr<Level> loadLevel(std::shared_ptr<Level> saved) override;
    /// Gives the hero, and puts on the HUD, a new spell of each of the package's kinds, in order: a game
    /// never shares spell objects with another.
    void grantPlayerSkills() override;
    /// A new level, made current, with the selected package built on it.
    std::shared_ptr<Level> createLevel() override;

    /// Lays the package on the current level. What does not fit is skipped, with one trace line each:
    /// tiles and entries past the board's edge, anything on the start tile, a second solid actor on a
    /// tile and a second squid.
    void createDebugLevel(const DebugLevelPackage& package);

private:
    /// The board tile of a package position, or none (traced) when it lies off the board or on the start.
    std::shared_ptr<Tile> placeFor(const IntPoint& p, const std::string& what) const;
};

} // namespace kelto
