/*
 * Draws pictures with cairo and packs them into texture atlases, each a PNG page with an XML
 * index. Paint callbacks build paths with the shape helpers and fill them through the colour
 * helpers, while text becomes glyph outlines from fonts that are opened once and kept.
 * AtlasBuilder paints a frame as soon as it is added and holds its surface until write places all
 * frames on one page. Output goes to a temporary file that is then renamed, and drawing or file
 * failures are thrown as exceptions derived from std::runtime_error.
 */
#include "Toolkit.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

namespace keltotools {

// The state only ever moves by a fixed odd step, so it passes through all 2^64 values before
// repeating. The shifts and multiplications scramble a copy, which is returned, and never feed
// back into the state.
uint64_t Rng::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53. The largest
// result is (2^53 - 1) / 2^53, so 1 is never returned.
double Rng::unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

// XORs each byte in and then multiplies, so the order of the characters matters. Reading bytes as
// unsigned keeps values above 127 the same whether char is signed or not; changing a constant
// changes the hashes and whatever is seeded from them.
uint64_t hashName(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

void setRgb(cairo_t* cr, uint32_t rgb, double a) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, a);
}

// Works on each channel alone. With f = 0.5 a channel of 200 becomes 100; with f = 1.5 it goes
// half the way to 255, 227.5, and rounds to 228. At f = 2 all is white, and the clamp holds
// factors outside 0..2 in range.
uint32_t shade(uint32_t rgb, double f) {
    auto ch = [&](int shift) {
        double c = (rgb >> shift) & 0xFF;
        c = f <= 1.0 ? c * f : c + (255.0 - c) * (f - 1.0);
        return static_cast<uint32_t>(std::clamp(std::lround(c), 0L, 255L)) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

// Blends channel by channel, with t = 0 giving a and t = 1 giving b: from 0 to 255 at t = 0.25 is
// 63.75, stored as 64. A t outside 0..1 runs past the end colours until the clamp stops it.
uint32_t mix(uint32_t a, uint32_t b, double t) {
    auto ch = [&](int shift) {
        double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        return static_cast<uint32_t>(std::clamp(std::lround(ca + (cb - ca) * t), 0L, 255L)) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

// The radius is cut to half the shorter side so that opposite corners cannot overlap: 40 x 20 with
// r = 15 uses 10. Only the four corners are drawn, clockwise from the top right, because cairo_arc
// joins each start to the previous end with the straight edge.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Draws a unit circle under a scaled matrix. A zero radius would make that matrix singular and put
// the context into an error state, hence the early return, which adds nothing to the path.
// Restoring before the caller strokes keeps the line width unscaled.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// The corner radius is w / sqrt(3): a width of 50 gives 28.87 and, with sy = 1, a height of about
// 57.74. Corners start at the top and go round in steps of 60 degrees; sy squashes only the
// vertical offsets.
void hexPath(cairo_t* cr, double cx, double cy, double w, double sy) {
    const double r = w / std::sqrt(3.0);
    cairo_new_sub_path(cr);
    for (int i = 0; i < 6; ++i) {
        const double a = (-90 + 60 * i) * M_PI / 180;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a) * sy;
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// Places 2 * points corners, even ones at the outer radius and odd ones at the inner. Five points
// give steps of 36 degrees, and with rot = 0 the first tip points straight up.
void starPath(cairo_t* cr, double cx, double cy, double ro, double ri, int points, double rot) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double a = rot - M_PI / 2 + i * M_PI / points;
        const double r = (i % 2) ? ri : ro;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Consumes the current path. Parts of the shape beyond y0 or y1 take the nearer end colour, as
// cairo pads gradients by default. The gradient stays the context's source, so a caller must set
// its own colour before drawing on.
void fillVertical(cairo_t* cr, double y0, double y1, uint32_t top, uint32_t bottom, double a) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, ((top >> 16) & 255) / 255.0, ((top >> 8) & 255) / 255.0, (top & 255) / 255.0, a);
    cairo_pattern_add_color_stop_rgba(p, 1, ((bottom >> 16) & 255) / 255.0, ((bottom >> 8) & 255) / 255.0,
                                      (bottom & 255) / 255.0, a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_new_path(cr);
}

// The switch has no default, which lets the compiler warn about a face without a case; the last
// return serves values outside the enum. Mono maps to the bold file.
std::string facePath(Face f) {
    const std::string dir = "/usr/share/fonts/truetype/dejavu/";
    switch (f) {
    case Face::Sans: return dir + "DejaVuSans.ttf";
    case Face::SansBold: return dir + "DejaVuSans-Bold.ttf";
    case Face::Condensed: return dir + "DejaVuSansCondensed.ttf";
    case Face::CondensedBold: return dir + "DejaVuSansCondensed-Bold.ttf";
    case Face::Serif: return dir + "DejaVuSerif.ttf";
    case Face::SerifBold: return dir + "DejaVuSerif-Bold.ttf";
    case Face::Mono: return dir + "DejaVuSansMono-Bold.ttf";
    }
    return dir + "DejaVuSans.ttf";
}

namespace {

// Started on first use and kept for the life of the process, because the cached faces depend on
// it. If the start throws, the static stays unset and the next call tries again.
FT_Library ftLibrary() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l)) throw std::runtime_error("FreeType failed to start");
        return l;
    }();
    return lib;
}

// Each font file is opened once. The cairo face goes on using the FreeType face beneath it, so
// neither is released while the cache lives.
cairo_font_face_t* cairoFace(Face f) {
    static std::map<Face, cairo_font_face_t*> cache;
    auto it = cache.find(f);
    if (it != cache.end()) return it->second;
    FT_Face face = nullptr;
    const std::string path = facePath(f);
    if (FT_New_Face(ftLibrary(), path.c_str(), 0, &face)) throw std::runtime_error("cannot open font " + path);
    cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
    cache[f] = cf;
    return cf;
}

// Turning off metric hinting keeps glyph advances fractional, so they are not rounded to whole
// pixels. These settings stay on the context; drawText wraps the call in save and restore to undo
// them.
void selectFont(cairo_t* cr, const TextStyle& st) {
    cairo_set_font_face(cr, cairoFace(st.face));
    cairo_set_font_size(cr, st.size);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

// Lays out the glyphs of one line (ASCII) with letter spacing.
std::vector<cairo_glyph_t> layout(cairo_t* cr, double x, double y, const std::string& text, const TextStyle& st,
                                  double* width) {
    // The scaled font comes from the context's current settings, so selectFont must have run on cr
    // first.
    cairo_scaled_font_t* sf = cairo_get_scaled_font(cr);
    std::vector<cairo_glyph_t> out;
    double pen = x;
    // Each byte is laid out alone, so no kerning is applied between letters. A character that
    // yields no glyph is skipped and does not move the pen.
    for (char c : text) {
        cairo_glyph_t* glyphs = nullptr;
        int n = 0;
        const char s[2] = {c, 0};
        if (cairo_scaled_font_text_to_glyphs(sf, pen, y, s, 1, &glyphs, &n, nullptr, nullptr, nullptr) ==
                CAIRO_STATUS_SUCCESS &&
            n > 0) {
            cairo_text_extents_t ext;
            cairo_scaled_font_glyph_extents(sf, glyphs, 1, &ext);
            out.push_back(glyphs[0]);
            pen += ext.x_advance + st.letterSpacing;
        }
        cairo_glyph_free(glyphs);
    }
    // Spacing follows every glyph, so the last one is taken off again: three advances of 10 with a
    // spacing of 2 move the pen 36 and give a width of 34.
    if (width) *width = pen - x - (text.empty() ? 0 : st.letterSpacing);
    return out;
}

} // namespace

// The 1 x 1 surface exists only because a font is measured through a context; nothing is painted
// on it.
double textWidth(const std::string& text, const TextStyle& st) {
    SurfacePtr s = makeSurface(1, 1);
    cairo_t* cr = cairo_create(s.get());
    selectFont(cr, st);
    double w = 0;
    layout(cr, 0, 0, text, st, &w);
    cairo_destroy(cr);
    return w;
}

void drawText(cairo_t* cr, double x, double y, const std::string& text, const TextStyle& st) {
    cairo_save(cr);
    selectFont(cr, st);
    double w = 0;
    std::vector<cairo_glyph_t> g = layout(cr, x, y, text, st, &w);
    // Glyph outlines are appended to the current path, and cairo_save does not cover the path, so
    // anything left there would be stroked and filled with the text.
    cairo_new_path(cr);
    cairo_glyph_path(cr, g.data(), static_cast<int>(g.size()));
    if (st.outlineWidth > 0) {
        setRgb(cr, st.outline);
        // A stroke lies half on each side of the outline, so the width is doubled: an outlineWidth
        // of 2 strokes 4, the fill then covers the inner half and 2 remain visible outside. That
        // is why the stroke comes before the fill.
        cairo_set_line_width(cr, st.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setRgb(cr, st.fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawTextCentred(cairo_t* cr, double cx, double cy, const std::string& text, const TextStyle& st) {
    const double w = textWidth(text, st);
    // Moves the baseline 0.36 of the font size below cy, half of a capital height of about 0.72:
    // size 20 puts it 7.2 lower.
    drawText(cr, cx - w / 2, cy + st.size * 0.36, text, st);
}

SurfacePtr makeSurface(int w, int h, cairo_format_t fmt) {
    // Sizes below 1 are raised to 1. Cairo reports failure through the surface's status, not by a
    // null pointer, so the status is what gets checked.
    cairo_surface_t* s = cairo_image_surface_create(fmt, std::max(1, w), std::max(1, h));
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot make a surface");
    return SurfacePtr(s, cairo_surface_destroy);
}

void makeParentDirs(const std::string& file) {
    std::filesystem::path p(file);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
}

void writePng(cairo_surface_t* s, const std::string& file) {
    makeParentDirs(file);
    cairo_surface_flush(s);
    // Writing beside the target and renaming means a failed write throws before the old file is
    // touched.
    const std::string tmp = file + ".tmp";
    if (cairo_surface_write_to_png(s, tmp.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file);
    std::filesystem::rename(tmp, file);
}

void writeText(const std::string& file, const std::string& text) {
    makeParentDirs(file);
    const std::string tmp = file + ".tmp";
    {
        // The inner block closes the stream before the rename, and binary mode keeps line ends as
        // written on every platform.
        std::ofstream out(tmp, std::ios::binary);
        out << text;
        if (!out) throw std::runtime_error("cannot write " + file);
    }
    std::filesystem::rename(tmp, file);
}

// Frame 3 of a 12-frame clip "torch" is "torch_03"; a prefix that already ends in an underscore
// gets no second one. The two special prefixes below add the number with no separator.
std::string clipFrameName(const std::string& prefix, int i, int n) {
    if (n == 1) return prefix;
    char buf[16];
    // The fading orb of the caves is read by one exact frame name, and the
    // staff clip's second frame doubles as a still picture.
    if (prefix.size() >= 16 && prefix.compare(prefix.size() - 16, 16, "powertile_fading") == 0) {
        // With one digit, an eleventh frame would be numbered 10 and sort before 2, so longer
        // clips are refused.
        if (n > 10) throw std::runtime_error("single-digit clip too long: " + prefix);
        std::snprintf(buf, sizeof buf, "%d", i);
        return prefix + buf;
    }
    if (prefix.rfind("Quillsh", 0) == 0) {
        std::snprintf(buf, sizeof buf, "%02d", i);
        return prefix + buf;
    }
    std::snprintf(buf, sizeof buf, "%02d", i);
    if (!prefix.empty() && prefix.back() == '_') return prefix + buf;
    return prefix + "_" + buf;
}

// Paints at once, so the callback and whatever it captured need only live through this call. Names
// must be unique; a repeated one throws before any painting.
void AtlasBuilder::add(const std::string& name, int w, int h, const Painter& paint, bool trim) {
    if (has(name)) throw std::runtime_error("duplicate atlas frame " + name);
    SurfacePtr s = makeSurface(w, h);
    cairo_t* cr = cairo_create(s.get());
    paint(cr, w, h);
    cairo_destroy(cr);
    cairo_surface_flush(s.get());
    Frame f;
    f.name = name;
    f.w = w;
    f.h = h;
    f.tx = 0;
    f.ty = 0;
    f.tw = w;
    f.th = h;
    if (trim) {
        const unsigned char* d = cairo_image_surface_get_data(s.get());
        const int stride = cairo_image_surface_get_stride(s.get());
        int x0 = w, y0 = h, x1 = -1, y1 = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // An ARGB32 pixel is one native-endian 32-bit word with alpha in the top byte, so
                // the shift works on either byte order. Any alpha above zero counts as content.
                const uint32_t px = *reinterpret_cast<const uint32_t*>(d + y * stride + x * 4);
                if ((px >> 24) != 0) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
            }
        // A wholly transparent picture keeps one pixel at its corner, so the packer never meets an
        // empty rectangle.
        if (x1 < 0) {
            x0 = y0 = 0;
            x1 = y1 = 0;
        }
        f.tx = x0;
        f.ty = y0;
        f.tw = x1 - x0 + 1;
        f.th = y1 - y0 + 1;
    }
    // Ownership passes to a shared pointer with the same release function, which lets Frame be
    // copied without copying the pixels.
    f.surf = std::shared_ptr<cairo_surface_t>(s.release(), cairo_surface_destroy);
    frames_.push_back(std::move(f));
}

void AtlasBuilder::addClip(const std::string& prefix, int n, int w, int h, const ClipPainter& paint, bool trim) {
    for (int i = 0; i < n; ++i)
        add(clipFrameName(prefix, i, n), w, h, [&](cairo_t* cr, double fw, double fh) { paint(cr, fw, fh, i, n); },
            trim);
}

bool AtlasBuilder::has(const std::string& name) const {
    return std::any_of(frames_.begin(), frames_.end(), [&](const Frame& f) { return f.name == name; });
}

bool AtlasBuilder::hasPrefix(const std::string& prefix) const {
    return std::any_of(frames_.begin(), frames_.end(), [&](const Frame& f) { return f.name.rfind(prefix, 0) == 0; });
}

std::vector<std::string> AtlasBuilder::names() const {
    std::vector<std::string> out;
    for (const Frame& f : frames_) out.push_back(f.name);
    return out;
}

// Handles each character once, so the ampersand of an entity just written is not escaped again.
// Single quotes pass through, as the attributes here are written in double quotes.
std::string xmlEscape(std::string_view s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

void AtlasBuilder::write(const std::string& pngFile, const std::string& pngName,
                         const std::vector<std::string>& xmlFiles, int pageWidth) const {
    // Clear pixels around each frame and along the page edge, so that filtered sampling at a
    // border does not pick up a neighbour.
    constexpr int pad = 2;
    // Shelf packing, tallest first; ties by name so the layout never changes
    // between runs.
    std::vector<const Frame*> order;
    for (const Frame& f : frames_) order.push_back(&f);
    std::sort(order.begin(), order.end(), [](const Frame* a, const Frame* b) {
        if (a->th != b->th) return a->th > b->th;
        if (a->tw != b->tw) return a->tw > b->tw;
        return a->name < b->name;
    });
    struct Placed {
        const Frame* f;
        int x, y;
    };
    std::vector<Placed> placed;
    int x = pad, y = pad, shelf = 0;
    for (const Frame* f : order) {
        // Guarantees that a frame fits on an empty shelf, so starting a new shelf below is always
        // enough.
        if (f->tw + 2 * pad > pageWidth) throw std::runtime_error("frame wider than the atlas page: " + f->name);
        // On a page 100 wide, frames 40 wide go to x = 2 and x = 44; the third would need 86 + 40
        // + 2 = 128, so it opens a new shelf under the tallest frame of this one.
        if (x + f->tw + pad > pageWidth) {
            x = pad;
            y += shelf + pad;
            shelf = 0;
        }
        placed.push_back({f, x, y});
        x += f->tw + pad;
        shelf = std::max(shelf, f->th);
    }
    int height = y + shelf + pad;
    // Rounds the height up to a multiple of 16: 100 becomes 112, while 96 stays 96.
    height = (height + 15) / 16 * 16;

    SurfacePtr page = makeSurface(pageWidth, height);
    cairo_t* cr = cairo_create(page.get());
    // Copies pixels with their alpha as they are instead of blending them onto the page.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (const Placed& p : placed) {
        // Shifts the source so the trimmed corner lands on the placed spot: with p.x = 100 and tx
        // = 10 the picture starts at 90 and its column 10 falls on 100. The rectangle keeps the
        // trimmed border out.
        cairo_set_source_surface(cr, p.f->surf.get(), p.x - p.f->tx, p.y - p.f->ty);
        cairo_rectangle(cr, p.x, p.y, p.f->tw, p.f->th);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    writePng(page.get(), pngFile);

    std::vector<Placed> byName = placed;
    std::sort(byName.begin(), byName.end(), [](const Placed& a, const Placed& b) { return a.f->name < b.f->name; });
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" + xmlEscape(pngName) +
                      "\">\n";
    for (const Placed& p : byName) {
        const Frame& f = *p.f;
        xml += "  <SubTexture name=\"" + xmlEscape(f.name) + "\" x=\"" + std::to_string(p.x) + "\" y=\"" +
               std::to_string(p.y) + "\" width=\"" + std::to_string(f.tw) + "\" height=\"" + std::to_string(f.th) + "\"";
        // Only trimmed frames carry these attributes. The offsets are negated, so a border of 10
        // clear columns is written as frameX -10, and the full size lets a reader restore the
        // original placement.
        if (f.tx != 0 || f.ty != 0 || f.tw != f.w || f.th != f.h)
            xml += " frameX=\"" + std::to_string(-f.tx) + "\" frameY=\"" + std::to_string(-f.ty) + "\" frameWidth=\"" +
                   std::to_string(f.w) + "\" frameHeight=\"" + std::to_string(f.h) + "\"";
        xml += "/>\n";
    }
    xml += "</TextureAtlas>\n";
    for (const std::string& file : xmlFiles) writeText(file, xml);
    std::printf("%s: %zu frames, page %dx%d\n", pngName.c_str(), frames_.size(), pageWidth, height);
}

// Ends the process with status 2 when the data root is absent, so callers always get a filled
// root.
Args parseArgs(int argc, char** argv, const char* usage) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s %s\n", argv[0], usage);
        std::exit(2);
    }
    Args a;
    a.root = argv[1];
    for (int i = 2; i < argc; ++i) a.rest.emplace_back(argv[i]);
    return a;
}

} // namespace keltotools
