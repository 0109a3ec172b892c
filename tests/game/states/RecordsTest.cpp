/*
 * Checks the records screen and the grid of found notes that opens from it. A test fills a
 * lifetime record through storedRecord(), writes it with saveRecord() and only then shows the
 * screen, which takes level and XP from memory and the other values from storage. A reset replaces
 * the screen with a new one, while the grid is stacked on top and the note box on top of that,
 * each closing back to the one below. Checks on what was saved use storedNow(), which reads
 * storage without disturbing the record in memory.
 */
#include <memory>
#include <sstream>

#include "ScreenFixture.h"
#include "config/Configuration.h"
#include "states/GameState.h"
#include "states/NoteListState.h"
#include "states/NoteState.h"
#include "states/PlayHubState.h"
#include "states/RecordsState.h"
#include "states/TitleState.h"
#include "text/KeltoTextField.h"
#include "ui/Button.h"
#include "ui/NoteListCell.h"

namespace kelto::test {
namespace {

using C = Configuration;

// Splits at line breaks and keeps blank lines in the middle as empty strings, so "a", a blank line
// and "b" give three entries. The tests rely on this when they address a line by its index.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class RecordsTest : public ScreenTest {};

TEST_F(RecordsTest, TheSeventeenLinesByRecord) {
    const std::vector<std::string> fresh = {
        "* Ranked Games *", "Games Played: 0", "Wins: 0", "Losses: 0", "Rank: 1 (Rat)", "Progress: 50%",
        "Current Win Streak: 0", "", "* Practice Mode High Scores *", "Easy: 0", "Normal: 0", "Hard: 0",
        "Master: 0", "", "* Misc * ", "Story Completions: 0", "Notes Found: 0/100",
    };
    storedRecord();
    saveRecord();
    auto records = show<RecordsState>();
    EXPECT_EQ(linesOf(records->recordTextField->text()), fresh);
    EXPECT_FALSE(records->shouldCaptureProgressInState());

    // This makes a new record in place of the one shown above, so the values below build on the
    // defaults.
    auto& rec = storedRecord();
    rec.setLevel(3);
    rec.setXP(72);
    // The order matters: the loss ends a streak of two and the last win starts another, which
    // gives 3 wins, 1 loss, 4 games and a current streak of 1.
    rec.addWin();
    rec.addWin();
    rec.addLoss();
    rec.addWin();
    rec.setHighScoreEasy(31);
    rec.setHighScoreMaster(260);
    rec.increaseStoryModeCompletions();
    // 12 goes in twice and counts twice on this screen: four entries give "4/100".
    for (int n : {7, 12, 12, 99}) rec.addNoteIndex(n);
    saveRecord();
    records = show<RecordsState>();
    const auto lines = linesOf(records->recordTextField->text());
    // Stops the test here if lines are lacking, since the reads by index below would run past the
    // end.
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[1], "Games Played: 4");
    EXPECT_EQ(lines[2], "Wins: 3");
    EXPECT_EQ(lines[3], "Losses: 1");
    EXPECT_EQ(lines[4], "Rank: 3 (Bat)");
    EXPECT_EQ(lines[5], "Progress: 72%");
    EXPECT_EQ(lines[6], "Current Win Streak: 1");
    EXPECT_EQ(lines[9], "Easy: 31");
    EXPECT_EQ(lines[12], "Master: 260");
    EXPECT_EQ(lines[15], "Story Completions: 1");
    EXPECT_EQ(lines[16], "Notes Found: 4/100");

