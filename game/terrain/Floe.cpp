/*
 * Ages the ice on a tile, cracks it one turn before the end and then removes it. The permanent
 * variant reuses the clips but overrides upkeep to do nothing.
 */
#include "terrain/Floe.h"

#include "actors/Actor.h"
#include "config/Configuration.h"
#include "levels/Tile.h"

namespace kelto {

Floe::Floe(Made made) : Terrain(made, TerrainType::Floe, nullptr) {
    remainingLifetime = Configuration::floeMeltTimer;
    buildClips();
    play("default");
}

void Floe::buildClips() {
    addClip(wallClip("Icefloe", 12), "default", false);
    addClip(wallClip("effect_icefloe_cracked", 1), "cracked");
}

void Floe::upkeep() {
    const auto& tile = getTile();
    // A floe that no longer fills its tile's slot stops ageing, so it cannot melt a floe that took
    // its place.
    if (!tile || tile->getFloe().get() != this) return;
    --remainingLifetime;
    // From 2 left, this upkeep shows the crack at 1 and the next one melts the floe at 0.
    if (remainingLifetime == 1) play("cracked");
    if (remainingLifetime <= 0) melt();
}

void Floe::resetDuration() { remainingLifetime = Configuration::floeMeltTimer; }

void Floe::melt() {
    // The tile is held in a local pointer because removing the floe may release this object;
    // nothing after that reads a member.
    auto tile = getTile();
    if (!tile) return;
    tile->removeAnyFloe();
    if (auto actor = tile->getActor()) actor->OnMeltingFloe();
}

void Floe::showOnWater(float alpha) {
    if (sprite_) sprite_->setAlpha(alpha);
}

void Floe::PostUnserializeInit() {
    Terrain::PostUnserializeInit();
    buildClips();
    playSavedClip();
    if (const auto& tile = getTile(); tile && tile->isLiquid()) showOnWater(alphaOnWaterRebuilt);
}

PermaFloe::PermaFloe(Made made) : Floe(made) {
    remainingLifetime = -1;
    addClip(wallClip("castle_floor", 12), "fakeFloor");
}

} // namespace kelto
