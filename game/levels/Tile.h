#pragma once
// One cell of the hex board: its flags, coordinates and the slots for what
// stands or lies on it. Slots only refer to their objects; the level's lists
// own them.
#include <memory>
#include <vector>

#include "core/IntPoint.h"
#include "plat/Serial.h"

namespace kelto {

class Actor;
class Monster;
class Slime;
class Squid;
class Orb;
class Scroll;
class ExitTile;
class Flame;
class Floe;
class Current;
class BubblingWater;
class Terrain;
class Skill;
class Conversation;
class Cutscene;

/// A board cell. A new tile is water at (0, 0) with every slot empty.
class Tile : public plat::ISerialize, public std::enable_shared_from_this<Tile> {
public:
    Tile();
    explicit Tile(plat::RestoreTag);
    ~Tile() override;

    // ---- Position ----
    const IntPoint& getCoordinates() const { return coordinates; }
    void setCoordinates(const IntPoint& p) { coordinates = p; }
    /// The tile's pixel anchor on the board: (50 ix - 25 iy, 43 iy).
    double midPointX() const { return 50.0 * coordinates.ix() - 25.0 * coordinates.iy(); }
    double midPointY() const { return 43.0 * coordinates.iy(); }

    /// The six neighbours in Direction order NE, E, SE, SW, W, NW on the running level; nullptr off it.
    std::vector<std::shared_ptr<Tile>> getNeighboringTiles() const;

    // ---- Predicates ----
    bool isWater() const { return !isTile; }
    bool isLiquid() const { return !isTile; }
    bool isWalkable() const;
    bool isActorFree() const;
    bool hasAnActor() const { return !isActorFree(); }
    bool isSafeToWalkTo() const { return isActorFree() && isWalkable(); }
    bool isSafeToAbominationWalkTo() const { return isActorFree() && !isAWall; }
    bool isSurrounded() const;
    bool hasAMonster() const;
    bool hasPillar() const;
    bool isPillarFree() const { return !hasPillar(); }
    bool hasSHeavy() const;
    bool hasYeti() const;
    bool hasSlime() const { return !slime.expired(); }
    bool hasSquid() const { return !squid.expired(); }
    bool hasScroll() const { return !scroll.expired(); }
    bool hasOrb() const { return !orb.expired(); }
    bool hasActiveOrb() const;
    bool hasFloe() const { return !floe.expired(); }
    bool hasFlame() const { return !flame.expired(); }
    bool hasNoFire() const { return flame.expired(); }
    bool hasCurrent() const { return !current.expired(); }
    bool hasTrouble() const { return hasSlime() || (isWater() && !hasFloe()) || hasCurrent(); }
    bool isAnExit() const { return isExit; }
    bool isAnActiveExit() const;
    bool isStartingTile() const { return isAStartingTile; }
    bool canBeFloed() const { return !hasPillar() && !isAWall && !hasSquid(); }
    bool canBeFlamed() const;
    bool isBubbling() const { return !bubblingWater.expired(); }
    bool floeFree() const { return floe.expired(); }
    bool hasPortal() const { return true; }

    // ---- Slots ----
    void addActor(const std::shared_ptr<Actor>& actor) { solidActor = actor; }
    void removeActor(const Actor* actor);
    void removePillar() { solidActor.reset(); }
    std::shared_ptr<Actor> getActor() const { return solidActor.lock(); }
    /// The actor stands in one of the tile's slots (solid actor, flattened jelly or squid); an actor in
    /// the air has only its tile, not yet the slot.
    bool holds(const Actor& actor) const;
    /// The solid actor as a monster; none when the slot is empty or holds the hero.
    std::shared_ptr<Monster> getMonster() const;
    void addSlime(const std::shared_ptr<Slime>& s) { slime = s; }
    void removeSlime(const Slime*) { slime.reset(); }
    std::shared_ptr<Slime> getSlime() const { return slime.lock(); }
    void addSquid(const std::shared_ptr<Squid>& s) { squid = s; }
    void removeSquid() { squid.reset(); }
    std::shared_ptr<Squid> getSquid() const { return squid.lock(); }
    std::shared_ptr<Flame> getFlame() const { return flame.lock(); }
    std::shared_ptr<Current> getCurrent() const { return current.lock(); }
    std::shared_ptr<Floe> getFloe() const { return floe.lock(); }
    void removeFlame() { flame.reset(); }
    void removeCurrent() { current.reset(); }
    /// The solid actor, then the flattened slime, each when present.
    std::vector<std::shared_ptr<Actor>> getCrushableEnemies() const;