    storedRecord().setLevel(12);
    saveRecord();
    EXPECT_EQ(linesOf(show<RecordsState>()->recordTextField->text())[4], "Rank: 12 (Master 3)");
}

TEST_F(RecordsTest, XpAndLevelComeFromMemoryTheRestFromStorageAndTheStreakIsRepaired) {
    // Four wins in a row make a streak of 4, and the longest streak is then set to 2, which cannot
    // be true. Showing the screen has to raise it to 4.
    auto& stored = storedRecord();
    for (int i = 0; i < 4; ++i) stored.addWin();
    stored.setLongestWinStreak(2);
    saveRecord();
    record().setLevel(5);   // in memory only, as a game that booked a level has it
    record().setXP(30);
    // Memory now says 99 wins and storage 4, so "Wins: 4" can only have come from storage.
    record().gamesWon = 99;
    auto records = show<RecordsState>();
    const auto lines = linesOf(records->recordTextField->text());
    EXPECT_EQ(lines[4], "Rank: 5 (Brute)");
    EXPECT_EQ(lines[5], "Progress: 30%");
    EXPECT_EQ(lines[2], "Wins: 4");
    EXPECT_EQ(storedNow()->getLongestWinStreak(), 4) << "repaired and saved at once";

    // A stored record that cannot be read: the one in memory is kept, not lost.
    stores->texts["METAGAMEINFORMATION"] = "not a record";
    // Changed in memory and not saved, so 77 on the screen tells which record was used.
    record().setHighScoreHard(77);
    records = show<RecordsState>();
    ASSERT_TRUE(MetaGameManager::getInstance().getMetaGameInformation());
    EXPECT_EQ(linesOf(records->recordTextField->text())[11], "Hard: 77");
}

TEST_F(RecordsTest, EachResetWantsASecondTapWithinTwoSeconds) {
    auto& rec = storedRecord();
    rec.setLevel(6);
    rec.setXP(20);
    rec.addWin();
    rec.flagPlacementTestAsTaken();
    rec.setHighScoreNormal(44);
    rec.addNoteIndex(7);
    rec.setQuickPlayOff();
    saveRecord();
    auto records = show<RecordsState>();

    // Pointers to members name the two buttons of a reset, so that both resets run through the
    // same checks on the same screen.
    struct Switch { std::shared_ptr<Button> RecordsState::*picture, RecordsState::*confirm; };
    for (const Switch sw : {Switch{&RecordsState::resetLadderButton, &RecordsState::resetLadderConfirm},
                            Switch{&RecordsState::resetAllButton, &RecordsState::resetAllConfirm}}) {
        // shared_ptr has no ->* operator, hence the get().
        auto picture = records.get()->*sw.picture;
        auto confirm = records.get()->*sw.confirm;
        EXPECT_TRUE(picture->visible && picture->listening());
        EXPECT_FALSE(confirm->visible || confirm->listening());
        plat::Audio::clearRecorded();
        tap(picture);
        EXPECT_EQ(sounds(), std::vector<std::string>{"Click"});
        EXPECT_FALSE(picture->visible || picture->listening());
        EXPECT_TRUE(confirm->visible && confirm->listening());
        // Together with the next step this brackets the two seconds: the button still waits for
        // its confirmation at about 1.9 s and has turned back at about 2.1 s.
        step(1.9);
        EXPECT_TRUE(confirm->visible);
        step(0.2);
        EXPECT_TRUE(picture->visible && picture->listening()) << "the picture is back after 2 s";
        EXPECT_FALSE(confirm->visible);
        EXPECT_EQ(storedNow()->getLevel(), 6) << "nothing changed";
        EXPECT_EQ(current<RecordsState>(), records);
    }

    tap(records->resetLadderButton);
    // One second is inside the limit, so the second tap counts as the confirmation.
    step(1.0);
    tap(records->resetLadderConfirm);
    auto after = current<RecordsState>();
    ASSERT_TRUE(after);
    EXPECT_NE(after, records) << "a new records screen shows the new values";
    // The ladder reset returns level, XP, wins and the placement flag to their starting values.
    // The practice score, the notes and the quick play setting have to survive it.
    auto ladder = storedNow();
    EXPECT_EQ(ladder->getLevel(), 1);
    EXPECT_EQ(ladder->getXP(), 50);
    EXPECT_EQ(ladder->getWins(), 0);
    EXPECT_FALSE(ladder->getHasTakenPlacementExam());
    EXPECT_EQ(ladder->getHighScoreNormal(), 44);
    EXPECT_EQ(ladder->getNotes(), std::vector<int>{7});
    EXPECT_FALSE(ladder->getQuickPlaySetting());
    EXPECT_EQ(linesOf(after->recordTextField->text())[4], "Rank: 1 (Rat)");

    // The replaced screen's timer, still pending, touches nothing of the new one.
    tap(after->resetLadderButton);
    // The old screen's switch was tapped about a second before this one. With the frames the taps
    // take, its timer now stands at about 2.07 s and the new one at 1.0 s; the next step takes the
    // new one to 2.1 s.
    step(1.0);
    EXPECT_TRUE(after->resetLadderConfirm->visible) << "the old screen's 2 s have passed, the new one's not";
    EXPECT_FALSE(after->resetLadderButton->visible);
    step(1.1);
    EXPECT_TRUE(after->resetLadderButton->visible);

    // A tap where the replaced screen's confirmation stood reaches only the new screen: its own switch
    // enters its second state, and nothing is reset.
    EXPECT_EQ(records->resetLadderConfirm->parent(), nullptr);
    const std::string stored = stores->texts["METAGAMEINFORMATION"];
    // The detached button keeps its x and y, so its old place can still be worked out. Adding 78
    // and 20 moves the point from its corner to its inside.
    tapAt(records->resetLadderConfirm->x + 78, records->resetLadderConfirm->y + 20);
    EXPECT_EQ(current<RecordsState>(), after);
    EXPECT_TRUE(after->resetLadderConfirm->visible);
    EXPECT_EQ(stores->texts["METAGAMEINFORMATION"], stored);
}

TEST_F(RecordsTest, ResetAllAfterATitleMuteBringsTheSoundBack) {
    storedRecord().addNoteIndex(9);
    saveRecord();
    auto title = show<TitleState>();
    // Waits until the title's cover is gone, which would otherwise take the tap.
    step(0.6);
    // The button shown while the sound is on is the one that mutes.
    tap(title->soundOnButton);
    ASSERT_EQ(SoundManager::effectsVolume(), 0.0);
    tap(title->recordsButton);
    auto records = current<RecordsState>();
    ASSERT_TRUE(records);
    // A marker under the key of the game in progress: the reset of the lifetime record must leave
    // this text alone.
    stores->texts["KELTOGAMEPROGRESS"] = "a game in progress";
    tap(records->resetAllButton);
    tap(records->resetAllConfirm);
    EXPECT_EQ(stores->texts["KELTOGAMEPROGRESS"], "a game in progress") << "the game in progress is untouched";
    auto fresh = storedNow();
    EXPECT_TRUE(fresh->getSoundSetting() && fresh->getMusicSetting() && fresh->getQuickPlaySetting());
    EXPECT_TRUE(fresh->getNotes().empty());
    EXPECT_EQ(SoundManager::effectsVolume(), C::soundVolume);
    // Playing an effect shows the volume that reaches the audio backend, beyond the setting
    // checked above.
    plat::Audio::clearRecorded();
    SoundManager::play("Click");
    ASSERT_EQ(plat::Audio::recorded().size(), 1u);
    EXPECT_DOUBLE_EQ(plat::Audio::recorded()[0].volume, C::soundVolume);
    EXPECT_TRUE(SoundManager::musicIsPlaying()) << "the remembered title track plays again";
}

TEST_F(RecordsTest, BackBuildsATitleThatRunsItsResumeTest) {
    storedRecord();
    saveRecord();
    auto records = show<RecordsState>();
    // The progress exists only in memory and is made after the records screen is up. The title
    // that the back button builds finds it in its init and goes on into the game without another
    // tap.
    auto& progress = KeltoProgressManager::getInstance().newGameProgress();
    progress.hasPlayModeProgress = true;
    progress.playModeDifficulty = C::EASY;
    plat::Audio::clearRecorded();
    tap(records->backButton);
    // Only the first sound is compared, as the game that opens may add sounds of its own.
    EXPECT_EQ(sounds().front(), "backButtonPress");
    EXPECT_TRUE(gameShown()) << "the title's resume test went on through the hub";
}

// Opens the grid as a player does, by way of the records screen, which stays in the records field
// so that a test can check it is still below. openGrid returns null if the grid did not come up,
// so its callers assert the result first.
class GridTest : public ScreenTest {
protected:
    std::shared_ptr<RecordsState> records;
    std::shared_ptr<NoteListState> openGrid(const std::vector<int>& found) {
        auto& rec = storedRecord();
        for (int n : found) rec.addNoteIndex(n);
        saveRecord();
        records = show<RecordsState>();
        // Leaves only the sound of the tap below in the recording.
        plat::Audio::clearRecorded();
        tap(records->readFoundNotesButton);
        EXPECT_EQ(sounds(), std::vector<std::string>{"Click"});
        return current<NoteListState>();
    }
    // The numbers come in cell order, which is ascending, whatever the order in which the notes
    // were found.
    static std::vector<int> litOf(const NoteListState& grid) {
        std::vector<int> lit;
        for (const auto& cell : grid.noteCellArray)
            if (cell->isLit()) lit.push_back(cell->theNumber);
        return lit;
    }
};

TEST_F(GridTest, LitCellsPageByPage) {
    // The numbers sit on the page edges: a page has 35 cells, so 34 and 35 part the first page
    // from the second, and 69 and 70 the second from the third. 3 is given twice and counts once
    // here, which makes nine entries 8 notes.
    auto grid = openGrid({99, 0, 35, 34, 70, 69, 3, 42, 3});
    ASSERT_TRUE(grid);
    EXPECT_EQ(records->parent(), root.get()) << "stacked over the records screen";
    EXPECT_EQ(grid->topLine->text(), "You've currently found 8/100 notes.");
    EXPECT_EQ(grid->pageText->text(), "Page 1/3");
    EXPECT_EQ(litOf(*grid), (std::vector<int>{0, 3, 34}));
    // Cells are laid row by row: note 3 is row 0, column 3; note 34 is the last cell.
    EXPECT_EQ(grid->noteCellArray[3]->theNumber, 3);
    // A cell is 55 wide and high and a row holds five: note 34 is 6 x 5 + 4, so row 6, at a y of
    // 330.
    EXPECT_FLOAT_EQ(grid->noteCellArray[3]->x, 3 * 55.0f);
    EXPECT_FLOAT_EQ(grid->noteCellArray[34]->y, 6 * 55.0f);
    EXPECT_EQ(grid->noteCellArray[3]->numberText->textColor(), NoteListCell::kRareColor);

    plat::Audio::clearRecorded();
    tap(grid->nextPageButton);
    EXPECT_EQ(sounds(), std::vector<std::string>{}) << "NEXT PAGE plays no sound";
    EXPECT_EQ(grid->pageText->text(), "Page 2/3");
    EXPECT_EQ(litOf(*grid), (std::vector<int>{35, 42, 69}));
    // Cell 7 of the second page is note 35 + 7 = 42, drawn in plain white, unlike note 3.
    EXPECT_EQ(grid->noteCellArray[7]->numberText->textColor(), 0xFFFFFFu);
    // Still 35 after turning the page: the cells of the first page have not stayed behind under
    // the new ones.
    EXPECT_EQ(grid->grid->numChildren(), 35);
    tap(grid->nextPageButton);
    EXPECT_EQ(litOf(*grid), (std::vector<int>{70, 99}));
    // The last page begins at 70, so cells 30 to 34 would be notes 100 to 104. They lie past the
    // last note, 99, and stay dark.
    for (std::size_t k = 30; k < 35; ++k) EXPECT_FALSE(grid->noteCellArray[k]->isLit()) << "note " << 70 + k;
    // From the last page the button wraps round to the first.
    tap(grid->nextPageButton);
    EXPECT_EQ(grid->pageText->text(), "Page 1/3");
    EXPECT_EQ(grid->noteCellArray.size(), 35u);
}

TEST_F(GridTest, NoNoteFoundGivesDarkPages) {
    auto grid = openGrid({});
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->topLine->text(), "You've currently found 0/100 notes.");
    // Three rounds see each page once; the last press wraps back to the first.
    for (int p = 0; p < 3; ++p) {
        EXPECT_TRUE(litOf(*grid).empty());
        grid->nextPagePressed();
    }
}

