#pragma once
// Bitmap fonts: glyphs cut from one page picture by an XML description.
//
// The description (written by our asset generator):
//
//   <font>
//     <info face="DejaVuSans" size="32"/>
//     <common lineHeight="38" base="30" scaleW="512" scaleH="256" pages="1"/>
//     <pages><page id="0" file="kelto_font.png"/></pages>
//     <chars count="95">
//       <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="9" page="0"/>
//       ...
//     </chars>
//     <kernings count="1"><kerning first="65" second="86" amount="-2"/></kernings>   <!-- optional -->
//   </font>
//
// id is the Unicode code point; x, y, width, height the glyph's pixels on the
// page; xoffset, yoffset place them relative to the pen at the top of the row;
// xadvance moves the pen. info size is the size the glyphs were drawn at.
//
// Layout: the text is scaled by size / native size; "\n" starts a row; a row
// wraps at the last space that keeps it within the box width (a single word
// wider than the box stays whole on its own row); rows whose bottom would fall
// below the box height are dropped. Text is never shrunk to fit.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "plat/Display.h"

namespace plat {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// A bitmap font that lays text out as one image per glyph.
class BitmapFont {
public:
    /// Throws AssetError naming `source` for malformed XML or incomplete glyphs.
    BitmapFont(TexturePtr page, const std::string& xmlText, const std::string& source = "bitmap font XML");

    float nativeSize() const { return nativeSize_; }
    float lineHeight() const { return lineHeight_; }   // at the native size
    float baseline() const { return base_; }
    bool hasGlyph(char32_t c) const { return glyphs_.count(c) != 0; }

    /// Glyph images of text in a w x h box at size, tinted rgb; the sprite's origin is the box's corner.
    std::shared_ptr<Sprite> createSprite(float w, float h, const std::string& text, float size, uint32_t rgb,
                                         HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top) const;
    /// The rows createSprite lays out for the same box and size (break spaces removed).
    std::vector<std::string> layoutRows(float w, float h, const std::string& text, float size) const;
    /// Width of one row of text at size.
    float textWidth(const std::string& row, float size) const;

private:
    struct Glyph {
        TexturePtr tex;   // nullptr for glyphs without pixels (space)
        float xOffset = 0, yOffset = 0, xAdvance = 0;
    };
    const Glyph* glyph(char32_t c) const;
    float kerning(char32_t a, char32_t b) const;

    TexturePtr page_;
    float nativeSize_ = 0, lineHeight_ = 0, base_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

} // namespace plat
