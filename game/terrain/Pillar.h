#pragma once
#include <string>

#include "monsters/Monster.h"

namespace kelto {

/// The board's immovable obstacle, a piece of the level's own walls: it never acts, never takes
/// damage and cannot be bumped, pushed or carried off by a vortex.
class Pillar : public Monster {
public:
    /// Drawn with the running level's tileset (the cellar's without a level).
    Pillar();
    explicit Pillar(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(Pillar);

    void takeTurn() override { nextEnemy(); }
    void takeDamage(int, DamageType) override {}
    bool roomToBePushed(Direction) override { return false; }
    void getPushed(Direction, int) override {}
    bool canBeAttacked(Direction) override { return false; }
    /// A bump never moves a pillar: the torch it was handed goes back at once.
    void getAttacked(Direction) override { nextEnemy(); }
    bool isEffectedByCurrent() const override { return false; }

    void registerSerialMembers(plat::SerialMembers& members) override;

    /// The tileset prefix of the level it was made on; its frames follow it after loading too.
    std::string levelTheme;

protected:
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
};

/// The sewer level's plugged pipe: it never acts and cannot be bumped; the level's script breaks it open.
class JammedPillar : public Monster {
public:
    JammedPillar();
    explicit JammedPillar(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(JammedPillar);

    void takeTurn() override { nextEnemy(); }

protected:
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
    void addClips(bool reloaded) override;
};

} // namespace kelto
