/*
 * Checks the conversation catalogue against a table written out by hand, one row per conversation.
 * Rows and catalogue entries are paired by index, so the order of both is part of the test. The
 * table's short speaker lists are expanded into speaker codes and compared with the codes read
 * from the lines; its mode and colour columns pick out the lessons whose last line must name a
 * tap. Other tests look at the lines themselves: totals by speaker, blank hero lines, spacing and
 * length, and a few exact texts. Nothing here changes the catalogue, so the tests can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "config/Configuration.h"
#include "support/CountOf.h"
#include "texts/TextConversations.h"

using kelto::Configuration;
using kelto::Dialogue;
using kelto::test::countOf;
using TC = kelto::TextConversations;

namespace {

// The catalogue as the game's callers rely on it: name (in declaration order), speakers in order
// ("QUILLSH x3" is a run of three lines), and the input mode and colour its caller hands over when
// it ends (-1: nothing in the game plays it; colour 0: none required).
struct Row {
    const char* name;
    const char* speakers;
    // Read by LessonsEndingInARequiredTapNameIt alone. No test here compares it with the mode a
    // caller really hands over, so it has to be changed by hand when a caller changes.
    int endsIn;
    std::uint32_t colour;
};

constexpr int NOT_PLAYED = -1;
// The modes are cast to plain int so that they and the -1 of NOT_PLAYED fit the same endsIn field.
constexpr int GAME = static_cast<int>(Configuration::GAME);
constexpr int CUTSCENE = static_cast<int>(Configuration::CUTSCENE);
constexpr int DIR = static_cast<int>(Configuration::REQUIRED_DIRECTION);
constexpr int TILTED = static_cast<int>(Configuration::REQUIRED_TILTED_DIRECTION);
constexpr int HUD = static_cast<int>(Configuration::REQUIRED_HUD);
constexpr int ADV = static_cast<int>(Configuration::ADVANCE_CUTSCENE);
constexpr int AUTO = static_cast<int>(Configuration::ADVANCE_AUTOMATIC);
constexpr std::uint32_t NE = Configuration::NEColor;
constexpr std::uint32_t E = Configuration::EColor;
constexpr std::uint32_t SE = Configuration::SEColor;
constexpr std::uint32_t TNE = Configuration::TNEColor;

// Entry i here stands for entry i of TC::catalogue(). A new conversation needs its row at the same
// position, not simply at the end, or later pairs are compared wrongly; the count of 159 and the
// totals by speaker further down have to be raised with it. A row with DIR or TILTED must also
// carry its colour, because the tap test checks it.
const std::vector<Row> kCatalogue = {
    {"storyModeLevelComplete", "QUILLSH", GAME, 0},
    {"tutorialComplete", "QUILLSH", GAME, 0},
    {"OpeningCutscenePreQuillsh", "KING, CHAUNKO, KING, KELTO, KING x3, KELTO, KING, KELTO, KING, QUILLSH", ADV, 0},
    {"OpeningCutscenePostQuillsh",
     "QUILLSH x2, KING, KELTO, KING x2, QUILLSH, KING, QUILLSH x2, KELTO, QUILLSH, KING x2, QUILLSH, KING x2", ADV, 0},
    {"OpeningCutsceneReleasePlayer", "KING", GAME, 0},
    {"OpeningCutsceneExit1", "QUILLSH", AUTO, 0},
    {"OpeningCutsceneExit2", "QUILLSH", ADV, 0},
    {"OpeningCutsceneExit3", "QUILLSH x3", ADV, 0},
    {"OpeningCutsceneExit4", "QUILLSH", ADV, 0},
    {"ChaunkoChaseOpening", "CHAUNKO, KELTO", ADV, 0},
    {"Level1OpeningCutscene", "QUILLSH x2", GAME, 0},
    {"Level2OpeningCutscene", "QUILLSH x2", GAME, 0},
    {"Level3OpeningCutscene", "QUILLSH x2", GAME, 0},
    {"Level4OpeningCutscene", "QUILLSH x3", GAME, 0},
    {"Level5OpeningCutscene", "QUILLSH x3", GAME, 0},
    {"Level6OpeningCutscene", "QUILLSH x2", GAME, 0},
    {"Level6PipeCutscene", "QUILLSH x3", ADV, 0},
    {"Level6Careful", "QUILLSH x2", ADV, 0},
    {"Level6Angry", "QUILLSH x2", ADV, 0},
    {"Level6FreakOut", "QUILLSH", ADV, 0},
    {"Level6HoleOpened", "QUILLSH x2", ADV, 0},
    {"Level6KeltoFellDown", "QUILLSH x3", ADV, 0},
    {"Level7OpeningCutscene", "QUILLSH x4", GAME, 0},
    {"Level8OpeningCutscene", "QUILLSH x2", GAME, 0},
    {"Level8MiddleCutscene", "QUILLSH x2", ADV, 0},
    {"Level8MiddleCutscene1", "QUILLSH x2", ADV, 0},
    {"Level8MiddleCutscene2", "QUILLSH x2", ADV, 0},
    {"Level8MiddleCutscene3", "ARGO x2, KELTO", ADV, 0},
    {"Level8MiddleCutscene4", "ARGO x2, KELTO", ADV, 0},
    {"Level8MiddleCutscene5", "QUILLSH x4", ADV, 0},
    {"PreBossFightCutscene1", "ARGO x3, QUILLSH x2, ARGO x2", ADV, 0},
    {"PreBossFightCutscene2", "KELTO, ARGO x3, KELTO, ARGO, KELTO, ARGO x3", ADV, 0},
    {"PreBossFightCutscene3", "KELTO", ADV, 0},
    {"PreBossFightCutscene4", "ARGO x2", ADV, 0},
    {"PreBossFightCutscene5", "ARGO", ADV, 0},
    {"PreBossFightCutscene6", "ARGO x3", ADV, 0},
    {"BossFightStopMessingMyPortals", "ARGO", GAME, 0},
    {"BossFightCantTouchThis", "ARGO", GAME, 0},
    {"BossGotBumped", "ARGO", GAME, 0},
    {"FinalCutscene1", "KING x2, QUILLSH x2, CHAUNKO, KELTO, KING x2, QUILLSH, KING", AUTO, 0},
    {"FinalCutscene2", "QUILLSH", AUTO, 0},
    {"FinalCutscene3", "QUILLSH x4", AUTO, 0},
    {"TutorialCutsceneOpening", "QUILLSH", GAME, 0},
    {"TutorialCutsceneFirstTile", "QUILLSH x4", DIR, NE},
    {"TutorialCutsceneRatDead", "QUILLSH", GAME, 0},
    {"TutorialCutsceneSecondTile", "QUILLSH x3", DIR, NE},
    {"TutorialCutscenePushRatBack", "QUILLSH", NOT_PLAYED, 0},
    {"TutorialCutsceneThirdTile", "QUILLSH x6", DIR, NE},
    {"TutorialCutsceneRatGotPushed", "QUILLSH x4, KELTO, QUILLSH", NOT_PLAYED, 0},
    {"TutorialCutscene5", "QUILLSH x3", NOT_PLAYED, 0},
    {"TutorialCutsceneReceiveSnowball", "QUILLSH", HUD, 0},
    {"TutorialCutsceneStartedCasting", "QUILLSH", DIR, NE},
    {"TutorialCutsceneSpellCasted", "QUILLSH x2", DIR, NE},
    {"TutorialMoveCloser", "QUILLSH x2", NOT_PLAYED, 0},
    {"TutorialCutsceneSecondRatDead", "QUILLSH x2", CUTSCENE, 0},
    {"TutorialCutsceneFourthTile", "QUILLSH x5", DIR, SE},
    {"TutorialCutsceneFifthTile", "QUILLSH x4", GAME, 0},
    {"TutorialCutsceneScrollTile", "QUILLSH x3", HUD, 0},
    {"TutorialCutscene13", "QUILLSH", TILTED, TNE},
    {"Tutorial2_1", "QUILLSH", DIR, E},
    {"Tutorial2_2", "QUILLSH, KELTO, QUILLSH x5", DIR, E},
    {"Tutorial2_3", "QUILLSH x3", DIR, E},
    {"Tutorial2_4", "QUILLSH x3", DIR, SE},
    {"Tutorial2_NoKillSlime", "QUILLSH", NOT_PLAYED, 0},
    {"Tutorial2_5", "QUILLSH", HUD, 0},
    {"Tutorial2_55", "QUILLSH", DIR, SE},
    {"Tutorial2_6", "QUILLSH x3", DIR, SE},
    {"Tutorial2_7", "QUILLSH", DIR, SE},
    {"Tutorial2_8", "QUILLSH x6", GAME, 0},
    {"practiceModeIntro", "QUILLSH", GAME, 0},
    {"ArgoOpeningLine1", "ARGO", GAME, 0},
    {"ArgoOpeningLine2", "ARGO, QUILLSH, ARGO", GAME, 0},
    {"ArgoOpeningLine3", "ARGO", GAME, 0},
    {"ArgoOpeningLine4", "ARGO x2", GAME, 0},
    {"ArgoOpeningLine5", "ARGO x3", GAME, 0},
    {"ArgoOpeningLine6", "ARGO x2, QUILLSH", GAME, 0},
    {"Argo25Percent1", "ARGO", GAME, 0},
    {"Argo25Percent2", "ARGO", GAME, 0},
    {"Argo25Percent3", "ARGO", GAME, 0},
    {"Argo25Percent4", "ARGO, QUILLSH", GAME, 0},
    {"Argo25Percent5", "ARGO, QUILLSH", GAME, 0},
    {"Argo25Percent6", "ARGO x2", GAME, 0},
    {"Argo50Percent1", "ARGO, QUILLSH", GAME, 0},
    {"Argo50Percent2", "ARGO", GAME, 0},
    {"Argo50Percent3", "ARGO, QUILLSH", GAME, 0},
    {"Argo50Percent4", "ARGO x2, QUILLSH", GAME, 0},
    {"Argo50Percent5", "ARGO x2, QUILLSH", GAME, 0},
    {"Argo50Percent6", "ARGO x2", GAME, 0},
    {"Argo75Percent1", "ARGO", GAME, 0},
    {"Argo75Percent2", "ARGO", GAME, 0},
    {"Argo75Percent3", "ARGO, QUILLSH", GAME, 0},
    {"Argo75Percent4", "ARGO x2, QUILLSH", GAME, 0},
    {"Argo75Percent5", "ARGO x2", GAME, 0},
    {"Argo75Percent6", "ARGO x2, QUILLSH", GAME, 0},
    {"Argo100Percent1", "ARGO", GAME, 0},
    {"Argo100Percent2", "ARGO", GAME, 0},
    {"Argo100Percent3", "ARGO", GAME, 0},
    {"Argo100Percent4", "ARGO", GAME, 0},
    {"Argo100Percent5", "ARGO", GAME, 0},
    {"Argo100Percent6", "ARGO", GAME, 0},
    {"ratInformation", "QUILLSH x2", NOT_PLAYED, 0},
    {"foxyInformation", "QUILLSH x4", NOT_PLAYED, 0},
    {"slimeInformation", "QUILLSH x2", NOT_PLAYED, 0},
    {"bruteInformation", "QUILLSH x2", NOT_PLAYED, 0},
    {"tricksterInformation", "QUILLSH x2", NOT_PLAYED, 0},
    {"troggleInformation", "QUILLSH x3", NOT_PLAYED, 0},
    {"charlesInformation", "QUILLSH x4", NOT_PLAYED, 0},
    {"lichInformation", "QUILLSH x2", NOT_PLAYED, 0},
    {"batInformation", "QUILLSH x2", NOT_PLAYED, 0},
    {"blackBatInformation", "QUILLSH x2", NOT_PLAYED, 0},
    {"yetiInformation", "QUILLSH x3", NOT_PLAYED, 0},
    {"curseKidInformation", "QUILLSH x3", NOT_PLAYED, 0},
    {"vargasInformation", "QUILLSH", NOT_PLAYED, 0},
    {"ranOutOfBarrier", "QUILLSH", GAME, 0},
    {"ranOutOfBarrierStory", "QUILLSH", GAME, 0},
    {"CharlesGreeting", "QUILLSH x2", NOT_PLAYED, 0},
    {"PlacementTestOpening", "QUILLSH x3", NOT_PLAYED, 0},
    {"GwennyTaunt1", "GWENNY", GAME, 0},
    {"GwennyTaunt2", "GWENNY", GAME, 0},
    {"BruteTaunt1", "BRUTE", GAME, 0},
    {"BruteTaunt2", "BRUTE", GAME, 0},
    {"VargasTaunt1", "VARGAS", GAME, 0},
    {"VargasTaunt2", "BRUTE", GAME, 0},
    {"TricksterTaunt1", "TRICKSTER", GAME, 0},
    {"TricksterTaunt2", "TRICKSTER, QUILLSH", GAME, 0},
    {"FoxyTaunt1", "FOXY, QUILLSH", GAME, 0},
    {"FoxyTaunt2", "FOXY", GAME, 0},
    {"CurseKidTaunt1", "CURSEKID", GAME, 0},
    {"CurseKidTaunt2", "CURSEKID", GAME, 0},
    {"CurseCandyEaten", "QUILLSH", GAME, 0},
    {"CharlesHello", "QUILLSH", GAME, 0},
    {"CharlesPraise", "QUILLSH", GAME, 0},
    {"CharlesLament", "QUILLSH", GAME, 0},
    {"ChaunkoBumped", "CHAUNKO", GAME, 0},
    {"ChaseChaunkoBumped", "CHAUNKO", GAME, 0},
    {"KingBumped", "KING", GAME, 0},
    {"JesterBumped", "JESTER", GAME, 0},
    {"QuillshBumped", "QUILLSH", GAME, 0},
    {"IntroSlimeMeeting", "QUILLSH", GAME, 0},
    {"IntroSlimeAdvice", "QUILLSH", GAME, 0},
    {"IntroTricksterMeeting", "TRICKSTER", GAME, 0},
    {"IntroTricksterAdvice", "QUILLSH", GAME, 0},
    {"IntroFoxyMamaMeeting", "FOXY", GAME, 0},
    {"IntroFoxyMamaAdvice", "QUILLSH", GAME, 0},
    {"IntroBruteMeeting", "BRUTE", GAME, 0},
    {"IntroBruteAdvice", "QUILLSH", GAME, 0},
    {"IntroBatMeeting", "QUILLSH", GAME, 0},
    {"IntroBatAdvice", "QUILLSH", GAME, 0},
    {"IntroTroggleMeeting", "QUILLSH", GAME, 0},
    {"IntroTroggleAdvice", "QUILLSH", GAME, 0},
    {"IntroLichMeeting", "QUILLSH", GAME, 0},
    {"IntroLichAdvice", "QUILLSH", GAME, 0},
    {"IntroCurseKidMeeting", "CURSEKID", GAME, 0},
    {"IntroCurseKidAdvice", "QUILLSH", GAME, 0},
    {"IntroLordVargasMeeting", "VARGAS", GAME, 0},
    {"IntroLordVargasAdvice", "VARGAS", GAME, 0},
    {"ChaunkoHurt", "CHAUNKO", GAME, 0},
    {"ChaseChaunkoHurt", "CHAUNKO", GAME, 0},
    {"QuillshHurt", "QUILLSH", GAME, 0},
};

// Turns the names of the table into speaker codes. They are looked up with at(), which throws on
// an unknown name, so a misspelt speaker fails the test instead of being skipped. NONE is absent,
// so no row can ask for a line without a speaker.
const std::map<std::string, int> kSpeakerCodes = {
    {"KING", TC::KING},         {"CHAUNKO", TC::CHAUNKO},   {"KELTO", TC::KELTO},     {"QUILLSH", TC::QUILLSH},
    {"ARGO", TC::ARGO},         {"FOXY", TC::FOXY},         {"CURSEKID", TC::CURSEKID}, {"BRUTE", TC::BRUTE},
    {"VARGAS", TC::VARGAS},     {"GWENNY", TC::GWENNY},     {"TRICKSTER", TC::TRICKSTER},
    {"JESTER", TC::JESTER},
};

// Expands the short form of a speaker list into one code per line. "QUILLSH x2, KING" is cut at
// the comma into "QUILLSH x2" and " KING" and becomes QUILLSH, QUILLSH, KING, ready to compare
// with speakersOf.
std::vector<int> expandSpeakers(const std::string& list) {
    std::vector<int> out;
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) {
        std::stringstream words(item);
        std::string name, times;
        // Reading with >> skips the blank left after the comma, so " KING" gives KING. times stays
        // empty when no count follows the name.
        words >> name >> times;
        // substr(1) drops the x, so "x3" becomes 3, and a name alone counts once. A count written
        // without the x would lose its first digit: "12" would be read as 2.
        const int n = times.empty() ? 1 : std::stoi(times.substr(1));
        for (int i = 0; i < n; ++i) out.push_back(kSpeakerCodes.at(name));
    }
    return out;
}

std::vector<int> speakersOf(const TC::Conversation& c) {
    std::vector<int> out;
    for (const Dialogue& d : c) out.push_back(d.getSpeakerID());
    return out;
}

} // namespace

TEST(TextConversations, CatalogueHasEveryConversationInDeclarationOrderWithItsSpeakers) {
    const auto& catalogue = TC::catalogue();
    // The sizes are asserted before the loop, which uses one index for both lists and could
    // otherwise run past the shorter one. The literal 159 also catches a conversation removed from
    // both places at once.
    ASSERT_EQ(catalogue.size(), kCatalogue.size());
    ASSERT_EQ(catalogue.size(), 159u);
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        SCOPED_TRACE(kCatalogue[i].name);
        EXPECT_EQ(catalogue[i].name, kCatalogue[i].name);
        EXPECT_EQ(speakersOf(*catalogue[i].lines), expandSpeakers(kCatalogue[i].speakers));
    }
}

TEST(TextConversations, LineTotalsBySpeaker) {
    std::map<int, int> bySpeaker;
    int total = 0;
    for (const auto& entry : TC::catalogue()) {
        for (const Dialogue& d : *entry.lines) {
            ++bySpeaker[d.getSpeakerID()];
            ++total;
        }
    }
    // The twelve expected totals below add up to this number: 211 + 67 + 22 + 15 + 7 + 4 + 3 + 3 +
    // 2 + 3 + 3 + 1 = 341. Adding a line means changing both.
    EXPECT_EQ(total, 341);
    const std::map<int, int> expected = {
        {TC::QUILLSH, 211}, {TC::ARGO, 67}, {TC::KING, 22},   {TC::KELTO, 15},   {TC::CHAUNKO, 7},  {TC::BRUTE, 4},
        {TC::FOXY, 3},      {TC::CURSEKID, 3}, {TC::GWENNY, 2}, {TC::TRICKSTER, 3}, {TC::VARGAS, 3}, {TC::JESTER, 1},
    };
    // Whole maps are compared, so a speaker missing from expected fails as well as a wrong total.
    EXPECT_EQ(bySpeaker, expected);   // never NONE
}

TEST(TextConversations, HeroLinesAreOneBlankAndNeverTwoInARow) {
    for (const auto& entry : TC::catalogue()) {
        SCOPED_TRACE(std::string(entry.name));
        const TC::Conversation& c = *entry.lines;
        for (std::size_t i = 0; i < c.size(); ++i) {
            if (c[i].getSpeakerID() != TC::KELTO) continue;
            EXPECT_EQ(c[i].getText(), " ");
            // The first line has nothing before it, and at 0 the index i - 1 would wrap round to a
            // huge value.
            if (i > 0) {
                EXPECT_NE(c[i - 1].getSpeakerID(), TC::KELTO);
            }
        }
    }
    ASSERT_EQ(TC::PreBossFightCutscene3.size(), 1u);
    EXPECT_EQ(TC::PreBossFightCutscene3[0].getText().size(), 1u);
}

TEST(TextConversations, WordedLinesKeepToTheFormOfTheDialogueBox) {
    for (const auto& entry : TC::catalogue()) {
        for (const Dialogue& d : *entry.lines) {
            // A hero line is a single space, which would fail the length check and both checks for
            // blanks at the ends.
            if (d.getSpeakerID() == TC::KELTO) continue;
            const std::string& t = d.getText();
            SCOPED_TRACE(std::string(entry.name) + ": " + t);
            EXPECT_GE(t.size(), 4u);
            EXPECT_LE(t.size(), 82u);
            EXPECT_LE(countOf(t, '\n'), 2);   // at most three rows by hand
            EXPECT_EQ(t.find_first_of("{}"), std::string::npos);   // every figure filled in
            EXPECT_EQ(t.find("  "), std::string::npos);
            EXPECT_NE(t.front(), ' ');
            EXPECT_NE(t.back(), ' ');
            // Together with the checks on the first and last character, these two keep blanks off
            // the ends of each row that a line feed makes.
            EXPECT_EQ(t.find(" \n"), std::string::npos);
            EXPECT_EQ(t.find("\n "), std::string::npos);
        }
    }
}

TEST(TextConversations, QuotedLinesAreExact) {
    struct Quote {
        const TC::Conversation& c;
        const char* text;
    };
    const Quote quotes[] = {
        {TC::storyModeLevelComplete, "Warping you to the next stage."},
        {TC::tutorialComplete, "Tutorial level complete!"},
        {TC::practiceModeIntro, "Practice makes perfect!\nI'll warp you out if there's trouble. Have fun!"},
        {TC::ranOutOfBarrierStory, "Out of barrier! Let's try again."},
        {TC::ranOutOfBarrier, "You've run out of Barrier, Kelto. Time to come home!"},
    };
    for (const Quote& q : quotes) {
        // Asserted before the index below, since [0] on an empty conversation is undefined.
        ASSERT_EQ(q.c.size(), 1u);
        EXPECT_EQ(q.c[0].getText(), q.text);
        EXPECT_EQ(q.c[0].getSpeakerID(), TC::QUILLSH);
    }
}

// The speaker does not follow from the name here: VargasTaunt2 belongs to BRUTE, as its row in
// kCatalogue also says, while VargasTaunt1 belongs to VARGAS. Keep the table, the totals by
// speaker and this test in step if either changes.
TEST(TextConversations, VargasSecondTauntIsSpokenByTheBrute) {
    ASSERT_EQ(TC::VargasTaunt2.size(), 1u);
    EXPECT_EQ(TC::VargasTaunt2[0].getSpeakerID(), TC::BRUTE);
    ASSERT_EQ(TC::VargasTaunt1.size(), 1u);
    EXPECT_EQ(TC::VargasTaunt1[0].getSpeakerID(), TC::VARGAS);
}

// A conversation that ends waiting for one particular tap must tell the player, in its last line,
// which tap that is.
TEST(TextConversations, LessonsEndingInARequiredTapNameIt) {
    // The phrase for each colour that a DIR row may carry. TNE is left out because the tilted tap
    // is checked on its own, with the extra word "jump".
    const std::map<std::uint32_t, std::string> direction = {
        {NE, "up and to the right"}, {E, "right"}, {SE, "down and to the right"}};
    const auto& catalogue = TC::catalogue();
    // One index serves both lists, so this test means something only while the catalogue test
    // passes: with a row out of place, the last line of another conversation would be read.
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
        const Row& row = kCatalogue[i];
        if (row.endsIn != DIR && row.endsIn != TILTED && row.endsIn != HUD) continue;
        SCOPED_TRACE(row.name);
        std::string last = catalogue[i].lines->back().getText();
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can hold for bytes above 127.
        for (char& ch : last) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // A phrase may be broken across two rows: "up and", a line feed, "to the right" would not
        // be found until the feed becomes a space.
        std::replace(last.begin(), last.end(), '\n', ' ');
        if (row.endsIn == HUD) {
            // A HUD row has no direction and colour 0, so its last line is asked just for the word
            // "button".
            EXPECT_NE(last.find("button"), std::string::npos);
        } else if (row.endsIn == TILTED) {
            EXPECT_EQ(row.colour, TNE);
            EXPECT_NE(last.find("jump"), std::string::npos);
            EXPECT_NE(last.find("up and to the right"), std::string::npos);
        } else {
            // Stops at a row whose colour has no phrase, such as 0, before at() would throw. For
            // Tutorial2_4 the colour is SE, so its last line must hold "down and to the right".
            ASSERT_TRUE(direction.count(row.colour));
            EXPECT_NE(last.find(direction.at(row.colour)), std::string::npos);
        }
    }
}

// Leaving the speaker out gives KING, not NONE; a line without a speaker has to pass NONE, whose
// code is -1.
TEST(Dialogue, KeepsItsTextAndSpeakerAndDefaultsToTheKing) {
    const Dialogue plain("Hello");
    EXPECT_EQ(plain.getText(), "Hello");
    EXPECT_EQ(plain.getSpeakerID(), TC::KING);
    const Dialogue system("Found a Note!", TC::NONE);
    EXPECT_EQ(system.getSpeakerID(), -1);
}
