/*
 * Shows a power tile in the level's tileset and fades it when it is used up. The active flag and
 * the clip change together, and both are saved. After a load the clips are rebuilt first, and then
 * the saved one is chosen.
 */
#include "terrain/Orb.h"

#include "config/Configuration.h"
#include "core/Registry.h"
#include "levels/Generator.h"
#include "services/RunningGame.h"
#include "services/Service.h"

namespace kelto {

namespace {
constexpr int kBossFightLevel = 13;
} // namespace

Orb::Orb(Made made) : Terrain(made, TerrainType::Orb, nullptr), levelTheme(runningTheme()) {
    buildClips();
    play("default");
}

void Orb::buildClips() {
    addClip(wallClip(levelTheme + "powertile_active", 4), "default");
    addClip(wallClip(levelTheme + "powertile_fading", 4), "fading", false);
}

void Orb::deactivate() {
    const Generator* generator = Service<RunningGame>::get().currentGenerator();
    // Returning here leaves both the flag and the clip untouched, so the orb can be claimed again.
    // With no generator the exception does not apply and the orb fades.
    if (Registry::difficulty == Configuration::STORY && generator && generator->currentLevelIndex == kBossFightLevel)
        return;
    active = false;
    play("fading");
}

void Orb::registerSerialMembers(plat::SerialMembers& m) {
    Terrain::registerSerialMembers(m);
    m.add("active", active).add("levelTheme", levelTheme);
}

void Orb::PostUnserializeInit() {
    Terrain::PostUnserializeInit();
    if (Registry::level()) levelTheme = runningTheme();
    buildClips();
    playSavedClip("fading");
}

} // namespace kelto
