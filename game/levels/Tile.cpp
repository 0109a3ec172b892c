/*
 * Answers what may stand on or enter one board cell, and keeps the cell in step with the running
 * level when it changes. The slots are weak pointers, so an occupant destroyed elsewhere reads as
 * an empty slot without any notice to the tile. The predicates combine those slots with the land
 * and wall flags. Changes to land, orbs and the drowning mark also update the level found through
 * Registry; without a level only the tile itself changes. The reachability fill spreads over that
 * same level's matrix and leaves its result in hasBeenTraversed.
 */
#include "levels/Tile.h"

#include <algorithm>

#include "actors/Actor.h"
#include "core/Registry.h"
#include "levels/Level.h"
#include "monsters/Monster.h"
#include "monsters/Slime.h"
#include "monsters/Squid.h"
#include "playercharacters/Player.h"
#include "save/SerialKinds.h"
#include "terrain/BubblingWater.h"
#include "terrain/Current.h"
#include "terrain/ExitTile.h"
#include "terrain/Flame.h"
#include "terrain/Floe.h"
#include "terrain/Orb.h"
#include "terrain/Scroll.h"
#include "world/TileLocator.h"

namespace kelto {

Tile::Tile() = default;

Tile::Tile(plat::RestoreTag) {}

Tile::~Tile() = default;

std::vector<std::shared_ptr<Tile>> Tile::getNeighboringTiles() const { return TileLocator::adjacentTiles(*this); }

// A floe makes water walkable, but a wall overrules both land and floe.
bool Tile::isWalkable() const { return (isTile || hasFloe()) && !isAWall; }

bool Tile::isActorFree() const { return solidActor.expired(); }

bool Tile::isSurrounded() const {
    // Positions off the board count as closed, so a corner tile can be surrounded with fewer than
    // six real neighbours.
    for (const auto& n : getNeighboringTiles())
        if (n && n->isSafeToWalkTo()) return false;
    return true;
}

bool Tile::hasAMonster() const {
    auto a = getActor();
    if (!a) return false;
    // The hero uses the same slot as the monsters, so he is ruled out by identity rather than by
    // type.
    if (a.get() == static_cast<const Actor*>(Registry::player)) return false;
    return a->actorType != ActorType::Pillar;
}

bool Tile::hasPillar() const {
    auto a = getActor();
    return a && (a->actorType == ActorType::Pillar || a->actorType == ActorType::Cover);
}

bool Tile::hasSHeavy() const {
    auto a = getActor();
    return a && (a->actorType == ActorType::Yeti || a->actorType == ActorType::Pillar);
}

bool Tile::hasYeti() const {
    auto a = getActor();
    return a && a->actorType == ActorType::Yeti;
}

bool Tile::hasActiveOrb() const {
    auto o = orb.lock();
    return o && o->active;
}

bool Tile::isAnActiveExit() const {
    if (!isExit) return false;
    auto e = exitTile.lock();
    return e && e->active;
}

bool Tile::canBeFlamed() const {
    return !hasPillar() && (isTile || hasFloe()) && hasNoFire() && !isAWall && isActorFree();
}

void Tile::removeActor(const Actor* actor) {
    // Clears the slot only while this actor still holds it, so a late call from one that has moved
    // on does not evict its successor.
    if (actor && solidActor.lock().get() == actor) solidActor.reset();
}

std::shared_ptr<Monster> Tile::getMonster() const {
    auto a = getActor();
    if (!a || a.get() == static_cast<const Actor*>(Registry::player)) return nullptr;
    return std::dynamic_pointer_cast<Monster>(a);
}

bool Tile::holds(const Actor& actor) const {
    return getActor().get() == &actor || getSlime().get() == &actor || getSquid().get() == &actor;
}

std::vector<std::shared_ptr<Actor>> Tile::getCrushableEnemies() const {
    std::vector<std::shared_ptr<Actor>> out;
    if (auto a = getActor()) out.push_back(a);
    if (auto s = getSlime()) out.push_back(s);
    return out;
}

void Tile::bubble() {
    // A start on water or under a pillar or cover marks nothing, not even itself.
    if (!isTile || hasPillar()) return;
    Level* level = Registry::level();
    hasBeenTraversed = true;
    if (!level) return;
    // The fill only marks; its final set does not depend on the order of visiting, so it walks the
    // running level's matrix directly with an explicit stack instead of building neighbour lists.
    HexStep steps[6];
    for (Direction d : kAllDirections) {
        const IntPoint s = TileLocator::changeInXYUsingDirection(d);
        // Indexed by the direction's integer value, so the directions must number exactly 0 to 5
        // to fill the array without leaving it.
        steps[static_cast<int>(d)] = HexStep{s.ix(), s.iy()};
    }
    auto at = [level](int x, int y) -> Tile* {
        // Checked against the level's stated size and then against the real vectors, because the
        // matrix or a single column may be shorter than width and height say.
        if (x < 0 || y < 0 || x >= level->width || y >= level->height) return nullptr;
        if (static_cast<std::size_t>(x) >= level->matrixOfTiles.size()) return nullptr;
        const auto& column = level->matrixOfTiles[static_cast<std::size_t>(x)];
        return static_cast<std::size_t>(y) < column.size() ? column[static_cast<std::size_t>(y)].get() : nullptr;
    };
    std::vector<Tile*> stack{this};
    while (!stack.empty()) {
        Tile* t = stack.back();
        stack.pop_back();
        for (const HexStep& s : steps) {
            Tile* n = at(t->coordinates.ix() + s.dx, t->coordinates.iy() + s.dy);
            if (!n || n->hasBeenTraversed || !n->isTile || n->hasPillar()) continue;
            // Marked when pushed, not when popped, so a tile reached from several neighbours
            // enters the stack only once and the loop must end. Marks are not cleared beforehand,
            // so tiles marked by an earlier fill are not crossed again.
            n->hasBeenTraversed = true;
            stack.push_back(n);
        }
    }
}

// Only the references are dropped; nothing is taken out of the level's lists here.
void Tile::cleanUp() {
    solidActor.reset();
    exitTile.reset();
    slime.reset();
    orb.reset();
    flame.reset();
    floe.reset();
    current.reset();
    scroll.reset();
    squid.reset();
    bubblingWater.reset();
    highlight.reset();
}

namespace {
template <class T>
void removeFirst(std::vector<std::shared_ptr<T>>& list, const T* item) {
    auto it = std::find_if(list.begin(), list.end(), [item](const std::shared_ptr<T>& p) { return p.get() == item; });
    if (it != list.end()) list.erase(it);
}
} // namespace

void Tile::setIfTile(bool canWalk) {
    isTile = canWalk;
    Level* level = Registry::level();
    if (!level) return;
    if (canWalk) {
        // Null when no shared_ptr owns this tile, for instance inside its constructor; the flag is
        // then set but the tile is not listed.
        auto self = weak_from_this().lock();
        if (!self) return;
        // There is no check for duplicates, and the other branch removes a single entry from each
        // list, so calls with true and false should alternate.
        level->listOfAvailableTiles.push_back(self);
        level->listOfLandTiles.push_back(self);
    } else {
        removeFirst(level->listOfAvailableTiles, static_cast<const Tile*>(this));
        removeFirst(level->listOfLandTiles, static_cast<const Tile*>(this));
        removeOrb();
    }
}

void Tile::setAsStartingTile() {
    isTile = true;
    isAStartingTile = true;
}

void Tile::addHole() {
    if (isAnExit()) return;
    setIfTile(false);
}

void Tile::removeOrb() {
    auto o = orb.lock();
    if (!o) return;
    // The local shared_ptr keeps the orb alive through this call even if the level drops its last
    // other owner.
    if (Level* level = Registry::level()) level->removeTerrain(o.get());
    orb.reset();
}

void Tile::removeBubblingWater() {
    auto mark = bubblingWater.lock();
    if (!mark) return;
    Level* level = Registry::level();
    if (level) level->remove(mark.get());
    bubblingWater.reset();
    // The level holds its own reference to the one mark, which has to be cleared along with the
    // slot.
    if (level) level->bubblingWater.reset();
}

// The occupants are registered as the weak slots themselves, alongside the flags and the drowning
// count.
void Tile::registerSerialMembers(plat::SerialMembers& m) {
    m.add("isTile", isTile)
        .add("isExit", isExit)
        .add("isAStartingTile", isAStartingTile)
        .add("safeFromWalls", safeFromWalls)
        .add("hasBeenTraversed", hasBeenTraversed)
        .add("isAWall", isAWall)
        .add("coordinates", coordinates)
        .add("solidActor", solidActor)
        .add("slime", slime)
        .add("squid", squid)
        .add("orb", orb)
        .add("scroll", scroll)
        .add("exitTile", exitTile)
        .add("flame", flame)
        .add("floe", floe)
        .add("current", current)
        .add("bubblingWater", bubblingWater)
        .add("highlight", highlight)
        .add("drownCount", drownCount);
}

} // namespace kelto
