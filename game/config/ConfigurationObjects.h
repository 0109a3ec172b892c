#pragma once
// The object-valued tables of Configuration, filled by the start-up pass. The rules read them; the
// types they hold are named here by forward declaration only.
#include <array>
#include <memory>
#include <vector>

#include "core/Kinds.h"

namespace kelto {

class ShadowOffsets;
class Skill;

/// The object-valued tables of Configuration. They exist from the start-up pass on.
struct ConfigurationObjects {
    ConfigurationObjects() = delete;

    /// The one shadow table.
    static inline std::shared_ptr<ShadowOffsets> shadowOffsets;

    /// Spell objects handed out as they are, never copied. Each list has a slot per kind below, in
    /// that order; a kind the skill factory cannot build leaves its slot empty.
    static constexpr std::array<SkillType, 3> ultimateSkillKinds = {SkillType::Abomination, SkillType::Blast,
                                                                     SkillType::Gale};
    static constexpr std::array<SkillType, 6> candySkillKinds = {SkillType::Dash, SkillType::Snowball,
                                                                  SkillType::Flames, SkillType::Rotisserie,
                                                                  SkillType::Jump, SkillType::Floe};
    static constexpr std::array<SkillType, 3> iceSkillKinds = {SkillType::Snowball, SkillType::Floe,
                                                                SkillType::Abomination};
    static constexpr std::array<SkillType, 3> airSkillKinds = {SkillType::Dash, SkillType::Jump, SkillType::Gale};
    static constexpr std::array<SkillType, 3> fireSkillKinds = {SkillType::Flames, SkillType::Rotisserie,
                                                                 SkillType::Blast};
    static inline std::vector<std::shared_ptr<Skill>> ultimateSkills;
    static inline std::vector<std::shared_ptr<Skill>> candySkills;
    static inline std::vector<std::shared_ptr<Skill>> iceSkills;
    static inline std::vector<std::shared_ptr<Skill>> airSkills;
    static inline std::vector<std::shared_ptr<Skill>> fireSkills;
};

} // namespace kelto
