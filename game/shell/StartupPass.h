#pragma once
// The object-valued static data of the game, made once before anything of the
// game runs, in a fixed order.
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
    /// that order; the pass leaves each slot empty.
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

/// The start-up pass: runs each part once, in this order: the shadow map; Configuration's tables
/// (tilesets and points are compile-time constants; the shadow table; the spell lists); the
/// conversation arrays; the actor factory's kinds; the serializer's classes; the level's drawing
/// rectangles; the sound volumes; the tile locator's neighbour steps. It must run before Startup.
/// Running it again changes nothing.
void runStartupPass();

/// The names of the parts in the order the pass ran them (for tests and the trace).
const std::vector<const char*>& startupPassLog();

} // namespace kelto
