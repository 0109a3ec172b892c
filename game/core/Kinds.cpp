/*
 * Gives each kind enumeration a plain, non-template pair of conversions, from value to name and
 * back, over the generic lookups and the tables made by KELTO_KIND_ENUM.
 */
#include "core/Kinds.h"

namespace kelto {

const char* name(ActorType v) { return enumName(v); }
const char* name(StatusType v) { return enumName(v); }
const char* name(DamageType v) { return enumName(v); }
const char* name(SkillType v) { return enumName(v); }
const char* name(DisciplineType v) { return enumName(v); }
const char* name(TerrainType v) { return enumName(v); }
const char* name(EffectType v) { return enumName(v); }

// One function per enumeration is needed because the text alone does not tell the kind: "Floe" is
// index 35 as an actor but 1 as a skill. An unknown name or another case, such as "rat", gives
// nullopt.
std::optional<ActorType> actorTypeFromName(std::string_view n) { return enumFromName<ActorType>(n); }
std::optional<StatusType> statusTypeFromName(std::string_view n) { return enumFromName<StatusType>(n); }
std::optional<DamageType> damageTypeFromName(std::string_view n) { return enumFromName<DamageType>(n); }
std::optional<SkillType> skillTypeFromName(std::string_view n) { return enumFromName<SkillType>(n); }
std::optional<DisciplineType> disciplineTypeFromName(std::string_view n) {
    return enumFromName<DisciplineType>(n);
}
std::optional<TerrainType> terrainTypeFromName(std::string_view n) { return enumFromName<TerrainType>(n); }
std::optional<EffectType> effectTypeFromName(std::string_view n) { return enumFromName<EffectType>(n); }

} // namespace kelto
