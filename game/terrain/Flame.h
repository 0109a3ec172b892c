#pragma once
#include <memory>
#include <vector>

#include "terrain/Terrain.h"

namespace kelto {

class Actor;

/// Fire that burns the next actor to step into it, or goes out after its lifetime.
class Flame : public Terrain {
public:
    explicit Flame(Made made);
    explicit Flame(plat::RestoreTag tag) : Terrain(tag) {}

    /// Burns an actor standing on the tile, else counts the lifetime down and goes out at 0.
    void upkeep() override;
    /// The actor takes 1 fire damage and the flame goes out.
    void burn(Actor& actor);
    /// Clears the tile's flame slot and shows the exit clip; the spent flame leaves the level's lists.
    void snuff();
    void playLoop() { play("loop"); }
    /// Melts a candy or note lying on the flame's tile; run once the flame stands there.
    void meltScroll();

    PLAT_SERIAL_CLASS(Flame);
    void registerSerialMembers(plat::SerialMembers& members) override;
    void PostUnserializeInit() override;

    bool snuffed = false;
    std::vector<std::shared_ptr<Actor>> burnedActors;

private:
    void buildClips();
};

} // namespace kelto
