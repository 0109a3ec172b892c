#pragma once
// The game's compiled-in constants: codes of game modes, input modes and tilesets, and the numbers that
// tune the rules. Nothing changes them while the application runs. Delays are in milliseconds where the
// runtime's timer takes them and in seconds where the tweening facility takes them; each says which.
#include <array>
#include <cstdint>

#include "config/DisplayConstants.h"
#include "core/Kinds.h"

namespace kelto {

/// All-static table of the game's constants (the display constants come from DisplayConstants).
struct Configuration : DisplayConstants {
    Configuration() = delete;

    // ---- Game modes (held by Registry::difficulty; stored in saved games, so the values are fixed) ----
    static constexpr int STORY = 0;
    static constexpr int EASY = 1;
    static constexpr int NORMAL = 2;
    static constexpr int HARD = 3;
    static constexpr int DEBUG = 4;
    static constexpr int PLACEMENT = 5;
    static constexpr int MADNESS = 6;
    static constexpr int MASTER = 7;
    static constexpr int TUTORIAL = 8;

    /// Input modes (held by Registry::inputMode, and by a conversation for when it ends): what a tap does.
    enum class InputMode {
        GAME = 0,
        CUTSCENE = 1,
        REQUIRED_DIRECTION = 2,
        REQUIRED_TILTED_DIRECTION = 3,
        REQUIRED_HUD = 4,
        ADVANCE_CUTSCENE = 5,
        ADVANCE_AUTOMATIC = 6,
    };
    using enum InputMode;

    // ---- Tilesets (a level's theme) ----
    static constexpr int Cellar = 0;
    static constexpr int Dungeon = 1;
    static constexpr int Sewer = 2;
    static constexpr int Cave = 3;
    static constexpr int DamagedSewer = 4;     // no level uses 4, 5 or 6 and no drawing knows them
    static constexpr int DamagedDungeon = 5;
    static constexpr int DamagedCellar = 6;
    static constexpr int Castle = 7;
    /// The tilesets play mode draws from, in this order.
    static constexpr std::array<int, 5> allTilesets = {Cellar, Dungeon, Sewer, Cave, Castle};

    // ---- Board layout ----
    static constexpr int levelWidth = 30;
    static constexpr int levelHeight = 25;
    /// Tile (x, y) is anchored at pixel (tileWidth * x - tileWidth / 2 * y, tileYShift * y).
    static constexpr int tileWidth = 50;
    static constexpr int tileYShift = 43;
    static constexpr int tileHeight = 70;

    // ---- Notes ----
    static constexpr int storyModeIntroNote = 0;
    static constexpr int playModeIntroNote = 1;
    static constexpr int placementModeIntroNote = 2;
    static constexpr int titleScreenWarningNote = 3;
    static constexpr int noteGridWidth = 5;
    static constexpr int noteGridHeight = 7;
    static constexpr int noteGridPixelDistance = 55;
    static constexpr int chanceForNote = 20;        // percent
    static constexpr int storyChanceForNote = 60;   // percent

    // ---- Dialogue timing (ms) ----
    static constexpr int conversationTimerGameplay = 4000;
    static constexpr int cutsceneNewLineTimer = 1000;

    // ---- Spell cooldowns (recharge steps) ----
    static constexpr int CooldownSnowball = 4;
    static constexpr int CooldownFloe = 3;
    static constexpr int CooldownAbomination = 7;
    static constexpr int CooldownDraw = 3;   // the Dash spell
    static constexpr int CooldownJump = 4;
    static constexpr int CooldownGale = 7;
    static constexpr int CooldownFlames = 4;
    static constexpr int CooldownRotisserie = 4;
    static constexpr int CooldownBlast = 5;

