#pragma once
#include <memory>

#include "core/Kinds.h"

namespace kelto {

class Skill;

/// Builds skills by kind with their settings.
class SkillFactory {
public:
    SkillFactory() = delete;
    /// A new skill of the kind with no owner; none for a kind the factory has no case for.
    static std::shared_ptr<Skill> newSkill(SkillType type);
};

} // namespace kelto
