// Placing actors at random while a level is built, and the test that every free tile can be reached.
#include <algorithm>

#include "actors/Actor.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "core/Utils.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "world/TileLocator.h"

namespace kelto {

namespace {
// Least distances from the start tile, inclusive: an intro monster may stand at 6 but not at 5.
constexpr int kIntroLeastDistance = 6;
constexpr int kYetiLeastDistance = 9;
constexpr int kFillStartX = 5;
constexpr int kFillStartY = 5;

template <class T>
void eraseFirst(std::vector<std::shared_ptr<T>>& list, const T* item) {
    auto it = std::find_if(list.begin(), list.end(), [item](const auto& p) { return p.get() == item; });
    if (it != list.end()) list.erase(it);
}

std::shared_ptr<Tile> draw(const Level::TileList& candidates) {
    return candidates[static_cast<std::size_t>(Utils::randomInt(static_cast<int>(candidates.size())))];
}
} // namespace

void Level::addActorsOfType(ActorType kind, int n) {
    if (kind == ActorType::Squid) addSquids(n);
    else addNonSquids(kind, n);
}

Level::TileList Level::getWaterTilesSafeForSquids() const {
    TileList out;
    // Water bordering several land tiles is listed once for each of them, which makes it that much
    // likelier to be drawn.
    for (const auto& land : listOfLandTiles)
        for (auto& water : TileLocator::adjacentWaterTiles(land)) out.push_back(std::move(water));
    return out;
}

void Level::addSquids(int n, const std::function<bool(const Tile&)>& refused) {
    const TileList candidates = getWaterTilesSafeForSquids();
    if (candidates.empty()) return;
    // n counts attempts, not squids: a refused draw is not repeated, so fewer than n may appear.
    for (int i = 0; i < n; ++i) {
        auto t = draw(candidates);
        // A drawn tile that already holds a squid is refused like an occupied one: one squid per water.
        if (t->isActorFree() && !t->isStartingTile() && !t->hasSquid() && !(refused && refused(*t)))
            ActorFactory::newActor(ActorType::Squid, t);
    }
}

void Level::addNonSquids(ActorType kind, int n) {
    // Works on a copy, so a tile unfit for this kind is dropped from this call's candidates but
    // stays available for later ones. Each round either places an actor or shrinks the copy, so
    // the loop ends even when n cannot be met.
    TileList candidates = listOfAvailableTiles;
    int placed = 0;
    while (placed < n && !candidates.empty()) {
        auto t = draw(candidates);
        // One second chance only: the new tile is taken even if it too is next to a monster.
        if (isNextToAMonster(*t)) t = draw(candidates);
        if (t->isActorFree() && !t->isStartingTile() && isntTooCloseForType(kind, *t)) {
            ActorFactory::newActor(kind, t);
            eraseFirst(listOfAvailableTiles, t.get());
            ++placed;
        } else {
            eraseFirst(candidates, t.get());
        }
    }
}

bool Level::isNextToAMonster(const Tile& tile) const {
    for (const auto& nb : TileLocator::adjacentTiles(tile))
        if (nb && nb->hasAMonster()) return true;
    return false;
}

bool Level::isntTooCloseForType(ActorType kind, const Tile& tile) const {
    const int d = Utils::getDistance(tile.getCoordinates(), start);
    if (isAnIntroMonster(kind)) return d >= kIntroLeastDistance;
    if (kind == ActorType::Yeti) return d >= kYetiLeastDistance;
    return true;
}

bool Level::isBlocked() {
    if (Registry::difficulty == Configuration::STORY) return false;
    // If there is no tile at the fill's start, or it is water or holds a pillar, nothing gets
    // marked here and any available tile still unmarked counts as blocked. Tiles filled by
    // addNonSquids have left the available list, so a pillar does not count as unreachable.
    if (auto origin = getTileByCoordinates(kFillStartX, kFillStartY)) origin->bubble();
    return std::any_of(listOfAvailableTiles.begin(), listOfAvailableTiles.end(),
                       [](const auto& t) { return t && !t->hasBeenTraversed; });
}

} // namespace kelto
