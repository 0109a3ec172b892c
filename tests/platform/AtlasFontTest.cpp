/*
 * Feeds small hand-written XML descriptions to the texture atlas and the bitmap font, together
 * with an empty 128 by 128 texture, so no picture files are needed. Lookups, row layout and glyph
 * positions are compared with values worked out from those descriptions. Broken descriptions must
 * throw an AssetError whose message holds both the file name given to the constructor and the
 * detail at fault.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plat/Assets.h"
#include "plat/Atlas.h"
#include "plat/Font.h"

using namespace plat;

namespace {

// The entries are not in byte order, so a lookup that returned them as listed here would fail the
// sorted expectations.
const char* kAtlas = R"(<?xml version="1.0" encoding="UTF-8"?>
<TextureAtlas imagePath="wallsheet.png">
  <SubTexture name="wall_v2_10" x="0" y="0" width="10" height="10"/>
  <SubTexture name="wall_v2_9" x="10" y="0" width="10" height="10"/>
  <SubTexture name="Wall_v2_1" x="20" y="0" width="10" height="10"/>
  <SubTexture name="wall_v1_01" x="30" y="0" width="10" height="10"/>
  <SubTexture name="wall_v2_02" x="40" y="0" width="6" height="8" frameX="-2" frameY="-1" frameWidth="10" frameHeight="12"/>
  <SubTexture name="wall" x="50" y="0" width="10" height="10"/>
</TextureAtlas>)";

std::string atlasWith(const std::string& sub) {
    return "<TextureAtlas imagePath=\"p.png\">" + sub + "</TextureAtlas>";
}

// Monospaced test font: native size 10, rows 12 high, every glyph advances 10.
std::string fontXml() {
    // The space has no area but still advances by 10, which is why it takes up width without
    // producing an image.
    std::string chars = R"(<char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="10"/>)";
    int n = 0;
    // The 94 printable characters fill a grid of 8 by 10 cells, 16 to a row. 'A' is number 32 and
    // lands at (0, 20); the six rows end at 60, inside the 128 pixel texture.
    for (char c = '!'; c <= '~'; ++c, ++n) {
        chars += "<char id=\"" + std::to_string(int(c)) + "\" x=\"" + std::to_string((n % 16) * 8) + "\" y=\"" +
                 std::to_string((n / 16) * 10) + "\" width=\"8\" height=\"10\" xoffset=\"1\" yoffset=\"2\" xadvance=\"10\"/>";
    }
    return R"(<font><info face="Test" size="10"/><common lineHeight="12" base="9" scaleW="128" scaleH="128" pages="1"/>
<pages><page id="0" file="f.png"/></pages><chars>)" +
           chars + R"(</chars><kernings count="1"><kerning first="65" second="86" amount="-2"/></kernings></font>)";
}

} // namespace

TEST(TextureAtlasTest, ExactAndPrefixLookupsInByteOrder) {
    TextureAtlas atlas(Texture::empty(128, 128), kAtlas, "wallsheet.xml");
    EXPECT_EQ(atlas.imagePath(), "wallsheet.png");
    EXPECT_NE(atlas.getTexture("wall"), nullptr);
    EXPECT_EQ(atlas.getTexture("WALL"), nullptr);            // case-sensitive
    EXPECT_EQ(atlas.getTexture("wall_v2"), nullptr);         // exact names only

    struct Case { std::string prefix; std::vector<std::string> names; };
    const std::vector<Case> cases = {
        {"wall_v2", {"wall_v2_02", "wall_v2_10", "wall_v2_9"}},   // byte order: "1" < "9"
        {"wall", {"wall", "wall_v1_01", "wall_v2_02", "wall_v2_10", "wall_v2_9"}},
        {"Wall", {"Wall_v2_1"}},
        {"", {"Wall_v2_1", "wall", "wall_v1_01", "wall_v2_02", "wall_v2_10", "wall_v2_9"}},
        {"floor", {}},
    };
    // getTextures must run parallel to getNames, entry by entry. Capitals have lower byte values
    // than small letters, so the empty prefix lists "Wall_v2_1" first, and an unmatched prefix
    // gives an empty list.
    for (const auto& c : cases) {
        EXPECT_EQ(atlas.getNames(c.prefix), c.names) << c.prefix;
        const auto textures = atlas.getTextures(c.prefix);
        ASSERT_EQ(textures.size(), c.names.size());
        for (std::size_t i = 0; i < textures.size(); ++i) EXPECT_EQ(textures[i], atlas.getTexture(c.names[i]));
    }

    // A trimmed frame keeps its logical size.
    const auto trimmed = atlas.getTexture("wall_v2_02");
    // The stored region is only 6 by 8, but the size comes from frameWidth and frameHeight, so
    // trimmed and untrimmed frames can take each other's place.
    EXPECT_FLOAT_EQ(trimmed->width(), 10);
    EXPECT_FLOAT_EQ(trimmed->height(), 12);
    EXPECT_FLOAT_EQ(trimmed->regionRect.x, 40);
}

TEST(TextureAtlasTest, BadDescriptionsNameTheFileAndTheFrame) {
    struct Case { std::string xml; std::string mentions; };
    // Each row breaks one rule. The frame "big" starts at 100 and is 50 wide, so it would end at
    // 150, beyond the 128 pixel texture.
    const std::vector<Case> cases = {
        {"<TextureAtlas><SubTexture name=", "malformed XML"},
        {"<Atlas/>", "<TextureAtlas>"},
        {atlasWith(R"(<SubTexture name="hero_01" x="0" y="0" width="10"/>)"), "\"hero_01\": attribute height is missing"},
        {atlasWith(R"(<SubTexture name="hero_01" x="0" y="zero" width="10" height="10"/>)"), "\"hero_01\": attribute y"},
        {atlasWith(R"(<SubTexture x="0" y="0" width="10" height="10"/>)"), "no name"},
        {atlasWith(R"(<SubTexture name="big" x="100" y="0" width="50" height="10"/>)"), "\"big\" lies outside"},
        {atlasWith(R"(<SubTexture name="a" x="0" y="0" width="1" height="1"/><SubTexture name="a" x="0" y="0" width="1" height="1"/>)"),
         "appears twice"},
    };
    for (const auto& c : cases) {
        try {
            TextureAtlas atlas(Texture::empty(128, 128), c.xml, "KeltoCharacters.xml");
            ADD_FAILURE() << "accepted: " << c.xml;
        } catch (const AssetError& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find("KeltoCharacters.xml"), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.mentions), std::string::npos) << msg;
        }
    }
}

TEST(BitmapFontTest, WrapsAtSpacesKeepsLineFeedsAndDropsRowsBelowTheBox) {
    BitmapFont font(Texture::empty(128, 128), fontXml(), "font.xml");
    EXPECT_FLOAT_EQ(font.nativeSize(), 10);
    EXPECT_FLOAT_EQ(font.lineHeight(), 12);

    // Size 10: 10 px per glyph, rows 12 high.
    struct Case { float w, h; std::string text; std::vector<std::string> rows; };
    // A row takes words while their advances fit, spaces included: "one two" is 7 glyphs or 70 px,
    // so it fits in 70 but breaks in 69. A row is kept only if its bottom edge is inside the box,
    // so a height of 11 holds none.
    const std::vector<Case> cases = {
        {100, 100, "one two three", {"one two", "three"}},
        {70, 100, "one two", {"one two"}},                         // exactly fits
        {69, 100, "one two", {"one", "two"}},
        {100, 100, "a\nb\n\nc", {"a", "b", "", "c"}},              // line feeds, an empty row kept
        {30, 100, "abcdefgh ij", {"abcdefgh", "ij"}},              // a long word stays whole
        {100, 24, "1\n2\n3", {"1", "2"}},                          // the third row's bottom is at 36
        {100, 11, "too low", {}},
    };
    // At size 20, checked after this loop, a glyph takes 20 px and a row 24. "one two" would need
    // 140 of 100 px and is split, and a height of 48 ends the text after two rows, dropping
    // "three" and "four".
    for (const auto& c : cases) EXPECT_EQ(font.layoutRows(c.w, c.h, c.text, 10), c.rows) << c.text;

    // Twice the size: half as many glyphs per row, rows twice as high; nothing shrinks.
    EXPECT_EQ(font.layoutRows(100, 48, "one two three four", 20),
              (std::vector<std::string>{"one", "two"}));
}

TEST(BitmapFontTest, OneTintedScaledImagePerGlyphWithAlignmentAndKerning) {
    BitmapFont font(Texture::empty(128, 128), fontXml(), "font.xml");
    // Size 20 over the native size 10 gives scale 2, which applies to offsets and advances alike.
    auto s = font.createSprite(100, 50, "ab c", 20, 0x112233);
    ASSERT_EQ(s->numChildren(), 3);   // the space draws nothing
    auto* first = static_cast<Image*>(s->getChildAt(0).get());
    EXPECT_FLOAT_EQ(first->scaleX, 2);
    EXPECT_EQ(first->color, 0x112233u);
    EXPECT_FLOAT_EQ(first->x, 2);     // xoffset 1 at scale 2
    EXPECT_FLOAT_EQ(first->y, 4);
    // 'c' is the fourth character, so three advances of 20 come before it, the undrawn space among
    // them, plus its own scaled xoffset of 2.
    EXPECT_FLOAT_EQ(s->getChildAt(2)->x, 60 + 2);

    // Centred: "ab" is 20 wide in a 100 wide box, so it starts at 40; bottom-aligned rows end at h.
    auto centred = font.createSprite(100, 50, "ab", 10, 0xFFFFFF, HAlign::Center, VAlign::Bottom);
    // (100 - 20) / 2 = 40 for the row, plus the glyph's xoffset of 1. Vertically the single 12 px
    // row starts at 50 - 12 = 38, and yoffset adds 2.
    EXPECT_FLOAT_EQ(centred->getChildAt(0)->x, 40 + 1);
    EXPECT_FLOAT_EQ(centred->getChildAt(0)->y, 50 - 12 + 2);

    // Two advances of 10 less the kerning of 2 for 'A' followed by 'V'.
    EXPECT_FLOAT_EQ(font.textWidth("AV", 10), 18);   // kerning pair
    EXPECT_EQ(font.createSprite(100, 50, "", 10, 0)->numChildren(), 0);
}

TEST(BitmapFontTest, BadDescriptionsNameTheFile) {
    // Each description gets one stage further than the one before: well-formed XML, then the info
    // element, then the line height, then the attributes of a single glyph, which is named by its
    // character code.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<font><info size=\"10\"/>", "malformed XML"},
        {"<font><common lineHeight=\"12\"/><chars/></font>", "no <info>"},
        {"<font><info size=\"10\"/><common/><chars/></font>", "lineHeight is missing"},
        {"<font><info size=\"10\"/><common lineHeight=\"12\"/><chars><char id=\"65\" x=\"0\" y=\"0\" width=\"8\"/></chars></font>",
         "char 65: attribute height is missing"},
    };
    for (const auto& [xml, mentions] : cases) {
        try {
            BitmapFont font(Texture::empty(128, 128), xml, "assets/fonts/kelto.xml");
            ADD_FAILURE() << "accepted: " << xml;
        } catch (const AssetError& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find("assets/fonts/kelto.xml"), std::string::npos) << msg;
            EXPECT_NE(msg.find(mentions), std::string::npos) << msg;
        }
    }
}
