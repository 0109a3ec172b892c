#pragma once
#include "monsters/Monster.h"

namespace kelto {

/// The yeti: nothing harms, moves, freezes or drowns it; awake from the start, it acts every other
/// turn, laying floe on its path, and kills the hero outright when it acts beside him.
class Yeti : public Monster {
public:
    Yeti();
    explicit Yeti(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(Yeti);

    /// Rests, stomps a hero beside it, or steps toward him; its tint tells what it does next.
    void takeTurn() override;
    /// One step toward the hero onto a tile it freezes first; none possible, the torch goes.
    void moveCloserToKelto();
    /// No actor, no wall, no squid, no flame; water passes.
    bool canSafelyWalkTo(const std::shared_ptr<Tile>& tile) const override;
    /// Every tile it is set on gets a floe, and it never burns. A forced move freezes only the tile it
    /// stops on: a floe laid on the way would make it slide on to the board's edge.
    void passThroughTile() override;
    void stopMoving() override;
    void takeDamage(int, DamageType) override {}
    void getPushed(Direction, int) override {}
    void freeze(int) override {}
    bool canBePushed(Direction) override { return false; }
    bool canBeAttacked(Direction) override { return false; }
    /// The hero is beside it and not an Abomination.
    bool playerIsStompable() const;
    /// Untinted before an acting turn, grey before a resting one.
    void handleCooldownColor();

    void registerSerialMembers(plat::SerialMembers& members) override;
    void PostUnserializeInit() override;

    /// It rests in its coming turn.
    bool cooldownTurn = true;

protected:
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
};

} // namespace kelto
