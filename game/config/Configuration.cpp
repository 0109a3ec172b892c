#include "config/Configuration.h"

namespace kelto {

// Relations the rules rely on; a mistyped constant breaks the build instead of a game.
static_assert(Configuration::tileWidth % 2 == 0, "rows are shifted by half a tile");
static_assert(Configuration::gameScoreGoalsArray.size() + 1 == Configuration::firstMasterLevel);
static_assert(Configuration::rankNames.size() + 1 == Configuration::firstMasterLevel);
static_assert(Configuration::segmentsLevel4 == Configuration::maxSegments);
static_assert(Configuration::startingSegments <= Configuration::maxSegments);
static_assert(Configuration::minPillars <= Configuration::maxPillars);
static_assert(Configuration::minHoles <= Configuration::maxHoles);

} // namespace kelto
