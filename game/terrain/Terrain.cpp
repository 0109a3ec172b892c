/*
 * Gives tile features their shared life cycle: registration for upkeep, named clips, completion
 * listeners, restoring and removal. Creation builds the object first and registers it afterwards.
 * Subclasses add their clips before they attach listeners or play anything. A feature that is used
 * up first leaves the update list and may leave the board later, so an exit clip can still be
 * seen.
 */
#include "terrain/Terrain.h"

#include <algorithm>

#include "core/Registry.h"
#include "levels/Level.h"
#include "save/SerialKinds.h"
#include "services/Service.h"
#include "services/UpkeepList.h"
#include "terrain/TerrainFactory.h"

namespace kelto {

Terrain::Terrain(Made, TerrainType type, std::shared_ptr<plat::MovieClip> defaultClip)
    : AnimatedObject(std::move(defaultClip)), terrainType(type) {}

Terrain::Terrain(plat::RestoreTag tag) : AnimatedObject(tag), remainingLifetime(0) {}

Terrain::~Terrain() {
    // Listeners may capture `this`, and a clip can outlive its terrain through another shared
    // pointer, so they are detached here. A clip that is already gone fails to lock and is
    // skipped.
    for (auto& [clip, id] : listeners_)
        if (auto c = clip.lock()) c->removeCompleteListener(id);
}

// This cannot run in a constructor: `shared_from_this` needs an owning pointer, and a subclass
// override would not be reached yet.
void Terrain::addToUpkeepList() {
    Service<UpkeepList>::get().addUpkeepable(std::static_pointer_cast<Terrain>(shared_from_this()));
}

void Terrain::registerSerialMembers(plat::SerialMembers& members) {
    AnimatedObject::registerSerialMembers(members);
    members.add("terrainType", terrainType).add("remainingLifetime", remainingLifetime);
}

std::shared_ptr<plat::MovieClip> Terrain::characterClip(const std::string& prefix, double fps) {
    return TerrainFactory::newClip(TerrainFactory::textureAtlas, prefix, fps);
}

std::shared_ptr<plat::MovieClip> Terrain::wallClip(const std::string& prefix, double fps) {
    return TerrainFactory::newClip(TerrainFactory::wallAtlas, prefix, fps);
}

std::string Terrain::runningTheme() {
    Level* level = Registry::level();
    return level ? level->getThemeString() : std::string();
}

std::shared_ptr<plat::MovieClip> Terrain::addClip(std::shared_ptr<plat::MovieClip> clip, const std::string& name,
                                                  bool loop) {
    if (clip) clip->loop = loop;
    addMovieClip(clip, name);
    return clip;
}

// The listener is tied to the clip object stored now, not to the name. A missing clip is ignored
// silently, so the clip must be added first.
void Terrain::onClipComplete(const std::string& name, std::function<void()> fn) {
    if (!movieClips) return;
    auto it = movieClips->find(name);
    if (it == movieClips->end() || !it->second) return;
    // The clip belongs to this terrain; the destructor takes the listener off, so `fn` may use `this`.
    listeners_.emplace_back(it->second, it->second->addCompleteListener(std::move(fn)));
}

void Terrain::playSavedClip(const char* playedOut) {
    if (movieClips && movieClips->count(currentClip)) play(currentClip);
    else play("default");
    // Frames count from 0, so a clip of 4 frames is set to frame 3 and does not visibly fade a
    // second time.
    if (playedOut && currentClip == playedOut)
        if (auto clip = currentMovieClip()) clip->setCurrentFrame(clip->numFrames() - 1);
}

void Terrain::retire() {
    Level* level = Registry::level();
    if (!level) return;
    auto& list = level->listOfUpdatables;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    // Erasing may drop the last reference to this terrain, so no member is read afterwards; a
    // caller that goes on using it needs its own pointer.
    if (it != list.end()) list.erase(it);
}

void Terrain::leaveBoard() {
    if (Level* level = Registry::level()) level->remove(this);
}

} // namespace kelto
