#pragma once
#include "monsters/Monster.h"

namespace kelto {

/// The squid: lives in a water tile's squid slot, bites a hero beside it, and throws back one lander
/// per turn cycle; a second lander drowns and takes it down.
class Squid : public Monster {
public:
    Squid();
    explicit Squid(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(Squid);

    /// Beside the hero: a ready bite; elsewhere one step through open water. The torch goes once, as
    /// the step starts: nothing at the end of a swim gives it up.
    void takeTurn() override;
    /// Open water without a squid or a floe (walls pass; the move refuses them); off the board never.
    bool canSafelyWalkTo(const std::shared_ptr<Tile>& tile) const override;
    /// The bite, then the torch goes.
    void bite();
    /// The throw-back: the first lander of a cycle is bounced back, the second drowns and kills it.
    virtual void bounce(Actor& actor);
    void die() override;
    /// Ready to throw back again, then the monster's upkeep.
    void upkeep() override;

    /// Its place is the squid slot, never the actor slot.
    void initializeTile(const std::shared_ptr<Tile>& tile) override;
    /// Takes the new tile's squid slot; a floe there melts.
    void moveToNewTile(const std::shared_ptr<Tile>& tile) override;
    /// Empties its squid slot and leaves no trail.
    void leaveTile() override;

    /// Not saved: a loaded squid has thrown nobody back yet.
    bool hasBounced = false;

protected:
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
};

} // namespace kelto
