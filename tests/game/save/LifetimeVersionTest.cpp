/*
 * Checks the lifetime record and the version check that runs against the stored version number.
 * The lifetime tests change a record through its manager, save it, reset the manager and load
 * again, so that the values come from the store. The version tests first lay out a lifetime
 * record, a saved play game and a chosen version text, then run the check and compare the texts.
 * The two meet in one rule: the version check may wipe the game in progress but leaves the
 * lifetime record alone. Damaged texts are copied to a second name before a new record takes their
 * place.
 */
#include "SaveFixture.h"

#include "save/FileIO.h"

namespace kelto::test {
namespace {

using LifetimeRecord = SaveTest;
class VersionCheck : public SaveTest {
protected:
    /// Fresh stores holding a lifetime record, a saved play game and the version record text; answers
    /// the lifetime record's text.
    std::string storeGameUnderVersion(const std::string& versionText) {
        // Clearing the texts also removes damaged copies of an earlier case, so each case begins
        // with the first copy name free.
        stores->texts.clear();
        KeltoVersionManager::getInstance().resetForTest();
        KeltoProgressManager::getInstance().resetForTest();
        MetaGameManager::getInstance().newMetaGameInformation().setXP(333);
        MetaGameManager::getInstance().saveMetaGameData();
        auto& progress = KeltoProgressManager::getInstance().newGameProgress();
        // Neither score nor level is given. The game still counts as a play game in progress,
        // which is what the version tests look at.
        progress.setPlayModeMembers(3, nullptr, 2, nullptr, "gameplay1.mp3");
        KeltoProgressManager::getInstance().saveGameProgress();
        // Drops the game from memory, so that the check and the later loads work on the stored
        // one.
        KeltoProgressManager::getInstance().resetForTest();
        // Written straight into the store and not through the version manager, which allows texts
        // that it would not write itself.
        stores->texts["KELTOVERSIONING"] = versionText;
        return stores->texts["METAGAMEINFORMATION"];
    }
    // The check as the shell runs it: a changed version wipes the game in progress.
    static bool versioning(int version) {
        // The version manager does not wipe anything itself; it calls the given function when the
        // game has to go.
        return KeltoVersionManager::getInstance().Versioning(version,
                                                             [] { KeltoProgressManager::getInstance().wipeProgress(); });
    }
};

MetaGameManager& meta() { return MetaGameManager::getInstance(); }

TEST_F(LifetimeRecord, NewRecordAndItsRoundTrip) {
    // The reference points into the manager's record and is not used after resetForTest below; the
    // loaded record is fetched anew.
    MetaGameObject& r = meta().newMetaGameInformation();
    EXPECT_EQ(r.getXP(), 50);
    EXPECT_EQ(r.getLevel(), 1);
    EXPECT_EQ(r.currentRank, "Rat");
    EXPECT_TRUE(r.getSoundSetting() && r.getMusicSetting() && r.getQuickPlaySetting());
    EXPECT_TRUE(r.getNotes().empty());
    EXPECT_TRUE(stores->texts.empty()) << "a new record is not saved";

    // Notes keep the order in which they were added, and a repeated index is kept too: 4, 1, 4
    // reads back the same.
    r.addNoteIndex(4);
    r.addNoteIndex(1);
    r.addNoteIndex(4);
    r.setHighScoreHard(77);
    r.increaseTotalMonstersKilled(12);
    r.setQuickPlayOff();
    r.setHasDoneTutorial();
    ASSERT_TRUE(meta().saveMetaGameData());

    meta().resetForTest();
    ASSERT_TRUE(meta().loadMetaGameInformation());
    MetaGameObject* back = meta().getMetaGameInformation();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getNotes(), (std::vector<int>{4, 1, 4}));
    EXPECT_EQ(back->getHighScoreHard(), 77);
    EXPECT_EQ(back->getTotalMonstersKilled(), 12);
    EXPECT_FALSE(back->getQuickPlaySetting());
    EXPECT_TRUE(back->getHasDoneTutorial());
    EXPECT_EQ(back->currentRank, "Rat");
    EXPECT_EQ(back->serialMembers().size(), 22u);
    // Positions count from 0, so the notes are the sixteenth of the 22 values.
    EXPECT_EQ(back->serialMembers()[15].memberName(), "notesFound");
}

// Players' records are read by position: every member keeps its place and its field. Each field gets a
// value of its own (the six flags a different pattern in each of three records), so a swap of two
// members, or of the fields two members bind, changes a text.
TEST_F(LifetimeRecord, StoredMembersKeepTheirOrderAndFields) {
    const std::vector<std::string> names{
        "currentXP", "currentLevel", "currentRank", "gamesWon", "gamesLost", "highestScoreEasy",
        "highestScoreNormal", "highestScoreHard", "highestScoreMaster", "longestLossStreak", "longestWinStreak",
        "currentWinStreak", "hasTakenPlacementExam", "storyModeCompletions", "storyModeFewestTurns", "notesFound",
        "hasDoneTutorial", "hasPlayedStoryMode", "totalMonstersKilled", "soundOn", "quickPlayOn", "musicOn"};
    // The record is made directly, without the manager, so nothing is loaded or saved here.
    MetaGameObject r;
    std::vector<std::string> got;
    for (const auto& m : r.serialMembers()) got.push_back(m.memberName());
    EXPECT_EQ(got, names);

    r.currentXP = 101;
    r.currentLevel = 2;
    r.currentRank = "Bat";
    r.gamesWon = 3;
    r.gamesLost = 4;
    r.highestScoreEasy = 5;
    r.highestScoreNormal = 6;
    r.highestScoreHard = 7;
    r.highestScoreMaster = 8;
    r.longestLossStreak = 9;
    r.longestWinStreak = 10;
    r.currentWinStreak = 11;
    r.storyModeCompletions = 12;
    r.storyModeFewestTurns = 13;
    r.notesFound = {14, 15};
    r.totalMonstersKilled = 16;
    // The twelve values before the first flag, the same in each row. A string carries its length,
    // so y3:Bat is the rank and the i3: after it is the number of games won.
    const char* prefix = "cMetaGameObject:[i101:i2:y3:Bati3:i4:i5:i6:i7:i8:i9:i10:i11:";
    struct Flags {
        bool placement, tutorial, story, sound, quickPlay, music;
        const char* text;
    };
    // Two records could tell apart four flag patterns at most; three give eight, enough for six
    // flags. Read down the rows, placement is true, true, false and tutorial is false, true, true,
    // and no two flags share a pattern.
    const Flags rows[] = {
        {true, false, true, false, true, false, "ti12:i13:li14:i15:hfti16:ftf]"},
        {true, true, false, false, false, true, "ti12:i13:li14:i15:htfi16:fft]"},
        {false, true, true, true, false, false, "fi12:i13:li14:i15:htti16:tff]"},
    };
    for (const Flags& f : rows) {
        r.hasTakenPlacementExam = f.placement;
        r.hasDoneTutorial = f.tutorial;
        r.hasPlayedStoryMode = f.story;
        r.soundOn = f.sound;
        r.quickPlayOn = f.quickPlay;
        r.musicOn = f.music;
        const std::string text = SerializationManager::getInstance().serializeObject(r);
        EXPECT_EQ(text, std::string(prefix) + f.text);
        // Reading back checks the other direction: the getters must answer from the same fields
        // that were written.
        auto back = std::dynamic_pointer_cast<MetaGameObject>(SerializationManager::getInstance().unserializeObject(text));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->getSoundSetting(), f.sound);
        EXPECT_EQ(back->getQuickPlaySetting(), f.quickPlay);
        EXPECT_EQ(back->getMusicSetting(), f.music);
        EXPECT_EQ(back->getHighScoreHard(), 7);
    }
}

