/*
 * Draws the loader, HUD and story pictures with cairo and saves each one as a PNG below the given
 * root. Each picture follows the same path: make a surface, draw on it from back to front through
 * a context, destroy the context, then write the surface, which its smart pointer still holds.
 * Later shapes cover earlier ones, so the order of the drawing calls is part of the picture.
 * Scattered details come from generators with constant seeds.
 */
#include "Pictures.h"

#include "../common/Toolkit.h"

#include <cmath>

namespace keltotools {

namespace {

// A frame panel in the HUD's stone-and-brass style.
void panel(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The shadow is offset by (2, 3) but also shrunk, so it ends at x + w - 2 and y + h - 1. A
    // panel as large as its surface therefore keeps its whole shadow.
    roundedRect(cr, x + 2, y + 3, w - 4, h - 4, r);
    setRgb(cr, 0x000000, 0.45);
    cairo_fill(cr);
    roundedRect(cr, x, y, w - 2, h - 3, r);
    fillVertical(cr, y, y + h, 0x2B3550, 0x161B2B, 0.96);
    // A stroke straddles its path. Insetting the path by 1.5, half the line width of 3, puts the
    // rim's outer edge exactly on the body's edge.
    roundedRect(cr, x + 1.5, y + 1.5, w - 5, h - 6, r - 1);
    setRgb(cr, 0xD8B46A);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The hairline runs 6 px inside the body on all four sides. Its radius is r - 4, so r has to
    // stay above 4; the callers pass 18 and 14.
    roundedRect(cr, x + 6, y + 6, w - 14, h - 15, r - 4);
    setRgb(cr, 0x8DA3D8, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Brass studs in the corners.
    for (double cx : {x + 9.0, x + w - 11.0})
        for (double cy : {y + 9.0, y + h - 12.0}) {
            ellipsePath(cr, cx, cy, 3, 3);
            setRgb(cr, 0xF1D48E);
            cairo_fill(cr);
        }
}

void hexBackdrop(cairo_t* cr, double w, double h, uint32_t a, uint32_t b, uint64_t seed) {
    Rng rng(seed);
    // Both loops start at -1 and run past the far side so that hexes cut by the border still cover
    // it. For 320 by 480 the rows go from -1 to 12 and the columns from -1 to 7.
    for (int row = -1; row * 43 < h + 43; ++row)
        for (int col = -1; col * 50 < w + 50; ++col) {
            // Odd rows shift by half a column. Row -1 shifts too, since -1 % 2 is -1 in C++, which
            // counts as true.
            const double cx = col * 50 + (row % 2 ? 25 : 0), cy = row * 43;
            hexPath(cr, cx, cy, 48);
            setRgb(cr, mix(a, b, rng.unit() * 0.6), 1);
            cairo_fill(cr);
        }
}

void loadingText(const std::string& file) {
    SurfacePtr s = makeSurface(320, 480);
    cairo_t* cr = cairo_create(s.get());
    setRgb(cr, 0x070A14);
    cairo_paint(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 320, 480);
    cairo_clip(cr);
    hexBackdrop(cr, 320, 480, 0x0C1224, 0x1A2748, 0x10AD);
    cairo_restore(cr);
    // Vignette.
    cairo_pattern_t* v = cairo_pattern_create_radial(160, 240, 60, 160, 240, 300);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.85);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    // The context holds its own reference to the pattern while it is the source, so this only
    // drops ours.
    cairo_pattern_destroy(v);
    // A glowing hex emblem with a snowflake.
    hexPath(cr, 160, 200, 96);
    fillVertical(cr, 145, 255, 0x4FA8E8, 0x1F4F9A);
    hexPath(cr, 160, 200, 96);
    setRgb(cr, 0xCDEBFF);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Six arms 60 degrees apart, each with two barbs that leave it at 22 of its 34 px, turned 0.6
    // radians to either side. The loop only collects lines in one path; the single stroke after it
    // draws them all with the round caps set above.
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        cairo_move_to(cr, 160, 200);
        cairo_line_to(cr, 160 + 34 * std::cos(a), 200 + 34 * std::sin(a));
        const double bx = 160 + 22 * std::cos(a), by = 200 + 22 * std::sin(a);
        for (double d : {-0.6, 0.6}) {
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + 10 * std::cos(a + d), by + 10 * std::sin(a + d));
        }
    }
    setRgb(cr, 0xFFFFFF);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    TextStyle title{Face::SerifBold, 44, 0xF4E3B0, 0x2A1A05, 3, 2};
    drawTextCentred(cr, 160, 310, "KELTO", title);
    TextStyle sub{Face::SansBold, 16, 0xAFC8F0, 0x000000, 0, 3};
    drawTextCentred(cr, 160, 395, "LOADING...", sub);
    cairo_destroy(cr);
    writePng(s.get(), file);
}

