/*
 * Builds a glyph table from the XML and the page picture, then turns strings into rows of placed
 * glyph images. The constructor rejects a zero native size, because all later measuring divides by
 * it. createSprite gets its rows from layoutRows, which wraps by textWidth, and then walks each
 * row with the same kerning, skipping and advance rules as textWidth. Those two walks must stay in
 * step, or wrapping and alignment no longer match what is drawn.
 */
#include "plat/Font.h"

#include <cmath>

#include "plat/Assets.h"
#include "plat/XmlRead.h"

namespace plat {

namespace {

// UTF-8 to code points; a byte that does not start a valid sequence stands for itself.
std::u32string decode(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        // Bytes from F8 up also pass the E0 test above, so their count is reset here.
        if (c >= 0xF8) extra = 0;
        char32_t cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : extra == 1 ? c & 0x1F : c;
        // All continuation bytes must lie inside the string. For example C3 A9 has extra 1: the
        // lead gives 3, and 3 << 6 | 29 hex gives E9.
        bool ok = i + extra < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(s[i + k]);
            if ((n & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (n & 0x3F);
        }
        // Steps over the lead byte only, so the bytes after it are decoded afresh.
        if (extra > 0 && !ok) {
            out.push_back(c);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += 1 + extra;
    }
    return out;
}

} // namespace

BitmapFont::BitmapFont(TexturePtr page, const std::string& xmlText, const std::string& source)
    : page_(std::move(page)) {
    if (!page_) throw AssetError(source + ": the font has no page picture");
    pugi::xml_document doc;
    xml::load(doc, xmlText, source);
    const pugi::xml_node font = doc.child("font");
    if (!font) throw AssetError(source + ": no <font> element");
    const pugi::xml_node info = font.child("info");
    const pugi::xml_node common = font.child("common");
    if (!info) throw AssetError(source + ": no <info> element");
    if (!common) throw AssetError(source + ": no <common> element");
    // The sign of size is dropped, so a negative one counts by its magnitude.
    nativeSize_ = std::fabs(xml::number(info, "size", source, "info"));
    lineHeight_ = xml::number(common, "lineHeight", source, "common");
    base_ = xml::number(common, "base", source, "common", lineHeight_);
    if (nativeSize_ <= 0) throw AssetError(source + ": info size must be positive");
    if (lineHeight_ <= 0) throw AssetError(source + ": common lineHeight must be positive");

    const pugi::xml_node chars = font.child("chars");
    if (!chars) throw AssetError(source + ": no <chars> element");
    for (const pugi::xml_node ch : chars.children("char")) {
        // A float holds whole numbers exactly up to 16777216, well above the last code point,
        // 1114111.
        const float idValue = xml::number(ch, "id", source, "char");
        const std::string what = "char " + std::to_string(static_cast<long>(idValue));
        if (idValue < 0 || idValue != std::floor(idValue)) throw AssetError(source + ": " + what + ": bad id");
        const Rect region{xml::number(ch, "x", source, what), xml::number(ch, "y", source, what),
                          xml::number(ch, "width", source, what), xml::number(ch, "height", source, what)};
        // Checked in the page texture's own coordinates; Texture::region adds the offset when the
        // page is itself a part of a larger picture.
        if (region.x < 0 || region.y < 0 || region.width < 0 || region.height < 0 ||
            region.x + region.width > page_->width() || region.y + region.height > page_->height())
            throw AssetError(source + ": " + what + " lies outside the page");
        Glyph g;
        g.xOffset = xml::number(ch, "xoffset", source, what, 0.0f);
        g.yOffset = xml::number(ch, "yoffset", source, what, 0.0f);
        g.xAdvance = xml::number(ch, "xadvance", source, what);
        if (region.width > 0 && region.height > 0) g.tex = Texture::region(page_, region);
        // A repeated id replaces the earlier glyph.
        glyphs_[static_cast<char32_t>(idValue)] = std::move(g);
    }
    // Without a kernings element, child() gives a null node and the loop runs zero times.
    for (const pugi::xml_node k : font.child("kernings").children("kerning")) {
        const auto first = static_cast<char32_t>(xml::number(k, "first", source, "kerning"));
        const auto second = static_cast<char32_t>(xml::number(k, "second", source, "kerning"));
        kernings_[{first, second}] = xml::number(k, "amount", source, "kerning");
    }
}

// The pointer stays valid for the font's lifetime, as the table is filled only in the constructor.
const BitmapFont::Glyph* BitmapFont::glyph(char32_t c) const {
    const auto it = glyphs_.find(c);
    return it == glyphs_.end() ? nullptr : &it->second;
}

float BitmapFont::kerning(char32_t a, char32_t b) const {
    if (kernings_.empty()) return 0;
    const auto it = kernings_.find({a, b});
    return it == kernings_.end() ? 0 : it->second;
}

float BitmapFont::textWidth(const std::string& row, float size) const {
    const std::u32string text = decode(row);
    float pen = 0;
    char32_t prev = 0;
    for (char32_t c : text) {
        const Glyph* g = glyph(c);
        // prev stays unchanged here, so the glyphs on both sides of a left-out character are
        // kerned as neighbours.
        if (!g) continue;   // no picture for it: left out
        pen += kerning(prev, c) + g->xAdvance;
        prev = c;
    }
    // Summed in native units and scaled once: an advance of 9 at native size 32 gives 4.5 at size
    // 16.
    return pen * size / nativeSize_;
}

std::vector<std::string> BitmapFont::layoutRows(float w, float h, const std::string& text, float size) const {
    std::vector<std::string> rows;
    std::string paragraph;
    auto wrap = [&](const std::string& para) {
        std::string row;
        // Tells "no word yet" from a row that is empty because the paragraph begins with a space;
        // testing row.empty() would lose that space.
        bool started = false;
        std::size_t start = 0;
        while (true) {
            // Each single space separates words, so a double space yields an empty word and both
            // spaces survive when the row is joined again.
            const std::size_t space = para.find(' ', start);
            const std::string word = para.substr(start, space == std::string::npos ? std::string::npos : space - start);
            if (!started) {
                row = word;
                started = true;
            } else if (textWidth(row + " " + word, size) <= w) {
                row += " " + word;
            } else {
                rows.push_back(row);
                row = word;
            }
            if (space == std::string::npos) break;
            start = space + 1;
        }
        // Also runs for an empty paragraph, so a blank line takes up a row.
        rows.push_back(row);
    };
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        paragraph = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        // Lets "\r\n" break rows like "\n".
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        wrap(paragraph);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    const float rowHeight = lineHeight_ * size / nativeSize_;
    // Counts whole rows from the top, with a small tolerance for rounding. With lineHeight 38,
    // native size 32 and size 16 a row is 19 high, so a box of 40 keeps two rows (38) and drops
    // the third (57).
    std::size_t fit = 0;
    while (fit < rows.size() && (fit + 1) * rowHeight <= h + 1e-3f) ++fit;
    rows.resize(fit);
    return rows;
}

std::shared_ptr<Sprite> BitmapFont::createSprite(float w, float h, const std::string& text, float size, uint32_t rgb,
                                                 HAlign hAlign, VAlign vAlign) const {
    auto sprite = std::make_shared<Sprite>();
    const float scale = size / nativeSize_;
    const float rowHeight = lineHeight_ * scale;
    const std::vector<std::string> rows = layoutRows(w, h, text, size);
    const float used = rowHeight * static_cast<float>(rows.size());
    float top = vAlign == VAlign::Top ? 0 : vAlign == VAlign::Center ? (h - used) / 2 : h - used;
    for (const std::string& row : rows) {
        const float rowWidth = textWidth(row, size);
        // A row wider than the box makes pen negative: at w 100 and width 120, Center starts at
        // -10 and Right at -20.
        float pen = hAlign == HAlign::Left ? 0 : hAlign == HAlign::Center ? (w - rowWidth) / 2 : w - rowWidth;
        char32_t prev = 0;
        for (char32_t c : decode(row)) {
            const Glyph* g = glyph(c);
            if (!g) continue;
            pen += kerning(prev, c) * scale;
            // Glyphs without pixels add no image but still advance the pen.
            if (g->tex) {
                auto img = std::make_shared<Image>(g->tex);
                img->x = pen + g->xOffset * scale;
                img->y = top + g->yOffset * scale;
                img->scaleX = img->scaleY = scale;
                img->color = rgb;
                img->smoothing = true;   // glyphs are scaled from the native size
                sprite->addChild(std::move(img));
            }
            pen += g->xAdvance * scale;
            prev = c;
        }
        top += rowHeight;
    }
    return sprite;
}

} // namespace plat
