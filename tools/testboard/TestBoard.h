#pragma once
// A busy test board for the board viewer and the benchmarks: an island of land
// with holes, water round it, the wall frame, and actors and terrain standing
// on it, all drawn from the generated atlases that the game's own loader reads.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/Configuration.h"
#include "levels/Level.h"
#include "plat/Display.h"
#include "terrain/Terrain.h"

namespace kelto::testboard {

/// Points the asset root at dataDir and reads the font and both atlases through TerrainFactory;
/// false with a message when a file is missing or bad.
bool loadAtlases(const std::string& dataDir, std::string& error);

/// loadAtlases once per process, for benchmarks: the game state and the resources it read are
/// released at exit, before the renderer's page registry goes; false when they cannot be read.
bool loadAtlasesOnce(const std::string& dataDir);

/// The tileset code of a name ("cellar", "dungeon", "sewer", "caves" or "cave", "castle"); -1 for others.
int tilesetCode(const std::string& name);

/// What the board holds.
struct Options {
    int tileset = Configuration::Cellar;
    uint64_t seed = 1;
    int monsters = 24;
};

/// Builds and draws the board as a new level does, as the running game's level.
std::shared_ptr<Level> build(const Options& o);

/// Land that lies square on the screen: each row starts half a column further right.
inline int rowStart(int y) { return (y + 1) / 2; }

/// The running game's new level for a board that shows kinds side by side: the startup pass run, the
/// random numbers seeded with 1, and rows 1 to 24 land for `width` tiles from their row start (no
/// further than column 29).
std::shared_ptr<Level> newShowcaseBoard(int tileset, int width);

/// Draws a showcase board as a new level does, its clips 2.5 s on.
void drawShowcaseBoard(Level& level);

/// One terrain feature of the terrain board, with the kind it was asked for.
struct LaidTerrain {
    TerrainType kind;
    std::shared_ptr<Terrain> terrain;
};

/// A board of one tileset with every terrain kind built by the terrain factory, each on its own land
/// tile, spread out so that they do not overlap: drawn as a new level does, as the running game's
/// level, the drowning mark's delay already passed. laid, when given, receives the features in kind
/// order.
std::shared_ptr<Level> buildTerrainBoard(int tileset, std::vector<LaidTerrain>* laid = nullptr);

/// The line the busy HUD's dialogue box plays.
inline constexpr const char* kHudLine = "Kelto, the barrier is failing. Walk to the glowing exit before the rats reach you!";

/// The game's HUD over the running game (made when there is none), busy: five spells of which one is
/// armed and two cool down, both candies, a low barrier, points, an objective banner and a line of
/// Quillsh. Build the board first: the hero gets the spells.
std::shared_ptr<plat::Sprite> buildHud();

/// Places the board so that the hero stands at the middle of a stageW x stageH stage.
void centreOnHero(const Level& level, float stageW, float stageH);

} // namespace kelto::testboard
