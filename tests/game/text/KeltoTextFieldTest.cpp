// The text widget: exact layout with a small hand-made font, then a few checks with the generated one.
#include "text/KeltoTextField.h"

#include "plat/Assets.h"
#include "plat/Font.h"
#include "terrain/TerrainFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using kelto::KeltoTextField;

namespace {

// The starting bounds are reversed so that the first glyph replaces both. With no glyphs left
// stays greater than right, so check the count before using the width.
struct Extent {
    float left = 1e9f, right = -1e9f;
    std::set<int> rows;
    int glyphs = 0;
};

// Measures the drawing, which is child 0 of the field. Glyph positions are those inside the
// drawing, so the field's own x and y play no part. If child 0 is not a Sprite the untouched
// Extent comes back, which looks the same as an empty drawing.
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

uint32_t firstGlyphColour(const KeltoTextField& field) {
    const auto sprite = std::dynamic_pointer_cast<plat::Sprite>(field.getChildAt(0));
    const auto image = std::dynamic_pointer_cast<plat::Image>(sprite->getChildAt(0));
    // The fallback has bits set above the low 24, so it cannot equal a text colour such as
    // 0x22CAFF, and a first child that is no Image fails the comparison.
    return image ? image->color : 0xDEADBEEF;
}

// Works with the generated font. TerrainFactory holds the font for the whole test program, so it
// is loaded before each test and released after it.
class TextField : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Assets::setRoot(KELTO_DATA_DIR);
        ASSERT_TRUE(kelto::TerrainFactory::loadFont()) << "the generated font did not load";
    }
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
    ASSERT_EQ(field->numChildren(), 1);
    EXPECT_EQ(extentOf(*field).glyphs, 0);
}

TEST_F(TextField, RedrawsKeepExactlyOneChildAndTintTheGlyphs) {
    auto field = KeltoTextField::create(0, 0, 200, 50, 19, 0x22CAFF);
    field->setText("Hello there");
    // This shared pointer keeps the first drawing alive after it is replaced. Otherwise the next
    // one could land at the same address and the inequality below would prove nothing.
    const auto first = field->getChildAt(0);
    EXPECT_EQ(extentOf(*field).glyphs, 10);
    EXPECT_EQ(firstGlyphColour(*field), 0x22CAFFu);
    field->setText("Hello there");
    EXPECT_EQ(field->numChildren(), 1);
    EXPECT_NE(field->getChildAt(0), first);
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
    EXPECT_NEAR(centred.left, 200 - centred.right, 4);
    // Text filling the box from edge to edge would have equal margins too; this rules that out.
    EXPECT_GT(centred.left, 50);
}

TEST_F(TextField, WrapsAtTheBoxWidthAndDropsRowsBelowIt) {
    // A dialogue line in the dialogue box: three rows of 225 points at size 19.
    auto field = KeltoTextField::create(10, 1, 225, 70, 19, 0xFFFFFF);
    field->setText("Kelto, the barrier is failing. Walk to the glowing exit before the rats reach you!");
    Extent e = extentOf(*field);
    EXPECT_LE(e.right, 225.5f);
    const auto rows = kelto::TerrainFactory::bitmapFont->layoutRows(225, 70, field->text(), 19);
    EXPECT_GE(rows.size(), 2u);
    EXPECT_LE(rows.size(), 3u);
    // A line feed starts a row; rows past the box height are not shown.
    field->setText("one\ntwo\nthree\nfour\nfive\nsix");
    const auto lines = kelto::TerrainFactory::bitmapFont->layoutRows(225, 70, field->text(), 19);
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "one");
}

TEST_F(TextField, SizeScalesTheGlyphs) {
    auto small = KeltoTextField::create(0, 0, 300, 60, 19);
    auto large = KeltoTextField::create(0, 0, 300, 60, 38);
    small->setText("About");
    large->setText("About");
    const Extent a = extentOf(*small), b = extentOf(*large);
    EXPECT_NEAR((b.right - b.left) / (a.right - a.left), 2.0, 0.15);
}

// A plain TEST under its own suite name, because gtest does not let one suite mix TEST and TEST_F.
// It clears the shared font itself, whatever ran before.
TEST(TextFieldWithoutFont, DrawsNothingButKeepsItsChild) {
    kelto::TerrainFactory::releaseAll();
    auto field = KeltoTextField::create(0, 0, 100, 20);
    field->setText("No font yet");
    EXPECT_EQ(field->numChildren(), 1);
    EXPECT_EQ(extentOf(*field).glyphs, 0);
}

namespace {

// Monospaced font: native size 10, rows 12 high, every glyph 8x10 drawn at (1, 2) from the pen, advance 10.
std::string fixtureFontXml() {
    std::string chars = R"(<char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="10"/>)";
    int n = 0;
    // The 94 characters from '!' to '~' stand 16 to a row in cells of 8x10, which takes 128 by 60
    // of the 128x128 texture. 'a' is character 97, so n is 64 and its cell starts at x 0, y 40.
    for (char c = '!'; c <= '~'; ++c, ++n)
        chars += "<char id=\"" + std::to_string(int(c)) + "\" x=\"" + std::to_string((n % 16) * 8) + "\" y=\"" +
                 std::to_string((n / 16) * 10) + R"(" width="8" height="10" xoffset="1" yoffset="2" xadvance="10"/>)";
    return R"(<font><info face="Fixture" size="10"/><common lineHeight="12" base="9" scaleW="128" scaleH="128"/>)"
           R"(<chars>)" + chars + "</chars></font>";
}

