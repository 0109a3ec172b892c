// Every text is laid out with the generated bitmap font where the game shows it: dialogue lines in
// the dialogue box (three rows at most), notes and intro notes in the note overlay's body, and the
// objectives in the objective banner. A text fits when the box's height drops none of its rows and
// no row is wider than the box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plat/Assets.h"
#include "plat/Display.h"
#include "plat/Font.h"
#include "texts/TextConversations.h"

using TC = kelto::TextConversations;

namespace {

constexpr float kSize = 19;
constexpr float kUnbounded = 100000;

struct Box {
    float width, height;
    std::size_t maxRows;
};
constexpr Box kDialogueBox = {225, 70, 3};
constexpr Box kNoteBody = {215, 300, 1000};
constexpr Box kObjectiveBanner = {200, 100, 1000};

class TextFit : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        plat::Assets::setRoot(KELTO_DATA_DIR);
        const std::string xml = "assets/pics/actors/font.xml";
        auto picture = plat::Assets::loadBitmap("assets/pics/actors/font.png");
        ASSERT_TRUE(picture) << "the generated font picture is missing";
        font = std::make_shared<plat::BitmapFont>(plat::Texture::fromBitmap(*picture), plat::Assets::loadText(xml),
                                                  xml);
    }
    static void TearDownTestSuite() { font.reset(); }

    static void expectFits(const std::string& text, const Box& box, const std::string& where) {
        ASSERT_TRUE(font);
        const auto all = font->layoutRows(box.width, kUnbounded, text, kSize);
        const auto shown = font->layoutRows(box.width, box.height, text, kSize);
        EXPECT_LE(all.size(), box.maxRows) << where << ": " << text;
        EXPECT_EQ(shown, all) << where << ": rows fall below the box: " << text;
        for (const std::string& row : all)
            EXPECT_LE(font->textWidth(row, kSize), box.width) << where << ": row too wide: " << row;
    }

    static inline std::shared_ptr<plat::BitmapFont> font;
};

} // namespace

TEST_F(TextFit, EveryConversationLineFitsTheDialogueBox) {
    for (const auto& entry : TC::catalogue()) {
        for (std::size_t i = 0; i < entry.lines->size(); ++i)
            expectFits((*entry.lines)[i].getText(), kDialogueBox, std::string(entry.name) + "[" + std::to_string(i) + "]");
    }
}

TEST_F(TextFit, EveryNoteFitsTheNoteOverlay) {
    for (std::size_t i = 0; i < TC::storyModeNotes.size(); ++i)
        expectFits(TC::storyModeNotes[i], kNoteBody, "note " + std::to_string(i));
    // The ranked welcome carries the score goal after the text.
    expectFits(TC::playModeNoteIntro + "\n\n 1000 points ought to do the trick!", kNoteBody, "ranked welcome");
    expectFits(TC::storyModeIntro, kNoteBody, "story welcome");
    expectFits(TC::placementModeIntro, kNoteBody, "placement welcome");
    expectFits(TC::titleScreenStoryModeWarning, kNoteBody, "title warning");
}

TEST_F(TextFit, ObjectivesFitTheBanner) {
    for (const std::string* s : {&TC::levelOneObjective, &TC::levelSixObjective, &TC::levelBossFightObjective,
                                 &TC::levelBossFightObjective2})
        expectFits(*s, kObjectiveBanner, "objective");
}
