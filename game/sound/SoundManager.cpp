/*
 * Passes effects and music on to the audio backend after asking the player's settings in the
 * lifetime record. The shared state is two volumes, a flag for music actually running and the name
 * of the track last asked for. Because the name outlives a stop, unmuting and the end of a
 * suspension can start the same track again.
 */
#include "sound/SoundManager.h"

#include <cmath>

#include "assets/AssetNames.h"
#include "config/Configuration.h"
#include "plat/Audio.h"
#include "plat/Services.h"
#include "save/MetaGameManager.h"
#include "sound/SoundEffect.h"

namespace kelto {

double SoundManager::effectsVolume_ = Configuration::soundVolume;
double SoundManager::musicVolume_ = Configuration::musicVolume;
bool SoundManager::musicOn_ = false;
std::string SoundManager::musicPlaying_;

namespace {
MetaGameObject* lifetimeRecord() { return MetaGameManager::getInstance().getMetaGameInformation(); }
void saveLifetimeRecord() { MetaGameManager::getInstance().saveMetaGameData(); }
} // namespace

void SoundManager::setVolumes(double effects, double music) {
    effectsVolume_ = effects;
    musicVolume_ = music;
}

void SoundManager::resetForTest() {
    effectsVolume_ = Configuration::soundVolume;
    musicVolume_ = Configuration::musicVolume;
    musicOn_ = false;
    musicPlaying_.clear();
}

void SoundManager::play(SoundName name) {
    // The setting is asked at each call. A suspension leaves it alone and works through
    // effectsVolume_, which is 0 until it ends.
    if (soundIsMuted()) return;
    plat::Audio::backend().playEffect(assetnames::soundFile(name.c_str()), effectsVolume_);
}

void SoundManager::playMusic(const std::string& track) {
    if (track == NOMUSIC) return;
    // Both halves are needed: after stopMusic the name still matches, but the flag is false, so
    // the same track can start again.
    if (track == musicPlaying_ && musicOn_) return;
    // Remembered before the mute check, so that a track asked for while music is off is the one
    // unmuteMusic starts.
    musicPlaying_ = track;
    if (musicIsMuted()) return;
    stopMusic();
    if (track.empty()) return;   // nothing asked for yet: there is no file to start
    plat::Audio::backend().playMusic(assetnames::musicFile(track), kMusicLoops, musicVolume_);
    musicOn_ = true;
}

void SoundManager::stopMusic() {
    if (!musicOn_) return;
    plat::Audio::backend().stopMusic();
    musicOn_ = false;
}

void SoundManager::startPlayModeMusic(int levelIndex) {
    if (levelIndex != 1) return;
    static constexpr const char* picks[] = {SoundEffect::MUSIC_GAMEPLAY1, SoundEffect::MUSIC_STORYGAMEPLAY,
                                            SoundEffect::MUSIC_GAMEPLAY3};
    // A draw of 0.5 gives floor(1.5) = 1, the second track. The min keeps a draw of 1.0, which
    // would give 3, inside the array.
    const int k = std::min(2, static_cast<int>(std::floor(plat::Random::next() * 3)));
    // Clears the running flag; without it, picking the track already playing would make playMusic
    // return at once instead of restarting it.
    stopMusic();
    playMusic(picks[k]);
}

void SoundManager::mute() {
    effectsVolume_ = 0;
    if (auto* r = lifetimeRecord()) r->setSoundOff();
    saveLifetimeRecord();
}

void SoundManager::unmute() {
    effectsVolume_ = Configuration::soundVolume;
    if (auto* r = lifetimeRecord()) r->setSoundOn();
    saveLifetimeRecord();
}

void SoundManager::muteMusic() {
    stopMusic();
    if (auto* r = lifetimeRecord()) r->setMusicOff();
    saveLifetimeRecord();
}

void SoundManager::unmuteMusic() {
    // Must come before playMusic, which reads this setting and would otherwise only remember the
    // name.
    if (auto* r = lifetimeRecord()) r->setMusicOn();
    saveLifetimeRecord();
    playMusic(musicPlaying_);
}

bool SoundManager::soundIsMuted() {
    if (auto* r = lifetimeRecord()) return !r->getSoundSetting();
    PLAT_TRACE("SoundManager", "soundIsMuted", "no lifetime record; sound counts as on");
    return false;
}

bool SoundManager::musicIsMuted() {
    if (auto* r = lifetimeRecord()) return !r->getMusicSetting();
    PLAT_TRACE("SoundManager", "musicIsMuted", "no lifetime record; music counts as on");
    return false;
}

void SoundManager::muteAllSuspend() {
    stopMusic();
    effectsVolume_ = 0;
}

void SoundManager::unmuteAllSuspend() {
    // The settings were left alone by the suspension, so they still tell which of the two may come
    // back.
    if (!soundIsMuted()) unmute();
    if (!musicIsMuted()) unmuteMusic();
}

} // namespace kelto
