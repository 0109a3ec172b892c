// Renders the game's bitmap font: white glyphs of printable ASCII on one page,
// with a BMFont-style description. The text colour is applied as a tint.
#include "../common/Toolkit.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

using namespace keltotools;

// The nominal size the description declares. Glyphs are drawn with an em
// smaller than that so that a line of dialogue at the game's usual size fits
// about thirty characters in the dialogue box.
constexpr int kNominalSize = 32;
constexpr int kEmPixels = 25;
constexpr int kPageWidth = 512;
constexpr int kPad = 2;

// Holds its own copy of the bitmap, because FreeType reuses the face's single glyph slot at the
// next FT_Load_Char.
struct Glyph {
    int code = 0;
    int w = 0, h = 0, left = 0, top = 0, advance = 0;
    // Coverage from 0 to 255, w * h bytes with no row padding, read as y * w + x; empty when the
    // glyph has no pixels.
    std::vector<unsigned char> alpha;
    int x = 0, y = 0;
};

int run(const std::string& root) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib)) throw std::runtime_error("FreeType failed to start");
    FT_Face face = nullptr;
    const std::string path = facePath(Face::CondensedBold);
    if (FT_New_Face(lib, path.c_str(), 0, &face)) throw std::runtime_error("cannot open " + path);
    // Must come before glyphs are loaded and metrics are read; a width of 0 means the same as the
    // height.
    FT_Set_Pixel_Sizes(face, 0, kEmPixels);

    // Kept in code order from 32, so the entry for code c is at c - 32; the measuring at the end
    // relies on that.
    std::vector<Glyph> glyphs;
    for (int c = 32; c <= 126; ++c) {
        if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT))
            throw std::runtime_error("cannot render glyph " + std::to_string(c));
        const FT_GlyphSlot g = face->glyph;
        Glyph out;
        out.code = c;
        out.w = static_cast<int>(g->bitmap.width);
        out.h = static_cast<int>(g->bitmap.rows);
        out.left = g->bitmap_left;
        out.top = g->bitmap_top;
        // The advance is in 64ths of a pixel; adding 32 rounds to the nearest: 544 (8.5 pixels)
        // becomes 576 >> 6 = 9.
        out.advance = static_cast<int>((g->advance.x + 32) >> 6);
        out.alpha.resize(static_cast<std::size_t>(out.w * out.h));
        // FreeType's rows are pitch bytes apart, which can be more than the width, so the copy
        // goes pixel by pixel.
        for (int y = 0; y < out.h; ++y)
            for (int x = 0; x < out.w; ++x)
                out.alpha[static_cast<std::size_t>(y * out.w + x)] = g->bitmap.buffer[y * g->bitmap.pitch + x];
        glyphs.push_back(std::move(out));
    }
    const int ascender = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    // FreeType gives the descender as a negative number, so it is negated before rounding up: -330
    // becomes 393 >> 6 = 6.
    const int descender = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
    const int lineHeight = ascender + descender + 1;

    // Shelf packing in code order.
    int x = kPad, y = kPad, shelf = 0;
    for (Glyph& g : glyphs) {
        // The right margin counts too: at x = 490 a glyph 20 wide comes to exactly 512 and stays,
        // one 21 wide starts a new shelf.
        if (x + g.w + kPad > kPageWidth) {
            x = kPad;
            y += shelf + kPad;
            shelf = 0;
        }
        g.x = x;
        g.y = y;
        x += g.w + kPad;
        shelf = std::max(shelf, g.h);
    }
    // The loop adds a shelf's height only when the next one starts, so the last shelf is added
    // here.
    int height = y + shelf + kPad;
    int pageHeight = 16;
    while (pageHeight < height) pageHeight *= 2;

    SurfacePtr page = makeSurface(kPageWidth, pageHeight);
    unsigned char* data = cairo_image_surface_get_data(page.get());
    const int stride = cairo_image_surface_get_stride(page.get());
    for (const Glyph& g : glyphs)
        for (int gy = 0; gy < g.h; ++gy)
            for (int gx = 0; gx < g.w; ++gx) {
                // Coverage goes into alpha and all three colours alike, so 128 gives 0x80808080,
                // half-transparent white.
                const uint32_t a = g.alpha[static_cast<std::size_t>(gy * g.w + gx)];
                // Premultiplied white.
                *reinterpret_cast<uint32_t*>(data + (g.y + gy) * stride + (g.x + gx) * 4) =
                    (a << 24) | (a << 16) | (a << 8) | a;
            }
    // cairo must be told of pixels written directly into its buffer before it uses the surface
    // again.
    cairo_surface_mark_dirty(page.get());
    writePng(page.get(), root + "/assets/pics/actors/font.png");

    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<font>\n";
    xml += "  <info face=\"DejaVuSansCondensed-Bold\" size=\"" + std::to_string(kNominalSize) + "\"/>\n";
    xml += "  <common lineHeight=\"" + std::to_string(lineHeight) + "\" base=\"" + std::to_string(ascender) +
           "\" scaleW=\"" + std::to_string(kPageWidth) + "\" scaleH=\"" + std::to_string(pageHeight) +
           "\" pages=\"1\"/>\n";
    xml += "  <pages><page id=\"0\" file=\"font.png\"/></pages>\n";
    xml += "  <chars count=\"" + std::to_string(glyphs.size()) + "\">\n";
    for (const Glyph& g : glyphs) {
        // A glyph without pixels, such as the space, gets 0 for its place and offsets, but its
        // advance still moves the pen.
        const bool blank = g.w == 0 || g.h == 0;
        // yoffset runs down from the top of the line, while top is measured up from the baseline:
        // ascender 24 and top 18 give 6.
        xml += "    <char id=\"" + std::to_string(g.code) + "\" x=\"" + std::to_string(blank ? 0 : g.x) + "\" y=\"" +
               std::to_string(blank ? 0 : g.y) + "\" width=\"" + std::to_string(g.w) + "\" height=\"" +
               std::to_string(g.h) + "\" xoffset=\"" + std::to_string(blank ? 0 : g.left) + "\" yoffset=\"" +
               std::to_string(blank ? 0 : ascender - g.top) + "\" xadvance=\"" + std::to_string(g.advance) +
               "\" page=\"0\"/>\n";
    }
    xml += "  </chars>\n";
    std::vector<std::string> kerns;
    if (FT_HAS_KERNING(face)) {
        for (int a = 33; a <= 126; ++a)
            for (int b = 33; b <= 126; ++b) {
                FT_Vector k;
                if (FT_Get_Kerning(face, FT_Get_Char_Index(face, a), FT_Get_Char_Index(face, b), FT_KERNING_DEFAULT,
                                   &k))
                    continue;
                // Negative values are rounded on their magnitude, since a right shift alone rounds
                // toward minus infinity: -40 gives -(72 >> 6) = -1.
                const int amount = static_cast<int>(k.x >= 0 ? (k.x + 32) >> 6 : -((-k.x + 32) >> 6));
                if (amount != 0)
                    kerns.push_back("    <kerning first=\"" + std::to_string(a) + "\" second=\"" + std::to_string(b) +
                                    "\" amount=\"" + std::to_string(amount) + "\"/>\n");
            }
    }
    xml += "  <kernings count=\"" + std::to_string(kerns.size()) + "\">\n";
    for (const std::string& k : kerns) xml += k;
    xml += "  </kernings>\n</font>\n";
    writeText(root + "/assets/pics/actors/font.xml", xml);

    // How a typical dialogue line measures at the game's usual size 19.
    const std::string sample = "Kelto, the barrier is weak. Tap toward a tile to walk there!";
    double adv = 0;
    for (char c : sample) adv += glyphs[static_cast<std::size_t>(c - 32)].advance;
    std::printf("font.png: %dx%d, em %d px, line %d px; at size 19: line %.1f pt, mean advance %.2f pt\n", kPageWidth,
                pageHeight, kEmPixels, lineHeight, lineHeight * 19.0 / kNominalSize,
                adv / sample.size() * 19.0 / kNominalSize);
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const Args a = parseArgs(argc, argv, "<data root>");
    try {
        return run(a.root);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kelto_font: %s\n", e.what());
        return 1;
    }
}
