/*
 * Checks that the numbers quoted to the player in tips and conversation lines are those of the
 * Configuration constants. The tests work from both ends: the tip templates may hold no digit
 * outside a braced token and every token must be a known figure, while the finished texts must
 * show the constant's value right after a given phrase. The quotes helper does that last
 * comparison for both the notes and the conversations. The phrases are spelled out in tables here,
 * so rewording a tip or a line means updating its row as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <string>

#include "config/Configuration.h"
#include "texts/TextConversations.h"
#include "texts/TextFigures.h"

using kelto::Configuration;
using kelto::TextFigures;
using TC = kelto::TextConversations;

namespace {

// True when text says "<says><value>" with no further digit after the value.
bool quotes(const std::string& text, const std::string& says, int value) {
    // Joined without a separator, so the phrase has to carry its own trailing space.
    const std::string wanted = says + std::to_string(value);
    // A rejected match does not end the search. With "for " and 4, the text "for 40 or for 4"
    // fails at the first place and succeeds at the second.
    for (auto at = text.find(wanted); at != std::string::npos; at = text.find(wanted, at + 1)) {
        const auto after = at + wanted.size();
        // The end of the text is tested first, so the index is never out of range. The cast
        // matters because isdigit is undefined for a negative char, which a byte of a multi-byte
        // character can be.
        if (after == text.size() || !std::isdigit(static_cast<unsigned char>(text[after]))) return true;
    }
    return false;
}

} // namespace

// The expected strings are literal numbers, so changing one of these constants needs an edit here
// too.
TEST(TextFigures, FillsKnownFiguresAndLeavesTheRest) {
    EXPECT_EQ(TextFigures::fill("Snowball: {CooldownSnowball} orbs"), "Snowball: 4 orbs");
    EXPECT_EQ(TextFigures::fill("{keltoMaxHealth}{floeMeltTimer}"), "710");
    // An unknown name keeps its braces, and a brace that never closes is left as it stands.
    EXPECT_EQ(TextFigures::fill("{noSuchFigure} {"), "{noSuchFigure} {");
    // A closing brace with no opening one, and a pair with no name inside, pass through unchanged.
    EXPECT_EQ(TextFigures::fill("}{}"), "}{}");
    // ASSERT rather than EXPECT, because the next line dereferences the result.
    ASSERT_NE(TextFigures::find("CooldownGale"), nullptr);
    EXPECT_EQ(TextFigures::find("CooldownGale")->value, Configuration::CooldownGale);
}

// Every number a tip states comes from a named figure: the tips as written hold no digit, and every
// name between braces is a known figure.
TEST(TextFigures, TipsStateFiguresOnlyThroughConfiguration) {
    // Group 1 is the name without its braces. The class excludes both braces, so a match cannot
    // run from one token into the next.
    const std::regex token(R"(\{([^{}]*)\})");
    // Both ends are included, so the templates need at least 93 entries.
    for (int i = 48; i <= 92; ++i) {
        const std::string written(TC::storyModeNoteTemplates[static_cast<std::size_t>(i)]);
        SCOPED_TRACE(written);
        // Tokens go first so that a digit inside a figure's name would not count as one written in
        // the tip.
        std::string withoutTokens = std::regex_replace(written, token, "");
        EXPECT_TRUE(std::none_of(withoutTokens.begin(), withoutTokens.end(),
                                 [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }));
        // The iterators point into the local string, which therefore has to outlive the loop. The
        // default-constructed one marks the end.
        for (std::sregex_iterator it(written.begin(), written.end(), token), end; it != end; ++it)
            EXPECT_NE(TextFigures::find((*it)[1].str()), nullptr) << (*it)[1].str();
    }
}

// The tips that speak of a rule carry that rule's figure, as the constant says it.
TEST(TextFigures, TipFiguresEqualTheConstants) {
    struct Case {
        int note;
        const char* says;
        int value;
    };
    // A note quoting several figures has a row for each: 52 is checked once for the cooldown and
    // once for the freeze duration.
    const Case cases[] = {
        {52, "Snowball needs ", Configuration::CooldownSnowball},
        {52, "line for ", Configuration::snowballFreezeDuration},
        {53, "as well, for ", Configuration::iceSpellAdjacentFreezeDuration},
        {54, "recharges after ", Configuration::CooldownFloe},
        {55, "melts after ", Configuration::floeMeltTimer},
        {56, "ice monster for ", Configuration::AbominationDuration},
        {56, "It needs ", Configuration::CooldownAbomination},
        {58, "recharges after ", Configuration::CooldownDraw},
        {60, "recharges after ", Configuration::CooldownJump},
        {62, "near you ", Configuration::galePushDistance},
        {62, "recharges after ", Configuration::CooldownGale},
        {64, "trail fire for ", Configuration::smokeyFlavorDuration},
        {64, "recharges after ", Configuration::CooldownFlames},
        {65, "burns for ", Configuration::flameTimer},
        {67, "recharges after ", Configuration::CooldownBlast},
        {70, "bite takes ", Configuration::BiteCooldown},
        {73, "again after ", Configuration::SlimeTimeUntilReady},
        {75, "rocks from ", Configuration::rangedAttackRange},
        {77, "from up to ", Configuration::lichDrainDistance},
        {80, "from up to ", Configuration::TeleSwapMaxDistance},
        {84, "within ", Configuration::monsterAwakenRange},
        {85, "tops out at ", Configuration::keltoMaxHealth},
        {85, "gives back ", Configuration::keltoEndLevelHealthBonus},
        {86, "costs ", Configuration::drowningPenalty},
        {87, "drains ", Configuration::segmentDrainTimer},
        {88, "worth ", Configuration::bonusLevel4},
        {88, "more than ", Configuration::segmentsLevel3},
        {89, "adds ", Configuration::keltoEndLevelSegmentBonus},
        {90, "points pass ", Configuration::EASY_DIFFICUlTY_HP_UP_SCORE},
        {91, "earns ", Configuration::XPGainedForWin},
    };
    for (const Case& c : cases) {
        const std::string& tip = TC::storyModeNotes[static_cast<std::size_t>(c.note)];
        // EXPECT lets the remaining rows run, so one pass lists every tip that disagrees.
        EXPECT_TRUE(quotes(tip, c.says, c.value)) << "note " << c.note << ": " << tip;
    }
    // A kill is worth the top bonus exactly above the third tier's highest count.
    EXPECT_EQ(Configuration::segmentsLevel4, Configuration::maxSegments);
}

// Lines of the story and tutorial that quote a rule quote its constant.
TEST(TextFigures, ConversationFiguresEqualTheConstants) {
    struct Case {
        // A reference, so the table reads the conversation itself and copies none of its lines.
        const TC::Conversation& c;
        // Counted from zero within the conversation.
        std::size_t line;
        const char* says;
        int value;
    };
    const Case cases[] = {
        {TC::Level1OpeningCutscene, 1, "within ", Configuration::monsterAwakenRange},
        {TC::Level2OpeningCutscene, 0, "pass ", Configuration::EASY_DIFFICUlTY_HP_UP_SCORE},
        {TC::Level4OpeningCutscene, 1, "near you ", Configuration::galePushDistance},
        {TC::Level5OpeningCutscene, 2, "gives back ", Configuration::keltoEndLevelHealthBonus},
        {TC::TutorialCutsceneThirdTile, 1, "You have ", Configuration::keltoMaxHealth},
        {TC::TutorialCutsceneThirdTile, 3, "costs ", Configuration::drowningPenalty},
        {TC::TutorialCutsceneSpellCasted, 0, "monster for ", Configuration::snowballFreezeDuration},
        {TC::TutorialCutsceneFourthTile, 2, "needs ", Configuration::CooldownSnowball},
        {TC::Tutorial2_2, 4, "needs ", Configuration::SlimeShoveCooldown},
        {TC::Tutorial2_6, 0, "for ", Configuration::iceSpellAdjacentFreezeDuration},
        {TC::Tutorial2_6, 1, "after ", Configuration::floeMeltTimer},
        {TC::foxyInformation, 0, "from ", Configuration::rangedAttackRange},
        {TC::foxyInformation, 3, "takes ", Configuration::ThrowStoneCooldown},
        {TC::slimeInformation, 1, "for ", Configuration::SlimeTimeUntilReady},
        {TC::tricksterInformation, 0, "up to ", Configuration::TeleSwapMaxDistance},
        {TC::charlesInformation, 1, "jelly: ", Configuration::charlesShoveDistance},
        {TC::charlesInformation, 2, "just ", Configuration::CharlesShoveCooldown},
        {TC::lichInformation, 0, "up to ", Configuration::lichDrainDistance},
        {TC::PlacementTestOpening, 1, "for ", Configuration::placementMasterThreshold},
    };
    for (const Case& c : cases) {
        // Guards the index below. A failure here ends the whole test, not just this row.
        ASSERT_LT(c.line, c.c.size());
        std::string text = c.c[c.line].getText();
        // A line may be broken in the middle of a phrase; with breaks turned to spaces, "near\nyou
        // 3" still matches "near you " followed by 3.
        std::replace(text.begin(), text.end(), '\n', ' ');
        EXPECT_TRUE(quotes(text, c.says, c.value)) << text;
    }
}

TEST(TextFigures, EveryFigureNameIsUnique) {
    std::set<std::string_view> names;
    // insert reports false in second when the name is already in the set, so the failure prints
    // the repeated name.
    for (const auto& f : TextFigures::all()) EXPECT_TRUE(names.insert(f.name).second) << f.name;
}
