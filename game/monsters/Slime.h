#pragma once
#include <memory>

#include "monsters/Monster.h"

namespace kelto {

/// The jelly: shoves the hero one tile; bumped, it flattens into a springboard that lies in the tile's
/// slime slot and launches the next actor that lands on it.
class Slime : public Monster {
public:
    Slime();
    explicit Slime(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(Slime);

    /// Beside the hero: the shove; elsewhere a step toward him. It never retreats.
    void takeTurn() override;
    /// Also while flattened.
    bool shouldNotMove() const override;
    /// The shove, when it is ready and the hero can be pushed (or stands on a vortex), is neither frozen
    /// nor an Abomination; otherwise the torch goes.
    virtual void shove();
    /// Stunned and pushed; it flattens where the push ends, or at once where it stands without room.
    void getPushedByPlayer(Direction direction, int distance) override;
    /// The weight's reaction, flattening where a move it starts ends.
    void getAttacked(Direction direction) override;
    /// The hero may always bump a standing jelly.
    bool canBeAttacked(Direction) override { return true; }
    /// A flattened jelly lies under the gust.
    void getGaled(Direction direction) override;

    /// Flattens when alive, not flat yet, not frozen and not on a vortex that moves it.
    void tryToBecomeFlattened();
    bool shouldFlatten() const;
    /// Lies down in the slime slot for four upkeeps.
    void becomeFlattened();
    /// Stands up again: leaves the slime slot for the actor slot (unless dead).
    void becomeUnflattened();
    /// One upkeep of the flat time; it stands up at its end when the tile is clear, else tries again.
    void slimeTimerTick();
    /// The springboard: launches the actor along its facing, once per turn cycle, then stands up.
    virtual void bounce(Actor& actor);

    /// The statuses and the cooldown, then the flat time; the launched actor is forgotten.
    void upkeep() override;
    /// Empties the slime slot it lies in, then dies.
    void die() override;

    void registerSerialMembers(plat::SerialMembers& members) override;

    bool flattened = false;
    /// Upkeeps left lying flat; 0 while standing.
    int slimeTimer = 0;
    /// The actor this jelly launched in the current turn cycle; not saved.
    std::weak_ptr<Actor> bouncedActor;

protected:
    explicit Slime(ActorType kind);
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
    void addClips(bool reloaded) override;
};

/// Charles the Slime: a jelly-like monster with a two-tile shove that never flattens; the mentor now
/// and then remarks on him.
class CharlesTheSlime : public Monster {
public:
    CharlesTheSlime();
    explicit CharlesTheSlime(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(CharlesTheSlime);

    /// Beside the hero: the shove; elsewhere a step toward him.
    void takeTurn() override;
    /// The jelly's shove with his own attack; now and then the mentor praises it.
    void shove();
    /// Now and then the mentor greets him.
    void wakeUp() override;
    /// Now and then the mentor mourns him.
    void die() override;

protected:
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
    void addClips(bool reloaded) override;
};

/// The second tutorial's jelly: its shove and its bump drive the level's lessons.
class TutorialSlime : public Slime {
public:
    TutorialSlime();
    explicit TutorialSlime(plat::RestoreTag tag) : Slime(tag) {}
    PLAT_SERIAL_CLASS(TutorialSlime);

    /// The jelly's shove, then the hidden pillar that keeps the hero off his start.
    void shove() override;
    /// The jelly's reaction, then the lesson on springboards, ending in a required east tap.
    void getPushedByPlayer(Direction direction, int distance) override;
    /// The lesson's highlight goes, then the springboard.
    void bounce(Actor& actor) override;
    /// A hidden pillar on the start tile (6, 8), built the first time only.
    void addAnInvisiblePillar();

    /// Where the hidden pillar stands and the tile the lesson highlights.
    static constexpr int pillarX = 6, pillarY = 8, highlightX = 9, highlightY = 8;

    /// The hidden pillar has been built; not saved (the tutorial is never saved).
    bool pillarBuilt = false;
};

} // namespace kelto