struct Row {
    float y, left;
    int glyphs;
    bool operator==(const Row& o) const {
        return std::abs(y - o.y) < 1e-4f && std::abs(left - o.left) < 1e-4f && glyphs == o.glyphs;
    }
};

std::ostream& operator<<(std::ostream& os, const Row& r) {
    return os << "{y " << r.y << ", left " << r.left << ", " << r.glyphs << " glyphs}";
}

std::shared_ptr<plat::Sprite> drawing(const KeltoTextField& field) {
    return std::dynamic_pointer_cast<plat::Sprite>(field.getChildAt(0));
}

// The drawn glyphs grouped by row, top to bottom.
std::vector<Row> rowsOf(const KeltoTextField& field) {
    std::vector<Row> rows;
    for (const auto& g : drawing(field)->children()) {
        // A change of y opens a new row. This relies on glyphs coming in reading order and on the
        // fixture font giving them one y offset, so that exact comparison works within a row. "ab
        // cd" at size 10 has x values 1, 11, 31 and 41 at y 2, which gives {2, 1, 4}.
        if (rows.empty() || rows.back().y != g->y) rows.push_back({g->y, g->x, 0});
        rows.back().left = std::min(rows.back().left, g->x);
        ++rows.back().glyphs;
    }
    return rows;
}

// Swaps the shared font for the hand-made one. saved_ holds on to the font that was there before,
// possibly none, and puts it back so that other suites are not affected.
class TextFieldLayout : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = kelto::TerrainFactory::bitmapFont;
        kelto::TerrainFactory::bitmapFont =
            std::make_shared<plat::BitmapFont>(plat::Texture::empty(128, 128), fixtureFontXml(), "fixture font");
    }
    void TearDown() override { kelto::TerrainFactory::bitmapFont = saved_; }

private:
    std::shared_ptr<plat::BitmapFont> saved_;
};

} // namespace

TEST_F(TextFieldLayout, EveryRedrawReplacesAndDisposesTheOneDrawing) {
    auto field = KeltoTextField::create(4, 6, 100, 50, 10);
    auto previous = drawing(*field);
    ASSERT_TRUE(previous);
    for (const std::string text : {"ab", "ab", "", "a b c"}) {
        field->setText(text);
        ASSERT_EQ(field->numChildren(), 1) << text;
        // previous still owns the old drawing, so its state can be read after the field has
        // replaced it.
        EXPECT_TRUE(previous->disposed()) << text;
        EXPECT_EQ(previous->parent(), nullptr) << text;
        EXPECT_NE(drawing(*field), previous) << text;
        previous = drawing(*field);
    }
    EXPECT_EQ(previous->numChildren(), 3);
    field->setColor(0x00FF00);
    EXPECT_EQ(field->numChildren(), 1);
    EXPECT_TRUE(previous->disposed());
    EXPECT_EQ(drawing(*field)->numChildren(), 3);
}

TEST_F(TextFieldLayout, EveryGlyphTakesTheColourAndTheSize) {
    auto field = KeltoTextField::create(0, 0, 100, 50, 20, 0xFF112233);   // only the 24 colour bits count
    EXPECT_EQ(field->textColor(), 0x112233u);
    field->setText("ab c");
    auto glyphs = drawing(*field)->children();
    ASSERT_EQ(glyphs.size(), 3u);
    const float xs[] = {2, 22, 62};   // pen 0, 20, 60 plus the offset, both doubled
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const auto image = std::dynamic_pointer_cast<plat::Image>(glyphs[i]);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->color, 0x112233u);
        EXPECT_FLOAT_EQ(image->scaleX, 2);
        EXPECT_FLOAT_EQ(image->scaleY, 2);
        EXPECT_FLOAT_EQ(image->x, xs[i]);
        EXPECT_FLOAT_EQ(image->y, 4);
    }
    field->setColor(0xABCDEF);
    for (const auto& g : drawing(*field)->children())
        EXPECT_EQ(std::dynamic_pointer_cast<plat::Image>(g)->color, 0xABCDEFu);
}

