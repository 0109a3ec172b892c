#pragma once
#include "monsters/Monster.h"

namespace kelto {

/// Foxy: throws a rock at the hero two tiles off in a clear line, and keeps her distance.
class FoxyMama : public Monster {
public:
    FoxyMama();
    explicit FoxyMama(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(FoxyMama);

    /// The throw when it can; within two tiles otherwise a step away; farther a step toward him.
    void takeTurn() override;
    /// Ready, the hero within two tiles in a straight line, and the first actor along it (three tiles)
    /// is the hero beyond the first tile.
    bool canThrow() const;
    /// The hero within two tiles.
    bool isTooCloseToKelto() const;
    /// A woken Foxy waits a full cooldown before her first throw.
    void wakeUp() override;
    void trashTalk();

protected:
    explicit FoxyMama(ActorType kind);
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
    void addClips(bool reloaded) override;
};

/// Gwenny: throws at point-blank range too, knocking the hero back; she never retreats and spares a
/// frozen hero.
class Gwenny : public Monster {
public:
    Gwenny();
    explicit Gwenny(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(Gwenny);

    /// The throw when it can (the rock hands the torch to the hero); otherwise a step toward him.
    void takeTurn() override;
    /// Ready, the hero within two tiles in a straight line, the first actor along it, and not frozen.
    bool canThrow() const;
    /// A woken Gwenny waits a full cooldown before her first throw.
    void wakeUp() override;
    void trashTalk();

protected:
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
    void addClips(bool reloaded) override;
};

} // namespace kelto
