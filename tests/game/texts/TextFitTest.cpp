// Every text is laid out by the game's text widget with the generated bitmap font, in the box where
// the game shows it: dialogue lines in the dialogue box (three rows at most), notes and intro notes
// in the note overlay's body, and the objectives in the objective banner. A text fits when the box
// shows every one of its glyphs, within the box's width, in no more rows than allowed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "plat/Assets.h"
#include "plat/Display.h"
#include "plat/Font.h"
#include "terrain/TerrainFactory.h"
#include "texts/TextConversations.h"
#include "text/KeltoTextField.h"

using kelto::KeltoTextField;
using kelto::TerrainFactory;
using TC = kelto::TextConversations;

namespace {

struct Box {
    float width, height;
    std::size_t maxRows;
};
constexpr Box kDialogueBox = {225, 70, 3};
constexpr Box kNoteBody = {215, 300, 1000};
constexpr Box kObjectiveBanner = {200, 100, 1000};
constexpr int kSize = 19;
// A glyph's pixels may reach a little past its advance.
constexpr float kOverhang = 1.5f;

class TextFit : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        plat::Assets::setRoot(KELTO_DATA_DIR);
        TerrainFactory::loadFont();
    }
    static void TearDownTestSuite() { TerrainFactory::releaseAll(); }

    static void expectFits(const std::string& text, const Box& box, const std::string& where) {
        const auto& font = TerrainFactory::bitmapFont;
        ASSERT_TRUE(font) << "the generated font did not load";
        const float rowHeight = font->lineHeight() * kSize / font->nativeSize();

        auto field = KeltoTextField::create(0, 0, box.width, box.height, kSize, 0xFFFFFF);
        field->setText(text);
        const auto glyphs = std::dynamic_pointer_cast<plat::Sprite>(field->getChildAt(0));
        ASSERT_TRUE(glyphs);

        std::set<int> rows;
        float right = 0;
        for (const auto& g : glyphs->children()) {
            rows.insert(static_cast<int>(std::floor(g->y / rowHeight)));
            right = std::max(right, g->x + g->width());
        }
        const auto inked = std::count_if(text.begin(), text.end(), [](char c) { return c != ' ' && c != '\n'; });
        EXPECT_EQ(glyphs->numChildren(), inked) << where << ": rows fall below the box: " << text;
        EXPECT_LE(rows.size(), box.maxRows) << where << ": " << text;
        EXPECT_LE(right, box.width + kOverhang) << where << ": a row is wider than the box: " << text;
    }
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
    // The ranked welcome carries the score goal after its text.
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
