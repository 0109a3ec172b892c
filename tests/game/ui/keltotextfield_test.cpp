// The text widget drawn with the generated bitmap font.
#include "ui/KeltoTextField.h"

#include "plat/Assets.h"
#include "plat/Font.h"
#include "terrain/TerrainFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using kelto::KeltoTextField;

namespace {

// The bounds start inverted so that the first glyph replaces both. With no glyphs they stay that
// way, so left and right mean something only when glyphs is above zero.
struct Extent {
    float left = 1e9f, right = -1e9f;
    std::set<int> rows;
    int glyphs = 0;
};

// Reads the drawn result rather than the widget's settings: the field's first child is the sprite
// that holds one child per glyph. If that child is not a sprite, the result is the empty extent.
Extent extentOf(const KeltoTextField& field) {
    Extent e;
    const auto sprite = std::dynamic_pointer_cast<plat::Sprite>(field.getChildAt(0));
    if (!sprite) return e;
    for (const auto& child : sprite->children()) {
        e.left = std::min(e.left, child->x);
        e.right = std::max(e.right, child->x + child->width());
        e.rows.insert(static_cast<int>(child->y / 8));
        ++e.glyphs;
    }
    return e;
}

// Needs a field that already shows at least one glyph. The fallback is larger than any 24-bit
// colour, so a child that is not an image fails the comparison.
uint32_t firstGlyphColour(const KeltoTextField& field) {
    const auto sprite = std::dynamic_pointer_cast<plat::Sprite>(field.getChildAt(0));
    const auto image = std::dynamic_pointer_cast<plat::Image>(sprite->getChildAt(0));
    return image ? image->color : 0xDEADBEEF;
}

class TextField : public ::testing::Test {
protected:
    void SetUp() override {
        // The root comes first because the paths below are relative to it.
        plat::Assets::setRoot(KELTO_DATA_DIR);
        auto picture = plat::Assets::loadBitmap("assets/pics/actors/font.png");
        // The widget takes its font from this shared static, so it has to be in place before a
        // test creates a field.
        kelto::TerrainFactory::bitmapFont = std::make_shared<plat::BitmapFont>(
            plat::Texture::fromBitmap(*picture), plat::Assets::loadText("assets/pics/actors/font.xml"));
    }
    // Drops the shared font again, so no test inherits it from the one before.
    void TearDown() override { kelto::TerrainFactory::releaseAll(); }
};

} // namespace

TEST_F(TextField, StartsEmptyLeftAlignedAtSizeNineteenInBlack) {
    auto field = KeltoTextField::create(10, 20, 200, 50);
    EXPECT_EQ(field->x, 10);
    EXPECT_EQ(field->y, 20);
    EXPECT_EQ(field->textSize(), 19);
    EXPECT_EQ(field->textColor(), 0x000000u);
    EXPECT_EQ(field->alignment(), "left");
    EXPECT_EQ(field->text(), "");
    // The child is there even with nothing to draw.
    ASSERT_EQ(field->numChildren(), 1);
    EXPECT_EQ(extentOf(*field).glyphs, 0);
}

TEST_F(TextField, RedrawsKeepExactlyOneChildAndTintTheGlyphs) {
    auto field = KeltoTextField::create(0, 0, 200, 50, 19, 0x22CAFF);
    field->setText("Hello there");
    const auto first = field->getChildAt(0);
    // Eleven characters but ten glyphs: the space draws nothing.
    EXPECT_EQ(extentOf(*field).glyphs, 10);
    EXPECT_EQ(firstGlyphColour(*field), 0x22CAFFu);
    field->setText("Hello there");
    EXPECT_EQ(field->numChildren(), 1);
    // Holding the first child in a shared pointer keeps it alive, so the new one cannot turn up at
    // the same address and pass for the old.
    EXPECT_NE(field->getChildAt(0), first);
    // A colour change shows at once, with no further setText, unlike centerAlign.
    field->setColor(0xFF6600);
    EXPECT_EQ(field->numChildren(), 1);
    EXPECT_EQ(firstGlyphColour(*field), 0xFF6600u);
    field->setText("");
    EXPECT_EQ(field->numChildren(), 1);
    EXPECT_EQ(extentOf(*field).glyphs, 0);
}

TEST_F(TextField, CentringShowsFromTheNextRedraw) {
    auto field = KeltoTextField::create(0, 0, 200, 40);
    field->setText("Centre");
    const Extent left = extentOf(*field);
    EXPECT_LT(left.left, 3);
    field->centerAlign();
    EXPECT_FLOAT_EQ(extentOf(*field).left, left.left); // not redrawn yet
    field->setText("Centre");
    const Extent centred = extentOf(*field);
    // The gaps on both sides should match: glyphs from 70 to 130 in the 200 wide box leave 70 on
    // each side.
    EXPECT_NEAR(centred.left, 200 - centred.right, 4);
    EXPECT_GT(centred.left, 50);
}

TEST_F(TextField, WrapsAtTheBoxWidthAndDropsRowsBelowIt) {
    // A dialogue line in the dialogue box: three rows of 225 points at size 19.
    auto field = KeltoTextField::create(10, 1, 225, 70, 19, 0xFFFFFF);
    field->setText("Kelto, the barrier is failing. Walk to the glowing exit before the rats reach you!");
    Extent e = extentOf(*field);
    EXPECT_LE(e.right, 225.5f);
    // Laid out with the field's own width, height and size, so the count is that of the rows it
    // can show.
    const auto rows = kelto::TerrainFactory::bitmapFont->layoutRows(225, 70, field->text(), 19);
    EXPECT_GE(rows.size(), 2u);
    EXPECT_LE(rows.size(), 3u);
    // A line feed starts a row; rows past the box height are not shown.
    field->setText("one\ntwo\nthree\nfour\nfive\nsix");
    const auto lines = kelto::TerrainFactory::bitmapFont->layoutRows(225, 70, field->text(), 19);
    // Six rows are asked for, and a height of 70 at size 19 has room for three.
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "one");
}

TEST_F(TextField, SizeScalesTheGlyphs) {
    auto small = KeltoTextField::create(0, 0, 300, 60, 19);
    auto large = KeltoTextField::create(0, 0, 300, 60, 38);
    small->setText("About");
    large->setText("About");
    const Extent a = extentOf(*small), b = extentOf(*large);
    // Compares drawn widths, since 38 is twice 19. The tolerance leaves room for the edges of the
    // first and last glyph.
    EXPECT_NEAR((b.right - b.left) / (a.right - a.left), 2.0, 0.15);
}

// A plain TEST under its own suite name: the fixture would load the font, and googletest does not
// allow TEST and TEST_F in one suite.
TEST(TextFieldWithoutFont, DrawsNothingButKeepsItsChild) {
    kelto::TerrainFactory::releaseAll();
    auto field = KeltoTextField::create(0, 0, 100, 20);
    field->setText("No font yet");
    EXPECT_EQ(field->numChildren(), 1);
    EXPECT_EQ(extentOf(*field).glyphs, 0);
}
