#pragma once
// Sound effects by name and one looping music track, honouring the player's
// sound and music settings (kept in the lifetime record) and silenced while
// the application is suspended.
#include <string>

#include "sound/SoundEffect.h"

namespace kelto {

/// Plays effects and music; all static.
class SoundManager {
public:
    SoundManager() = delete;

    /// The remembered name after setNoMusicPlaying; playMusic ignores it.
    static constexpr const char* NOMUSIC = "NOMUSIC";
    static constexpr int kMusicLoops = 1000;

    /// Plays the effect once at the effects volume of this moment, unless sound is muted.
    static void play(SoundName name);
    /// One tick of typed dialogue.
    static void playDoot() { play("doot"); }
    /// Starts the track from its beginning unless it is the one playing; with music muted it is only
    /// remembered.
    static void playMusic(const std::string& track);
    /// Stops the playing track; the remembered name stays.
    static void stopMusic();
    static void setNoMusicPlaying() { musicPlaying_ = NOMUSIC; }
    static const std::string& getCurrentlyPlayingMusic() { return musicPlaying_; }
    /// At the first level of a play game (the builder's levelIndex 1): restarts one of three gameplay
    /// tracks, picked at random; at later levels the track goes on.
    static void startPlayModeMusic(int levelIndex);

    /// Sound setting off (saved), effects silent.
    static void mute();
    /// Sound setting on (saved), effects at their volume.
    static void unmute();
    /// Music setting off (saved), the track stopped.
    static void muteMusic();
    /// Music setting on (saved), the remembered track started again.
    static void unmuteMusic();
    /// The opposite of the sound setting; with no lifetime record, traced and false.
    static bool soundIsMuted();
    static bool musicIsMuted();

    /// Suspension: music stopped, effects silent; the settings are not touched.
    static void muteAllSuspend();
    /// End of suspension: sound and music come back each as its setting allows.
    static void unmuteAllSuspend();
    static bool musicIsPlaying() { return musicOn_; }

    /// The effects and music volumes (0 while muted or suspended).
    static double effectsVolume() { return effectsVolume_; }
    static double musicVolume() { return musicVolume_; }
    /// Sets the two volumes (the start-up pass does, from the configured values).
    static void setVolumes(double effects, double music);

    /// Back to the state at launch (tests).
    static void resetForTest();

private:
    static double effectsVolume_;
    static double musicVolume_;
    static bool musicOn_;
    static std::string musicPlaying_;
};

} // namespace kelto
