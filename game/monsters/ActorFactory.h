#pragma once
#include <memory>

#include "core/Kinds.h"

namespace kelto {

class Actor;
class Tile;

/// Builds actors by kind and puts them on the board.
class ActorFactory {
public:
    ActorFactory() = delete;
    /// Builds the actor of the kind; unless fake or without a tile, puts it on the tile (a squid into
    /// the squid slot, any other kind into the solid-actor slot), adds it to the running level and the
    /// upkeep list, and places its sprite. Gives it the kind's shadow. Throws for a kind it cannot build.
    static std::shared_ptr<Actor> newActor(ActorType kind, const std::shared_ptr<Tile>& tile, bool fake = false);
};

} // namespace kelto