    // ---- Monster attacks ----
    static constexpr int BatBiteCooldown = 5;
    static constexpr int BiteCooldown = 5;
    static constexpr int CurseAttackCooldown = 4;
    static constexpr int HealthSapCooldown = 4;
    static constexpr int SquidBiteCooldown = 2;
    static constexpr int SlimeShoveCooldown = 5;
    static constexpr int BruteShoveCooldown = 4;
    static constexpr int CharlesShoveCooldown = 2;
    static constexpr int ThrowStoneCooldown = 5;
    static constexpr int GwennyStoneCooldown = 2;
    static constexpr int TeleSwapCooldown = 5;
    static constexpr int SummonBlackBatCooldown = 4;
    static constexpr int troggleChargeCooldown = 2;
    static constexpr int OktoBiteCooldown = 2;
    static constexpr int ThrowCooldown = 5;
    static constexpr int BlackBatBiteCooldown = 5;
    static constexpr int ThrowStoneRange = 4;
    static constexpr int ThrowEnemyRange = 4;

    // ---- Spell rules ----
    static constexpr int snowballFreezeDuration = 6;
    static constexpr int iceSpellAdjacentFreezeDuration = 1;
    static constexpr int floeRange = 1;
    static constexpr int galeRange = 4;
    static constexpr int galePushDistance = 1;
    static constexpr int smokeyFlavorDuration = 1;
    static constexpr int AbominationDuration = 6;
    static constexpr int ABOMINATION_ATTACK_FREEZE_DURATION = 2;
    static constexpr int ABOMINATION_ATTACK_BOUNCE_DISTANCE = 2;
    static constexpr int flameTimer = 64;
    static constexpr int floeMeltTimer = 10;

    // ---- Monster rules ----
    static constexpr int HeavyHP = 1;
    static constexpr int lichDrainDistance = 2;
    static constexpr int rangedAttackRange = 2;
    static constexpr int TeleSwapMaxDistance = 2;
    static constexpr int SlimeTimeUntilReady = 4;
    static constexpr int trogglePossibleChargeDistance = 3;
    static constexpr int troggleFixedChargeDistance = 2;
    static constexpr int charlesShoveDistance = 2;
    static constexpr int bruteThrowDistance = 3;
    static constexpr int blueFairyAmmo = 6;
    static constexpr int redFairyAmmo = 3;
    static constexpr int purpleFairyAmmo = 4;

    // ---- The hero ----
    static constexpr int keltoMaxHealth = 7;
    static constexpr int keltoEndLevelHealthBonus = 2;
    static constexpr int drowningPenalty = 1;
    static constexpr int monsterAwakenRange = 4;
    static constexpr double arcTimer = 0.45;   // s

    // ---- Level generation ----
    /// Default pixel origin of a level's wall frame (levels keep their own copy).
    static constexpr int startingWallX = -56;
    static constexpr int startingWallY = 30;
    static constexpr double percentChanceToCurveDownward = 0.7;
    static constexpr int baseAmountOfRowsBonus = 10;
    static constexpr double rowsPerMonster = 0.3;
    static constexpr int rowsAtEachThickness = 2;
    static constexpr int maxThickness = 6;
    static constexpr int minPillars = 3;
    static constexpr int maxPillars = 7;
    static constexpr int minHoles = 2;
    static constexpr int maxHoles = 7;
    static constexpr int playModeCandiesOnLevel1 = 1;
    static constexpr int playModeCandiesPerLevel = 1;
    static constexpr int playModeDuplicateCandyRatio = 2;
    static constexpr double baseOrbRemovalPercentage = 0.4;

