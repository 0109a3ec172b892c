#pragma once
// The fairies: small companions that keep close to the hero, shuttling beside
// him, and leave a trail of terrain on each tile they leave until their supply
// runs out; leaving the next tile they die. The actor factory refuses their
// kinds, so a fairy is made directly.
#include "monsters/Monster.h"

namespace kelto {

/// A fairy: the turn rule and the trail; each colour lays its own terrain.
class Fairy : public Monster {
public:
    explicit Fairy(plat::RestoreTag tag) : Monster(tag) {}

    /// Loses the turn asleep, stunned or frozen; within a tile of the hero steps away, else toward him.
    void takeTurn() override;
    /// Any tile without an actor, water included; off the board never.
    bool canSafelyWalkTo(const std::shared_ptr<Tile>& tile) const override;
    /// On each tile it leaves: its trail while the supply lasts, one less in the supply; with none
    /// left it dies instead.
    void leaveTrailingEffect() override;

    /// Trails left to lay; not saved.
    int floeAmmo = 0;

protected:
    Fairy(ActorType kind, const char* look, const char* name, int ammo);
    /// Lays the colour's terrain on the tile.
    virtual void layTrail(Tile& tile) = 0;
    /// The colour's frames in the character atlas.
    virtual const char* look() const = 0;
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
};

/// Leaves floe behind.
class BlueFairy : public Fairy {
public:
    BlueFairy();
    explicit BlueFairy(plat::RestoreTag tag) : Fairy(tag) {}
    PLAT_SERIAL_CLASS(BlueFairy);

protected:
    void layTrail(Tile& tile) override;
    const char* look() const override { return "BlueFairy"; }
};

/// Leaves air vortexes behind.
class PurpleFairy : public Fairy {
public:
    PurpleFairy();
    explicit PurpleFairy(plat::RestoreTag tag) : Fairy(tag) {}
    PLAT_SERIAL_CLASS(PurpleFairy);

protected:
    void layTrail(Tile& tile) override;
    const char* look() const override { return "PurpleFairy"; }
};

/// Leaves flames behind.
class RedFairy : public Fairy {
public:
    RedFairy();
    explicit RedFairy(plat::RestoreTag tag) : Fairy(tag) {}
    PLAT_SERIAL_CLASS(RedFairy);

protected:
    void layTrail(Tile& tile) override;
    const char* look() const override { return "RedFairy"; }
};

} // namespace kelto