    // ---- Flags set while drawing; never cleared ----
    void makeWall() { isAWall = true; }
    void makeSafeFromWalls() { safeFromWalls = true; }

    /// The reachability fill from this tile: marks every land tile without a pillar or cover that is
    /// connected to it through such tiles.
    void bubble();

    /// Forgets every occupant and terrain; flags and coordinates stay.
    void cleanUp();

    // ---- Building the board ----
    /// Makes the tile land (listed again in the level's available and land lists) or water
    /// (its first entry in each list removed, and any orb taken away).
    void setIfTile(bool canWalk);
    /// Sets the land and start flags; the level's lists are not touched.
    void setAsStartingTile();
    /// Unless the tile is an exit: setIfTile(false).
    void addHole();
    /// Takes the orb here off the board and clears the slot.
    void removeOrb();
    /// When the level's drowning mark is on this tile: takes it off the board and clears this slot and
    /// the level's mark.
    void removeBubblingWater();

    // ---- Rules: fire, ice, vortexes, drowning ----
    /// Melts any floe, then lights a flame, scorches a flattened slime or scorches a monster.
    void addFlame();
    void snuffAnyFlames();
    /// Ice here, unless a pillar, cover, wall or squid forbids it; an existing floe is renewed.
    void addFloe();
    /// A floe that never melts.
    void addPermaFloe();
    /// The floe here leaves the board; a flattened slime and then the solid actor check for water.
    void removeAnyFloe();
    /// A vortex here, unless the boss or a pillar or cover stands here or one is here already.
    void addCurrent();
    void disperseAnyCurrent();
    /// Counts a drowning: the level's one mark moves here, or, where it already was, a squid is summoned.
    void tallyDrowning();
    /// The blast of the hero's walk into a flame: the neighbours with room are stunned and pushed away.
    void explode();
    /// A monster here is crushed.
    void crushAnyMonsters();
    void killAnySquids();
    /// The floe, the flame and the vortex go, then a flattened slime here dies.
    void removeAnyTerrain();

    // ---- Rules: orbs, candy, notes, exits, highlights, triggers ----
    void giveOrb();
    void claimOrb();
    /// A random candy here, on a walkable tile that is no exit and holds no candy yet; an orb here goes.
    void addScroll();
    /// A note here, on the same terms as a candy.
    void addNote();
    void removeScroll();
    /// The hero takes what lies in the candy slot: a candy's skill at once; a note is counted as found
    /// now and its screen follows 0.2 s later (none is returned).
    std::shared_ptr<Skill> giveScroll();
    /// The second half of a note's pick-up: the message, the note screen and the note leaving the board.
    void playNote();
    /// On land: the exit flag, a new exit picture, and any orb here removed.
    void giveExit();
    /// On land: a faded exit picture (the arrival pad); the exit flag stays clear.
    void giveFakeExit();
    void deactivateExit();
    /// Unless the tile is an exit: a pillar stands here and the tile leaves the available list.
    void addPillar();
    void addHighlight();
    /// A conversation trigger on this tile, held in no slot.
    void addCutscene(std::shared_ptr<Conversation> conversation);
    /// A command trigger holding the cutscene on this tile, held in no slot.
    void addCommandActivator(std::shared_ptr<Cutscene> cutscene);
    void removeHighlight();

    // ---- Saving ----
    PLAT_SERIAL_CLASS(Tile);
    void registerSerialMembers(plat::SerialMembers& members) override;

    bool isTile = false;
    bool isExit = false;
    bool isAStartingTile = false;
    bool safeFromWalls = false;
    bool hasBeenTraversed = false;
    bool isAWall = false;
    IntPoint coordinates;
    std::weak_ptr<Actor> solidActor;
    std::weak_ptr<Slime> slime;
    std::weak_ptr<Squid> squid;
    std::weak_ptr<Orb> orb;
    std::weak_ptr<Scroll> scroll;
    std::weak_ptr<ExitTile> exitTile;
    std::weak_ptr<Flame> flame;
    std::weak_ptr<Floe> floe;
    std::weak_ptr<Current> current;
    std::weak_ptr<BubblingWater> bubblingWater;
    std::weak_ptr<Terrain> highlight;
    int drownCount = 0;
};

} // namespace kelto
