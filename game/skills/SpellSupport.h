#pragma once
// What the hero's spells share: the hero as a shared pointer, the HUD's system
// message, the board's re-sort, the first actor along a line, and the tiles a
// spell reaches by position even where they fall off the board.
#include <memory>
#include <optional>
#include <string>

#include "core/Registry.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "playercharacters/Player.h"
#include "services/BoardCamera.h"
#include "services/HudMessages.h"
#include "services/Service.h"
#include "world/Direction.h"
#include "world/TileLocator.h"

namespace kelto::spells {

/// The hero of the running game, kept alive for the length of a cast; none without one.
inline std::shared_ptr<Player> hero() {
    Player* p = Registry::player;
    return p ? std::static_pointer_cast<Player>(p->self()) : nullptr;
}

inline void message(const std::string& text) { Service<HudMessages>::get().playSystemMessage(text); }

inline void sortBoard() { Service<BoardCamera>::get().sortActorsInDisplayList(); }

/// A tile whose solid actor is a monster (neither the hero nor a pillar) and that holds no squid.
inline bool isMonsterTileWithoutSquid(const std::shared_ptr<Tile>& tile) {
    return tile && tile->hasAMonster() && !tile->hasSquid();
}

/// The nearest tile 1 to `reach` steps from `from` that holds a solid actor, and its distance.
struct LineTarget {
    std::shared_ptr<Tile> tile;
    int distance = 0;
};
inline LineTarget firstActorInLine(const std::shared_ptr<Tile>& from, Direction d, int reach = 3) {
    for (int i = 1; i <= reach; ++i) {
        // Off the board counts as a tile without an actor.
        auto t = TileLocator::newTileInDirection(d, from, i);
        if (t && t->hasAnActor()) return {t, i};
    }
    return {};
}

/// The tile at an offset from a position, or none off the board; the position itself may be off it.
inline std::shared_ptr<Tile> tileAt(int x, int y) {
    Level* level = Registry::level();
    return level ? level->getTileByCoordinates(x, y) : nullptr;
}

} // namespace kelto::spells
