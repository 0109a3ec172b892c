// Contact sheet: renders every frame of an atlas with its name, in name
// order, onto one PNG for reviewing the art at a glance.
//   kelto_contact <atlas.png> <atlas.xml> <out.png> [name prefix] [cell size]
#include "../common/Toolkit.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

using namespace keltotools;

// x, y, w and h locate the stored piece on the page; fw and fh are the full frame size, and fx and
// fy are the piece's offset in that frame, negated.
struct Sub {
    std::string name;
    int x, y, w, h, fx, fy, fw, fh;
};

int run(const std::string& png, const std::string& xml, const std::string& out, const std::string& prefix, int cell) {
    cairo_surface_t* page = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(page) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot read " + png);
    pugi::xml_document doc;
    if (!doc.load_file(xml.c_str())) throw std::runtime_error("cannot read " + xml);
    std::vector<Sub> subs;
    // Frames without frame attributes take offset 0 and their stored size as the full size, so
    // trimmed and untrimmed ones share the drawing code below. A missing root element simply
    // yields no frames.
    for (pugi::xml_node n : doc.child("TextureAtlas").children("SubTexture")) {
        Sub s{n.attribute("name").as_string(), n.attribute("x").as_int(), n.attribute("y").as_int(),
              n.attribute("width").as_int(), n.attribute("height").as_int(), n.attribute("frameX").as_int(0),
              n.attribute("frameY").as_int(0), n.attribute("frameWidth").as_int(n.attribute("width").as_int()),
              n.attribute("frameHeight").as_int(n.attribute("height").as_int())};
        // True only for names that begin with the prefix; an empty prefix accepts every frame.
        if (s.name.rfind(prefix, 0) == 0) subs.push_back(s);
    }
    std::sort(subs.begin(), subs.end(), [](const Sub& a, const Sub& b) { return a.name < b.name; });
    // Cells of 96 give 2048 / 96 = 21 columns, and cells wider than 2048 still give one. The row
    // count rounds up: 50 frames need (50 + 20) / 21 = 3 rows.
    const int labelH = 12, cols = std::max(1, 2048 / cell);
    const int rows = static_cast<int>((subs.size() + cols - 1) / cols);
    SurfacePtr sheet = makeSurface(cols * cell, std::max(1, rows) * (cell + labelH));
    cairo_t* cr = cairo_create(sheet.get());
    setRgb(cr, 0x2B2F3A);
    cairo_paint(cr);
    for (std::size_t i = 0; i < subs.size(); ++i) {
        const Sub& s = subs[i];
        const double cx = static_cast<double>(i % cols) * cell, cy = static_cast<double>(i / cols) * (cell + labelH);
        // Checker behind the frame so transparency shows.
        for (int yy = 0; yy < cell; yy += 8)
            for (int xx = 0; xx < cell; xx += 8) {
                cairo_rectangle(cr, cx + xx, cy + yy, 8, 8);
                setRgb(cr, ((xx + yy) / 8) % 2 ? 0x5A5F6E : 0x4A4E5C);
                cairo_fill(cr);
            }
        // Fits the full frame inside the cell with at least 2 pixels free on each side, enlarging
        // no more than 4 times: a 64 x 64 frame in a 96 cell gets 92 / 64 = 1.4375, a 10 x 10 one
        // gets 4.
        const double scale = std::min({4.0, (cell - 4.0) / s.fw, (cell - 4.0) / s.fh});
        cairo_save(cr);
        cairo_translate(cr, cx + (cell - s.fw * scale) / 2, cy + (cell - s.fh * scale) / 2);
        cairo_scale(cr, scale, scale);
        cairo_rectangle(cr, 0, 0, s.fw, s.fh);
        setRgb(cr, 0xFFFFFF, 0.25);
        // Dividing by the scale keeps the frame outline one pixel wide on the sheet.
        cairo_set_line_width(cr, 1 / scale);
        cairo_stroke(cr);
        // Clips to the stored piece, since the whole page is the source and neighbouring frames
        // would show otherwise.
        cairo_rectangle(cr, -s.fx, -s.fy, s.w, s.h);
        cairo_clip(cr);
        // Places the page so the piece's corner meets the clip: with s.x = 100 and fx = -10 the
        // page starts at -90, and its column 100 falls on 10.
        cairo_set_source_surface(cr, page, -s.fx - s.x, -s.fy - s.y);
        // The filter belongs to the source pattern, so it must be set after the source; nearest
        // keeps enlarged pixels sharp.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
        TextStyle st{Face::Condensed, 9, 0xFFFFFF};
        // Long names lose characters from the front, which keeps the frame number at the end
        // readable; cutting stops at three characters.
        std::string label = s.name;
        while (label.size() > 3 && textWidth(label, st) > cell - 2) label.erase(0, 1);
        drawText(cr, cx + 1, cy + cell + 9, label, st);
    }
    cairo_destroy(cr);
    writePng(sheet.get(), out);
    cairo_surface_destroy(page);
    std::printf("%s: %zu frames\n", out.c_str(), subs.size());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <atlas.png> <atlas.xml> <out.png> [name prefix] [cell size]\n", argv[0]);
        return 2;
    }
    try {
        return run(argv[1], argv[2], argv[3], argc > 4 ? argv[4] : "", argc > 5 ? std::atoi(argv[5]) : 96);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kelto_contact: %s\n", e.what());
        return 1;
    }
}