TEST_F(TextFieldLayout, WrapsAlignsAndDropsRowsBelowTheBox) {
    struct Case {
        std::string text;
        float width, height;
        int size;
        bool centred;
        std::vector<Row> rows;
    };
    // Expected values are glyph positions: a centred row starts at half the free width, plus the
    // scaled x offset. In a width of 40, "ef" is 20 wide, so it starts at 10 and is drawn at 11.
    // At size 20 "ab" is 40 wide in 100, so 30 plus 2 gives 32. The space at a break is not
    // measured, which is why "ab cd" fits into 50.
    const std::vector<Case> cases = {
        {"ab cd", 100, 50, 10, false, {{2, 1, 4}}},
        {"ab cd", 100, 50, 10, true, {{2, 26, 4}}},                     // 50 wide, centred in 100
        {"ab cd ef", 50, 50, 10, false, {{2, 1, 4}, {14, 1, 2}}},       // "ab cd" is exactly the width
        {"ab cd ef", 49, 50, 10, false, {{2, 1, 2}, {14, 1, 2}, {26, 1, 2}}},
        {"abcd ef", 40, 50, 10, true, {{2, 1, 4}, {14, 11, 2}}},        // each row centred by itself
        {"ab", 100, 50, 20, true, {{4, 32, 2}}},
        {"one\ntwo\nthree\nfour", 100, 36, 10, false, {{2, 1, 3}, {14, 1, 3}, {26, 1, 5}}},   // "four" falls below
        {"a\n\nb", 100, 50, 10, false, {{2, 1, 1}, {26, 1, 1}}},        // an empty line keeps its row
        {"abcdefgh", 50, 50, 10, false, {{2, 1, 8}}},                   // a long word stays whole
        {"ab", 100, 11, 10, false, {}},                                  // the box is lower than one row
        {"ab", 100, 48, 19, false, {{3.8f, 1.9f, 2}}},                  // size 19 at native 10
    };
    for (const auto& c : cases) {
        auto field = KeltoTextField::create(0, 0, c.width, c.height, c.size);
        // Alignment has to be set before the text, since it does not redraw by itself; set
        // afterwards, the rows would still stand at the left.
        if (c.centred) field->centerAlign();
        field->setText(c.text);
        EXPECT_EQ(rowsOf(*field), c.rows) << c.text << " in " << c.width << "x" << c.height << " at " << c.size;
    }
}

TEST_F(TextFieldLayout, CentringWaitsForTheNextTextOrColour) {
    auto field = KeltoTextField::create(0, 0, 100, 50, 10);
    field->setText("ab");
    field->centerAlign();
    EXPECT_EQ(field->alignment(), "center");
    EXPECT_EQ(rowsOf(*field), (std::vector<Row>{{2, 1, 2}}));
    // The colour change redraws and so picks up the waiting alignment: "ab" is 20 wide, starts at
    // 40 and has its first glyph at 41.
    field->setColor(0xFFFFFF);
    EXPECT_EQ(rowsOf(*field), (std::vector<Row>{{2, 41, 2}}));
}

TEST_F(TextFieldLayout, MeasuringMatchesTheDrawing) {
    struct Case {
        std::string text;
        float width, height;
        int size;
        int rows;
        bool fits;
    };
    // A row takes 12 at size 10, so two rows need exactly 24 and three need 36; 35 is one short.
    // "ab cd" at size 20 is 100 wide and breaks into two rows of 40. "abcdefgh" is 80 wide in a
    // box of 50: one row, but no fit, whatever the height.
    const std::vector<Case> cases = {
        {"ab cd ef", 50, 24, 10, 2, true},
        {"ab cd ef", 49, 36, 10, 3, true},
        {"ab cd ef", 49, 35, 10, 3, false},   // the third row falls below
        {"ab cd", 49, 100, 20, 2, true},
        {"abcdefgh", 50, 100, 10, 1, false},  // one word wider than the box
        {"one\ntwo", 100, 24, 10, 2, true},
        {"", 100, 12, 10, 1, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeltoTextField::rowsFor(c.text, c.width, c.size), c.rows) << c.text;
        EXPECT_EQ(KeltoTextField::fits(c.text, c.width, c.height, c.size), c.fits) << c.text;
        // rowsFor takes no height, so it also counts rows that would fall below a box. The height
        // of 10000 keeps the field from dropping rows, which makes the two counts comparable.
        auto field = KeltoTextField::create(0, 0, c.width, 10000, c.size);
        field->setText(c.text);
        // Empty text measures as one row but draws no glyphs, so rowsOf would give 0.
        if (!c.text.empty()) {
            EXPECT_EQ(static_cast<int>(rowsOf(*field).size()), c.rows) << c.text;
        }
    }
}

TEST_F(TextFieldLayout, LosingTheFontLeavesEmptyDrawingsAndNoMeasure) {
    auto field = KeltoTextField::create(0, 0, 100, 50, 10);
    field->setText("ab");
    kelto::TerrainFactory::bitmapFont.reset();
    field->setText("cd");
    ASSERT_EQ(field->numChildren(), 1);
    EXPECT_EQ(drawing(*field)->numChildren(), 0);
    field->setColor(0xFF0000);
    EXPECT_EQ(field->numChildren(), 1);
    // Without a font the answer is 0 rows and no fit, so 0 rows must not be read as text that
    // fits.
    EXPECT_EQ(KeltoTextField::rowsFor("cd", 100, 10), 0);
    EXPECT_FALSE(KeltoTextField::fits("cd", 100, 50, 10));
}