TEST_F(LifetimeRecord, LadderRules) {
    MetaGameObject r;
    // One loss and two wins: the streak counts the wins since the last loss, so it is 2. addWin
    // leaves the longest streak alone; it changes through its own setter.
    r.addLoss();
    r.addWin();
    r.addWin();
    EXPECT_EQ(r.getCurrentWinStreak(), 2);
    EXPECT_EQ(r.getLongestWinStreak(), 0);
    r.setLongestWinStreak(5);
    // A loss ends the current streak and keeps the longest.
    r.addLoss();
    EXPECT_EQ(r.getCurrentWinStreak(), 0);
    EXPECT_EQ(r.getLongestWinStreak(), 5);
    // Setting the level does not touch the rank, which is a value of its own.
    r.setLevel(5);
    EXPECT_EQ(r.currentRank, "Rat");

    // Values of both kinds are set before the reset. XP, level, wins, losses, the exam flag and
    // the longest streak go back to their starting values, while notes, scores, story completions
    // and the sound setting belong to the player and stay.
    r.addNoteIndex(9);
    r.setHighScoreEasy(30);
    r.increaseStoryModeCompletions();
    r.setSoundOff();
    r.setXP(120);
    r.flagPlacementTestAsTaken();
    r.resetLadder();
    EXPECT_EQ(r.getXP(), 50);
    EXPECT_EQ(r.getLevel(), 1);
    EXPECT_EQ(r.getWins(), 0);
    EXPECT_EQ(r.getLosses(), 0);
    EXPECT_FALSE(r.getHasTakenPlacementExam());
    EXPECT_EQ(r.getLongestWinStreak(), 0);
    EXPECT_EQ(r.getNotes(), std::vector<int>{9});
    EXPECT_EQ(r.getHighScoreEasy(), 30);
    EXPECT_EQ(r.getStoryModeCompletions(), 1);
    EXPECT_FALSE(r.getSoundSetting());

    MetaGameObject low;
    // 10 and 5 make 15, which is below the floor, so the answer is 50. Had setXP already raised 10
    // to 50, the sum would be 55.
    low.setXP(10);
    low.addXP(5);
    EXPECT_EQ(low.getXP(), 50);
}

