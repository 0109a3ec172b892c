#pragma once
#include "monsters/Monster.h"

namespace kelto {

/// The brute: a heavy walker whose shove knocks the hero two tiles and costs him a barrier point.
class Brute : public Monster {
public:
    Brute();
    explicit Brute(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(Brute);

    /// The shove when it can, with a taunt; beside the hero otherwise it waits; else it closes in.
    void takeTurn() override;
    /// Beside the hero, ready, and the hero neither frozen nor an Abomination.
    virtual bool canShovePlayer() const;
    /// Faces the hero and shoves him; cooling or at a frozen hero it only gives the torch up.
    void shovePlayer();
    void trashTalk();

protected:
    explicit Brute(ActorType kind);
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
    void addClips(bool reloaded) override;
};

/// The second tutorial's brute: it walks as a brute does and never shoves.
class HarmlessBrute : public Brute {
public:
    HarmlessBrute();
    explicit HarmlessBrute(plat::RestoreTag tag) : Brute(tag) {}
    PLAT_SERIAL_CLASS(HarmlessBrute);

    bool canShovePlayer() const override { return false; }
};

} // namespace kelto
