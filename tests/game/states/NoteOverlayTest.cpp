/*
 * Checks the note box that lies over a running game: its words for each kind of note, how a found
 * note is picked and stored, and what closing it starts. SetUp stores a new lifetime record,
 * starts an Easy game through the root and drops its opening dialogue; the recorder goes in last,
 * so that start-up is not among the calls a test compares. open() puts a box on the root with
 * switchState(note, false), which leaves the game in place below. Closing the box brings that same
 * game back on top.
 */
#include <memory>
#include <set>

#include "ScreenFixture.h"
#include "config/Configuration.h"
#include "plat/Font.h"
#include "states/GameState.h"
#include "states/NoteState.h"
#include "text/KeltoTextField.h"
#include "texts/TextConversations.h"
#include "ui/Button.h"
#include "world/Conversation.h"

namespace kelto::test {
namespace {

using C = Configuration;
using TC = TextConversations;

class NoteOverlayTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        storedRecord();
        saveRecord();
        Registry::difficulty = Configuration::EASY;
        root->newGame();
        quietOpening();   // a game that goes on without dialogue
        game = Registry::gameState;
        recorder->install();   // the boxes' calls to the game's HUD are recorded
    }
    // An intro of -1 asks for a found note instead of one of the fixed boxes. With desired left at
    // -1 the box picks the number itself; a number from 0 up is the note to show.
    std::shared_ptr<NoteState> open(int intro, int desired = -1) {
        auto note = std::make_shared<NoteState>(intro, desired);
        root->switchState(note, false);
        return note;
    }
    std::shared_ptr<GameState> game;
};

TEST_F(NoteOverlayTest, TheFiveBoxes) {
    // Set before a box opens, because the ranked welcome quotes this goal as "55 points".
    game->currentGameScoreGoal = 55;
    struct Row {
        int intro;
        const char* label;
        std::string header;
        std::string body;
        const char* button;
    };
    // A null label means the box has no label picture, as with the warning, which has a header
    // instead. The last row can count on note 7 because the record holds no notes yet.
    const Row rows[] = {
        {C::storyModeIntroNote, "hud_welcomlabel", "", TC::storyModeIntro, "hud_okbutton"},
        {C::playModeIntroNote, "hud_welcomlabel", "", TC::playModeNoteIntro + "\n\n 55 points ought to do the trick!",
         "hud_okbutton"},
        {C::placementModeIntroNote, "hud_welcomlabel", "", TC::placementModeIntro, "hud_okbutton"},
        {C::titleScreenWarningNote, nullptr, "Warning!", TC::titleScreenStoryModeWarning, "hud_okbutton"},
        {-1, "hud_notelabel", "Note #7", TC::storyModeNotes[7], "hud_backbutton"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.intro);
        auto note = open(r.intro);
        EXPECT_EQ(current<NoteState>(), note);
        // A missing picture and a null label both turn into the empty string, so one comparison
        // covers the name and the absence.
        EXPECT_EQ(note->labelPicture ? note->labelPicture->name : "", r.label ? r.label : "");
        EXPECT_EQ(note->noteNumberTextField->text(), r.header);
        EXPECT_EQ(note->noteNumberTextField->textColor(), C::greyTextColor);
        EXPECT_EQ(note->noteTextField->text(), r.body);
        EXPECT_EQ(note->noteTextField->textColor(), C::whiteTextColor);
        EXPECT_FLOAT_EQ(note->noteTextField->textWidth(), 215.0f);
        EXPECT_EQ(note->returnToGameButton->name, r.button);
        EXPECT_FLOAT_EQ(note->blackQuad->alpha(), 0.3f);
        EXPECT_TRUE(note->shouldCaptureProgressInState()) << "over the game it answers what the game answers";
        EXPECT_EQ(static_cast<bool>(note->highlightedTextField), r.intro == C::playModeIntroNote);
        note->exit();
    }
}

TEST_F(NoteOverlayTest, TheRankedWelcomeWritesTheGoalAgainOverItsOwnWords) {
    game->currentGameScoreGoal = 55;
    auto note = open(C::playModeIntroNote);
    ASSERT_TRUE(note->highlightedTextField);
    EXPECT_EQ(note->highlightedTextField->text(), "55 points");
    EXPECT_EQ(note->highlightedTextField->textColor(), NoteState::kHighlightColor);
    // Over the same glyphs: the body's row that begins " 55 points", just after its blank.
    const auto& font = *TerrainFactory::bitmapFont;
    // The body is laid out again with the field's own width of 215 and size of 19. The height of a
    // million keeps rows from being cut, so the search sees them all.
    const auto rows = font.layoutRows(215, 1e6f, note->noteTextField->text(), 19);
    // The line height is given for the font's native size and has to be scaled to 19: a native
    // size of 38 with a line height of 40 would give rows of 20.
    const float rowHeight = font.lineHeight() * 19 / font.nativeSize();
    int row = -1;
    // rfind with position 0 matches only at the start of a row. Without a match the row stays -1
    // and the assertion below stops the test before it is used.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].rfind(" 55 points", 0) == 0) row = static_cast<int>(i);
    ASSERT_GE(row, 0);
    EXPECT_FLOAT_EQ(note->highlightedTextField->y, note->noteTextField->y + row * rowHeight);
    EXPECT_FLOAT_EQ(note->highlightedTextField->x, note->noteTextField->x + font.textWidth(" ", 19));
}

