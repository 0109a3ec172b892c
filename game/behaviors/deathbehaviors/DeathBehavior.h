#pragma once
// What an actor's death does: the strategy its die() runs between dropping
// the smoky status and disposing the clips. Not saved: after loading the actor
// gets its kind's behaviour again.
#include <memory>

#include "core/Kinds.h"

namespace kelto {

class Actor;

/// The death of one actor; every kind of death takes it off the board and gives up its torch.
class DeathBehavior {
public:
    explicit DeathBehavior(Actor* owner) : actor(owner) {}
    virtual ~DeathBehavior() = default;
    virtual void execute() = 0;

    Actor* actor = nullptr;

protected:
    /// hp to 0; off its tile, the level and the upkeep list.
    void removeFromGame(Actor& a);
    void giveUpTorch(Actor& a);
};

/// A message, the bonus points for the player and their rising number.
class StandardDeath : public DeathBehavior {
public:
    using DeathBehavior::DeathBehavior;
    void execute() override;
};

/// A message and a rising cross; the score does not change.
class NoPointsDeath : public DeathBehavior {
public:
    using DeathBehavior::DeathBehavior;
    void execute() override;
};

/// The first tutorial's sleeping rat: the mentor's praise, played as a cutscene line.
class SleepyRatDeath : public DeathBehavior {
public:
    using DeathBehavior::DeathBehavior;
    void execute() override;
};

/// The second tutorial's rat: the mentor's line while play input stays on.
class Tutorial2RatDeath : public DeathBehavior {
public:
    using DeathBehavior::DeathBehavior;
    void execute() override;
};

/// The first tutorial's second rat: the lesson on cooldowns, paged by taps, with play given back
/// five seconds later whether or not the player has read it.
class NotAsSleepyRatDeath : public DeathBehavior {
public:
    using DeathBehavior::DeathBehavior;
    void execute() override;
    /// Ends the lesson if it still runs, makes the HUD active and gives play input back.
    static void giveControl();
};

/// The death behaviour a kind is given when it is made and again when it is read back.
std::shared_ptr<DeathBehavior> deathBehaviorForKind(ActorType kind, Actor* actor);

} // namespace kelto
