/*
 * Plays the splash clip of a level theme, chosen when the mark is made and saved with it.
 */
#include "terrain/BubblingWater.h"

namespace kelto {

BubblingWater::BubblingWater(Made made) : Terrain(made, TerrainType::BubblingWater, nullptr), levelTheme(runningTheme()) {
    addClip(wallClip(levelTheme + "splash_lower", 8), "default");
    play("default");
}

void BubblingWater::registerSerialMembers(plat::SerialMembers& m) {
    Terrain::registerSerialMembers(m);
    m.add("levelTheme", levelTheme);
}

void BubblingWater::PostUnserializeInit() {
    Terrain::PostUnserializeInit();
    // Uses the saved theme, not the running one, so the clip name matches the one first shown.
    addClip(wallClip(levelTheme + "splash_lower", 8), "default");
    play("default");
}

} // namespace kelto