TEST_F(NoteOverlayTest, AFoundNoteIsChosenSavedOnceAndShownWithItsNumber) {
    auto first = open(-1);
    EXPECT_EQ(first->shownNote, 7) << "the first note ever found";
    EXPECT_EQ(storedNow()->getNotes(), std::vector<int>{7});
    first->exit();

    // A fixed seed makes the sixty picks the same on each run.
    plat::Random::seed(11);
    std::vector<int> seen;
    // Sixty picks from at most 99 numbers (0 to 99 without 7) are bound to be crowded enough that
    // repeats are likely, which gives the check for double saving something to work on.
    for (int i = 0; i < 60; ++i) {
        auto note = open(-1);
        EXPECT_NE(note->shownNote, 7);
        EXPECT_GE(note->shownNote, 0);
        EXPECT_LE(note->shownNote, 99);
        seen.push_back(note->shownNote);
        note->exit();
    }
    // The list is compared in size with its own set: a stored 7, 12, 12 would give 2 against 3.
    const auto stored = storedNow()->getNotes();
    std::set<int> unique(stored.begin(), stored.end());
    EXPECT_EQ(unique.size(), stored.size()) << "a note found again is not saved twice";
    std::set<int> expected(seen.begin(), seen.end());
    expected.insert(7);
    EXPECT_EQ(unique, expected);

    // The terrain's pick-up chose and saved it already: the box shows it and saves nothing more.
    const std::string before = stores->texts["METAGAMEINFORMATION"];
    auto again = open(-1, seen.front());
    EXPECT_EQ(again->shownNote, seen.front());
    EXPECT_EQ(again->noteNumberTextField->text(), "Note #" + std::to_string(seen.front()));
    EXPECT_EQ(stores->texts["METAGAMEINFORMATION"], before);
}

TEST_F(NoteOverlayTest, ANotePickedUpOnTheBoardOpensOverTheGameThroughTheShell) {
    // Nothing has stored 12 beforehand, yet it is in the record once the box is open. In the test
    // above the number was stored already, so the record stayed as it was.
    root->showNote(12);
    auto note = current<NoteState>();
    ASSERT_TRUE(note);
    EXPECT_EQ(note->shownNote, 12);
    EXPECT_EQ(storedNow()->getNotes(), std::vector<int>{12});
    EXPECT_EQ(game->parent(), root.get());
    tap(note->returnToGameButton);
    EXPECT_EQ(current<GameState>(), game);
}

TEST_F(NoteOverlayTest, ClosingStartsWhatEachBoxLeadsTo) {
    struct Row { int intro; std::vector<std::string> calls; };
    const Row rows[] = {
        {C::storyModeIntroNote, {"setConversation conversation", "advanceConversation"}},
        {C::playModeIntroNote, {"playRandomIntroDialogue"}},
        {C::placementModeIntroNote, {}},
        {-1, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.intro);
        // The whole list of calls is compared, so those of the row before have to go first.
        recorder->clearCalls();
        recorder->conversation.reset();
        // Any mode other than GAME will do here: the check for GAME further down then shows that
        // the mode was changed after this point.
        Registry::inputMode = C::CUTSCENE;
        auto note = open(r.intro);
        ASSERT_EQ(current<NoteState>(), note);
        tap(note->returnToGameButton);
        EXPECT_EQ(recorder->calls(), r.calls);
        EXPECT_EQ(current<GameState>(), game);
        EXPECT_EQ(note->parent(), nullptr);
        EXPECT_FALSE(note->disposed()) << "taken off the root, not disposed";
        // The test's own pointer keeps the closed box alive, so its button has to have stopped
        // listening by itself.
        EXPECT_FALSE(note->returnToGameButton->listening());
        if (r.intro == C::storyModeIntroNote) {
            ASSERT_TRUE(recorder->conversation);
            EXPECT_EQ(recorder->conversation->lines().size(), TC::Level1OpeningCutscene.size());
            EXPECT_EQ(recorder->conversation->endingMode(), C::GAME);
            EXPECT_EQ(Registry::inputMode, C::GAME);
        }
    }
}

TEST_F(NoteOverlayTest, WhileOpenItTakesEveryTouchAndTheGameGoesOn) {
    auto note = open(C::placementModeIntroNote);
    // Counts the touches that arrive at the game. The two taps lie near opposite corners of the
    // 320 x 568 stage, away from the middle of the box.
    int gameTouches = 0;
    game->addEventListener(plat::DisplayEvents::Touch, [&](plat::Event&) { ++gameTouches; });
    tapAt(10, 10);
    tapAt(300, 540);
    EXPECT_EQ(gameTouches, 0);
    EXPECT_EQ(current<NoteState>(), note);
}

} // namespace
} // namespace kelto::test