TEST_F(LifetimeRecord, SaveAndLoadFailures) {
    EXPECT_FALSE(meta().saveMetaGameData()) << "no record in memory";
    EXPECT_TRUE(stores->texts.empty());
    // A store without a record is an ordinary failure to load, as on a first start.
    EXPECT_FALSE(meta().loadMetaGameInformation()) << "never written";

    meta().newMetaGameInformation();
    stores->refuse.insert("METAGAMEINFORMATION");
    EXPECT_FALSE(meta().saveMetaGameData()) << "a store that cannot be written is not reported as saved";
    EXPECT_TRUE(traced("Error occurred: "));

    // A record of another class in the store gives no lifetime record.
    stores->texts["METAGAMEINFORMATION"] = "cKeltoVersionObject:[i18:]";
    // The text is readable but of the wrong class. The load fails and also leaves no record in
    // memory, although a new one was there before.
    EXPECT_FALSE(meta().loadMetaGameInformation());
    EXPECT_EQ(meta().getMetaGameInformation(), nullptr);
}

TEST_F(LifetimeRecord, TitleMakesAFreshRecordAndKeepsADamagedOne) {
    MetaGameObject& fresh = meta().loadOrCreateMetaGameInformation();
    EXPECT_EQ(fresh.getXP(), 50);
    ASSERT_TRUE(stores->texts.count("METAGAMEINFORMATION")) << "a fresh record is saved at once";

    // 400 differs from the starting 50, so reading 50 further down shows that a fresh record was
    // made.
    meta().getMetaGameInformation()->setXP(400);
    meta().saveMetaGameData();
    std::string damaged = stores->texts["METAGAMEINFORMATION"];
    // Takes off the closing bracket, which is enough to make the record unreadable.
    damaged.pop_back();
    stores->texts["METAGAMEINFORMATION"] = damaged;

    meta().resetForTest();
    EXPECT_EQ(meta().loadOrCreateMetaGameInformation().getXP(), 50);
    EXPECT_EQ(stores->texts["METAGAMEINFORMATION_DAMAGED"], damaged) << "the player's damaged text is kept";
    // The damaged text has been replaced by the fresh record, which is saved at once. That is why
    // the copy has to be made first.
    EXPECT_NE(stores->texts["METAGAMEINFORMATION"], damaged);

    // A second and a third damage are kept beside the first, numbered; no copy is written over.
    const std::string first = damaged;
    for (const char* copy : {"METAGAMEINFORMATION_DAMAGED_2", "METAGAMEINFORMATION_DAMAGED_3"}) {
        // The copy's name is part of the text and the bracket is never closed, so each text is
        // damaged and unlike the others.
        const std::string again = "cMetaGameObject:[" + std::string(copy);
        stores->texts["METAGAMEINFORMATION"] = again;
        meta().resetForTest();
        EXPECT_EQ(meta().loadOrCreateMetaGameInformation().getXP(), 50);
        EXPECT_EQ(stores->texts[copy], again);
        EXPECT_EQ(stores->texts["METAGAMEINFORMATION_DAMAGED"], first);
    }
    stores->texts.erase("METAGAMEINFORMATION_DAMAGED_2");
    stores->texts.erase("METAGAMEINFORMATION_DAMAGED_3");

    // When the copy cannot be made the damaged text is not written over.
    stores->texts["METAGAMEINFORMATION"] = damaged;
    // With the numbered copies gone as well, the plain name is the one to be tried, and the store
    // refuses it. The player then gets a fresh record in memory while the stored text stays as it
    // was.
    stores->texts.erase("METAGAMEINFORMATION_DAMAGED");
    stores->refuse.insert("METAGAMEINFORMATION_DAMAGED");
    meta().resetForTest();
    EXPECT_EQ(meta().loadOrCreateMetaGameInformation().getXP(), 50);
    EXPECT_EQ(stores->texts["METAGAMEINFORMATION"], damaged);

    // A stored readable record is simply loaded.
    stores->refuse.clear();
    meta().newMetaGameInformation().setXP(60);
    meta().saveMetaGameData();
    meta().resetForTest();
    EXPECT_EQ(meta().loadOrCreateMetaGameInformation().getXP(), 60);
}

