#pragma once
// The characters of the story's scripted levels that are not there to fight:
// the royal court of the opening and ending levels (the king, the jesters,
// the mentor Quillsh and Chaunko) and Chaunko the pursuer of the chase. They
// stand on tiles, block the way and take part in the turn order; a bump makes
// them say their line (their weight class does that), and the story scripts
// move them and change their clips.
#include "monsters/Monster.h"

namespace kelto {

/// Chaunko at court: stands still, and a hit draws a retort instead of a wound.
class Chaunko : public Monster {
public:
    Chaunko();
    explicit Chaunko(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(Chaunko);

    void takeTurn() override { nextEnemy(); }
    /// Says the kind's hurt line (dropped while a conversation runs) and gives up the torch; no barrier lost.
    void takeDamage(int amount = 1, DamageType type = DamageType::NORMAL) override;
    bool canBeAttacked(Direction) override { return true; }

protected:
    explicit Chaunko(ActorType kind);
    virtual const std::vector<Dialogue>& hurtLine() const;
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
};

/// Chaunko in the chase: closes in on the hero and, once beside him, waits there.
class ChaseChaunko : public Chaunko {
public:
    ChaseChaunko();
    explicit ChaseChaunko(plat::RestoreTag tag) : Chaunko(tag) {}
    PLAT_SERIAL_CLASS(ChaseChaunko);

    /// Loses the turn asleep, stunned or frozen; beside the hero passes; otherwise steps toward him.
    void takeTurn() override;

protected:
    const std::vector<Dialogue>& hurtLine() const override;
};

/// King Omiron: stands at court, awake from the start.
class King : public Monster {
public:
    King();
    explicit King(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(King);

    void takeTurn() override { nextEnemy(); }

protected:
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;

private:
    static std::shared_ptr<plat::MovieClip> look();
};

/// A court jester: stands and jeers when bumped.
class Jester : public Monster {
public:
    Jester();
    explicit Jester(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(Jester);

    void takeTurn() override { nextEnemy(); }
    bool canBeAttacked(Direction) override { return true; }

protected:
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
};

/// Quillsh the mentor, with and without his staff ("staffless").
class QuillshActor : public Monster {
public:
    QuillshActor();
    explicit QuillshActor(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(QuillshActor);

    void takeTurn() override { nextEnemy(); }
    /// Calls the hero along (dropped while a conversation runs); no barrier lost, the torch untouched.
    void takeDamage(int amount = 1, DamageType type = DamageType::NORMAL) override;
    bool canBeAttacked(Direction) override { return true; }

protected:
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
    /// "staffless", shown once he has handed over his staff.
    void addClips(bool reloaded) override;
};

} // namespace kelto
