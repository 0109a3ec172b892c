#pragma once
// The kind enumerations shared across the game. Each value has a name and an index (its position);
// saved records hold values by name and several rules choose by index, so both orders are fixed.
// Each enumeration is written once, as a list that makes both its values and its name table.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace kelto {

/// Name table of a kind enumeration, made by KELTO_KIND_ENUM. `names[i]` is the name of the value with
/// index i, and `typeName` names the enumeration itself (for saved records).
template <class E>
struct EnumTable;

#define KELTO_ENUM_VALUE(v) v,
#define KELTO_ENUM_NAME(v) #v,
/// Declares `enum class E : int` with the values of the list LIST(X) in order, and its EnumTable with
/// their names, from that one list.
#define KELTO_KIND_ENUM(E, LIST)                                     \
    enum class E : int { LIST(KELTO_ENUM_VALUE) };                   \
    template <>                                                      \
    struct EnumTable<E> {                                            \
        static constexpr const char* typeName = #E;                  \
        static constexpr std::array names = {LIST(KELTO_ENUM_NAME)}; \
    }

#define KELTO_ACTOR_TYPES(X) \
    X(KELTO) X(Argo) X(Abomination) X(Gwenny) X(Healer) X(CharlesTheSlime) X(Rat) X(Guardian) X(LordVargas) \
    X(RedFairy) X(PurpleFairy) X(BlueFairy) X(Troggle) X(FoxyMama) X(Lich) X(Brute) X(Slime) X(Trickster) \
    X(StoneKitten) X(CurseKid) X(Bat) X(Yeti) X(Squid) X(BlackBat) X(BlackRat) X(Jester) X(QuillshActor) \
    X(King) X(Chaunko) X(ChaseChaunko) X(SleepyRat) X(NotAsSleepyRat) X(TutorialSlime) X(Tutorial2Rat) \
    X(Flame) X(Floe) X(Current) X(Pillar) X(Scroll) X(Cover) X(IntroSlime) X(IntroBat) X(IntroFoxyMama) \
    X(IntroBrute) X(IntroTrickster) X(IntroTroggle) X(IntroLich) X(IntroLordVargas) X(IntroCurseKid) \
    X(JammedPillar) X(HarmlessBat) X(HarmlessBrute)
/// Every kind of actor: the hero, monsters, the boss and covers, pillars, scene actors, and a few kinds
/// no actor is ever built of. The introduction kinds are exactly indices 40 to 48.
KELTO_KIND_ENUM(ActorType, KELTO_ACTOR_TYPES);

#define KELTO_STATUS_TYPES(X) \
    X(Frozen) X(Abomination) X(Stunned) X(Ready) X(Flattened) X(Blazing) X(FireImmune) X(WindTrail) \
    X(SmokeyFlavor)
/// The timed statuses an actor can hold.
KELTO_KIND_ENUM(StatusType, KELTO_STATUS_TYPES);

#define KELTO_DAMAGE_TYPES(X) \
    X(NORMAL) X(FIRE) X(CHILL) X(SHOVE)
/// The kind of damage handed to takeDamage and stored on every skill.
KELTO_KIND_ENUM(DamageType, KELTO_DAMAGE_TYPES);

#define KELTO_SKILL_TYPES(X) \
    X(Snowball) X(Floe) X(Abomination) X(Dash) X(Jump) X(Gale) X(Flames) X(Blast) X(Rotisserie) X(Curse) \
    X(BatBite) X(CurseAttack) X(HealthSap) X(Bite) X(OktoBite) X(SquidBite) X(SlimeShove) X(Foxy_Hurl_Rock) \
    X(Gwenny_Hurl_Rock) X(Throw) X(TeleSwap) X(TroggleCharge) X(Stomp) X(SummonBlackBat) X(BlackBatBite) \
    X(Injection) X(CharlesShove) X(FakeSnowball) X(FakeJump) X(FakeFloe) X(BruteShove)
/// Every kind of skill: the hero's nine spells, the cursed candy, the monster attacks and the tutorial
/// variants. The indices are not in tier order (Blast 7, Rotisserie 8).
KELTO_KIND_ENUM(SkillType, KELTO_SKILL_TYPES);

#define KELTO_DISCIPLINE_TYPES(X) \
    X(Ice) X(Air) X(Fire) X(Scroll) X(Monster)
/// The discipline of a skill; its name (lower-cased) also names spell-button pictures.
KELTO_KIND_ENUM(DisciplineType, KELTO_DISCIPLINE_TYPES);

