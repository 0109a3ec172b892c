#pragma once
// The kind enumerations shared across the game. Each value has a name and an index (its position);
// saved records hold values by name and several rules choose by index, so both orders are fixed.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace kelto {

/// Every kind of actor: the hero, monsters, the boss and covers, pillars, scene actors, and a few kinds
/// no actor is ever built of. The introduction kinds are exactly indices 40 to 48.
enum class ActorType : int {
    KELTO, Argo, Abomination, Gwenny, Healer, CharlesTheSlime, Rat, Guardian, LordVargas, RedFairy,
    PurpleFairy, BlueFairy, Troggle, FoxyMama, Lich, Brute, Slime, Trickster, StoneKitten, CurseKid,
    Bat, Yeti, Squid, BlackBat, BlackRat, Jester, QuillshActor, King, Chaunko, ChaseChaunko,
    SleepyRat, NotAsSleepyRat, TutorialSlime, Tutorial2Rat, Flame, Floe, Current, Pillar, Scroll, Cover,
    IntroSlime, IntroBat, IntroFoxyMama, IntroBrute, IntroTrickster, IntroTroggle, IntroLich,
    IntroLordVargas, IntroCurseKid, JammedPillar, HarmlessBat, HarmlessBrute,
};

/// The timed statuses an actor can hold.
enum class StatusType : int {
    Frozen, Abomination, Stunned, Ready, Flattened, Blazing, FireImmune, WindTrail, SmokeyFlavor,
};

/// The kind of damage handed to takeDamage and stored on every skill.
enum class DamageType : int { NORMAL, FIRE, CHILL, SHOVE };

/// Every kind of skill: the hero's nine spells, the cursed candy, the monster attacks and the tutorial
/// variants. The indices are not in tier order (Blast 7, Rotisserie 8).
enum class SkillType : int {
    Snowball, Floe, Abomination, Dash, Jump, Gale, Flames, Blast, Rotisserie, Curse,
    BatBite, CurseAttack, HealthSap, Bite, OktoBite, SquidBite, SlimeShove, Foxy_Hurl_Rock,
    Gwenny_Hurl_Rock, Throw, TeleSwap, TroggleCharge, Stomp, SummonBlackBat, BlackBatBite, Injection,
    CharlesShove, FakeSnowball, FakeJump, FakeFloe, BruteShove,
};

/// The discipline of a skill; its name (lower-cased) also names spell-button pictures.
enum class DisciplineType : int { Ice, Air, Fire, Scroll, Monster };

/// Every kind of feature that can lie on a tile; the terrain factory chooses by index.
enum class TerrainType : int {
    BubblingWater, Floe, Flame, Current, Highlight, FireHighlight, IceHighlight, AirHighlight, Orb, Scroll,
    Arrow, FireArrowRight, FireArrowUpRight, FireArrowDownRight, FireArrowDownLeft, FireArrowLeft,
    FireArrowUpLeft, AirArrowRight, AirArrowUpRight, AirArrowDownRight, AirArrowDownLeft, AirArrowLeft,
    AirArrowUpLeft, IceArrowRight, IceArrowUpRight, IceArrowDownRight, IceArrowDownLeft, IceArrowLeft,
    IceArrowUpLeft, CutsceneActivator, CommandActivator, CastleCarpetDecal, ThroneDecal, ArgoChamber,
    Note, TutorialScroll, Portal, ExitTile, RotisserieOverlay, GaleOverlay, ChaunkoFakeWall,
    FakeAbomination, PermaFloe,
};

/// Every kind of one-shot board effect.
enum class EffectType : int {
    PlayerAttack, MonsterAttack, Splash, SplashUpper, SplashLower, Snowball, MonsterCooldownReady,
    SingleFlame, ThrowBlast, HudHealthFlash, MonsterAttackMultiple, FakeShadow, ThrowToy, ToyBreak,
    WarpOut, IceDust, WarpIn, Text, MonsterCooldownFlash, FoxyRockDownRight, FoxyRockRight,
    FoxyRockUpRight, FoxyRockDownLeft, FoxyRockLeft, FoxyRockUpLeft, SmokeyFlavorPuff, TeleportPuff,
    StunnedEffect, Explosion, LichAttack, PinkExplosion,
};

/// Name table of a kind enumeration; specialised for each one below. `names[i]` is the name of the
/// value with index i, and `typeName` names the enumeration itself (for saved records).
template <class E>
struct EnumTable;