TEST_F(VersionCheck, FirstStartStoresTheVersionAndABlankGame) {
    // With no version stored the answer is false, as for a changed version, and a blank game is
    // left in the store.
    EXPECT_FALSE(versioning(18));
    ASSERT_TRUE(stores->texts.count("KELTOGAMEPROGRESS"));
    EXPECT_EQ(stores->texts["KELTOVERSIONING"], "cKeltoVersionObject:[i18:]");
    KeltoProgressManager::getInstance().resetForTest();
    ASSERT_TRUE(KeltoProgressManager::getInstance().loadGameProgress());
    EXPECT_FALSE(KeltoProgressManager::getInstance().hasStoryModeProgress());
    EXPECT_FALSE(KeltoProgressManager::getInstance().hasPlayModeProgress());

    // The number of writes is compared because an equal text written again would not show
    // otherwise.
    const int writes = stores->writes;
    EXPECT_TRUE(versioning(18)) << "a second check in the same run";
    EXPECT_EQ(stores->writes, writes);
}

TEST_F(VersionCheck, AnotherVersionWipesTheGameAndKeepsTheLifetimeRecord) {
    struct Case {
        std::string stored;
        bool same;    // the answer
        bool wipes;   // the game in progress is discarded
    };
    // Any difference wipes, whether the stored number is lower or higher: 17 and 19 are treated
    // alike. A damaged text also answers false but does not wipe, which the two flags together
    // express.
    const Case cases[] = {
        {"cKeltoVersionObject:[i18:]", true, false},
        {"cKeltoVersionObject:[i17:]", false, true},
        {"cKeltoVersionObject:[i19:]", false, true},
        // Damaged: no other version, so the game stays, and the damaged text is kept.
        {"cKeltoVersionObject:[i18:", false, false},
        {"cMetaGameObject:[]", false, false},
        {"cKeltoVersionObject:[n]", false, false},   // a record without its number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const std::string lifetime = storeGameUnderVersion(c.stored);
        // Taken after the setup, so the game's text can be compared later for cases that must not
        // touch it.
        const std::string game = stores->texts["KELTOGAMEPROGRESS"];
        const int writes = stores->writes;

        EXPECT_EQ(versioning(18), c.same);
        EXPECT_EQ(stores->texts["METAGAMEINFORMATION"], lifetime);
        if (c.same) {
            EXPECT_EQ(stores->writes, writes) << "nothing is written";
        } else {
            // Whatever was stored, the check ends with the current version in place, so the next
            // start finds a match.
            EXPECT_EQ(stores->texts["KELTOVERSIONING"], "cKeltoVersionObject:[i18:]");
        }
        // A copy is made just for damaged texts, the rows where neither flag is set. A readable
        // record of another version is replaced without one.
        EXPECT_EQ(stores->texts.count("KELTOVERSIONING_DAMAGED"), c.same || c.wipes ? 0u : 1u);
        if (!c.same && !c.wipes) {
            EXPECT_EQ(stores->texts["KELTOVERSIONING_DAMAGED"], c.stored);
        }
        KeltoProgressManager::getInstance().resetForTest();
        // The load must succeed in each case, because a wiped game is stored as a blank record and
        // not removed.
        ASSERT_TRUE(KeltoProgressManager::getInstance().loadGameProgress());
        EXPECT_EQ(KeltoProgressManager::getInstance().hasPlayModeProgress(), !c.wipes);
        if (!c.wipes) {
            EXPECT_EQ(stores->texts["KELTOGAMEPROGRESS"], game);
        }
    }
}

