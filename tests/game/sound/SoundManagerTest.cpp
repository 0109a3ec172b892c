/*
 * Drives SoundManager's static calls through plays, mutes and suspensions and compares the outcome
 * with the list of calls that plat::Audio recorded. The settings live in the lifetime record that
 * MetaGameManager holds; the fixture makes a new one before a test runs and keeps a pointer to it,
 * so a test can switch sound or music directly. To prove that a setting was saved, a test drops
 * the record from memory and loads it back from the store. Clearing the recorded calls midway
 * makes the next comparison cover just the steps after it.
 */
#include "../save/SaveFixture.h"

namespace kelto::test {
namespace {

class Sound : public SaveTest {
protected:
    MetaGameObject* record = nullptr;
    void SetUp() override {
        SaveTest::SetUp();
        record = &MetaGameManager::getInstance().newMetaGameInformation();
    }
    const std::vector<plat::AudioCall>& calls() { return plat::Audio::recorded(); }
    // Turns a call with a path into "music assets/music/lose.mp3" and one without into plain
    // "stopMusic", so a whole sequence can be compared at once, order included.
    std::vector<std::string> ops() {
        std::vector<std::string> out;
        for (const auto& c : calls()) out.push_back(c.op + (c.path.empty() ? "" : " " + c.path));
        return out;
    }
    // Resets the manager before loading, so the copy holds what the store has and not what was
    // still in memory. The fixture's pointer is then aimed at the reloaded record, which has taken
    // the place of the one from SetUp.
    MetaGameObject storedRecord() {
        MetaGameManager::getInstance().resetForTest();
        EXPECT_TRUE(MetaGameManager::getInstance().loadMetaGameInformation());
        MetaGameObject copy = *MetaGameManager::getInstance().getMetaGameInformation();
        record = MetaGameManager::getInstance().getMetaGameInformation();
        return copy;
    }
};

TEST_F(Sound, EffectsFollowTheSettingAndTheSuspension) {
    SoundManager::play("Walk");
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].path, "assets/sound/Walk.wav");
    EXPECT_DOUBLE_EQ(calls()[0].volume, 0.25);

    record->setSoundOff();
    SoundManager::play("Walk");
    EXPECT_EQ(calls().size(), 1u) << "sound setting off plays nothing";

    record->setSoundOn();
    SoundManager::muteAllSuspend();
    SoundManager::play("Bump");
    // Suspension still issues the call, with volume 0, whereas the setting switched off issues
    // none: the count goes from 1 to 2 here but stayed at 1 above.
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_DOUBLE_EQ(calls()[1].volume, 0.0) << "silent while suspended";
    EXPECT_TRUE(record->getSoundSetting()) << "suspension leaves the settings";
    SoundManager::unmuteAllSuspend();
    SoundManager::playDoot();
    EXPECT_EQ(calls().back().path, "assets/sound/doot.wav");
    EXPECT_DOUBLE_EQ(calls().back().volume, 0.25);
}

TEST_F(Sound, MusicIsRememberedAndRestartedOnlyWhenAsked) {
    SoundManager::playMusic("titlescreen.mp3");
    SoundManager::playMusic("titlescreen.mp3");
    ASSERT_EQ(ops(), (std::vector<std::string>{"music assets/music/titlescreen.mp3"}));
    EXPECT_EQ(calls()[0].loops, 1000);
    EXPECT_DOUBLE_EQ(calls()[0].volume, 0.17);

    SoundManager::stopMusic();
    // The name outlives the stop, so it cannot by itself tell a repeat from a restart: the same
    // request was ignored while the track played and must start it now.
    EXPECT_EQ(SoundManager::getCurrentlyPlayingMusic(), "titlescreen.mp3");
    SoundManager::playMusic("titlescreen.mp3");
    EXPECT_EQ(ops().back(), "music assets/music/titlescreen.mp3") << "after a stop it starts again";

    plat::Audio::clearRecorded();
    SoundManager::muteMusic();
    EXPECT_FALSE(storedRecord().getMusicSetting());
    SoundManager::playMusic("lose.mp3");
    EXPECT_EQ(ops(), (std::vector<std::string>{"stopMusic"})) << "muted: remembered, not played";
    EXPECT_EQ(SoundManager::getCurrentlyPlayingMusic(), "lose.mp3");
    SoundManager::unmuteMusic();
    EXPECT_EQ(ops().back(), "music assets/music/lose.mp3");
    EXPECT_TRUE(storedRecord().getMusicSetting());

    plat::Audio::clearRecorded();
    SoundManager::setNoMusicPlaying();
    SoundManager::muteMusic();
    SoundManager::unmuteMusic();
    EXPECT_EQ(ops(), (std::vector<std::string>{"stopMusic"})) << "NOMUSIC plays nothing";
    EXPECT_TRUE(storedRecord().getMusicSetting());
}

