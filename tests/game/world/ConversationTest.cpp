// Conversation playback on both clocks, against the recorder in the place of
// the HUD's dialogue box: line timing by ending mode, taps, typing, the end's
// effects, and timers that come due after their conversation was replaced.
#include <gtest/gtest.h>

#include <cmath>

#include "game/playercharacters/HeroSupport.h"
#include "plat/Timers.h"
#include "plat/Tween.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"
#include "world/Cutscene.h"

using namespace kelto;
using namespace kelto::test;

namespace {

using C = Configuration;
using TC = TextConversations;
constexpr double kFrame = 1.0 / 60.0;

/// Plays conversations frame by frame: both clocks advance and the current conversation types, as
/// the game screen's frame does; every line start and the end are noted with their time.
class Player_ {
public:
    // Keeps a reference, so the scenario must outlive the player.
    explicit Player_(Scenario& s) : s_(s) {}

    // Makes the conversation current and sets the input mode before the first advance, which
    // starts line one. That line is noted at the present time, 0 for a fresh player.
    void play(const std::shared_ptr<Conversation>& c, C::InputMode inputMode) {
        s_.services.conversation = c;
        Registry::inputMode = inputMode;
        watched_ = c;
        c->advance();
        note();
    }
    void run(double seconds) {
        // Rounded to whole frames, as a quotient just under a whole number would otherwise lose
        // one: run(0.95) is 57 frames.
        for (long i = std::lround(seconds / kFrame); i > 0; --i) {
            now_ += kFrame;
            // The timers count in milliseconds and the tweener in seconds.
            plat::MsTimer::advanceAll(kFrame * 1000);
            plat::Tweener::advance(kFrame);
            // Fetched anew after the clocks have moved, because a timer may have changed the
            // current conversation. The local pointer keeps it alive during the call.
            if (auto c = s_.services.conversation) c->updateText();
            note();
        }
    }
    // Goes straight to the conversation without looking at the input mode.
    void tap() {
        if (auto c = s_.services.conversation) c->completeCurrentDialogue();
        note();
    }
    /// Seconds at which each line started.
    std::vector<double> starts;
    // Negative until the watched conversation ends.
    double endedAt = -1;
    double now() const { return now_; }

private:
    // Line starts are inferred from the text log: each new entry gets the present time, so lines
    // logged within one frame share a time. Only the first end is kept.
    void note() {
        while (s_.services.textLog.size() > starts.size()) starts.push_back(now_);
        if (endedAt < 0 && watched_ && watched_->isEnded()) endedAt = now_;
    }
    Scenario& s_;
    std::shared_ptr<Conversation> watched_;
    double now_ = 0;
};

// Each pair is a text and its speaker. Without a colour the conversation is given an empty
// optional.
std::shared_ptr<Conversation> lines(std::vector<std::pair<std::string, int>> spoken, C::InputMode ending,
                                    std::optional<uint32_t> colour = std::nullopt) {
    std::vector<Dialogue> d;
    for (auto& [text, speaker] : spoken) d.emplace_back(text, speaker);
    return std::make_shared<Conversation>(std::move(d), ending, colour);
}

void expectTimes(const std::vector<double>& got, const std::vector<double>& want) {
    // Protects the indexing below; a failure leaves this helper only, and the calling test goes
    // on.
    ASSERT_EQ(got.size(), want.size());
    // A timer started inside a step counts from the next one, so each chained wait may end a frame late.
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 4 * kFrame) << "line " << i;
}

} // namespace

TEST(ConversationPlayback, AGameConversationRunsOnItsFourSecondTimerAndNeverDoots) {
    Scenario s(".");
    Player_ p(s);
    auto c = lines({{"One.", TC::QUILLSH}, {"Two.", TC::QUILLSH}, {"Three.", TC::ARGO}}, C::GAME);
    p.play(c, C::GAME);
    p.run(2);
    plat::Tweener::reset();   // a new board mid-line cancels no line timer
    // Fourteen seconds in total, enough for three lines of four seconds and the closing second.
    p.run(12);
    expectTimes(p.starts, {0, 4, 8});
    EXPECT_NEAR(p.endedAt, 13, 5 * kFrame) << "past the last line at 12 s, the end one second later";
    EXPECT_EQ(countOf(s.sounds(), "doot"), 0);
    EXPECT_EQ(Registry::inputMode, C::GAME);
    // Each line is logged with a line feed in front.
    EXPECT_EQ(s.services.textLog, Strings({"\nOne.", "\nTwo.", "\nThree."}));
}