template <>
struct EnumTable<ActorType> {
    static constexpr const char* typeName = "ActorType";
    static constexpr std::array<const char*, 52> names = {
        "KELTO", "Argo", "Abomination", "Gwenny", "Healer", "CharlesTheSlime", "Rat", "Guardian",
        "LordVargas", "RedFairy", "PurpleFairy", "BlueFairy", "Troggle", "FoxyMama", "Lich", "Brute",
        "Slime", "Trickster", "StoneKitten", "CurseKid", "Bat", "Yeti", "Squid", "BlackBat", "BlackRat",
        "Jester", "QuillshActor", "King", "Chaunko", "ChaseChaunko", "SleepyRat", "NotAsSleepyRat",
        "TutorialSlime", "Tutorial2Rat", "Flame", "Floe", "Current", "Pillar", "Scroll", "Cover",
        "IntroSlime", "IntroBat", "IntroFoxyMama", "IntroBrute", "IntroTrickster", "IntroTroggle",
        "IntroLich", "IntroLordVargas", "IntroCurseKid", "JammedPillar", "HarmlessBat", "HarmlessBrute",
    };
};

template <>
struct EnumTable<StatusType> {
    static constexpr const char* typeName = "StatusType";
    static constexpr std::array<const char*, 9> names = {
        "Frozen", "Abomination", "Stunned", "Ready", "Flattened", "Blazing", "FireImmune", "WindTrail",
        "SmokeyFlavor",
    };
};

template <>
struct EnumTable<DamageType> {
    static constexpr const char* typeName = "DamageType";
    static constexpr std::array<const char*, 4> names = {"NORMAL", "FIRE", "CHILL", "SHOVE"};
};

template <>
struct EnumTable<SkillType> {
    static constexpr const char* typeName = "SkillType";
    static constexpr std::array<const char*, 31> names = {
        "Snowball", "Floe", "Abomination", "Dash", "Jump", "Gale", "Flames", "Blast", "Rotisserie",
        "Curse", "BatBite", "CurseAttack", "HealthSap", "Bite", "OktoBite", "SquidBite", "SlimeShove",
        "Foxy_Hurl_Rock", "Gwenny_Hurl_Rock", "Throw", "TeleSwap", "TroggleCharge", "Stomp",
        "SummonBlackBat", "BlackBatBite", "Injection", "CharlesShove", "FakeSnowball", "FakeJump",
        "FakeFloe", "BruteShove",
    };
};

template <>
struct EnumTable<DisciplineType> {
    static constexpr const char* typeName = "DisciplineType";
    static constexpr std::array<const char*, 5> names = {"Ice", "Air", "Fire", "Scroll", "Monster"};
};

template <>
struct EnumTable<TerrainType> {
    static constexpr const char* typeName = "TerrainType";
    static constexpr std::array<const char*, 43> names = {
        "BubblingWater", "Floe", "Flame", "Current", "Highlight", "FireHighlight", "IceHighlight",
        "AirHighlight", "Orb", "Scroll", "Arrow", "FireArrowRight", "FireArrowUpRight",
        "FireArrowDownRight", "FireArrowDownLeft", "FireArrowLeft", "FireArrowUpLeft", "AirArrowRight",
        "AirArrowUpRight", "AirArrowDownRight", "AirArrowDownLeft", "AirArrowLeft", "AirArrowUpLeft",
        "IceArrowRight", "IceArrowUpRight", "IceArrowDownRight", "IceArrowDownLeft", "IceArrowLeft",
        "IceArrowUpLeft", "CutsceneActivator", "CommandActivator", "CastleCarpetDecal", "ThroneDecal",
        "ArgoChamber", "Note", "TutorialScroll", "Portal", "ExitTile", "RotisserieOverlay", "GaleOverlay",
        "ChaunkoFakeWall", "FakeAbomination", "PermaFloe",
    };
};

template <>
struct EnumTable<EffectType> {
    static constexpr const char* typeName = "EffectType";
    static constexpr std::array<const char*, 31> names = {
        "PlayerAttack", "MonsterAttack", "Splash", "SplashUpper", "SplashLower", "Snowball",
        "MonsterCooldownReady", "SingleFlame", "ThrowBlast", "HudHealthFlash", "MonsterAttackMultiple",
        "FakeShadow", "ThrowToy", "ToyBreak", "WarpOut", "IceDust", "WarpIn", "Text",
        "MonsterCooldownFlash", "FoxyRockDownRight", "FoxyRockRight", "FoxyRockUpRight",
        "FoxyRockDownLeft", "FoxyRockLeft", "FoxyRockUpLeft", "SmokeyFlavorPuff", "TeleportPuff",
        "StunnedEffect", "Explosion", "LichAttack", "PinkExplosion",
    };
};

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
