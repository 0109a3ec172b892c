/*
 * Runs a current through three clips: the spawn clip leads to the active one, and disperse plays
 * the exit clip, whose end takes it off the board.
 */
#include "terrain/Current.h"

#include "actors/Actor.h"
#include "levels/Tile.h"
#include "sound/SoundManager.h"

namespace kelto {

Current::Current(Made made) : Terrain(made, TerrainType::Current, nullptr) {
    buildClips();
    play("default");
}

void Current::buildClips() {
    addClip(characterClip("CurrentSpawn", 12), "default");
    addClip(characterClip("CurrentActive", 8), "active");
    addClip(characterClip("CurrentExit", 12), "Exit");
    onClipComplete("default", [this] { playActive(); });
    onClipComplete("Exit", [this] { leaveBoard(); });
}

void Current::disperse() {
    play("Exit");
    // Clears the tile only if it still holds this current, so a successor stays.
    if (const auto& tile = getTile(); tile && tile->getCurrent().get() == this) tile->removeCurrent();
    retire();
}

void Current::bounce(Actor& actor) {
    // Dispersing may drop the tile's reference, so this one keeps the object alive to the end.
    auto keep = shared_from_this();
    actor.getBounced();
    disperse();
    SoundManager::play("SlimeLaunch");
}

void Current::PostUnserializeInit() {
    Terrain::PostUnserializeInit();
    buildClips();
    playSavedClip();
}

} // namespace kelto
