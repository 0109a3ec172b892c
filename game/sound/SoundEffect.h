#pragma once
// The game's sound vocabulary: effect names (files "assets/sound/<name>.wav")
// and music tracks (files "assets/music/<track>").

namespace kelto {

/// Names of the game's sound effects and music tracks.
struct SoundEffect {
    SoundEffect() = delete;

    static constexpr const char* KELTO_ATTACK = "Attack";
    static constexpr const char* KELTO_CRITICAL = "Attack";
    static constexpr const char* MONSTER_ATTACK = "Bite";
    static constexpr const char* KELTO_SCREAM = "Kelto Scream";
    static constexpr const char* ITEM_PICKUP = "Pickup";
    static constexpr const char* LEVEL_COMPLETE = "levelend";
    static constexpr const char* COOLDOWN_OVER = "Cooldown";
    static constexpr const char* WALK = "Walk";
    static constexpr const char* COMBODOWN = "Combo_Down";
    static constexpr const char* SPLASH = "effect_splash";
    static constexpr const char* CLICK = "Select";
    static constexpr const char* HUDCLICK = "Click";
    static constexpr const char* BACK = "backButtonPress";
    static constexpr const char* CANCEL = "cantcast";
    static constexpr const char* LEARN_SPELL = "Learn_Spell";
    static constexpr const char* GUARDIAN_ENRAGE = "Guardian";
    static constexpr const char* RAT_DIE = "Meow!";
    static constexpr const char* SET_FLAME = "Set Flame";
    static constexpr const char* ROTISSERIE = "Rotisserie";
    static constexpr const char* ICE = "Ice";
    static constexpr const char* HEAL = "Fairy Heal";
    static constexpr const char* ICE_WALL = "Ice_Wall";
    static constexpr const char* GALE = "Gale";
    static constexpr const char* JUMP = "Skill_Jump";
    static constexpr const char* THROW_STONE = "Monster_Throw_Stone";
    static constexpr const char* LICH_SAP = "LichSap";
    static constexpr const char* BOMB = "Bomb";
    static constexpr const char* BOMB_LAY = "Bomb_Lay";
    static constexpr const char* SLIME_LAUNCH = "SlimeLaunch";
    static constexpr const char* SLIME_FLATTEN = "SlimeFlatten";
    static constexpr const char* BLAZING = "Blazing";
    static constexpr const char* ROCKET = "Rocket";
    static constexpr const char* CURRENT = "current";
    static constexpr const char* CURRENTWALK = "current_walk";
    static constexpr const char* TRICKSTERLAUGH = "Laugh";
    static constexpr const char* TROGGLEWARMUP = "Troggle";
    static constexpr const char* ABOMINATION = "Abomination";
    static constexpr const char* ABOMINATIONNODAMAGE = "abomination_nodamage";
    static constexpr const char* ORB_COLLECT = "OrbCollect";
    static constexpr const char* BLAZING_ON = "Blazing_On";
    static constexpr const char* BLAZING_OFF = "Blazing_Off";
    static constexpr const char* RUSH = "Rush";
    static constexpr const char* SQUIDSUMMON = "squid_summon";
    static constexpr const char* SQUIDATTACK = "squidattack";
    static constexpr const char* SUMMON_BAT = "bat_summon";
    static constexpr const char* HEAVY_LAND = "heavy_land";
    static constexpr const char* CRUSH = "crush";
    static constexpr const char* BUMP = "Bump";
    static constexpr const char* BRUTEBUMP = "brutebump";
    static constexpr const char* DASH_SWAP = "DashSwap";
    static constexpr const char* OBJECTIVE = "objective";
    static constexpr const char* MUSIC_GAMEPLAY1 = "gameplay1.mp3";
    static constexpr const char* MUSIC_GAMEPLAY3 = "gameplay3.mp3";
    static constexpr const char* MUSIC_TITLESCREEN = "titlescreen.mp3";
    static constexpr const char* MUSIC_GAMEOVER = "gameover.mp3";
    static constexpr const char* MUSIC_ARGO_OPENING = "argoopening.mp3";
    static constexpr const char* MUSIC_TUTORIAL = "quillsh.mp3";
    static constexpr const char* MUSIC_LOSE = "lose.mp3";
    static constexpr const char* MUSIC_STAFFROLL = "staffroll.mp3";
    static constexpr const char* MUSIC_OPENING = "opening.mp3";
    static constexpr const char* MUSIC_STORYGAMEPLAY = "storygameplay.mp3";
    static constexpr const char* MUSIC_ARGODIALOGUE = "argodialogue.mp3";
    static constexpr const char* MUSIC_ARGOENCOUNTER = "argoencounter.mp3";
    static constexpr const char* MUSIC_FINALBOSS = "finalboss.mp3";
    static constexpr const char* SEWER_PIPE_FALL = "sewer_pipe_fall";
    static constexpr const char* SEWER_PIPE_FALL2 = "sewer_pipe_fall2";
    static constexpr const char* SEWER_EARTHQUAKE = "sewer_earthquake";
    static constexpr const char* KELTO_FALL = "kelto_fall";
};

} // namespace kelto