    // ---- Goals and the ladder ----
    static constexpr int firstNormalLevel = 4;
    static constexpr int firstHardLevel = 7;
    static constexpr int firstMasterLevel = 10;
    /// Score goal of ladder levels 1 to 9, indexed by level - 1.
    static constexpr std::array<int, 9> gameScoreGoalsArray = {25, 40, 55, 40, 60, 80, 70, 90, 110};
    static constexpr int baseMasterModeScoreGoals = 100;
    static constexpr int masterModeExtraPerLevel = 20;
    /// Rank name of ladder levels 1 to 9, indexed by level - 1.
    static constexpr std::array<const char*, 9> rankNames = {
        "Rat", "Slime", "Bat", "Squid", "Brute", "Troggle", "Lich", "Curse Kid", "Yeti",
    };
    static constexpr std::array<int, 9> placementGoalsArray = {8, 20, 35, 50, 60, 80, 90, 110, 130};
    static constexpr int placementMasterThreshold = 150;
    static constexpr int XPGainedForWin = 10;
    static constexpr int winStreakBonus1 = 3;
    static constexpr int winStreakBonus2 = 6;
    static constexpr int winStreakBonus3OrHigher = 12;
    static constexpr int easyLossXPPenalty = 0;
    static constexpr int normalLossXPPenalty = -6;
    static constexpr int hardLossXPPenalty = -10;
    static constexpr int masterLossXPPenalty = -10;
    /// Spells granted at the start of each play level, indexed by level index - 1: a positive entry is
    /// that many random normal spells, -1 one random ultimate spell; later levels grant none.
    static constexpr std::array<int, 4> easyModeSkillDistribution = {2, 1, -1, 1};
    static constexpr std::array<int, 4> normalModeSkillDistribution = {2, 1, -1, 1};
    static constexpr std::array<int, 3> hardModeSkillDistribution = {3, -1, 1};
    static constexpr std::array<int, 2> masterModeSkillDistribution = {4, -1};

    // ---- Bonus segments and the goal bar ----
    static constexpr int startingSegments = 13;
    static constexpr int startingBonusPoints = 3;
    static constexpr int maxSegments = 15;
    /// Highest segment count of each tier; bonusLevelN is the points per kill in tier N.
    static constexpr int segmentsLevel1 = 1;
    static constexpr int segmentsLevel2 = 9;
    static constexpr int segmentsLevel3 = 13;
    static constexpr int segmentsLevel4 = 15;
    static constexpr int bonusLevel1 = 1;
    static constexpr int bonusLevel2 = 2;
    static constexpr int bonusLevel3 = 3;
    static constexpr int bonusLevel4 = 4;
    static constexpr int segmentDrainTimer = 1;
    static constexpr int monsterKillSegmentRewardEasy = 6;
    static constexpr int monsterKillSegmentRewardNormal = 5;
    static constexpr int monsterKillSegmentRewardHard = 4;
    static constexpr int monsterKillSegmentRewardMaster = 4;
    static constexpr int keltoEndLevelSegmentBonus = 3;
    static constexpr int EASY_DIFFICUlTY_HP_UP_SCORE = 30;
    static constexpr double segmentUpdateTimer = 0.15;   // s
    static constexpr int brashnessBarWidth = 20;
    static constexpr int brashnessBarHeight = 37;
    static constexpr int brashnessBarX = 260;
    static constexpr int brashnessBarY = 90;   // the HUD adds the tall-screen adjustment

    // ---- Audio ----
    static constexpr double soundVolume = 0.25;
    static constexpr double musicVolume = 0.17;

    // ---- Lists of kinds ----
    /// The normal (tier 1 and 2) spells the game grants at random.
    static constexpr std::array<SkillType, 6> normalSkillTypes = {
        SkillType::Dash, SkillType::Snowball, SkillType::Flames,
        SkillType::Rotisserie, SkillType::Jump, SkillType::Floe,
    };
    /// The monster kinds the Madness generator mixes from.
    static constexpr std::array<ActorType, 13> allMonsters = {
        ActorType::Bat, ActorType::Brute, ActorType::FoxyMama, ActorType::CharlesTheSlime,
        ActorType::Troggle, ActorType::Yeti, ActorType::Lich, ActorType::CurseKid,
        ActorType::LordVargas, ActorType::Slime, ActorType::Rat, ActorType::Gwenny, ActorType::Squid,
    };
};

} // namespace kelto
