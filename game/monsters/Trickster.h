#pragma once
// The three roster monsters whose turn is more than a step and an attack: the
// trickster, the troggle and the summoner.
#include "monsters/Monster.h"

namespace kelto {

/// The trickster: swaps places with the hero from up to two tiles away, last of all monsters.
class Trickster : public Monster {
public:
    Trickster();
    explicit Trickster(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(Trickster);

    /// The swap when it can, with a taunt; beside the hero otherwise a step away; else a step toward him.
    void takeTurn() override;
    /// Ready, the hero within the swap's reach in any direction and not an Abomination.
    bool canSwap() const;
    /// A woken trickster waits a full cooldown before its first swap.
    void wakeUp() override;
    /// A taunt, or the message of the swap when none plays.
    void trashTalk();

protected:
    explicit Trickster(ActorType kind);
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
    void addClips(bool reloaded) override;
};

/// The troggle: a heavy brute that warms up in one turn and charges blindly along the line in which it
/// last saw the hero in the next.
class Troggle : public Monster {
public:
    Troggle();
    explicit Troggle(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(Troggle);

    /// Warmed up: the charge. In line with a clear shot: the warm-up, or a wait while cooling.
    /// Otherwise a step toward the hero.
    void takeTurn() override;
    /// The hero 1 or 2 tiles away in a straight line; each time it holds, the line and the charge's
    /// length are kept.
    bool playerIsInRange();
    /// The first actor on the line toward the hero is no pillar-weight actor.
    bool hasClearShot() const;
    /// The charging look, the shake and the roar; a hero beside it takes 1.
    void warmUp();
    /// The charge along the kept line, wherever the hero is by now.
    void chargeAtPlayer();

    void registerSerialMembers(plat::SerialMembers& members) override;

    bool warmedUp = false;
    std::optional<Direction> chargeDirection;
    int chargeDistance = 0;

protected:
    explicit Troggle(ActorType kind);
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
    void addClips(bool reloaded) override;
};

/// The summoner: a heavy monster that leaves a licorice bat or rat on each tile it steps off.
class LordVargas : public Monster {
public:
    LordVargas();
    explicit LordVargas(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(LordVargas);

    /// Ready: a step keeping the torch, the summons on the tile left, a taunt; cooling: a step.
    void takeTurn() override;
    void trashTalk();

protected:
    explicit LordVargas(ActorType kind);
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
    void addClips(bool reloaded) override;
};

} // namespace kelto
