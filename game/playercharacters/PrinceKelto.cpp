/*
 * Builds the hero's animation clips from the character atlas and sets up the playable hero with
 * them, either new or restored from a save. The default and Abomination clips are supplied by the
 * base class on a restore, while the staffless and frozen ones are added here. Clips have to be
 * registered before a saved clip name can be played again.
 */
#include "playercharacters/PrinceKelto.h"

#include "core/Registry.h"
#include "levels/Level.h"
#include "plat/Display.h"
#include "terrain/TerrainFactory.h"

namespace kelto {

namespace {

constexpr double kIdleRate = 7;
constexpr double kIdleHeld = 0.5;
constexpr double kIdleRetimed = 8.4;

/// The idle loop at its first rate with two frames held, then the whole loop re-timed.
std::shared_ptr<plat::MovieClip> idleLoop(const char* prefix) {
    auto clip = TerrainFactory::newClip(TerrainFactory::textureAtlas, prefix, kIdleRetimed);
    const double scale = kIdleRate / kIdleRetimed;
    // The holds shrink with the re-timing: 0.5 * 7 / 8.4 is about 0.417 seconds, against about
    // 0.119 for an ordinary frame. Frame 5 is set too, so the clip needs at least six frames.
    clip->setFrameDuration(0, kIdleHeld * scale);
    clip->setFrameDuration(5, kIdleHeld * scale);
    return clip;
}

} // namespace

std::shared_ptr<plat::MovieClip> HeroClips::makeDefault() { return idleLoop("Kelto"); }
std::shared_ptr<plat::MovieClip> HeroClips::makeStaffless() { return idleLoop("StafflessKelto"); }
std::shared_ptr<plat::MovieClip> HeroClips::makeAbomination() {
    return TerrainFactory::newClip(TerrainFactory::textureAtlas, "blue-abom", 9);
}
std::shared_ptr<plat::MovieClip> HeroClips::makeFrozen() {
    return TerrainFactory::newClip(TerrainFactory::textureAtlas, "frozen_cracked_kelto", 7);
}

PrinceKelto::PrinceKelto() : Player(HeroClips::makeDefault()) {
    addMovieClip(HeroClips::makeStaffless(), "staffless");
    addMovieClip(HeroClips::makeFrozen(), "frozen");
}

std::shared_ptr<PrinceKelto> PrinceKelto::create() {
    auto hero = std::make_shared<PrinceKelto>();
    // Without a running level the hero is still made, but no list holds him and the caller owns
    // the only reference.
    if (Level* level = Registry::level()) level->listOfActors.push_back(hero);
    return hero;
}

void PrinceKelto::PostUnserializeInit() {
    // Copied first, because the base call plays "default". The saved clip may be one of the two
    // added below, so it is played last.
    const std::string saved = currentClip;
    Player::PostUnserializeInit();
    addMovieClip(HeroClips::makeStaffless(), "staffless");
    addMovieClip(HeroClips::makeFrozen(), "frozen");
    play("default");
    play(saved);
}

} // namespace kelto
