/*
 * Turns a misspelt or unlisted asset name into a compile error, so that the rest of the game can
 * pass plain C strings around without checking them. Two small wrappers, one for effects and one
 * for music, hand their own list to a shared search, which gives the name back unchanged or makes
 * the build fail. The shared constants go through these wrappers, while the wrapper class applies
 * the effect check to a name written straight into a call. All of this is done by the compiler: at
 * run time only a pointer to the text is left and no list is searched.
 */
#pragma once
// The game's sound vocabulary: effect names (files "assets/sound/<name>.wav")
// and music tracks (files "assets/music/<track>"). Every name must be in the
// asset list, which the generator builds the files from: one that is not does
// not compile.
#include <string_view>

#include "assets/AssetNames.h"

namespace kelto {

namespace sound_detail {
// Searches the list from front to back and returns the caller's own pointer, not the list's entry.
// The template lets the sound list and the music list have different types or lengths, as long as
// their elements convert to string_view.
template <class List>
consteval const char* listed(const List& list, const char* name) {
    // Going through string_view makes the comparison below look at the characters. Two const char
    // pointers would compare addresses, which says nothing about equal text. The match is exact,
    // so case, spaces and underscores count: "Bomb_Lay" does not match "bomb_lay".
    for (std::string_view n : list)
        if (n == name) return name;
    // Reached only when no entry matched. A throw cannot be part of a constant evaluation, so the
    // compiler rejects the call that led here; as the function is consteval, the exception never
    // exists at run time.
    throw "a sound or music name missing from assets/AssetNames.h";
}
// Effect names go in without folder or extension, as in "Bite".
consteval const char* effect(const char* name) { return listed(assetnames::kSounds, name); }
// Track names keep their extension, as in "lose.mp3", because the file pattern for music adds
// none.
consteval const char* track(const char* name) { return listed(assetnames::kMusic, name); }
} // namespace sound_detail

/// A sound-effect name, checked against the asset list when the program is compiled.
class SoundName {
public:
    // Not explicit on purpose of use: a literal converts by itself, which is what lets a call such
    // as play("doot") compile. Being consteval, it needs a name known to the compiler, so a string
    // put together at run time cannot become a SoundName. A constant from SoundEffect is simply
    // checked a second time here.
    consteval SoundName(const char* name) : name_(sound_detail::effect(name)) {}
    const char* c_str() const { return name_; }

private:
    // Not owned and never freed. The object is built in a constant evaluation, so the pointer can
    // only refer to storage that lasts for the whole program, and copies of a SoundName may share
    // it freely.
    const char* name_;
};

/// Names of the game's sound effects and music tracks.
struct SoundEffect {
    // The struct is only a scope for the constants, so no object of it can be made.
    SoundEffect() = delete;

