/*
 * Runs a flame from its opening clip through a burning loop to its exit clip. Upkeep either burns
 * whoever stands on the tile or ages the flame, and both ways end in the same snuffing step. That
 * step takes the flame out of play at once, while the sprite stays until the exit clip completes
 * and its listener removes it.
 */
#include "terrain/Flame.h"

#include "actors/Actor.h"
#include "config/Configuration.h"
#include "levels/Tile.h"
#include "save/SerialKinds.h"
#include "services/HudMessages.h"
#include "services/Service.h"
#include "sound/SoundManager.h"

namespace kelto {

Flame::Flame(Made made) : Terrain(made, TerrainType::Flame, nullptr) {
    remainingLifetime = Configuration::flameTimer;
    buildClips();
    play("default");
}

void Flame::buildClips() {
    addClip(characterClip("Firespawn", 12), "default");
    addClip(characterClip("Fireactive", 12), "loop");
    addClip(characterClip("Fireexit", 12), "exit");
    onClipComplete("default", [this] { playLoop(); });
    onClipComplete("exit", [this] { leaveBoard(); });
}

void Flame::upkeep() {
    if (snuffed) return;
    const auto& tile = getTile();
    if (auto actor = tile ? tile->getActor() : nullptr) {
        burn(*actor);
        return;
    }
    // A turn that burns someone returns before this count. With 1 left, the count reaches 0 and
    // the flame goes out in this same upkeep.
    if (--remainingLifetime <= 0) snuff();
}

void Flame::burn(Actor& actor) {
    // The damage may end the actor's game; the flame must outlive its own burn.
    auto keep = shared_from_this();
    actor.takeDamage(1, DamageType::FIRE);
    SoundManager::play("Blazing_On");
    snuff();
}

void Flame::snuff() {
    // The slot is cleared only if it still holds this flame, so another flame laid there since is
    // kept.
    if (const auto& tile = getTile(); tile && tile->getFlame().get() == this) tile->removeFlame();
    snuffed = true;
    play("exit");
    retire();
}

void Flame::meltScroll() {
    const auto& tile = getTile();
    if (!tile || !tile->hasScroll()) return;
    Service<HudMessages>::get().playSystemMessage("Candy melted");
    tile->removeScroll();
}

void Flame::registerSerialMembers(plat::SerialMembers& m) {
    Terrain::registerSerialMembers(m);
    m.add("snuffed", snuffed).add("remainingLifetime", remainingLifetime).add("burnedActors", burnedActors);
}

void Flame::PostUnserializeInit() {
    Terrain::PostUnserializeInit();
    buildClips();
    playSavedClip();
}

} // namespace kelto
