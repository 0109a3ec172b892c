#pragma once
// The strategy for an actor's physical reactions (bumps, the Abomination's
// bump, Snowball, Gale, spins, floe, slimes, water), and its nine classes.
// Each object is saved whole with its fields, as a plain object.
#include <memory>
#include <string>

#include "plat/Serial.h"
#include "world/Direction.h"

namespace kelto {

class Actor;

/// An actor's physical reactions; the actor owns exactly one and the object refers back to it.
class WeightClass : public plat::ISerialFields {
public:
    explicit WeightClass(Actor* owner) : actor(owner) {}
    ~WeightClass() override = default;

    virtual bool shouldSlideOnFloe() = 0;
    virtual bool shouldGetBouncedBySlimes() = 0;
    virtual void getSpun(Direction direction) = 0;
    virtual void getSnowballed(Direction direction) = 0;
    virtual void getGaled(Direction direction) = 0;
    virtual void getAttacked(Direction direction) = 0;
    virtual void getAbominationAttacked(Direction direction) = 0;
    virtual void checkForWater() = 0;
    virtual bool canSpin(Direction direction) = 0;
    virtual bool canBeAttacked(Direction direction) = 0;

    void registerSerialFields(plat::SerialMembers& fields) override;

    /// The owner; the owner holds this object, so the link is plain.
    Actor* actor = nullptr;
    bool flagSpinHalted = false;

protected:
    /// The owner, kept alive for the length of a reaction that may end its life.
    std::shared_ptr<Actor> owner() const;
    /// The spin test shared by the light, heavy and flier classes.
    bool spinTest(Direction direction);
};

/// The ordinary light actor: pushed one tile, slides only when forced, drowns in open water.
class Lightweight : public WeightClass {
public:
    using WeightClass::WeightClass;
    explicit Lightweight(plat::RestoreTag) : WeightClass(nullptr) {}
    PLAT_SERIAL_CLASS(Lightweight);
    void registerSerialFields(plat::SerialMembers& fields) override;
    bool shouldSlideOnFloe() override;
    bool shouldGetBouncedBySlimes() override { return true; }
    void getSpun(Direction direction) override;
    void getSnowballed(Direction direction) override;
    void getGaled(Direction direction) override;
    void getAttacked(Direction direction) override;
    void getAbominationAttacked(Direction direction) override;
    void checkForWater() override;
    bool canSpin(Direction direction) override { return spinTest(direction); }
    bool canBeAttacked(Direction direction) override;
    int pushDistance = 1;
};

/// A heavy monster: bumped only on floe, frozen or on a vortex; breaks floe it stops on.
class Heavy : public WeightClass {
public:
    using WeightClass::WeightClass;
    explicit Heavy(plat::RestoreTag) : WeightClass(nullptr) {}
    PLAT_SERIAL_CLASS(Heavy);
    void registerSerialFields(plat::SerialMembers& fields) override;
    bool shouldSlideOnFloe() override;
    bool shouldGetBouncedBySlimes() override { return true; }
    void getSpun(Direction direction) override;
    void getSnowballed(Direction direction) override;
    void getGaled(Direction direction) override;
    void getAttacked(Direction direction) override;
    void getAbominationAttacked(Direction direction) override;
    void checkForWater() override;
    bool canSpin(Direction direction) override { return spinTest(direction); }
    bool canBeAttacked(Direction direction) override;
    int pushDistance = 1;
};

/// The pillars: never bumped, never snowballed or galed; drowns on water.
class SHeavy : public WeightClass {
public:
    using WeightClass::WeightClass;
    explicit SHeavy(plat::RestoreTag) : WeightClass(nullptr) {}
    PLAT_SERIAL_CLASS(SHeavy);
    void registerSerialFields(plat::SerialMembers& fields) override;
    bool shouldSlideOnFloe() override;
    bool shouldGetBouncedBySlimes() override { return true; }
    void getSpun(Direction direction) override;
    void getSnowballed(Direction) override {}
    void getGaled(Direction) override {}
    void getAttacked(Direction direction) override;
    void getAbominationAttacked(Direction direction) override;
    void checkForWater() override;
    bool canSpin(Direction direction) override;
    bool canBeAttacked(Direction) override { return false; }
    int pushDistance = 1;
};

/// A flier: pushed two tiles, dies on a vortex, safe over open water unless frozen.
class Flier : public WeightClass {
public:
    using WeightClass::WeightClass;
    explicit Flier(plat::RestoreTag) : WeightClass(nullptr) {}
    PLAT_SERIAL_CLASS(Flier);
    void registerSerialFields(plat::SerialMembers& fields) override;
    bool shouldSlideOnFloe() override;
    bool shouldGetBouncedBySlimes() override { return true; }
    void getSpun(Direction direction) override;
    void getSnowballed(Direction direction) override;
    void getGaled(Direction direction) override;
    void getAttacked(Direction direction) override;
    void getAbominationAttacked(Direction direction) override;
    void checkForWater() override;
    bool canSpin(Direction direction) override { return spinTest(direction); }
    bool canBeAttacked(Direction direction) override;
    int pushDistance = 2;
};

/// The yeti: unmoved by bumps, kills squids and slimes it meets.
class YetiWeight : public WeightClass {
public:
    using WeightClass::WeightClass;
    explicit YetiWeight(plat::RestoreTag) : WeightClass(nullptr) {}
    PLAT_SERIAL_CLASS(YetiWeight);
    void registerSerialFields(plat::SerialMembers& fields) override;
    bool shouldSlideOnFloe() override;
    bool shouldGetBouncedBySlimes() override { return false; }
    void getSpun(Direction direction) override;
    void getSnowballed(Direction) override {}
    void getGaled(Direction) override {}
    void getAttacked(Direction direction) override;
    void getAbominationAttacked(Direction direction) override;
    void checkForWater() override;
    bool canSpin(Direction direction) override;
    bool canBeAttacked(Direction) override { return false; }
    int pushDistance = 1;
};

/// The squid: lives in water and ignores everything that would move it.
class Swimmer : public WeightClass {
public:
    using WeightClass::WeightClass;
    explicit Swimmer(plat::RestoreTag) : WeightClass(nullptr) {}
    PLAT_SERIAL_CLASS(Swimmer);
    bool shouldSlideOnFloe() override { return false; }
    bool shouldGetBouncedBySlimes() override { return false; }
    void getSpun(Direction) override {}
    void getSnowballed(Direction) override {}
    void getGaled(Direction) override {}
    void getAttacked(Direction direction) override;
    void getAbominationAttacked(Direction direction) override;
    void checkForWater() override {}
    bool canSpin(Direction) override;
    bool canBeAttacked(Direction) override { return false; }
};

/// The boss: bumped only from below while his force field is down.
class Argoweight : public WeightClass {
public:
    using WeightClass::WeightClass;
    explicit Argoweight(plat::RestoreTag) : WeightClass(nullptr) {}
    PLAT_SERIAL_CLASS(Argoweight);
    void registerSerialFields(plat::SerialMembers& fields) override;
    bool shouldSlideOnFloe() override { return false; }
    bool shouldGetBouncedBySlimes() override { return false; }
    void getSpun(Direction) override {}
    void getSnowballed(Direction direction) override;
    void getGaled(Direction) override {}
    void getAttacked(Direction direction) override;
    void getAbominationAttacked(Direction direction) override;
    void checkForWater() override;
    bool canSpin(Direction) override { return false; }
    bool canBeAttacked(Direction direction) override;
    int pushDistance = 1;
};

/// The boss fight's portal covers.
class Coverweight : public WeightClass {
public:
    using WeightClass::WeightClass;
    explicit Coverweight(plat::RestoreTag) : WeightClass(nullptr) {}
    PLAT_SERIAL_CLASS(Coverweight);
    void registerSerialFields(plat::SerialMembers& fields) override;
    bool shouldSlideOnFloe() override { return false; }
    bool shouldGetBouncedBySlimes() override { return false; }
    void getSpun(Direction) override {}
    void getSnowballed(Direction direction) override;
    void getGaled(Direction) override {}
    void getAttacked(Direction direction) override;
    void getAbominationAttacked(Direction direction) override;
    void checkForWater() override;
    bool canSpin(Direction) override { return false; }
    bool canBeAttacked(Direction direction) override;
    int pushDistance = 1;
};

/// The scene characters: a bump makes them say their one line.
class CutsceneBehavior : public WeightClass {
public:
    CutsceneBehavior(Actor* owner, std::string line, int speakerCode)
        : WeightClass(owner), dialogue(std::move(line)), speaker(speakerCode) {}
    explicit CutsceneBehavior(plat::RestoreTag) : WeightClass(nullptr) {}
    PLAT_SERIAL_CLASS(CutsceneBehavior);
    void registerSerialFields(plat::SerialMembers& fields) override;
    bool shouldSlideOnFloe() override { return false; }
    bool shouldGetBouncedBySlimes() override { return false; }
    void getSpun(Direction) override {}
    void getSnowballed(Direction) override {}
    void getGaled(Direction) override {}
    void getAttacked(Direction direction) override;
    void getAbominationAttacked(Direction direction) override;
    void checkForWater() override;
    bool canSpin(Direction) override;
    bool canBeAttacked(Direction) override { return true; }
    std::string dialogue;
    int speaker = 0;
};

/// Registers the nine classes as plain saved objects.
void registerWeightClasses();

} // namespace kelto