    static constexpr const char* KELTO_ATTACK = sound_detail::effect("Attack");
    // Holds the same text as KELTO_ATTACK, so the two play the same file and cannot be told apart
    // by comparing names. A separate sound for this one needs only a new listed name here.
    static constexpr const char* KELTO_CRITICAL = sound_detail::effect("Attack");
    static constexpr const char* MONSTER_ATTACK = sound_detail::effect("Bite");
    static constexpr const char* KELTO_SCREAM = sound_detail::effect("Kelto Scream");
    static constexpr const char* ITEM_PICKUP = sound_detail::effect("Pickup");
    static constexpr const char* LEVEL_COMPLETE = sound_detail::effect("levelend");
    static constexpr const char* COOLDOWN_OVER = sound_detail::effect("Cooldown");
    static constexpr const char* WALK = sound_detail::effect("Walk");
    static constexpr const char* COMBODOWN = sound_detail::effect("Combo_Down");
    static constexpr const char* SPLASH = sound_detail::effect("effect_splash");
    // The constant and the file names cross over here: CLICK plays "Select", while HUDCLICK plays
    // "Click". Go by the constant when choosing a sound, not by the file name.
    static constexpr const char* CLICK = sound_detail::effect("Select");
    static constexpr const char* HUDCLICK = sound_detail::effect("Click");
    static constexpr const char* BACK = sound_detail::effect("backButtonPress");
    static constexpr const char* CANCEL = sound_detail::effect("cantcast");
    static constexpr const char* LEARN_SPELL = sound_detail::effect("Learn_Spell");
    static constexpr const char* GUARDIAN_ENRAGE = sound_detail::effect("Guardian");
    static constexpr const char* RAT_DIE = sound_detail::effect("Meow!");
    static constexpr const char* SET_FLAME = sound_detail::effect("Set Flame");
    static constexpr const char* ROTISSERIE = sound_detail::effect("Rotisserie");
    static constexpr const char* ICE = sound_detail::effect("Ice");
    static constexpr const char* HEAL = sound_detail::effect("Fairy Heal");
    static constexpr const char* ICE_WALL = sound_detail::effect("Ice_Wall");
    static constexpr const char* GALE = sound_detail::effect("Gale");
    static constexpr const char* JUMP = sound_detail::effect("Skill_Jump");
    static constexpr const char* THROW_STONE = sound_detail::effect("Monster_Throw_Stone");
    static constexpr const char* LICH_SAP = sound_detail::effect("LichSap");
    static constexpr const char* BOMB = sound_detail::effect("Bomb");
    static constexpr const char* BOMB_LAY = sound_detail::effect("Bomb_Lay");
    static constexpr const char* SLIME_LAUNCH = sound_detail::effect("SlimeLaunch");
    static constexpr const char* SLIME_FLATTEN = sound_detail::effect("SlimeFlatten");
    static constexpr const char* BLAZING = sound_detail::effect("Blazing");
    static constexpr const char* ROCKET = sound_detail::effect("Rocket");
    static constexpr const char* CURRENT = sound_detail::effect("current");
    static constexpr const char* CURRENTWALK = sound_detail::effect("current_walk");
    static constexpr const char* TRICKSTERLAUGH = sound_detail::effect("Laugh");
    static constexpr const char* TROGGLEWARMUP = sound_detail::effect("Troggle");
    static constexpr const char* ABOMINATION = sound_detail::effect("Abomination");
    static constexpr const char* ABOMINATIONNODAMAGE = sound_detail::effect("abomination_nodamage");
    static constexpr const char* ORB_COLLECT = sound_detail::effect("OrbCollect");
    static constexpr const char* BLAZING_ON = sound_detail::effect("Blazing_On");
    static constexpr const char* BLAZING_OFF = sound_detail::effect("Blazing_Off");
    static constexpr const char* RUSH = sound_detail::effect("Rush");
    static constexpr const char* SQUIDSUMMON = sound_detail::effect("squid_summon");
    static constexpr const char* SQUIDATTACK = sound_detail::effect("squidattack");
    static constexpr const char* SUMMON_BAT = sound_detail::effect("bat_summon");
    static constexpr const char* HEAVY_LAND = sound_detail::effect("heavy_land");
    static constexpr const char* CRUSH = sound_detail::effect("crush");
    static constexpr const char* BUMP = sound_detail::effect("Bump");
    static constexpr const char* BRUTEBUMP = sound_detail::effect("brutebump");
    static constexpr const char* DASH_SWAP = sound_detail::effect("DashSwap");
    static constexpr const char* OBJECTIVE = sound_detail::effect("objective");
    // The tracks have the same type as the effects, const char*, so the type alone does not keep
    // them apart. SoundManager::playMusic takes a std::string and makes no compile-time check of
    // its own; these constants bring the check with them.
    static constexpr const char* MUSIC_GAMEPLAY1 = sound_detail::track("gameplay1.mp3");
    static constexpr const char* MUSIC_GAMEPLAY3 = sound_detail::track("gameplay3.mp3");
    static constexpr const char* MUSIC_TITLESCREEN = sound_detail::track("titlescreen.mp3");
    static constexpr const char* MUSIC_GAMEOVER = sound_detail::track("gameover.mp3");
    static constexpr const char* MUSIC_ARGO_OPENING = sound_detail::track("argoopening.mp3");
    static constexpr const char* MUSIC_TUTORIAL = sound_detail::track("quillsh.mp3");
    static constexpr const char* MUSIC_LOSE = sound_detail::track("lose.mp3");
    static constexpr const char* MUSIC_STAFFROLL = sound_detail::track("staffroll.mp3");
    static constexpr const char* MUSIC_OPENING = sound_detail::track("opening.mp3");
    static constexpr const char* MUSIC_STORYGAMEPLAY = sound_detail::track("storygameplay.mp3");
    static constexpr const char* MUSIC_ARGODIALOGUE = sound_detail::track("argodialogue.mp3");
    static constexpr const char* MUSIC_ARGOENCOUNTER = sound_detail::track("argoencounter.mp3");
    static constexpr const char* MUSIC_FINALBOSS = sound_detail::track("finalboss.mp3");
    // Effects again, checked against the sound list; their place after the tracks has no meaning.
    static constexpr const char* SEWER_PIPE_FALL = sound_detail::effect("sewer_pipe_fall");
    static constexpr const char* SEWER_PIPE_FALL2 = sound_detail::effect("sewer_pipe_fall2");
    static constexpr const char* SEWER_EARTHQUAKE = sound_detail::effect("sewer_earthquake");
    static constexpr const char* KELTO_FALL = sound_detail::effect("kelto_fall");
};

} // namespace kelto