TEST_F(Sound, SuspensionStopsMusicAndBringsBackWhatTheSettingsAllow) {
    SoundManager::playMusic("opening.mp3");
    plat::Audio::clearRecorded();
    SoundManager::muteAllSuspend();
    EXPECT_EQ(ops(), (std::vector<std::string>{"stopMusic"}));
    SoundManager::unmuteAllSuspend();
    EXPECT_EQ(ops().back(), "music assets/music/opening.mp3") << "from its beginning";
    EXPECT_DOUBLE_EQ(SoundManager::effectsVolume(), 0.25);

    record->setSoundOff();
    record->setMusicOff();
    MetaGameManager::getInstance().saveMetaGameData();
    SoundManager::muteAllSuspend();
    plat::Audio::clearRecorded();
    // Counted after the suspension, so that a write made by muteAllSuspend cannot be taken for one
    // made on the way back.
    const int writes = stores->writes;
    SoundManager::unmuteAllSuspend();
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(stores->writes, writes) << "both settings off: nothing saved";
    EXPECT_DOUBLE_EQ(SoundManager::effectsVolume(), 0.0);
}

TEST_F(Sound, MuteAndUnmuteSaveTheSetting) {
    SoundManager::mute();
    EXPECT_TRUE(SoundManager::soundIsMuted());
    EXPECT_FALSE(storedRecord().getSoundSetting());
    SoundManager::unmute();
    EXPECT_FALSE(SoundManager::soundIsMuted());
    EXPECT_TRUE(storedRecord().getSoundSetting());
    EXPECT_DOUBLE_EQ(SoundManager::effectsVolume(), 0.25);
}

TEST_F(Sound, NoLifetimeRecordCountsAsOn) {
    // Takes away the record that SetUp made, so `record` must not be used in the rest of this
    // test.
    MetaGameManager::getInstance().resetForTest();
    EXPECT_FALSE(SoundManager::soundIsMuted());
    EXPECT_FALSE(SoundManager::musicIsMuted());
    EXPECT_TRUE(traced("no lifetime record"));
    SoundManager::play("Click");
    EXPECT_EQ(calls().size(), 1u);
    SoundManager::unmuteMusic();   // remembered name "": nothing to start
    EXPECT_EQ(calls().size(), 1u);
}

TEST_F(Sound, PlayModeMusicOnlyAtTheFirstLevel) {
    SoundManager::playMusic("titlescreen.mp3");
    plat::Audio::clearRecorded();
    SoundManager::startPlayModeMusic(2);
    EXPECT_TRUE(calls().empty());

    const std::set<std::string> picks = {"gameplay1.mp3", "storygameplay.mp3", "gameplay3.mp3"};
    std::set<std::string> seen;
    // A fixed seed keeps the 40 picks repeatable, so finding all three tracks does not depend on
    // luck.
    plat::Random::seed(11);
    for (int i = 0; i < 40; ++i) {
        plat::Audio::clearRecorded();
        SoundManager::startPlayModeMusic(1);
        ASSERT_EQ(ops().size(), 2u) << "stop, then the pick from its beginning, even when it is playing";
        EXPECT_EQ(ops()[0], "stopMusic");
        seen.insert(SoundManager::getCurrentlyPlayingMusic());
    }
    EXPECT_EQ(seen, picks);
}

} // namespace
} // namespace kelto::test
