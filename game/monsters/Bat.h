#pragma once
#include "monsters/Monster.h"

namespace kelto {

/// The bat: flies over water two tiles a turn toward the hero, bites, and backs off one tile.
class Bat : public Monster {
public:
    Bat();
    explicit Bat(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(Bat);

    /// Beside the hero: a ready bite and a step away, or a wait; elsewhere one step over open water,
    /// two over anything else.
    void takeTurn() override;
    /// The bite when it is ready; nothing otherwise.
    virtual void bite();
    /// Any tile on the board whose actor slot is empty, whatever its ground.
    bool canSafelyWalkTo(const std::shared_ptr<Tile>& tile) const override;

protected:
    Bat(ActorType kind, std::shared_ptr<plat::MovieClip> defaultClip);
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
    void addClips(bool reloaded) override;
};

/// The licorice bat the summoner leaves behind: the bat's rule under its own picture.
class BlackBat : public Bat {
public:
    BlackBat();
    explicit BlackBat(plat::RestoreTag tag) : Bat(tag) {}
    PLAT_SERIAL_CLASS(BlackBat);

protected:
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
    void addClips(bool reloaded) override;
};

/// The second tutorial's bat, which moves as a bat does and cannot hurt the hero.
class HarmlessBat : public Bat {
public:
    HarmlessBat();
    explicit HarmlessBat(plat::RestoreTag tag) : Bat(tag) {}
    PLAT_SERIAL_CLASS(HarmlessBat);

    /// An empty bite: the attack never cools, so beside the hero the bat always backs off.
    void bite() override {}
};

} // namespace kelto