TEST(ConversationPlayback, ATappedLineDropsTheTimerOfTheLineItLeft) {
    Scenario s(".");
    Player_ p(s);
    auto c = lines({{"Hello there.", TC::QUILLSH}, {"And again.", TC::QUILLSH}, {"Last.", TC::QUILLSH}}, C::GAME);
    p.play(c, C::CUTSCENE);   // a click-through input mode: taps reach the conversation
    p.run(1.0);
    p.tap();                  // the first line is long typed by now: the next starts
    // Now at 4.5 s, past the moment the first line's timer would have fired.
    p.run(3.5);
    // The first line's timer, due at 4 s, no longer cuts the second short.
    expectTimes(p.starts, {0, 1.0});
    // At 5.1 s the second line's own four seconds, counted from the tap at 1.0, have run out.
    p.run(0.6);
    expectTimes(p.starts, {0, 1.0, 5.0});
}

TEST(ConversationPlayback, TapsCompleteThenAdvanceAndTheCutsceneStepsASecondAfterTheLast) {
    Scenario s(".");
    Player_ p(s);
    int stepsRun = 0;
    // The steps capture a local by reference, which is why the cutscene is reset before the test
    // returns.
    Registry::cutscene = std::make_shared<Cutscene>(std::vector<Cutscene::Step>{[&] { ++stepsRun; }, [&] { ++stepsRun; }});
    // Runs the first step, so the count is already 1 when the conversation begins.
    Registry::cutscene->nextCommand();
    auto c = lines({{"Typing a long line here.", TC::KING}, {"Né.", TC::KING}}, C::ADVANCE_CUTSCENE);
    s.services.setConversation(c);
    EXPECT_EQ(Registry::inputMode, C::ADVANCE_CUTSCENE);
    c->advance();
    // Five frames type five characters.
    p.run(5 * kFrame);
    EXPECT_EQ(c->shownText(), "Typin");
    p.tap();
    p.run(kFrame);
    EXPECT_EQ(c->shownText(), "Typing a long line here.") << "the first tap completes the line";
    p.tap();
    EXPECT_EQ(c->currentDialogueIndex, 1) << "the second starts the next";
    // The second character takes two bytes in UTF-8, so typing by bytes would show half of it
    // here.
    p.run(2 * kFrame);
    EXPECT_EQ(c->shownText(), "Né") << "one character per frame, whatever its bytes";
    p.run(kFrame);
    // No tap for ten seconds, well beyond the four that would move a timed line on.
    p.run(10);
    EXPECT_EQ(stepsRun, 1) << "taps alone move an ADVANCE_CUTSCENE conversation on";
    p.tap();
    // Stops just short of the full second; the next run crosses it.
    p.run(0.95);
    EXPECT_EQ(stepsRun, 1);
    p.run(0.1);
    EXPECT_EQ(stepsRun, 2) << "the next step one second after the tap past the last line";
    EXPECT_EQ(Registry::inputMode, C::ADVANCE_CUTSCENE) << "an advance ending leaves the input mode";
    // Five typed characters, one step for the completed line, and three characters of the second
    // line make nine.
    EXPECT_EQ(countOf(s.sounds(), "doot"), 5 + 1 + 3) << "a doot for every typing step";
    Registry::cutscene.reset();
}

TEST(ConversationPlayback, AnAutomaticConversationStepsTheCutsceneAfterItsLastFourSeconds) {
    Scenario s(".");
    Player_ p(s);
    int stepsRun = 0;
    Registry::cutscene = std::make_shared<Cutscene>(std::vector<Cutscene::Step>{[&] { ++stepsRun; }});
    auto c = lines({{"A.", TC::ARGO}, {"B.", TC::ARGO}}, C::ADVANCE_AUTOMATIC);
    s.services.setConversation(c);
    c->advance();
    // Two lines of four seconds and the closing second make nine, so the step is still due at 8.95
    // and has run by 9.05.
    p.run(8.95);
    EXPECT_EQ(stepsRun, 0);
    p.run(0.1);
    EXPECT_EQ(stepsRun, 1);
    Registry::cutscene.reset();
}

TEST(ConversationPlayback, ARequiredDirectionEndingSetsTheModeTheMarkerAndTheHighlight) {
    Scenario s(". .");
    // Shared by all tests, so it is put back to 0 at the end. The marker positions below are those
    // expected with this value.
    Registry::iOSadjustment = 44;
    Player_ p(s);
    struct Row {
        uint32_t colour;
        const char* marker;
    };
    // The first three colours each have a marker position of their own; the last row covers a
    // colour that is none of them.
    const Row rows[] = {{0xFF00FF, "showTapHere 219 240"}, {0x0000FF, "showTapHere 200 344"},
                        {0xFFFF00, "showTapHere 100 144"}, {0x123456, "showTapHere 188 174"}};
    for (const Row& r : rows) {
        auto c = lines({{"Go east.", TC::QUILLSH}, {"Now!", TC::QUILLSH}}, C::REQUIRED_DIRECTION, r.colour);
        c->setHighlightTile(s.tile(1, 0));
        // Cleared for each row, so the count of one marker below refers to this conversation
        // alone.
        s.services.clearCalls();
        p.play(c, C::CUTSCENE);
        // Half a second is 30 frames, more than the eight characters need, so the tap moves on
        // instead of completing the line.
        p.run(0.5);
        p.tap();
        p.run(0.5);
        p.tap();
        // Covers the second between the tap past the last line and the end.
        p.run(1.1);
        EXPECT_TRUE(c->isEnded());
        EXPECT_EQ(Registry::inputMode, C::REQUIRED_DIRECTION);
        EXPECT_EQ(s.services.count("showTapHere"), 1);
        // The whole call is compared, position included.
        EXPECT_NE(std::find(s.services.calls().begin(), s.services.calls().end(), r.marker), s.services.calls().end())
            << r.colour;
        EXPECT_EQ(c->highlightTile(), nullptr) << "the tile is lit and forgotten";
    }
    Registry::iOSadjustment = 0;
}

