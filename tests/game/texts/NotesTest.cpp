/*
 * Checks the plain texts kept next to the conversations: the 100 notes, the loss lines and some
 * fixed messages. The notes are told apart by index range alone, and each range has its own length
 * limits and, for tips and trivia, its own opening words. Small helpers judge the form of a text,
 * such as a title line or a word in capitals, while the fixed messages are compared character for
 * character.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "support/CountOf.h"
#include "texts/TextConversations.h"

using TC = kelto::TextConversations;
using kelto::test::countOf;

namespace {

int lineFeeds(const std::string& s) {
    return countOf(s, '\n');
}

bool opensWithTitleLine(const std::string& s) {
    const auto feed = s.find('\n');
    // Rejecting a line feed at 0 also makes sure that first is not empty when back() is called
    // below. The title itself may be up to 40 characters long.
    if (feed == std::string::npos || feed == 0 || feed > 40) return false;
    const std::string first = s.substr(0, feed);
    return first.find_first_of(".!?") == std::string::npos && first.back() != ',';
}

bool hasWordInCapitals(const std::string& s) {
    // Written as i + 1 < size() because size() - 1 would wrap round on an empty text. Two capitals
    // side by side are needed, so a lone "I" does not count.
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (std::isupper(static_cast<unsigned char>(s[i])) && std::isupper(static_cast<unsigned char>(s[i + 1])))
            return true;
    }
    return false;
}

} // namespace

TEST(TextNotes, OneHundredNotesInTheirGroups) {
    ASSERT_EQ(TC::storyModeNotes.size(), 100u);
    struct Group {
        int first, last;
        std::size_t minLength, maxLength;
        const char* prefix;
    };
    // Both ends are inclusive, and the ranges cover 0 to 99 without a gap: 7 + 1 + 40 + 45 + 7 =
    // 100. A note inserted in the middle shifts those after it, so the ranges have to move too.
    const Group groups[] = {
        {0, 6, 17, 204, ""},
        {7, 7, 246, 246, ""},
        {8, 47, 122, 286, ""},
        {48, 92, 42, 218, "Tip: "},
        {93, 99, 81, 197, "Did you know?\n"},
    };
    for (const Group& g : groups) {
        for (int i = g.first; i <= g.last; ++i) {
            const std::string& note = TC::storyModeNotes[static_cast<std::size_t>(i)];
            SCOPED_TRACE("note " + std::to_string(i) + ": " + note);
            EXPECT_GE(note.size(), g.minLength);
            EXPECT_LE(note.size(), g.maxLength);
            // rfind with position 0 tests just the start of the text. An empty prefix is found
            // there in any text, so the first three groups pass.
            EXPECT_EQ(note.rfind(g.prefix, 0), 0u);
            EXPECT_LE(lineFeeds(note), 6);
            EXPECT_EQ(note.find_first_of("{}"), std::string::npos);
            EXPECT_NE(note.back(), ' ');
        }
    }
    // No tip outside the tip range, and no trivia outside its range.
    for (int i = 0; i < 48; ++i) {
        EXPECT_NE(TC::storyModeNotes[static_cast<std::size_t>(i)].rfind("Tip:", 0), 0u) << i;
        EXPECT_NE(TC::storyModeNotes[static_cast<std::size_t>(i)].rfind("Did you know?", 0), 0u) << i;
    }
}

TEST(TextNotes, TitleLines) {
    EXPECT_TRUE(opensWithTitleLine(TC::storyModeNotes[7]));
    EXPECT_EQ(TC::storyModeNotes[5].find('\n'), std::string::npos);   // a note of one title line
    int titled = 0;
    // A true result adds 1. Of these 40 notes, 34 have a title line and 6 do not.
    for (int i = 8; i <= 47; ++i) titled += opensWithTitleLine(TC::storyModeNotes[static_cast<std::size_t>(i)]);
    EXPECT_EQ(titled, 34);
}

TEST(TextNotes, LossLinesAreArgosBoasts) {
    const std::string* lines[] = {&TC::playerLoss1, &TC::playerLoss2, &TC::playerLoss3, &TC::playerLoss4,
                                  &TC::playerLoss5};
    const std::size_t lengths[] = {39, 36, 73, 56, 70};
    for (int i = 0; i < 5; ++i) {
        const std::string& s = *lines[i];
        SCOPED_TRACE(s);
        EXPECT_EQ(s.size(), lengths[i]);
        EXPECT_EQ(s.find('\n'), std::string::npos);
        EXPECT_NE(s.find('!'), std::string::npos);
        EXPECT_TRUE(hasWordInCapitals(s));
    }
}

TEST(TextNotes, QuotedPlainTextsAreExact) {
    EXPECT_EQ(TC::levelOneObjective, "OBJECTIVE:\nBump the Jelly\ninto the water.");
    EXPECT_EQ(TC::levelSixObjective, "OBJECTIVE:\nFind the jammed\nsewer pipe.");
    EXPECT_EQ(TC::levelBossFightObjective, "OBJECTIVE:\nBump the pillars back\nonto the portals.");
    EXPECT_EQ(TC::levelBossFightObjective2, "OBJECTIVE:\nKnock Argo\ninto the water!");
    EXPECT_EQ(TC::STRING_TAP_TO_CONTINUE, "Tap to continue");
    // The blanks before the line feeds and the three before the dash are part of the text and must
    // be kept.
    EXPECT_EQ(TC::placementModeIntro,
              "Let's see where you are in your studies, Kelto. Kill monsters efficiently (in as few turns as "
              "possible) to get more points. After this match, we'll place you in a RANK that's good for you! "
              "\nGood luck! \n\n   - Quillsh");
    EXPECT_EQ(TC::titleScreenStoryModeWarning,
              "Unless you already know how to play, it's highly recommended that you play Story Mode before "
              "getting into Play Mode.");
    EXPECT_EQ(TC::playModeNoteIntro,
              "Oh, no! The evil undead Prince Argo is back, and he's threatening the Royal Toy supply! Kelto! "
              "Show him what'll happen if he dares show his face!");
    EXPECT_EQ(TC::storyModeIntro,
              "Welcome to Kelto, the turn-based game of tactical BUMPING! Remember to take your time and think "
              "about your moves. When you can, check out the MANUAL, which you can access via the top right ? "
              "orb at the menu or title screen!");
}
