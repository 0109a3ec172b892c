/*
 * Gives two immovable obstacles their wall pictures; both are monsters rather than terrain, so
 * they build their clips through the factory directly.
 */
#include "terrain/Pillar.h"

#include "core/Registry.h"
#include "levels/Level.h"
#include "save/SerialKinds.h"
#include "terrain/TerrainFactory.h"

namespace kelto {

namespace {

std::string runningTheme() {
    const Level* level = Registry::level();
    return level ? level->getThemeString() : "cellar_";
}

std::shared_ptr<plat::MovieClip> wallClip(const std::string& prefix) {
    return TerrainFactory::newClip(TerrainFactory::wallAtlas, prefix, 1);
}

} // namespace

// The theme is looked up twice because the base is constructed before `levelTheme`, which
// therefore cannot be read for the first clip.
Pillar::Pillar() : Monster(ActorType::Pillar, wallClip(runningTheme() + "pillar")), levelTheme(runningTheme()) {}

std::shared_ptr<plat::MovieClip> Pillar::makeDefaultClip(bool) const { return wallClip(levelTheme + "pillar"); }

void Pillar::registerSerialMembers(plat::SerialMembers& members) {
    Monster::registerSerialMembers(members);
    members.add("levelTheme", levelTheme);
}

JammedPillar::JammedPillar() : Monster(ActorType::JammedPillar, wallClip("plugged_pipe")) { addClips(false); }

std::shared_ptr<plat::MovieClip> JammedPillar::makeDefaultClip(bool) const { return wallClip("plugged_pipe"); }

// The constructor calls this itself, and at that point the call resolves to this class's version.
// Both holes are stored next to the default picture, ready to be played by name.
void JammedPillar::addClips(bool) {
    addMovieClip(wallClip("sewer_hole"), "small_hole");
    addMovieClip(wallClip("sewer_bighole"), "big_hole");
}

} // namespace kelto
