/*
 * Shows an exit in the running level's tileset and can fade it out once. The constructor and the
 * load path both set the theme first and then call the shared clip builder, since the clip names
 * start with that theme.
 */
#include "terrain/ExitTile.h"

#include "core/Registry.h"

namespace kelto {

ExitTile::ExitTile(Made made) : Terrain(made, TerrainType::ExitTile, nullptr), levelTheme(runningTheme()) {
    buildClips();
    play("default");
}

void ExitTile::buildClips() {
    addClip(wallClip(levelTheme + "exit_tile_active", 4), "default");
    addClip(wallClip("caves_powertile_fading6", 1), "deactive");
    addClip(wallClip(levelTheme + "exit_fading", 4), "fading", false);
}

void ExitTile::deactivate() { play("fading"); }

void ExitTile::registerSerialMembers(plat::SerialMembers& m) {
    Terrain::registerSerialMembers(m);
    m.add("active", active).add("levelTheme", levelTheme);
}

void ExitTile::PostUnserializeInit() {
    Terrain::PostUnserializeInit();
    // With a level running, its theme replaces the saved one; otherwise the saved theme names the
    // clips.
    if (Registry::level()) levelTheme = runningTheme();
    buildClips();
    playSavedClip("fading");
}

} // namespace kelto
