#pragma once
#include "monsters/Monster.h"

namespace kelto {

/// The rat: walks up to the hero, bites once, and backs off while the bite recharges.
class Rat : public Monster {
public:
    Rat();
    explicit Rat(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(Rat);

    /// Cooling: away from the hero; ready beside him: the bite; ready elsewhere: toward him.
    void takeTurn() override;
    /// The bite when it is ready (with the rare look 4 more points); nothing otherwise.
    virtual void bite();

    /// Whether a new rat takes the rare look: a draw above 0.99995, outside the story.
    static bool takesRareLook(double draw, int difficulty);

    /// The rare look, decided once when the rat is made; a loaded rat never has it.
    bool isAZarizeVizari = false;

protected:
    /// A rat of another kind with the rat's looks; mayLookRare false keeps it ordinary whatever the draw.
    Rat(ActorType kind, bool mayLookRare);
    /// A rat of another kind with a default clip of its own, never rare.
    Rat(ActorType kind, std::shared_ptr<plat::MovieClip> defaultClip);
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
    void addClips(bool reloaded) override;

private:
    Rat(ActorType kind, bool rare, std::shared_ptr<plat::MovieClip> defaultClip);
};

/// The licorice rat the summoner leaves behind: the rat's rule under its own picture, never rare.
class BlackRat : public Rat {
public:
    BlackRat();
    explicit BlackRat(plat::RestoreTag tag) : Rat(tag) {}
    PLAT_SERIAL_CLASS(BlackRat);

protected:
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
};

} // namespace kelto