// The first line's timer is still pending after one second, when its conversation is replaced or
// ended. It then comes due with the conversation still alive, because the test holds a pointer to
// it.
TEST(ConversationPlayback, ATimerOfAReplacedOrEndedConversationDoesNothing) {
    for (bool replaced : {true, false}) {
        SCOPED_TRACE(replaced ? "replaced" : "ended");
        Scenario s(".");
        Player_ p(s);
        auto first = lines({{"First.", TC::ARGO}, {"Never shown.", TC::QUILLSH}}, C::GAME);
        p.play(first, C::GAME);
        p.run(1);
        if (replaced) s.services.conversation = lines({{"Other.", TC::KING}}, C::CUTSCENE);
        else first->endScene();
        // Set after the replacement or the early end, so that a late ending in GAME mode would
        // show up as a change.
        Registry::inputMode = C::CUTSCENE;
        s.services.clearCalls();
        const auto logged = s.services.textLog.size();
        // Runs to 7 s, past the timer due at 4 s and the closing second after it.
        p.run(6);
        EXPECT_EQ(s.services.textLog.size(), logged) << "no further line is logged";
        EXPECT_EQ(s.services.count("slideInSpeakerIcon"), 0);
        EXPECT_EQ(Registry::inputMode, C::CUTSCENE) << "no input mode changes";
        EXPECT_EQ(first->currentDialogueIndex, 0);
    }
}

TEST(ConversationPlayback, SpeakerChangesSlidePortraitsAndTheHeroSqueaks) {
    struct Row {
        const char* name;
        std::vector<int> speakers;
        Strings calls;   // slides and squeaks, in order
    };
    // The number in a slide call is the speaker's: 2 for KELTO, 3 for QUILLSH, 4 for ARGO and -1
    // for NONE.
    const Row rows[] = {
        {"a hero's first line: his portrait, which stays off the stage; no squeak",
         {TC::KELTO, TC::QUILLSH},
         {"slideInSpeakerIcon 2", "slideInSpeakerIcon 3"}},
        {"the hero after Quillsh squeaks and takes over", {TC::QUILLSH, TC::KELTO},
         {"slideInSpeakerIcon 3", "keltoSqueaks", "slideInSpeakerIcon 2"}},
        {"the first pair slides again, later lines by the same speaker do not",
         {TC::QUILLSH, TC::QUILLSH, TC::QUILLSH},
         {"slideInSpeakerIcon 3", "slideInSpeakerIcon 3"}},
        {"a system line after Quillsh leaves his portrait", {TC::QUILLSH, TC::QUILLSH, TC::NONE},
         {"slideInSpeakerIcon 3", "slideInSpeakerIcon 3", "slideInSpeakerIcon -1"}},
        {"the hero as third line after another speaker", {TC::ARGO, TC::QUILLSH, TC::KELTO},
         {"slideInSpeakerIcon 4", "slideInSpeakerIcon 3", "keltoSqueaks", "slideInSpeakerIcon 2"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scenario s(".");
        Player_ p(s);
        std::vector<std::pair<std::string, int>> spoken;
        // A single space is typed in one frame, so each tap below finds its line complete and
        // starts the next.
        for (int who : r.speakers) spoken.emplace_back(" ", who);
        auto c = lines(spoken, C::CUTSCENE);
        p.play(c, C::CUTSCENE);
        // Starts at 1 because play has already begun the first line.
        for (std::size_t i = 1; i < r.speakers.size(); ++i) {
            p.run(0.1);
            p.tap();
        }
        Strings seen;
        for (const auto& call : s.services.calls())
            if (call.rfind("slideIn", 0) == 0 || call == "keltoSqueaks") seen.push_back(call);
        EXPECT_EQ(seen, r.calls);
        // The call for NONE is made, yet the portrait on show remains that of the speaker before.
        if (r.speakers.back() == TC::NONE) {
            EXPECT_EQ(s.services.activePortrait, TC::QUILLSH);
        }
    }
}
