/*
 * Turns a skill kind into a skill object, drawing on a constant table of settings and a switch
 * over the kinds that have a class of their own. A request goes to the switch first; only when
 * that yields nothing is the kind looked up in the table and its row copied into a plain Skill,
 * whose attack is then chosen by the copied kind. Skills from the switch are handed back as their
 * constructors left them.
 */
#include "skills/SkillFactory.h"

#include <array>

#include "config/Configuration.h"
#include "skills/AirSpells.h"
#include "skills/FireSpells.h"
#include "skills/IceSpells.h"
#include "skills/Skill.h"
#include "skills/TutorialSpells.h"
#include "skills/monsterSkills/TroggleCharge.h"

namespace kelto {

namespace {

using C = Configuration;
using D = DisciplineType;
using S = SkillType;
using Dmg = DamageType;

// The nine spells are aimed before they are performed; the cursed candy and the attacks are not.
constexpr std::array<SkillRow, 26> kRows{{
    // kind, discipline, tier, max, start, range, damage, type, mustBeCast, canBeScroll, duration,
    // candy (HUD / board), picker prefix
    {S::Snowball, D::Ice, 1, C::CooldownSnowball, 0, C::floeRange, 1, Dmg::CHILL, true, true, 0,
     "candy_snowball", "candy_small_snowball", "Snowball - Launch an ice block in a direction ("},
    {S::Floe, D::Ice, 2, C::CooldownFloe, 0, 2, 1, Dmg::CHILL, true, false, 0, "candy_floe", "candy_small_floe",
     "Floe - Create Floe in a direction and freeze adjacent monsters. ("},
    {S::Abomination, D::Ice, 3, C::CooldownAbomination, 0, 0, 0, Dmg::NORMAL, true, false, 8, "candy_abomination",
     "candy_small_abomination",
     "Turn into an invincible ice-monster with great strength. Eat floes to extend duration! ("},
    {S::Dash, D::Air, 1, C::CooldownDraw, 0, 1, 0, Dmg::NORMAL, true, true, 0, "candy_rush", "candy_small_draw",
     "Dash - Zip to a monster or pillar, or switch places with an adjacent monster. ("},
    {S::Jump, D::Air, 2, C::CooldownJump, 0, 2, 0, Dmg::NORMAL, true, false, 0, "candy_jump", "candy_small_jump",
     "Jump - Launch yourself through the air.  ("},
    {S::Gale, D::Air, 3, C::CooldownGale, 0, 0, 1, Dmg::CHILL, true, false, 0, "candy_gale", "candy_small_gale",
     "Gale - All monsters within 2 tiles are moved 1 tile in a chosen direction ("},
    {S::Flames, D::Fire, 1, C::CooldownFlames, 0, 2, 0, Dmg::NORMAL, true, true, 0, "candy_flametrap",
     "candy_small_flame", "FireTrap - Create a ring of up to six flames around you on un-occupied tiles ("},
    {S::Blast, D::Fire, 3, C::CooldownBlast, 0, 4, 0, Dmg::NORMAL, true, false, 0, "candy_blast", "candy_small_blast",
     "Blast - Fire-attack three tiles in a line, and create fires ("},
    {S::Rotisserie, D::Fire, 2, C::CooldownRotisserie, 0, 0, 0, Dmg::NORMAL, true, true, 0, "candy_rotisserie",
     "candy_small_rotisserie", "Rotisserie - Rotate (left=clockwise, right=ccw), trailing flame. ("},

    {S::Curse, D::Scroll, 0, 2, 0, 1, 1, Dmg::NORMAL, false, false, 0, "candy_curse", "scroll", ""},
    {S::BatBite, D::Monster, 0, C::BatBiteCooldown, 0, 1, 1, Dmg::NORMAL, false, false, 0, nullptr, nullptr, ""},
    {S::CurseAttack, D::Monster, 0, C::CurseAttackCooldown, C::CurseAttackCooldown, 1, 1, Dmg::NORMAL, false, false,
     0, nullptr, nullptr, ""},
    {S::HealthSap, D::Monster, 0, C::HealthSapCooldown, C::HealthSapCooldown, 0, 0, Dmg::NORMAL, false, false, 0,
     nullptr, nullptr, ""},
    {S::Bite, D::Monster, 0, C::BiteCooldown, 0, 1, 1, Dmg::NORMAL, false, false, 0, nullptr, nullptr, ""},
    {S::OktoBite, D::Monster, 0, C::OktoBiteCooldown, 0, 1, 1, Dmg::NORMAL, false, false, 0, nullptr, nullptr, ""},
    {S::SquidBite, D::Monster, 0, C::SquidBiteCooldown, 1, 1, 1, Dmg::NORMAL, false, false, 0, nullptr, nullptr, ""},
    {S::SlimeShove, D::Monster, 0, C::SlimeShoveCooldown, 0, 1, 1, Dmg::SHOVE, false, false, 0, nullptr, nullptr, ""},
    {S::Foxy_Hurl_Rock, D::Monster, 0, C::ThrowStoneCooldown, C::ThrowStoneCooldown, C::ThrowStoneRange, 1,
     Dmg::NORMAL, false, false, 0, nullptr, nullptr, ""},
    {S::Gwenny_Hurl_Rock, D::Monster, 0, C::GwennyStoneCooldown, C::GwennyStoneCooldown, C::ThrowStoneRange, 1,
     Dmg::NORMAL, false, false, 0, nullptr, nullptr, ""},
    {S::Throw, D::Monster, 0, C::ThrowCooldown, C::ThrowCooldown, C::ThrowEnemyRange, 0, Dmg::NORMAL, false, false,
     0, nullptr, nullptr, ""},
    {S::TeleSwap, D::Monster, 0, C::TeleSwapCooldown, 0, C::TeleSwapMaxDistance, 0, Dmg::NORMAL, false, false, 0,
     nullptr, nullptr, ""},
    {S::Stomp, D::Monster, 0, 1, 1, 1, 1, Dmg::NORMAL, false, false, 0, nullptr, nullptr, ""},
    {S::SummonBlackBat, D::Monster, 0, C::SummonBlackBatCooldown, C::SummonBlackBatCooldown, 1, 1, Dmg::NORMAL,
     false, false, 0, nullptr, nullptr, ""},
    {S::BlackBatBite, D::Monster, 0, C::BlackBatBiteCooldown, 0, 1, 2, Dmg::NORMAL, false, false, 0, nullptr,
     nullptr, ""},
    {S::CharlesShove, D::Monster, 0, C::CharlesShoveCooldown, 0, 1, 1, Dmg::SHOVE, false, false, 0, nullptr, nullptr,
     ""},
    {S::BruteShove, D::Monster, 0, C::BruteShoveCooldown, 0, 1, 1, Dmg::SHOVE, false, false, 0, nullptr, nullptr, ""},
}};

/// The kinds with a class of their own; the class takes its settings from the kind's row.
std::shared_ptr<Skill> ofClass(SkillType type) {
    // A spell that has a row but loses its case here would still be built, as a plain Skill whose
    // performAttack finds no matching case and only exhausts it. make_shared matters too: execute
    // calls shared_from_this, which needs a skill already held by a shared_ptr.
    switch (type) {
    case S::Snowball: return std::make_shared<SnowballSkill>();
    case S::Floe: return std::make_shared<FloeSkill>();
    case S::Abomination: return std::make_shared<AbominationSkill>();
    case S::Dash: return std::make_shared<DashSkill>();
    case S::Jump: return std::make_shared<JumpSkill>();
    case S::Gale: return std::make_shared<GaleSkill>();
    case S::Flames: return std::make_shared<FlamesSkill>();
    case S::Blast: return std::make_shared<BlastSkill>();
    case S::Rotisserie: return std::make_shared<RotisserieSkill>();
    // The three practice spells and the charge have no row in the table, so without these cases
    // newSkill would return nullptr for them.
    case S::FakeSnowball: return std::make_shared<FakeSnowball>();
    case S::FakeJump: return std::make_shared<FakeJump>();
    case S::FakeFloe: return std::make_shared<FakeFloe>();
    case S::TroggleCharge: return std::make_shared<TroggleCharge>();
    // Null here means "no class of its own" and sends newSkill on to the table; it is not yet a
    // failure.
    default: return nullptr;
    }
}

} // namespace

const SkillRow* SkillFactory::row(SkillType type) {
    // The first match wins, so a second row for the same kind would never be read. The array size
    // must follow the number of rows: too many do not compile, while too few leave a zero-filled
    // last row with a null pickerPrefix. The returned pointer leads into the static table, stays
    // valid for the whole run and must not be deleted.
    for (const SkillRow& r : kRows)
        if (r.kind == type) return &r;
    return nullptr;
}

void SkillFactory::applyRow(Skill& skill, const SkillRow& r) {
    // performAttack switches on this kind, and a plain skill without one would only exhaust
    // itself.
    skill.skillType = r.kind;
    skill.disciplineType = r.discipline;
    skill.tier = r.tier;
    // The two cooldowns are independent. Curse has a maximum of 2 but starts at 0, so it can be
    // used at once; Stomp has 1 for both and has to wait before its first use.
    skill.maxCooldown = r.maxCooldown;
    // A new skill has no owner to tint yet, so its start cooldown goes straight into the field.
    skill.remainingCooldown = r.startCooldown;
    skill.range = r.range;
    skill.baseDamage = r.baseDamage;
    skill.damageType = r.damageType;
    skill.mustBeCast = r.mustBeCast;
    skill.canBeScroll = r.canBeScroll;
    skill.duration = r.duration;
    if (r.candyName) skill.candyName = r.candyName;
    if (r.smallCandyName) skill.smallCandyName = r.smallCandyName;
    // The test reads the first character, so the prefix may be empty but never null. An empty one
    // gives an empty text instead of a lone number and bracket. With a maximum cooldown of 3, a
    // prefix ending in "(" becomes a text ending in "(3)".
    skill.skillPickerText = *r.pickerPrefix ? r.pickerPrefix + std::to_string(r.maxCooldown) + ")" : "";
}

std::shared_ptr<Skill> SkillFactory::newSkill(std::optional<SkillType> type) {
    if (!type) return nullptr;
    // This has to come before the table lookup, because the nine spells are in both places and
    // would otherwise come out as plain Skills without their own behaviour.
    if (auto skill = ofClass(*type)) return skill;
    const SkillRow* r = row(*type);
    // A kind with neither a class nor a row ends here, so callers have to be ready for a null
    // result.
    if (!r) return nullptr;
    // The owner is left for the caller to set. Until then performAttack takes the hero himself as
    // the attacker, and summonBlackBat returns without doing anything.
    auto skill = std::make_shared<Skill>();
    applyRow(*skill, *r);
    return skill;
}

} // namespace kelto
