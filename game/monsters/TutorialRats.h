#pragma once
// The rats of the tutorial levels. In the first, the sleeping rat stands
// frozen for the whole tutorial as the first thing to bump into the water,
// and the second rat bites the hero whenever he starts a turn beside it,
// hands him the practice Snowball the first time it is pushed, and starts the
// lesson on cooldowns when it dies. In the second, an ordinary rat whose death
// starts the next lesson blocks the hero's way.
#include "monsters/Rat.h"

namespace kelto {

/// The first tutorial's rat, frozen for 999 turns; it never acts.
class SleepyRat : public Monster {
public:
    SleepyRat();
    explicit SleepyRat(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(SleepyRat);

    void takeTurn() override { nextEnemy(); }

protected:
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
    /// "frozen" only: the last frozen turn keeps that look.
    void addClips(bool reloaded) override;
};

/// The first tutorial's second rat.
class NotAsSleepyRat : public Monster {
public:
    /// The tile that, with the hero on it, draws the rat's one step toward him.
    static constexpr int kLureX = 11;
    static constexpr int kLureY = 5;

    NotAsSleepyRat();
    explicit NotAsSleepyRat(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(NotAsSleepyRat);

    /// Asleep or stunned alike: one step toward the hero the first time he stands on the lure tile;
    /// else beside him and unfrozen, the bite; the torch goes in every case.
    void takeTurn() override;
    /// The push; the first one hands the hero the practice Snowball.
    void getPushedByPlayer(Direction direction, int distance) override;
    /// The practice Snowball to the hero and his HUD, with its flash, sound and lesson line.
    void quillshGivesKeltoSnowball();

    /// Not saved: the tutorial is never restored from a record.
    bool moved = false;
    bool gaveSnowball = false;

protected:
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
    /// "frozen" at 12 frames a second, no "cracked".
    void addClips(bool reloaded) override;
};

/// The second tutorial's rat: a rat in every respect, but never the rare look, which could be neither
/// bumped nor drowned and so would leave the lesson unfinishable.
class Tutorial2Rat : public Rat {
public:
    Tutorial2Rat() : Rat(ActorType::Tutorial2Rat, false) {}
    explicit Tutorial2Rat(plat::RestoreTag tag) : Rat(tag) {}
    PLAT_SERIAL_CLASS(Tutorial2Rat);
};

} // namespace kelto