#define KELTO_TERRAIN_TYPES(X) \
    X(BubblingWater) X(Floe) X(Flame) X(Current) X(Highlight) X(FireHighlight) X(IceHighlight) X(AirHighlight) \
    X(Orb) X(Scroll) X(Arrow) X(FireArrowRight) X(FireArrowUpRight) X(FireArrowDownRight) X(FireArrowDownLeft) \
    X(FireArrowLeft) X(FireArrowUpLeft) X(AirArrowRight) X(AirArrowUpRight) X(AirArrowDownRight) \
    X(AirArrowDownLeft) X(AirArrowLeft) X(AirArrowUpLeft) X(IceArrowRight) X(IceArrowUpRight) \
    X(IceArrowDownRight) X(IceArrowDownLeft) X(IceArrowLeft) X(IceArrowUpLeft) X(CutsceneActivator) \
    X(CommandActivator) X(CastleCarpetDecal) X(ThroneDecal) X(ArgoChamber) X(Note) X(TutorialScroll) X(Portal) \
    X(ExitTile) X(RotisserieOverlay) X(GaleOverlay) X(ChaunkoFakeWall) X(FakeAbomination) X(PermaFloe)
/// Every kind of feature that can lie on a tile; the terrain factory chooses by index.
KELTO_KIND_ENUM(TerrainType, KELTO_TERRAIN_TYPES);

#define KELTO_EFFECT_TYPES(X) \
    X(PlayerAttack) X(MonsterAttack) X(Splash) X(SplashUpper) X(SplashLower) X(Snowball) \
    X(MonsterCooldownReady) X(SingleFlame) X(ThrowBlast) X(HudHealthFlash) X(MonsterAttackMultiple) \
    X(FakeShadow) X(ThrowToy) X(ToyBreak) X(WarpOut) X(IceDust) X(WarpIn) X(Text) X(MonsterCooldownFlash) \
    X(FoxyRockDownRight) X(FoxyRockRight) X(FoxyRockUpRight) X(FoxyRockDownLeft) X(FoxyRockLeft) \
    X(FoxyRockUpLeft) X(SmokeyFlavorPuff) X(TeleportPuff) X(StunnedEffect) X(Explosion) X(LichAttack) \
    X(PinkExplosion)
/// Every kind of one-shot board effect.
KELTO_KIND_ENUM(EffectType, KELTO_EFFECT_TYPES);

// ---- Generic access, for the serializer and for code that walks all values ----

template <class E>
constexpr int enumCount() {
    return static_cast<int>(EnumTable<E>::names.size());
}

template <class E>
constexpr int enumIndex(E e) {
    return static_cast<int>(e);
}

/// The value's name; "" for a value outside the enumeration (only reachable through a bad cast).
template <class E>
constexpr const char* enumName(E e) {
    const int i = enumIndex(e);
    return (i >= 0 && i < enumCount<E>()) ? EnumTable<E>::names[static_cast<std::size_t>(i)] : "";
}

template <class E>
constexpr std::optional<E> enumFromIndex(int i) {
    if (i < 0 || i >= enumCount<E>()) return std::nullopt;
    return static_cast<E>(i);
}

/// Exact, case-sensitive lookup by name.
template <class E>
constexpr std::optional<E> enumFromName(std::string_view n) {
    for (int i = 0; i < enumCount<E>(); ++i)
        if (n == EnumTable<E>::names[static_cast<std::size_t>(i)]) return static_cast<E>(i);
    return std::nullopt;
}

/// All values in index order.
template <class E>
std::vector<E> allEnums() {
    std::vector<E> out;
    out.reserve(static_cast<std::size_t>(enumCount<E>()));
    for (int i = 0; i < enumCount<E>(); ++i) out.push_back(static_cast<E>(i));
    return out;
}

// ---- Named conveniences ----

inline constexpr int actorTypeCount = enumCount<ActorType>();
inline constexpr int statusTypeCount = enumCount<StatusType>();
inline constexpr int damageTypeCount = enumCount<DamageType>();
inline constexpr int skillTypeCount = enumCount<SkillType>();
inline constexpr int disciplineTypeCount = enumCount<DisciplineType>();
inline constexpr int terrainTypeCount = enumCount<TerrainType>();
inline constexpr int effectTypeCount = enumCount<EffectType>();

const char* name(ActorType v);
const char* name(StatusType v);
const char* name(DamageType v);
const char* name(SkillType v);
const char* name(DisciplineType v);
const char* name(TerrainType v);
const char* name(EffectType v);

std::optional<ActorType> actorTypeFromName(std::string_view n);
std::optional<StatusType> statusTypeFromName(std::string_view n);
std::optional<DamageType> damageTypeFromName(std::string_view n);
std::optional<SkillType> skillTypeFromName(std::string_view n);
std::optional<DisciplineType> disciplineTypeFromName(std::string_view n);
std::optional<TerrainType> terrainTypeFromName(std::string_view n);
std::optional<EffectType> effectTypeFromName(std::string_view n);

/// The nine introduction monsters, which are kept together in the index range 40 to 48.
constexpr bool isIntroductionKind(ActorType t) {
    return enumIndex(t) >= enumIndex(ActorType::IntroSlime) && enumIndex(t) <= enumIndex(ActorType::IntroCurseKid);
}

} // namespace kelto
