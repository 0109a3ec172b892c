#pragma once
#include "monsters/Monster.h"

namespace kelto {

/// The ancient guardian: a heavy stabber that no level places, kept as a kind the factory can build.
class Guardian : public Monster {
public:
    Guardian();
    explicit Guardian(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(Guardian);

    /// Beside the hero: a ready stab; elsewhere a step toward him.
    void takeTurn() override;
    /// Drops every status of the type and redraws; no thaw and no end of a stun go with it.
    void removeEffect(StatusType type) override;

protected:
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
    void addClips(bool reloaded) override;
};

/// The healer: would give the hero a shot he needs later; its attack has no skill, so the factory
/// refuses it and nothing places one.
class Healer : public Monster {
public:
    Healer();
    explicit Healer(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(Healer);

    /// Greets the hero once awake; then away while cooling, an injection beside him, else closer.
    void takeTurn() override;
    /// Pushed as any actor, with a protest.
    void getPushed(Direction direction, int distance) override;
    /// Dies as any actor, with a scream.
    void die() override;

    void registerSerialMembers(plat::SerialMembers& members) override;

    bool greetedThePlayer = false;

protected:
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
};

} // namespace kelto
