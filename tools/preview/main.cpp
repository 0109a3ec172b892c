// Screen preview: lays atlas frames out the way the game screen places them
// (board, walls, actors at their sprite offsets, the hero at the camera's
// spot, the HUD frame and buttons), one picture per tileset, for judging the
// art at its real size.
//   kelto_preview <data root> <out folder>
#include "../common/Geometry.h"
#include "../common/Toolkit.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <string>

namespace {

using namespace keltotools;

// One atlas entry: x, y, w, h are the packed rectangle on the page; fx and fy place the untrimmed
// frame's corner relative to that rectangle, so they are negative when empty margin was cut from
// the left or top.
struct Sub {
    int x, y, w, h, fx, fy, fw, fh;
};

class Sheet {
public:
    // Throws if either file can't be read, so a built sheet has a page and parsed XML. A repeated
    // frame name keeps the last entry.
    Sheet(const std::string& png, const std::string& xml) {
        page_ = cairo_image_surface_create_from_png(png.c_str());
        // Cairo reports a failed load through the surface's status and not by a null pointer.
        if (cairo_surface_status(page_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot read " + png);
        pugi::xml_document doc;
        if (!doc.load_file(xml.c_str())) throw std::runtime_error("cannot read " + xml);
        for (pugi::xml_node n : doc.child("TextureAtlas").children("SubTexture")) {
            const int w = n.attribute("width").as_int(), h = n.attribute("height").as_int();
            // Untrimmed entries carry no frame attributes, so the offset falls back to 0 and the
            // full size to the packed size.
            subs_[n.attribute("name").as_string()] =
                Sub{n.attribute("x").as_int(), n.attribute("y").as_int(), w, h, n.attribute("frameX").as_int(0),
                    n.attribute("frameY").as_int(0), n.attribute("frameWidth").as_int(w),
                    n.attribute("frameHeight").as_int(h)};
        }
    }
    // The sheet owns its page, so pass sheets by reference; a copy would release the same page
    // again.
    ~Sheet() { cairo_surface_destroy(page_); }
    bool has(const std::string& name) const { return subs_.count(name) != 0; }
    /// Draws a frame with its top-left corner at (x, y); mirrored about its own origin.
    void draw(cairo_t* cr, const std::string& name, double x, double y, double alpha = 1, bool mirror = false) const {
        auto it = subs_.find(name);
        // A missing frame is reported and skipped, so the rest of the picture still gets drawn and
        // the exit code is unaffected.
        if (it == subs_.end()) {
            std::fprintf(stderr, "preview: no frame %s\n", name.c_str());
            return;
        }
        const Sub& s = it->second;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Flipping after the move to (x, y) makes a mirrored frame extend left from x.
        if (mirror) cairo_scale(cr, -1, 1);
        // The clip keeps neighbouring atlas frames out. With fx = -3 and s.x = 100 the rectangle
        // starts at 3 and the page is set at 3 - 100 = -97, so page column 100 lands exactly on 3.
        cairo_rectangle(cr, -s.fx, -s.fy, s.w, s.h);
        cairo_clip(cr);
        cairo_set_source_surface(cr, page_, -s.fx - s.x, -s.fy - s.y);
        // The filter belongs to the source pattern just created, so it has to be set again on each
        // draw, after the source.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    }

private:
    cairo_surface_t* page_;
    std::map<std::string, Sub> subs_;
};

struct Theme {
    const char* prefix;
    uint32_t stage, water;
    // Pixel offset from the tile's anchor to the pillar frame's top-left corner, which differs per
    // tileset.
    int pillarX, pillarY;
};

// The order matters: main passes the index as the variant, which picks the HUD portrait.
const Theme kThemes[] = {{"cellar_", 0x294A3B, 0x256B61, -4, -13},
                         {"dungeon_", 0xABA39A, 0x447A96, -4, -4},
                         {"sewer_", 0x61736B, 0x003E4E, 4, -17},
                         {"caves_", 0x000306, 0x000306, 2, -10},
                         {"castle_", 0xBDA295, 0x003341, -4, -10}};

// Each row down shifts half a tile left, so the board is slanted: tile (4, 3) sits at x = 200 - 75
// = 125, y = 129.
double anchorX(int tx, int ty) { return 50.0 * tx - 25.0 * ty; }
double anchorY(int ty) { return 43.0 * ty; }

// Paint order is the only depth here, so later calls cover earlier ones. The board is drawn in map
// coordinates, then the HUD in screen pixels.
void previewTheme(const Sheet& wall, const Sheet& chars, const Theme& th, const std::string& out, int variant) {
    SurfacePtr s = makeSurface(320, 480);
    cairo_t* cr = cairo_create(s.get());
    setRgb(cr, th.stage);
    cairo_paint(cr);
    // The hero on tile (4, 3), near the top-left walls; the camera puts his anchor at map (135, 220).
    const int hx = 4, hy = 3;
    const double bx = geo::kHeroAnchorX - anchorX(hx, hy), by = geo::kHeroAnchorY - anchorY(hy);
    cairo_save(cr);
    cairo_translate(cr, bx, by);
    // Water under everything.
    cairo_rectangle(cr, -56, 40, 1200, 900);
    setRgb(cr, th.water);
    cairo_fill(cr);
    // An island of land tiles: a rough disc around the hero.
    auto land = [&](int tx, int ty) {
        const double dx = anchorX(tx, ty) - anchorX(hx, hy), dy = anchorY(ty) - anchorY(hy);
        const double r = std::hypot(dx, dy * 1.1);
        // The sine makes the shore uneven, with a radius between 125 and 175, yet identical on
        // every run. The excluded tile (7, 4) has r of about 134 against a limit of about 155, so
        // it would be land; it stays water for the ice floe drawn there later.
        return r < 150 + 25 * std::sin(tx * 1.7 + ty * 0.9) && !(tx == hx + 3 && ty == hy + 1);
    };
    // The grid only has to contain the whole disc; recheck these bounds if the hero's tile or the
    // radius changes.
    for (int ty = 0; ty < 14; ++ty)
        for (int tx = 0; tx < 22; ++tx)
            if (land(tx, ty)) wall.draw(cr, std::string(th.prefix) + "floor", anchorX(tx, ty), anchorY(ty));
    // A strip of the wall ring along the top and left.
    for (int i = 0; i < 6; ++i) {
        std::string piece = i == 0 ? "top_left_inner" : "top_wall";
        // Asking has() first lets tilesets without this variant keep the plain piece instead of
        // losing it with a warning.
        if (i == 2 && wall.has(std::string(th.prefix) + "top_wallv1")) piece = "top_wallv1";
        wall.draw(cr, std::string(th.prefix) + piece, -56 + i * 192, 30);
    }
    // Starts at 1 because the corner piece already fills the top of the column.
    for (int j = 1; j < 4; ++j) wall.draw(cr, std::string(th.prefix) + "left_wall", -56, 30 + j * 168);
    // Places a frame by tile plus pixel offset; a null sheet means the character sheet.
    auto at = [&](const std::string& name, int tx, int ty, int ox, int oy, double alpha = 1, const Sheet* sheet = nullptr) {
        (sheet ? *sheet : chars).draw(cr, name, anchorX(tx, ty) + ox, anchorY(ty) + oy, alpha);
    };
    // Terrain features.
    at(std::string(th.prefix) + "powertile_active_02", hx - 1, hy - 2, 0, 0, 1, &wall);
    at(std::string(th.prefix) + "exit_tile_active_03", hx + 2, hy - 2, -1, -1, 1, &wall);
    at("hud_selector_ice_03", hx + 1, hy, 0, 0, 1, &wall);
    at("Icefloe_05", hx + 3, hy + 1, -4, -6, 0.7, &wall);
    at("Fireactive_02", hx - 2, hy + 1, -25, -37);
    at("CurrentActive_03", hx + 1, hy + 2, -5, -9);
    at("candy_small_snowball", hx - 1, hy + 1, 17, 17);
    at("scroll", hx + 2, hy + 3, 9, 10);
    at(std::string(th.prefix) + "pillar", hx - 3, hy - 1, th.pillarX, th.pillarY, 1, &wall);
    // Actors with their shadows, drawn in rows from the top.
    struct Actor {
        const char* clip;
        // dx, dy count tiles from the hero; ox, oy go from tile anchor to sprite corner; sx, sy
        // from sprite corner to shadow corner. The bat's tile (5, 1) has its anchor at (225, 43),
        // so its sprite goes to (211, -3) and its shadow to (219, 24).
        int dx, dy, ox, oy, sx, sy;
        bool shadow;
    };
    const Actor actors[] = {
        {"Bat_02", 1, -2, -14, -46, 8, 27, true},      {"Lich_01", -2, -1, -14, -33, 8, 9, true},
        {"Kelto_00", 0, 0, -2, -22, -4, 3, true},      {"Rat_01", 2, 0, 0, -8, -6, -12, true},
        {"Slime_not_flat_00", -1, 2, -6, -4, 0, -11, true}, {"Brute_00", 3, 3, -32, -55, 25, 37, true},
        {"foxy_00", 0, 3, -20, -42, 14, 22, true},     {"Troggle_03", -3, 2, -36, -51, 29, 31, true},
    };
    // Lower rows are drawn later and overlap those behind them. An actor whose dy is outside -3 to
    // 4 would never be drawn.
    for (int row = -3; row <= 4; ++row)
        for (const Actor& a : actors) {
            if (a.dy != row) continue;
            const double x = anchorX(hx + a.dx, hy + a.dy) + a.ox, y = anchorY(hy + a.dy) + a.oy;
            if (a.shadow) chars.draw(cr, "shadow_large", x + a.sx, y + a.sy, 0.7);
            chars.draw(cr, a.clip, x, y);
        }
    at("overlay_arrow_ice_right_02", hx, hy, 72, 5);
    // Drops the camera shift, so everything below is in screen pixels.
    cairo_restore(cr);
    // The HUD.
    chars.draw(cr, "hudmain_back", 0, -44);
    const char* portraits[] = {"portrait_quillsh", "portrait_argo", "portrait_king", "portrait_foxy", "portrait_brute"};
    // Paired by index with the portraits above.
    const int restX[] = {220, 184, 215, 190, 212};
    chars.draw(cr, portraits[variant % 5], restX[variant % 5], -18);
    // The orb and the segment pips lie under the front frame, as the HUD stacks them.
    chars.draw(cr, "hud_healthball_05", 139, 60);
    // All pips share one position; any spacing between them comes from the frame offsets in the
    // atlas.
    for (const char* pip : {"pip_red_00", "pip_blue_00", "pip_blue_01", "pip_blue_02", "pip_grey_00"})
        chars.draw(cr, pip, 0, 85);
    // Uses the same position as the back frame so the two halves line up.
    chars.draw(cr, "hudmain_front", 0, -44);
    TextStyle st{Face::CondensedBold, 19 * 25.0 / 32.0, 0x22CAFF};
    drawText(cr, 12, 20, "Kelto! The barrier fades.", st);
    drawText(cr, 12, 38, "Tap a tile beside you to", st);
    drawText(cr, 12, 56, "walk, or arm a spell first.", st);
    chars.draw(cr, "tapToContinue", 10, 62);
    chars.draw(cr, "pip_number_2", 21, 102);
    chars.draw(cr, "scorenumber4", 280, 99);
    chars.draw(cr, "scorenumber2", 293, 99);
    const char* icons[] = {"hud_skillicon_Snowball_on", "hud_skillicon_Floe_dark", "hud_skillicon_Dash_on",
                           "hud_skillicon_Flames_on", "hud_skillicon_Gale_glow"};
    // Top-left corners, in the same order as the icons.
    const int buttons[5][2] = {{132, 397}, {70, 418}, {194, 418}, {3, 424}, {261, 424}};
    for (int i = 0; i < 5; ++i) chars.draw(cr, icons[i], buttons[i][0], buttons[i][1]);
    // Offset from the second button's corner at (70, 418), and drawn after the icons so it lies on
    // top.
    chars.draw(cr, "hud_cd_ice_3", 70 + 18, 418 + 14);
    chars.draw(cr, "candy_jump", 21, 378);
    chars.draw(cr, "candy_flametrap", 261, 377);
    // Only the drawing context goes here; the surface stays alive in s for writing.
    cairo_destroy(cr);
    writePng(s.get(), out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <data root> <out folder>\n", argv[0]);
        return 2;
    }
    try {
        const std::string root = argv[1], out = argv[2];
        // Both sheets are loaded once and shared by all tilesets, so a load failure ends the run
        // before any picture is written.
        const Sheet wall(root + "/wallsheet.png", root + "/assets/pics/actors/wallsheet.xml");
        const Sheet chars(root + "/KeltoCharacters.png", root + "/assets/pics/actors/KeltoCharacters.xml");
        int i = 0;
        for (const Theme& th : kThemes) {
            // The prefix already ends in an underscore, giving names such as
            // screen_cellar_preview.png.
            previewTheme(wall, chars, th, out + "/screen_" + std::string(th.prefix) + "preview.png", i);
            ++i;
        }
        std::printf("previews in %s\n", out.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kelto_preview: %s\n", e.what());
        return 1;
    }
    return 0;
}
