#pragma once
#include <memory>

#include "core/Kinds.h"
#include "terrain/Terrain.h"

namespace kelto {

class Actor;
class Skill;

/// A candy (a one-use spell) or a note (a skill of kind Curse) lying in a tile's candy slot.
class Scroll : public Terrain {
public:
    /// A note takes a new Curse skill; a candy one of the shared candy spells by the random candy rule.
    explicit Scroll(Made made, bool note = false);
    explicit Scroll(plat::RestoreTag tag) : Terrain(tag) {}

    /// One of the candy spells the hero does not hold as a spell of his own; any of them when he holds
    /// all but one or more, or when there is no hero.
    static std::shared_ptr<Skill> randomSkill();

    const std::shared_ptr<Skill>& getSkill() const { return skill; }
    DisciplineType getDiscType() const;
    /// Whether this lies as a note (its skill is the cursed candy).
    bool isNote() const;
    /// Holds a new skill and shows its picture under the given clip name.
    void replaceSkill(std::shared_ptr<Skill> newSkill, const std::string& clipName);

    PLAT_SERIAL_CLASS(Scroll);
    void registerSerialMembers(plat::SerialMembers& members) override;
    void PostUnserializeInit() override;

    std::shared_ptr<Skill> skill;
    std::shared_ptr<Actor> owner;
    int tier = 0;
    /// The note already counted as found by a pick-up whose note screen has not opened yet (not saved).
    int pendingNoteIndex = -1;

private:
    std::shared_ptr<plat::MovieClip> pictureOf(const std::shared_ptr<Skill>& s) const;
};

} // namespace kelto