TEST_F(GridTest, ALitCellOpensItsNoteWithoutTouchingTheRecordAndEverythingClosesBack) {
    auto grid = openGrid({12, 3});
    ASSERT_TRUE(grid);
    const std::string before = stores->texts["METAGAMEINFORMATION"];
    tap(grid->noteCellArray[0]);   // a dark cell: nothing
    EXPECT_EQ(current<NoteListState>(), grid);
    // On the first page the index of a cell is also its note number.
    tap(grid->noteCellArray[12]);
    auto note = current<NoteState>();
    ASSERT_TRUE(note);
    EXPECT_EQ(note->shownNote, 12);
    EXPECT_EQ(note->noteNumberTextField->text(), "Note #12");
    EXPECT_FALSE(note->shouldCaptureProgressInState()) << "over the grid it answers what the grid answers";
    EXPECT_EQ(stores->texts["METAGAMEINFORMATION"], before);

    plat::Audio::clearRecorded();
    tap(note->returnToGameButton);
    EXPECT_EQ(sounds(), std::vector<std::string>{"backButtonPress"});
    EXPECT_EQ(current<NoteListState>(), grid);
    tap(grid->backButton);
    EXPECT_EQ(current<RecordsState>(), records);
    EXPECT_EQ(grid->parent(), nullptr);
    // The grid is disposed when it closes, whereas a closed note box is only taken off the root.
    EXPECT_TRUE(grid->disposed());
    // Only the records screen is left, so neither the grid nor the note box stayed behind.
    EXPECT_EQ(root->numChildren(), 1);
}

} // namespace
} // namespace kelto::test