void tapToContinue(const std::string& file) {
    SurfacePtr s = makeSurface(220, 44);
    cairo_t* cr = cairo_create(s.get());
    roundedRect(cr, 2, 2, 216, 40, 12);
    setRgb(cr, 0x10162A, 0.85);
    // Keeps the path so that the stroke below outlines the same shape. With a line width of 2 the
    // outline ends 1 px short of the surface's edges.
    cairo_fill_preserve(cr);
    setRgb(cr, 0xD8B46A);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    drawTextCentred(cr, 110, 22, "TAP TO CONTINUE", TextStyle{Face::SansBold, 16, 0xFFFFFF, 0x000000, 0, 1.5});
    cairo_destroy(cr);
    writePng(s.get(), file);
}

} // namespace

void writeLoaderPictures(const std::string& root) {
    loadingText(root + "/loadingtext.png");
    tapToContinue(root + "/taptocontinue.png");
}

void writeHudPictures(const std::string& root) {
    const std::string hud = root + "/assets/pics/hud/";
    {
        // Tall enough that the return button (at 382 to 416 on the menu, the panel at 80) stands
        // inside its rim.
        SurfacePtr s = makeSurface(254, 364);
        cairo_t* cr = cairo_create(s.get());
        panel(cr, 0, 0, 254, 364, 18);
        cairo_destroy(cr);
        writePng(s.get(), hud + "menu_overlay.png");
    }
    {
        SurfacePtr s = makeSurface(192, 172);
        cairo_t* cr = cairo_create(s.get());
        panel(cr, 0, 0, 192, 172, 14);
        cairo_destroy(cr);
        writePng(s.get(), hud + "confirmationbox.png");
    }
    {
        SurfacePtr s = makeSurface(320, 300);
        cairo_t* cr = cairo_create(s.get());
        cairo_rectangle(cr, 0, 0, 320, 300);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 300);
        // Both stops share one colour and differ only in alpha, so the picture fades from clear at
        // the top to solid at the bottom without changing hue.
        cairo_pattern_add_color_stop_rgba(p, 0, 0.02, 0.03, 0.08, 0);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.02, 0.03, 0.08, 1);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_destroy(cr);
        writePng(s.get(), hud + "creditsgradient.png");
    }
    {
        // The backers' roll: names of our own invention, set in columns.
        const char* first[] = {"Ada", "Bram", "Cleo", "Dario", "Edda", "Finn", "Gala", "Hugo", "Ines", "Jory",
                               "Kira", "Lev", "Mira", "Nils", "Oona", "Pim", "Rhea", "Sami", "Tova", "Ugo"};
        const char* last[] = {"Thorn", "Vale", "Brook", "Ash", "Fenn", "Marsh", "Reed", "Stone", "Frost", "Wren",
                              "Birch", "Holt", "Moss", "Crane", "Pike", "Rook", "Sage", "Lark"};
        SurfacePtr s = makeSurface(310, 640);
        cairo_t* cr = cairo_create(s.get());
        drawTextCentred(cr, 155, 16, "OUR BACKERS", TextStyle{Face::SerifBold, 20, 0xF4E3B0, 0x000000, 1.5, 2});
        Rng rng(0xBAC4E55);
        TextStyle name{Face::Condensed, 12, 0xD6DCEA};
        for (int i = 0; i < 120; ++i) {
            // The arguments 20 and 18 are the lengths of the two arrays and must change with them.
            // Draws are independent, so a full name can turn up twice.
            const std::string n = std::string(first[rng.pick(20)]) + " " + last[rng.pick(18)];
            // Fills row by row: i = 119 gives column 2, row 39, centred at (258, 631), just inside
            // the 640 px height.
            const int col = i % 3, row = i / 3;
            drawTextCentred(cr, 52 + col * 103, 46 + row * 15, n, name);
        }
        cairo_destroy(cr);
        writePng(s.get(), hud + "backers.png");
    }
}