// One byte of the version record changed into any byte that is not a digit (a digit gives another
// version, read as it stands) never costs the game in progress.
TEST_F(VersionCheck, NoDamagedByteOfTheVersionRecordWipesTheGame) {
    // The tried bytes include a zero byte, a space, a minus and the format's own signs. A minus in
    // place of the 1 gives i-8:, which must count as damaged and not as another version.
    const std::string record = "cKeltoVersionObject:[i18:]";
    int damages = 0;
    for (std::size_t at = 0; at < record.size(); ++at)
        for (const char to : {'\0', 'x', ' ', ':', ']', '-', '\xFF'}) {
            // Putting in the byte that is already there would leave the record whole, and the
            // check would rightly answer true.
            if (record[at] == to) continue;
            std::string damaged = record;
            damaged[at] = to;
            SCOPED_TRACE(damaged);
            // The stores are rebuilt for each damage, so the copy can be expected under the same
            // unnumbered name each time.
            storeGameUnderVersion(damaged);
            const std::string game = stores->texts["KELTOGAMEPROGRESS"];
            EXPECT_FALSE(versioning(18));
            EXPECT_EQ(stores->texts["KELTOGAMEPROGRESS"], game);
            EXPECT_EQ(stores->texts["KELTOVERSIONING"], record) << "rewritten";
            EXPECT_EQ(stores->texts["KELTOVERSIONING_DAMAGED"], damaged);
            ++damages;
        }
    // 26 positions times 7 bytes make 182, less the 3 places that already hold the byte: two
    // colons and one closing bracket. The count shows that the loops ran in full.
    EXPECT_EQ(damages, 179);
}

} // namespace
} // namespace kelto::test
