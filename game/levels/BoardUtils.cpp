// The helpers of Utils that need the board's tiles and actors.
#include "actors/Actor.h"
#include "core/Registry.h"
#include "core/Utils.h"
#include "levels/Tile.h"
#include "playercharacters/Player.h"
#include "world/TileLocator.h"

namespace kelto {

int Utils::getDistance(const Tile& a, const Tile& b) { return getDistance(a.getCoordinates(), b.getCoordinates()); }

// An actor that stands on no tile gives distance 0 instead of a failed look-up.
int Utils::getDistanceFromActorToActor(const Actor& a, const Actor& b) {
    const auto& ta = a.getTile();
    const auto& tb = b.getTile();
    if (!ta || !tb) return 0;
    return getDistance(*ta, *tb);
}

// The direction is taken from the hero's tile toward the attacker's, so swapping the two arguments
// would turn it round. Without a hero the offset is zero.
IntPoint Utils::getMonsterAttackOffset(const Actor& attacker) {
    if (!Registry::player) return IntPoint(0, 0);
    const Actor& hero = *Registry::player;
    return monsterAttackOffsetForDirection(TileLocator::strictDirectionFromTileToTile(hero.getTile(), attacker.getTile()));
}

} // namespace kelto