void writeStoryPictures(const std::string& root) {
    const std::string dir = root + "/assets/pics/actors/";
    {
        // The villain's tower over a night valley, tall enough to pan.
        const int w = 320, h = 620;
        SurfacePtr s = makeSurface(w, h);
        cairo_t* cr = cairo_create(s.get());
        cairo_rectangle(cr, 0, 0, w, h);
        fillVertical(cr, 0, h, 0x1A0B2E, 0x3B1C4A);
        Rng rng(0x0FE11);
        for (int i = 0; i < 90; ++i) {
            // Stars keep to the top 55 percent, down to y 341, and are drawn first so that the
            // moon, ridges and tower cover them.
            ellipsePath(cr, rng.range(0, w), rng.range(0, h * 0.55), 0.8, 0.8);
            setRgb(cr, 0xFFFFFF, rng.range(0.3, 0.9));
            cairo_fill(cr);
        }
        ellipsePath(cr, 250, 90, 28, 28);
        setRgb(cr, 0xF5E6C8);
        cairo_fill(cr);
        // Mountains.
        for (int layer = 0; layer < 3; ++layer) {
            // Each ridge wanders up to 70 px above its base: 260 to 330, then 350 to 420, then 440
            // to 510. Nearer layers come later and overlap the ones behind.
            const double base = 330 + layer * 90;
            cairo_move_to(cr, 0, h);
            // The step of 20 divides the width of 320, so the last point lands on the right edge.
            // The jitter continues the stars' generator, so another star count also reshapes the
            // ridges.
            for (int x = 0; x <= w; x += 20)
                cairo_line_to(cr, x, base - 50 * std::fabs(std::sin(x * 0.017 + layer * 1.7)) - rng.range(0, 20));
            cairo_line_to(cr, w, h);
            cairo_close_path(cr);
            setRgb(cr, mix(0x2A1540, 0x0B0714, layer / 2.0));
            cairo_fill(cr);
        }
        // Tower with a glowing window.
        cairo_move_to(cr, 120, 520);
        cairo_line_to(cr, 138, 210);
        cairo_line_to(cr, 160, 150);
        cairo_line_to(cr, 182, 210);
        cairo_line_to(cr, 200, 520);
        cairo_close_path(cr);
        setRgb(cr, 0x120A1E);
        cairo_fill(cr);
        ellipsePath(cr, 160, 240, 7, 10);
        setRgb(cr, 0xDE22FF);
        cairo_fill(cr);
        cairo_pattern_t* g = cairo_pattern_create_radial(160, 240, 2, 160, 240, 60);
        // The window's 0xDE22FF as fractions. The glow reaches alpha 0 at 60 px, so painting the
        // whole surface changes nothing beyond that.
        cairo_pattern_add_color_stop_rgba(g, 0, 0.87, 0.13, 1, 0.6);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.87, 0.13, 1, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        cairo_destroy(cr);
        writePng(s.get(), dir + "argoopening.png");
    }
    {
        // The cave chamber floor laid under the actors of the last cave level.
        const int w = 605, h = 487;
        SurfacePtr s = makeSurface(w, h);
        cairo_t* cr = cairo_create(s.get());
        ellipsePath(cr, w / 2.0, h / 2.0, w / 2.0 - 6, h / 2.0 - 6);
        fillVertical(cr, 0, h, 0x2E2438, 0x140F1C, 0.92);
        Rng rng(0xC4A3);
        for (int i = 0; i < 40; ++i) {
            // Centres stay within about 223 px across and 173 px down from the middle, inside
            // floor radii of 296.5 and 237.5. A plain uniform radius crowds the hexes toward the
            // centre.
            const double a = rng.range(0, 2 * M_PI), r = rng.range(0, 0.85);
            hexPath(cr, w / 2.0 + std::cos(a) * r * (w / 2.0 - 40), h / 2.0 + std::sin(a) * r * (h / 2.0 - 40),
                    rng.range(20, 50));
            setRgb(cr, 0x4A3A5C, rng.range(0.3, 0.7));
            cairo_fill(cr);
        }
        // Inset 8 with a line width of 5 covers insets 5.5 to 10.5, so the rim lies over the
        // floor's edge at 6.
        ellipsePath(cr, w / 2.0, h / 2.0, w / 2.0 - 8, h / 2.0 - 8);
        setRgb(cr, 0x9D6BD1, 0.8);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_destroy(cr);
        writePng(s.get(), dir + "argochamber.png");
    }
}

} // namespace keltotools
