#pragma once
#include "monsters/Monster.h"

namespace kelto {

/// The lich: flies over anything toward the hero and saps a barrier point from two tiles away.
class Lich : public Monster {
public:
    Lich();
    explicit Lich(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(Lich);

    /// Within two tiles: a ready sap, or a hover while it recharges; farther a step toward the hero.
    void takeTurn() override;
    /// Any tile on the board whose actor slot is empty, whatever its ground.
    bool canSafelyWalkTo(const std::shared_ptr<Tile>& tile) const override;
    /// A woken lich waits a full cooldown before its first sap.
    void wakeUp() override;

protected:
    explicit Lich(ActorType kind);
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
    void addClips(bool reloaded) override;
};

} // namespace kelto
