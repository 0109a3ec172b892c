#pragma once
// The names of every generated asset the game asks for: atlas frames and clip
// prefixes, picture files, sound effects and music tracks. The asset generator
// (tools/) builds from this list and the asset tests check the generated data
// against it, so a name added here is produced and verified in one go.
// Header-only with no dependencies, so the build-time tools can include it.
#include <array>
#include <string>
#include <string_view>

namespace kelto::assetnames {

/// How the game reads a name from an atlas.
enum class Lookup {
    Exact,  ///< one picture by its whole name
    Prefix, ///< a clip: every frame whose name begins with it, in name order
};

/// One name the game reads from an atlas.
struct AtlasName {
    std::string_view name;
    Lookup lookup;
    int minFrames; ///< frames a clip needs (held frames, members named exactly)
    bool reachable = true;
};

inline constexpr std::array<std::string_view, 5> kTilesets{"cellar_", "dungeon_", "sewer_", "caves_", "castle_"};

/// Highest wall-piece variant per tileset (same order as kTilesets).
inline constexpr std::array<int, 5> kTopWallVariants{2, 2, 2, 1, 1};
inline constexpr std::array<int, 5> kSideWallVariants{2, 2, 1, 0, 1};

inline constexpr std::array<std::string_view, 8> kWallPieces{
    "top_left_inner", "top_wall", "top_right_inner", "right_wall",
    "bottom_right_inner", "bottom_wall", "bottom_left_inner", "left_wall"};

/// Per-tileset clips; the full prefix is tileset + feature.
inline constexpr std::array<std::string_view, 7> kTileFeatures{
    "powertile_active", "powertile_fading", "exit_tile_active", "exit_fading",
    "splash_lower", "splash_upper", "pillar"};

/// Wall atlas names that are not built from the tileset tables above.
inline constexpr std::array<AtlasName, 14> kWallOthers{{
    {"caves_powertile_fading6", Lookup::Exact, 1},
    {"Icefloe", Lookup::Prefix, 2},
    {"effect_icefloe_cracked", Lookup::Prefix, 1},
    {"plugged_pipe", Lookup::Prefix, 1},
    {"sewer_hole", Lookup::Prefix, 1},
    {"sewer_bighole", Lookup::Prefix, 1},
    {"portal", Lookup::Prefix, 2},
    {"cover_blue", Lookup::Prefix, 2},
    {"cover_purple", Lookup::Prefix, 1},
    {"cover_red", Lookup::Prefix, 1},
    {"hud_selector_generic_", Lookup::Prefix, 2},
    {"hud_selector_ice_", Lookup::Prefix, 2},
    {"hud_selector_air_", Lookup::Prefix, 2},
    {"hud_selector_fire_", Lookup::Prefix, 2},
}};

/// Character atlas: actors, their clips and their shadow.
inline constexpr AtlasName kActors[] = {
    {"Kelto", Lookup::Prefix, 6},
    {"StafflessKelto", Lookup::Prefix, 6},
    {"frozen_cracked_kelto", Lookup::Prefix, 1},
    {"blue-abom", Lookup::Prefix, 2},
    {"Argo", Lookup::Prefix, 2},
    {"argofire", Lookup::Prefix, 2},
    {"Rat", Lookup::Prefix, 4},
    {"zarizevizari", Lookup::Prefix, 1},
    {"frozen_rat", Lookup::Prefix, 1},
    {"frozen_cracked_rat", Lookup::Prefix, 1},
    {"BlackRat", Lookup::Prefix, 4},
    {"Bat", Lookup::Prefix, 2},
    {"frozen_bat", Lookup::Prefix, 1},
    {"frozen_cracked_bat", Lookup::Prefix, 1},
    {"BlackBat", Lookup::Prefix, 2},
    {"frozen_cracked_blackbat", Lookup::Prefix, 1},
    {"Slime_not_flat", Lookup::Prefix, 2},
    {"Slime_flat", Lookup::Prefix, 1},
    {"frozen_slime", Lookup::Prefix, 1},
    {"frozen_cracked_slime", Lookup::Prefix, 1},
    {"Charles", Lookup::Prefix, 2},
    {"Brute", Lookup::Prefix, 2},
    {"frozen_brute", Lookup::Prefix, 1},
    {"frozen_cracked_brute", Lookup::Prefix, 1},
    {"Squid", Lookup::Prefix, 2},
    {"abomination", Lookup::Prefix, 2},
    {"CurseKid", Lookup::Prefix, 2},
    {"frozen_cursekid", Lookup::Prefix, 1},
    {"frozen_cracked_cursekid", Lookup::Prefix, 1},
    {"foxy", Lookup::Prefix, 2},
    {"frozen_foxy", Lookup::Prefix, 1},
    {"frozen_cracked_foxy", Lookup::Prefix, 1},
    {"Gwenny", Lookup::Prefix, 2},
    {"Lich", Lookup::Prefix, 2},
    {"frozen_lich", Lookup::Prefix, 1},
    {"frozen_cracked_lich", Lookup::Prefix, 1},
    {"trickster", Lookup::Prefix, 2},
    {"frozen_trickster", Lookup::Prefix, 1},
    {"frozen_cracked_trickster", Lookup::Prefix, 1},
    {"Troggle", Lookup::Prefix, 2},
    {"chargingTroggle", Lookup::Prefix, 2},
    {"frozen_troggle", Lookup::Prefix, 1},
    {"frozen_cracked_troggle", Lookup::Prefix, 1},
    {"Lordvargas", Lookup::Prefix, 2},
    {"frozen_lordvargas", Lookup::Prefix, 1},
    {"frozen_cracked_lordvargas", Lookup::Prefix, 1},
    {"Chaunko", Lookup::Prefix, 2},
    {"king", Lookup::Prefix, 4},
    {"jester", Lookup::Prefix, 2},
    {"Quillshstaff", Lookup::Prefix, 2},
    {"Quillshstaff01", Lookup::Exact, 1},
    {"Quillshnostaff", Lookup::Prefix, 2},
    {"quillsh_toy", Lookup::Prefix, 1},
    {"caves_argo_statue", Lookup::Prefix, 1},
    {"shadow_large", Lookup::Prefix, 1},
    {"BlueFairy", Lookup::Prefix, 2, false},
    {"PurpleFairy", Lookup::Prefix, 2, false},
    {"RedFairy", Lookup::Prefix, 2, false},
};

/// Character atlas: terrain features, candies, aiming overlays, decorations.
inline constexpr AtlasName kTerrain[] = {
    {"Firespawn", Lookup::Prefix, 2},
    {"Fireactive", Lookup::Prefix, 2},
    {"Fireexit", Lookup::Prefix, 2},
    {"CurrentSpawn", Lookup::Prefix, 2},
    {"CurrentActive", Lookup::Prefix, 2},
    {"CurrentExit", Lookup::Prefix, 2},
    {"candy_small_snowball", Lookup::Prefix, 1},
    {"candy_small_floe", Lookup::Prefix, 1},
    {"candy_small_draw", Lookup::Prefix, 1},
    {"candy_small_jump", Lookup::Prefix, 1},
    {"candy_small_flame", Lookup::Prefix, 1},
    {"candy_small_rotisserie", Lookup::Prefix, 1},
    {"candy_small_abomination", Lookup::Prefix, 1, false},
    {"candy_small_gale", Lookup::Prefix, 1, false},
    {"candy_small_blast", Lookup::Prefix, 1, false},
    {"candy_small_curse", Lookup::Prefix, 1, false},
    {"scroll", Lookup::Prefix, 1},
    {"hud_overlay_gale", Lookup::Prefix, 2},
    {"hud_overlay_rotisserie", Lookup::Prefix, 2},
    {"carpet", Lookup::Prefix, 1},
    {"castle_throne", Lookup::Prefix, 1},
    {"chaunkoFakeWall", Lookup::Prefix, 1},
    {"rock", Lookup::Prefix, 1},
};

inline constexpr std::array<std::string_view, 3> kArrowDisciplines{"ice_", "air_", "fire_"};
/// Arrow directions in the order NE, E, SE, SW, W, NW.
inline constexpr std::array<std::string_view, 6> kArrowDirections{"upright", "right", "downright",
                                                                  "downleft", "left", "upleft"};

/// Character atlas: one-shot effects and floating numbers.
inline constexpr AtlasName kEffects[] = {
    {"Attack", Lookup::Prefix, 2},
    {"damage", Lookup::Prefix, 2},
    {"Fireexplode", Lookup::Prefix, 2},
    {"Teleport", Lookup::Prefix, 2},
    {"teleport_monster", Lookup::Prefix, 2},
    {"Icedust", Lookup::Prefix, 2},
    {"effect_cooldown_flash", Lookup::Prefix, 2},
    {"effect_foxyrock_downright", Lookup::Prefix, 2},
    {"effect_foxyrock_right", Lookup::Prefix, 2},
    {"effect_foxyrock_upright", Lookup::Prefix, 2},
    {"effect_smokeyflavor", Lookup::Prefix, 2},
    {"effect_teleportpuff", Lookup::Prefix, 2},
    {"effect_explosion_", Lookup::Prefix, 2},
    {"effect_lichpuff", Lookup::Prefix, 2},
    {"effect_explosionpink", Lookup::Prefix, 2},
    {"floating_0", Lookup::Prefix, 4},
    {"floating_1", Lookup::Prefix, 4},
    {"floating_2", Lookup::Prefix, 4},
    {"floating_3", Lookup::Prefix, 4},
    {"floating_4", Lookup::Prefix, 4},
    {"floating_x", Lookup::Prefix, 4},
    {"floating_!", Lookup::Prefix, 1},
};

/// The spell kinds as they appear in icon names.
inline constexpr std::array<std::string_view, 9> kSkillKinds{
    "Snowball", "Floe", "Abomination", "Dash", "Jump", "Gale", "Flames", "Blast", "Rotisserie"};
/// Discipline of each kind above: 0 ice, 1 air, 2 fire.
inline constexpr std::array<int, 9> kSkillDiscipline{0, 0, 0, 1, 1, 1, 2, 2, 2};

inline constexpr std::array<std::string_view, 11> kPortraits{
    "portrait_king", "portrait_chaunko", "portrait_quillsh", "portrait_argo", "portrait_foxy",
    "portrait_cursekid", "portrait_brute", "portrait_vargas", "portrait_gwenny",
    "portrait_trickster", "portrait_jester"};

/// HUD pictures with exact names that are not produced by the tables of
/// digits, pips, orbs, icons and cool-down numbers.
inline constexpr AtlasName kHudOthers[] = {
    {"hudmain_back", Lookup::Exact, 1},
    {"hudmain_front", Lookup::Exact, 1},
    {"tapToContinue", Lookup::Exact, 1},
    {"skipscene_button", Lookup::Exact, 1},
    {"ui_tap_here", Lookup::Exact, 1},
    {"hud_ice_blank_dark", Lookup::Exact, 1},
    {"hud_air_blank_dark", Lookup::Exact, 1},
    {"hud_fire_blank_dark", Lookup::Exact, 1},
    {"hud_cancelbutton", Lookup::Exact, 1},
    {"candy_snowball", Lookup::Exact, 1},
    {"candy_floe", Lookup::Exact, 1},
    {"candy_rush", Lookup::Exact, 1},
    {"candy_jump", Lookup::Exact, 1},
    {"candy_flametrap", Lookup::Exact, 1},
    {"candy_rotisserie", Lookup::Exact, 1},
    {"candy_curse", Lookup::Exact, 1},
    {"candy_abomination", Lookup::Exact, 1, false},
    {"candy_gale", Lookup::Exact, 1, false},
    {"candy_blast", Lookup::Exact, 1, false},
    {"hud_candycancel", Lookup::Exact, 1},
    {"hudback", Lookup::Exact, 1, false},
    {"hud_skillpick_back", Lookup::Exact, 1, false},
    {"hud_spellpick_learnbutton", Lookup::Exact, 1, false},
    {"hud_spellpick_skillglow", Lookup::Exact, 1, false},
    {"hud_spellpick_grid_ice", Lookup::Exact, 1, false},
    {"hud_spellpick_grid_air", Lookup::Exact, 1, false},
    {"hud_spellpick_grid_fire", Lookup::Exact, 1, false},
};

/// Pictures of the screens (all exact names).
inline constexpr std::string_view kScreens[] = {
    "background", "logo", "story", "title_playbutton", "soundon", "soundoff",
    "titlerecordsbutton", "vantorel", "help", "skipscene_argo", "hud_xpbar", "hub_playbutton",
    "hub_custombutton", "hud_backbutton", "hub_rankup", "hub_customgamelabel",
    "custom_easymodebutton", "custom_normalmodebutton", "custom_hardmodebutton",
    "custom_mastermodebutton", "custom_madnessmodebutton", "credits-creditstext", "hud_menulabel",
    "menu_resign", "menu_musicbutton", "menu_soundsbutton", "menu_quickplaybutton", "menu_restart",
    "hud_button_highlight", "hud_okbutton", "help_title", "help_playtutorial", "help_readmanual",
    "help_visitforum", "help_watchvideo", "victorylabel", "placementcompletelabel", "failurelabel",
    "hud_playagain", "hud_backtohub", "hud_welcomlabel", "hud_notelabel", "resetall",
    "resetladder", "recordslabel",
};
/// Screen clips.
inline constexpr AtlasName kScreenClips[] = {
    {"confetti_a", Lookup::Prefix, 2},
    {"confetti_b", Lookup::Prefix, 2},
};

/// Picture files read through the asset library or beside the application.
inline constexpr std::string_view kPictureFiles[] = {
    "loadingtext.png",
    "taptocontinue.png",
    "wallsheet.png",
    "KeltoCharacters.png",
    "assets/pics/actors/font.png",
    "assets/pics/hud/hex_color_map.png",
    "assets/pics/hud/hex_color_map_tilted.png",
    "assets/pics/hud/hud_spellpick_colormap.png",
    "assets/pics/hud/menu_overlay.png",
    "assets/pics/hud/confirmationbox.png",
    "assets/pics/hud/creditsgradient.png",
    "assets/pics/hud/backers.png",
    "assets/pics/actors/argoopening.png",
    "assets/pics/actors/argochamber.png",
};

/// Text files (atlas and font descriptions) and the vector font.
inline constexpr std::string_view kOtherFiles[] = {
    "assets/pics/actors/wallsheet.xml",
    "assets/pics/actors/KeltoCharacters.xml",
    "assets/pics/actors/font.xml",
    "assets/fonts/KeltoFont.ttf",
};

/// The player's manual: a page of the game data that the help opens in the system browser.
inline constexpr std::string_view kManualPage = "manual/index.html";

inline constexpr std::string_view kWallAtlasPng = "wallsheet.png";
inline constexpr std::string_view kWallAtlasXml = "assets/pics/actors/wallsheet.xml";
inline constexpr std::string_view kCharAtlasPng = "KeltoCharacters.png";
inline constexpr std::string_view kCharAtlasXml = "assets/pics/actors/KeltoCharacters.xml";
inline constexpr std::string_view kFontPng = "assets/pics/actors/font.png";
inline constexpr std::string_view kFontXml = "assets/pics/actors/font.xml";
inline constexpr std::string_view kHexColorMap = "assets/pics/hud/hex_color_map.png";
inline constexpr std::string_view kTiltedColorMap = "assets/pics/hud/hex_color_map_tilted.png";
inline constexpr std::string_view kSpellPickColorMap = "assets/pics/hud/hud_spellpick_colormap.png";
inline constexpr std::string_view kVectorFont = "assets/fonts/KeltoFont.ttf";
inline constexpr std::string_view kPanelPicture = "assets/pics/hud/menu_overlay.png";
inline constexpr std::string_view kCreditsGradient = "assets/pics/hud/creditsgradient.png";
inline constexpr std::string_view kBackersPicture = "assets/pics/hud/backers.png";
inline constexpr std::string_view kIntroPicture = "assets/pics/actors/argoopening.png";

/// Sound effects: "assets/sound/<name>.wav".
inline constexpr std::string_view kSounds[] = {
    "Attack", "Bite", "Kelto Scream", "Pickup", "levelend", "Cooldown", "Walk", "Combo_Down",
    "effect_splash", "Select", "Click", "backButtonPress", "cantcast", "Learn_Spell", "Guardian",
    "Meow!", "Set Flame", "Rotisserie", "Ice", "Fairy Heal", "Ice_Wall", "Gale",
    "Monster_Throw_Stone", "LichSap", "Bomb", "SlimeLaunch", "SlimeFlatten", "Blazing", "Rocket",
    "current", "current_walk", "Laugh", "Troggle", "Abomination", "abomination_nodamage",
    "OrbCollect", "Blazing_On", "Blazing_Off", "Rush", "squid_summon", "squidattack", "bat_summon",
    "heavy_land", "crush", "Bump", "brutebump", "DashSwap", "objective", "sewer_pipe_fall",
    "sewer_pipe_fall2", "sewer_earthquake", "kelto_fall", "doot", "Skill_Jump", "Bomb_Lay", "Hit5",
    "floe_crack",
};

/// Music tracks: "assets/music/<name>" (Ogg Vorbis data under the names the game asks for).
inline constexpr std::string_view kMusic[] = {
    "titlescreen.mp3", "argoopening.mp3", "opening.mp3", "quillsh.mp3", "storygameplay.mp3",
    "gameplay1.mp3", "gameplay3.mp3", "argoencounter.mp3", "argodialogue.mp3", "finalboss.mp3",
    "staffroll.mp3", "gameover.mp3", "lose.mp3",
};

/// The file of a sound effect and of a music track.
inline std::string soundFile(std::string_view name) { return "assets/sound/" + std::string(name) + ".wav"; }
inline std::string musicFile(std::string_view track) { return "assets/music/" + std::string(track); }

/// What a data file holds, which decides how it is checked before the game starts.
enum class FileKind { Picture, Xml, Page, VectorFont, Sound, Music };

/// Calls f(path, kind) for every data file the game reads or opens, by its path under the data folder.
template <class F>
void forEachDataFile(F&& f) {
    for (std::string_view p : kPictureFiles) f(std::string(p), FileKind::Picture);
    for (std::string_view p : kOtherFiles)
        f(std::string(p), p.ends_with(".ttf") ? FileKind::VectorFont : FileKind::Xml);
    f(std::string(kManualPage), FileKind::Page);
    for (std::string_view n : kSounds) f(soundFile(n), FileKind::Sound);
    for (std::string_view t : kMusic) f(musicFile(t), FileKind::Music);
}

/// Stage geometry shared by the colour maps and the HUD art.
inline constexpr int kStageWidth = 320;
inline constexpr int kStageHeight = 480;


/// A fully spelt-out atlas name, as produced by the walkers below.
struct Entry {
    std::string name;
    Lookup lookup;
    int minFrames;
    bool reachable = true;
};

/// Calls f(Entry) for every name the wall atlas must hold.
template <class F>
void forEachWallName(F&& f) {
    for (std::size_t t = 0; t < kTilesets.size(); ++t) {
        const std::string_view tileset = kTilesets[t];
        f(Entry{std::string(tileset) + "floor", Lookup::Exact, 1});
        for (std::string_view piece : kWallPieces) {
            const std::string base = std::string(tileset) + std::string(piece);
            f(Entry{base, Lookup::Exact, 1});
            int variants = 0;
            if (piece == "top_wall") variants = kTopWallVariants[t];
            if (piece == "left_wall" || piece == "right_wall") variants = kSideWallVariants[t];
            for (int v = 1; v <= variants; ++v) f(Entry{base + "v" + std::to_string(v), Lookup::Exact, 1});
        }
        for (std::string_view feature : kTileFeatures) {
            int minFrames = 2;
            if (feature == "pillar") minFrames = 1;
            if (feature == "powertile_fading" && tileset == "caves_") minFrames = 7;
            f(Entry{std::string(tileset) + std::string(feature), Lookup::Prefix, minFrames});
        }
    }
    for (const AtlasName& n : kWallOthers) f(Entry{std::string(n.name), n.lookup, n.minFrames, n.reachable});
}

/// Calls f(Entry) for every name the character atlas must hold.
template <class F>
void forEachCharacterName(F&& f) {
    for (const AtlasName& n : kActors) f(Entry{std::string(n.name), n.lookup, n.minFrames, n.reachable});
    for (const AtlasName& n : kTerrain) f(Entry{std::string(n.name), n.lookup, n.minFrames, n.reachable});
    for (std::string_view d : kArrowDisciplines)
        for (std::string_view dir : kArrowDirections)
            f(Entry{"overlay_arrow_" + std::string(d) + std::string(dir), Lookup::Prefix, 2});
    for (const AtlasName& n : kEffects) f(Entry{std::string(n.name), n.lookup, n.minFrames, n.reachable});
    for (int i = 0; i <= 9; ++i) f(Entry{"scorenumber" + std::to_string(i), Lookup::Prefix, 1});
    for (int i = 0; i <= 4; ++i) f(Entry{"pip_number_" + std::to_string(i), Lookup::Prefix, 1});
    f(Entry{"pip_red_00", Lookup::Exact, 1});
    for (int i = 0; i <= 7; ++i) f(Entry{"pip_blue_0" + std::to_string(i), Lookup::Exact, 1});
    for (int i = 0; i <= 3; ++i) f(Entry{"pip_grey_0" + std::to_string(i), Lookup::Exact, 1});
    for (int i = 0; i <= 1; ++i) f(Entry{"pip_yellow_0" + std::to_string(i), Lookup::Exact, 1});
    for (int i = 0; i <= 7; ++i) f(Entry{"hud_healthball_0" + std::to_string(i), Lookup::Exact, 1});
    for (int i = 0; i <= 7; ++i)
        f(Entry{"hud_healthballflash_0" + std::to_string(i), Lookup::Exact, 1, i != 7});
    for (int i = 0; i <= 7; ++i) f(Entry{"hud_abomhealth_0" + std::to_string(i), Lookup::Exact, 1});
    for (int i = 1; i <= 7; ++i) f(Entry{"hud_abomhealthflash_0" + std::to_string(i), Lookup::Exact, 1});
    for (std::string_view kind : kSkillKinds) {
        for (std::string_view state : {"_on", "_dark", "_glow"})
            f(Entry{"hud_skillicon_" + std::string(kind) + std::string(state), Lookup::Exact, 1});
        for (std::string_view state : {"_on", "_dark"})
            f(Entry{"hud_skillpick_" + std::string(kind) + std::string(state), Lookup::Exact, 1, false});
    }
    for (std::string_view d : kArrowDisciplines)
        for (int i = 0; i <= 8; ++i) f(Entry{"hud_cd_" + std::string(d) + std::to_string(i), Lookup::Prefix, 1});
    for (std::string_view p : kPortraits) f(Entry{std::string(p), Lookup::Exact, 1});
    for (const AtlasName& n : kHudOthers) f(Entry{std::string(n.name), n.lookup, n.minFrames, n.reachable});
    for (std::string_view s : kScreens) f(Entry{std::string(s), Lookup::Exact, 1});
    for (const AtlasName& n : kScreenClips) f(Entry{std::string(n.name), n.lookup, n.minFrames, n.reachable});
    // Read from either atlas by different callers, so both hold them.
    f(Entry{"sewer_hole", Lookup::Prefix, 1});
    f(Entry{"sewer_bighole", Lookup::Prefix, 1});
}

} // namespace kelto::assetnames
