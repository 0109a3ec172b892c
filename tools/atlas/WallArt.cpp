// The wall atlas: floors, the wall ring pieces and the per-tileset features.
#include "Art.h"

#include "../common/Geometry.h"
#include "assets/AssetNames.h"

#include <cmath>
#include <string>

namespace keltotools {

namespace {

namespace an = kelto::assetnames;

// The palette rows fill these fields by position, so reordering or inserting a field means
// changing all five rows in the same way.
struct Palette {
    uint32_t floorTop, floorEdge, floorLine, floorSpot;
    // wallLine is the mortar between bricks, which are shades of wallFace. wallAccent serves as
    // moss in the cellar, as banner cloth in the dungeon and castle, and as crystal in the caves.
    uint32_t wallTop, wallFace, wallLine, wallAccent;
    // Used for the splashes only. The value in the caves row is also compared against in
    // paintWallAtlas, so the two have to change together.
    uint32_t water;
    // Colours the orb of the power tile, its glow and the ring around it.
    uint32_t glowColour;
};

// cellar, dungeon, sewer, caves, castle
const Palette kPalettes[5] = {
    {0x7C8A5E, 0x454D33, 0x56603F, 0x98A86B, 0x8C6B4E, 0x5E4431, 0x3F2D20, 0x6E9E4A, 0x256B61, 0x9CF07A},
    {0x9C968F, 0x5C5853, 0x74706A, 0xB3ADA5, 0x7D766F, 0x55504B, 0x3A3633, 0xC9A15A, 0x447A96, 0xFFD27A},
    {0x7B8F86, 0x44544D, 0x5B6D65, 0x93A89E, 0x5F7069, 0x3F4C47, 0x2A3430, 0xB57D3C, 0x003E4E, 0x7AF0C8},
    {0x5B4F6B, 0x2E2638, 0x433951, 0x7A6B8E, 0x3E3450, 0x271F33, 0x18121F, 0x9FE8FF, 0x000306, 0xB89CFF},
    {0xCDB596, 0x8A7158, 0xA89070, 0xE2CDAE, 0xB39A83, 0x806A58, 0x5A4A3D, 0xB8333A, 0x003341, 0xFFE07A},
};

// The floor: a pointy hex top face (y 0..58) with a visible edge below it.
void paintFloor(cairo_t* cr, int theme, uint64_t seed) {
    // The theme indexes the palettes unchecked and so must be 0 to 4.
    const Palette& p = kPalettes[theme];
    const double cx = geo::kHexCentreX, cy = geo::kHexCentreY, hw = 25, hh = geo::kHexHeight / 2;
    // Edge: the lower half of the hex pushed down.
    cairo_move_to(cr, 0, cy + hh / 2);
    cairo_line_to(cr, cx, cy + hh);
    cairo_line_to(cr, 2 * hw, cy + hh / 2);
    cairo_line_to(cr, 2 * hw, cy + hh / 2 + 11);
    cairo_line_to(cr, cx, cy + hh + 11);
    cairo_line_to(cr, 0, cy + hh / 2 + 11);
    cairo_close_path(cr);
    fillVertical(cr, cy + hh / 2, cy + hh + 11, p.floorEdge, shade(p.floorEdge, 0.6));
    hexPath(cr, cx, cy, 50);
    fillVertical(cr, 0, 58, shade(p.floorTop, 1.08), shade(p.floorTop, 0.92));
    // The patterns below run to the full 50 by 58 box, so they are clipped to the hexagon. The
    // restore after the switch lifts the clip again, before the outline is drawn.
    cairo_save(cr);
    hexPath(cr, cx, cy, 50);
    cairo_clip(cr);
    // Only the cellar and the caves draw random numbers. The other three patterns are fixed and
    // ignore the seed.
    Rng rng(seed);
    // Line colour and width are set once for the cellar cracks and the dungeon and sewer joints.
    // The castle picks its own colours but keeps this width.
    setRgb(cr, p.floorLine, 0.55);
    cairo_set_line_width(cr, 1);
    switch (theme) {
    case 0: // cellar: worn flagstones with moss
        cairo_move_to(cr, 4, 24);
        cairo_line_to(cr, 22, 30);
        cairo_line_to(cr, 47, 22);
        // A second crack branches off the first at its bend at (22, 30).
        cairo_move_to(cr, 22, 30);
        cairo_line_to(cr, 26, 55);
        cairo_stroke(cr);
        for (int i = 0; i < 5; ++i) {
            ellipsePath(cr, rng.range(6, 44), rng.range(10, 50), rng.range(1.5, 3.5), rng.range(1, 2.5));
            setRgb(cr, p.floorSpot, 0.7);
            cairo_fill(cr);
        }
        break;
    case 1: // dungeon: cut stone in courses
        // The joints between courses fall at y 14, 28, 42 and 56.
        for (double y = 14; y < 58; y += 14) {
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, 50, y);
        }
        for (int r = 0; r < 4; ++r)
            for (double x = (r % 2) ? 8 : 20; x < 50; x += 24) {
                // Upright joints stand 24 apart and shift by 12 from row to row: at x 20 and 44 in
                // even rows, at 8 and 32 in odd ones, so they don't line up between neighbouring
                // courses.
                cairo_move_to(cr, x, r * 14);
                cairo_line_to(cr, x, r * 14 + 14);
            }
        cairo_stroke(cr);
        break;
    case 2: // sewer: square tiles and a grate
        for (double x = 0; x < 50; x += 10) {
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x, 58);
        }
        // The rows start at 4 rather than 0, so the grid of 10 by 10 tiles has its last line at y
        // 54.
        for (double y = 4; y < 58; y += 10) {
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, 50, y);
        }
        cairo_stroke(cr);
        break;
    case 3: // caves: rough rock with glints
        for (int i = 0; i < 14; ++i) {
            ellipsePath(cr, rng.range(3, 47), rng.range(4, 54), rng.range(1, 4), rng.range(1, 3));
            // One more draw picks the dark or the light colour for the stone, about half of them
            // each.
            setRgb(cr, rng.unit() < 0.5 ? p.floorLine : p.floorSpot, 0.7);
            cairo_fill(cr);
        }
        for (int i = 0; i < 3; ++i) {
            ellipsePath(cr, rng.range(8, 42), rng.range(8, 50), 1, 1);
            setRgb(cr, 0xCFF6FF, 0.9);
            cairo_fill(cr);
        }
        break;
    case 4: // castle: polished tiles with an inlaid diamond
        // The diamond is centred on (25, 29), 24 wide and 30 high, and its path is kept for the
        // outline.
        cairo_move_to(cr, 25, 14);
        cairo_line_to(cr, 37, 29);
        cairo_line_to(cr, 25, 44);
        cairo_line_to(cr, 13, 29);
        cairo_close_path(cr);
        setRgb(cr, p.floorSpot, 0.8);
        cairo_fill_preserve(cr);
        setRgb(cr, p.floorLine, 0.7);
        cairo_stroke(cr);
        break;
    }
    cairo_restore(cr);
    // Rim light on the upper edges, shade on the lower.
    hexPath(cr, cx, cy, 49);
    setRgb(cr, 0xFFFFFF, 0.12);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}


// Courses of stone in piece coordinates; the periods divide the 192 x 168
// cell so that neighbouring pieces continue the pattern.
void brickTexture(cairo_t* cr, const Palette& p, int theme, uint64_t seed, double x0, double y0, double w, double h) {
    // The mortar is painted as one rectangle and the bricks go over it, inset by 1 on each side,
    // which leaves joints 2 wide.
    Rng rng(seed);
    // Bricks of 24 by 12 give 8 columns and 14 rows in the cell, and the cave stones of 32 by 14
    // give 6 and 12. The row count must stay even, or the half-brick shift would break between one
    // piece and the piece below it.
    const double bw = theme == 3 ? 32 : 24, bh = theme == 3 ? 14 : 12;
    cairo_rectangle(cr, x0, y0, w, h);
    setRgb(cr, p.wallLine);
    cairo_fill(cr);
    for (int r = 0; r * bh < 168; ++r)
        for (double x = (r % 2) ? -bw / 2 : 0; x < 192; x += bw) {
            const double by = r * bh;
            // Bricks that touch the window are drawn whole, so they can reach beyond it unless the
            // caller has set a clip, as the side faces do.
            if (by + bh < y0 || by > y0 + h || x + bw < x0 || x > x0 + w) {
                // A skipped brick still uses up a random step in place of its shade. This ties the
                // shades to the bricks' places in the cell, not to the window asked for.
                rng.next();
                continue;
            }
            roundedRect(cr, x + 1, by + 1, bw - 2, bh - 2, theme == 3 ? 4 : 1.5);
            setRgb(cr, shade(p.wallFace, rng.range(0.82, 1.12)));
            cairo_fill(cr);
        }
}

// The top surface of the wall seen from above, textured per tileset.
void wallTop(cairo_t* cr, const Palette& p, int theme, uint64_t seed) {
    // The seed is altered so that this stream differs from the one brickTexture starts from the
    // same seed. The whole cell is painted whatever the piece, and the caller's clip cuts out its
    // shape.
    Rng rng(seed ^ 0x70F);
    cairo_rectangle(cr, 0, 0, 192, 168);
    setRgb(cr, p.wallTop);
    cairo_fill(cr);
    switch (theme) {
    case 0: // cellar: big mossy slabs
    case 1: // dungeon: square stone blocks
    case 4: { // castle: sandstone tiles
        // Castle tiles are 24 square, 8 by 7 to a cell. The other two themes use slabs of 48 by
        // 42, since 48 * 0.875 is 42, which makes 4 by 4. Both fill the cell exactly.
        const double cell = theme == 4 ? 24 : 48;
        for (double y = 0; y < 168; y += cell * (theme == 4 ? 1 : 0.875))
            for (double x = 0; x < 192; x += cell) {
                roundedRect(cr, x + 1.5, y + 1.5, cell - 3, cell * (theme == 4 ? 1 : 0.875) - 3, 3);
                setRgb(cr, shade(p.wallTop, rng.range(0.9, 1.08)));
                cairo_fill(cr);
            }
        // Only the cellar gets moss, strewn over the finished slabs at varying opacity.
        if (theme == 0)
            for (int i = 0; i < 14; ++i) {
                ellipsePath(cr, rng.range(0, 192), rng.range(0, 168), rng.range(3, 9), rng.range(2, 6));
                setRgb(cr, p.wallAccent, rng.range(0.35, 0.7));
                cairo_fill(cr);
            }
        break;
    }
    case 2: // sewer: concrete with a run of pipe
        for (int i = 0; i < 40; ++i) {
            ellipsePath(cr, rng.range(0, 192), rng.range(0, 168), rng.range(1, 3), rng.range(1, 3));
            // The specks are 75% to 90% of the base colour, so they read as pits in the concrete.
            setRgb(cr, shade(p.wallTop, rng.range(0.75, 0.9)), 0.8);
            cairo_fill(cr);
        }
        break;
    case 3: // caves: rough rock
        for (int i = 0; i < 22; ++i) {
            // A rock is one irregular five-cornered outline scaled by r. Its centre may lie at the
            // rim of the cell, in which case part of the rock is cut off.
            const double x = rng.range(0, 192), y = rng.range(0, 168), r = rng.range(8, 20);
            cairo_move_to(cr, x - r, y);
            cairo_line_to(cr, x - r * 0.3, y - r * 0.7);
            cairo_line_to(cr, x + r * 0.6, y - r * 0.5);
            cairo_line_to(cr, x + r, y + r * 0.2);
            cairo_line_to(cr, x + r * 0.2, y + r * 0.7);
            cairo_close_path(cr);
            setRgb(cr, shade(p.wallTop, rng.range(0.8, 1.2)));
            cairo_fill(cr);
        }
        break;
    }
}

// A rectangle in the coordinates of the 192 x 168 piece, with y running down.
struct Box {
    double x, y, w, h;
};

// The name of the piece selects lists of boxes, and the passes after that paint from those lists
// without looking at the layout again. The order matters: shade on the board, top surface, faces,
// lips, outlines, then battlements and dressing. A variant other than 0 needs a piece with at
// least one solid box, because the side dressing reads the first one.
void paintWallPiece(cairo_t* cr, int theme, const std::string& piece, int variant, uint64_t seed) {
    const Palette& p = kPalettes[theme];
    // F is the height of a front face, S the width of a side face and L the depth of the lip;
    // shadowLen is how far the shade reaches onto the board.
    constexpr double F = 24, S = 12, L = 6, shadowLen = 14;
    // The solid boxes together form the wall's outline from above. The front, side and lip boxes
    // lie inside it and are painted over the top surface.
    std::vector<Box> solid, front, side, lip;
    // Shade cast onto the board: direction (dx, dy) from the inner edge.
    struct Cast {
        Box b;
        // One of the two is 0 and the other 1 or -1 in the layouts below, so the shade runs
        // straight across or straight down.
        int dx, dy;
    };
    std::vector<Cast> casts;
    if (piece == "top_wall") {
        // The wall covers y 0 to 78. Its front face takes the last 24 of that, y 54 to 78, and the
        // shade falls on the board from 78 to 92.
        solid = {{0, 0, 192, 78}};
        front = {{0, 78 - F, 192, F}};
        casts = {{{0, 78, 192, shadowLen}, 0, 1}};
    } else if (piece == "top_left_inner") {
        // Two overlapping boxes make the L of the corner: a strip along the top and a column on
        // the left. The front face starts at x 111, where the column ends, and the side face
        // starts at y 80, below the strip.
        solid = {{0, 0, 192, 80}, {0, 0, 111, 168}};
        front = {{111, 80 - F, 81, F}};
        side = {{111 - S, 80, S, 88}};
        casts = {{{111, 80, 81, shadowLen}, 0, 1}, {{111, 80, shadowLen, 88}, 1, 0}};
    } else if (piece == "top_right_inner") {
        // The mirror image of the left corner: 192 - 111 gives the edge at x 81, and the side face
        // and its shade swap to the other side of that edge.
        solid = {{0, 0, 192, 80}, {81, 0, 111, 168}};
        front = {{0, 80 - F, 81, F}};
        side = {{81, 80, S, 88}};
        casts = {{{0, 80, 81, shadowLen}, 0, 1}, {{81 - shadowLen, 80, shadowLen, 88}, -1, 0}};
    } else if (piece == "left_wall") {
        solid = {{0, 0, 111, 168}};
        side = {{111 - S, 0, S, 168}};
        casts = {{{111, 0, shadowLen, 168}, 1, 0}};
    } else if (piece == "right_wall") {
        solid = {{75, 0, 93, 168}};
        side = {{75, 0, S, 168}};
        casts = {{{75 - shadowLen, 0, shadowLen, 168}, -1, 0}};
    } else if (piece == "bottom_wall") {
        // A wall on the near side turns its face away from the board, so it has no front, side or
        // shade, only a pale lip from y 88 to 94.
        solid = {{0, 88, 192, 80}};
        lip = {{0, 88, 192, L}};
    } else if (piece == "bottom_left_inner") {
        solid = {{0, 0, 111, 168}, {0, 88, 192, 74}};
        side = {{111 - S, 0, S, 88}};
        lip = {{111, 88, 81, L}};
        casts = {{{111, 0, shadowLen, 88}, 1, 0}};
    } else if (piece == "bottom_right_inner") {
        solid = {{81, 0, 111, 168}, {0, 88, 192, 74}};
        side = {{81, 0, S, 88}};
        lip = {{0, 88, 81, L}};
        casts = {{{81 - shadowLen, 0, shadowLen, 88}, -1, 0}};
    }
    // Shade goes first so that the wall can cover it. In the upper corners the two strips overlap
    // in a 14 by 14 square, which comes out darker.
    for (const Cast& c : casts) {
        const Box& b = c.b;
        // The gradient has to be darkest at the wall, so for a negative direction it starts at the
        // far side of the box. For right_wall the box spans x 61 to 75, and the shade runs from 75
        // back to 61.
        const double x0 = c.dx < 0 ? b.x + b.w : b.x, y0 = c.dy < 0 ? b.y + b.h : b.y;
        cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x0 + c.dx * b.w, y0 + c.dy * b.h);
        cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.45);
        cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
        cairo_rectangle(cr, b.x, b.y, c.dx ? b.w : b.w, b.h);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        // The context holds its own reference while the pattern is its source, so this gives back
        // only the one obtained at creation.
        cairo_pattern_destroy(g);
    }
    cairo_save(cr);
    // The boxes join one path. Under cairo's default winding rule their overlap still counts as
    // inside, so the clip is the union of them.
    for (const Box& b : solid) cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_clip(cr);
    wallTop(cr, p, theme, seed);
    cairo_restore(cr);
    // The wall's faces toward the board: brick fronts, darker sides, a rim on the far wall.
    for (const Box& b : front) {
        brickTexture(cr, p, theme, seed, b.x, b.y, b.w, b.h);
        cairo_rectangle(cr, b.x, b.y, b.w, b.h);
        fillVertical(cr, b.y, b.y + b.h, 0x000000, 0x000000, 0.0);
        // A bright strip of 2 marks the wall's top edge, and the dark one of 3 below grounds its
        // foot on the floor.
        cairo_rectangle(cr, b.x, b.y, b.w, 2);
        setRgb(cr, shade(p.wallTop, 1.35));
        cairo_fill(cr);
        cairo_rectangle(cr, b.x, b.y + b.h - 3, b.w, 3);
        setRgb(cr, 0x000000, 0.35);
        cairo_fill(cr);
    }
    for (const Box& b : side) {
        cairo_save(cr);
        cairo_rectangle(cr, b.x, b.y, b.w, b.h);
        // The clip is needed here because the strip is only 12 wide and the bricks are 24 or 32.
        cairo_clip(cr);
        // The changed seed gives the side a different run of shades from the front.
        brickTexture(cr, p, theme, seed + 7, b.x, b.y, b.w, b.h);
        cairo_rectangle(cr, b.x, b.y, b.w, b.h);
        setRgb(cr, 0x000000, 0.3);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    for (const Box& b : lip) {
        cairo_rectangle(cr, b.x, b.y, b.w, b.h);
        setRgb(cr, shade(p.wallTop, 1.3));
        cairo_fill(cr);
        // The dark line lies just under the lip and sets it off from the rest of the top surface.
        cairo_rectangle(cr, b.x, b.y + b.h, b.w, 2);
        setRgb(cr, 0x000000, 0.25);
        cairo_fill(cr);
    }
    // A light edge along the inside rim of the top surface.
    for (const Box& b : solid) {
        // The inset of a half puts the line of width 1 onto whole pixels instead of smearing it
        // over two.
        cairo_rectangle(cr, b.x + 0.5, b.y + 0.5, b.w - 1, b.h - 1);
        setRgb(cr, 0x000000, 0.25);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    if (theme == 4 && !front.empty()) {
        // Castle battlements on the top edge facing the board.
        const Box& b = front.front();
        // Battlements are 14 wide with gaps of 10, and only those that fit entirely are drawn. On
        // a face 192 wide they start at x 4, 28 and so on up to 172, which makes eight, and the
        // spacing carries on into an adjoining top wall.
        for (double x = b.x + 4; x + 14 <= b.x + b.w; x += 24) {
            cairo_rectangle(cr, x, b.y - 12, 14, 12);
            setRgb(cr, shade(p.wallTop, 1.1));
            cairo_fill_preserve(cr);
            setRgb(cr, 0x000000, 0.3);
            cairo_stroke(cr);
        }
    }
    // Variant 0 is the plain wall. The others start from the same picture and add to it.
    if (variant == 0) return;
    // Variants dress the piece so repeated walls do not look stamped.
    Rng rng(seed ^ (0xABCDEF + variant));
    // Pieces with a front face get something hung on it; the rest get an object standing on top.
    if (!front.empty()) {
        const Box& b = front.front();
        // Variant 1 sits at 30% of the width and the others at 70%. On top_wall that is x 57.6 or
        // 134.4, halfway up the face at y 66.
        const double fx = b.x + b.w * (variant == 1 ? 0.3 : 0.7), fy = b.y + b.h * 0.5;
        switch (theme) {
        case 0: // hanging moss
            for (int i = 0; i < 7; ++i) {
                // Seven strands hang 6 apart, centred on fx. They are at most 22 long on a face of
                // 24, so they end above the floor.
                const double x = fx - 18 + i * 6, len = rng.range(8, 22);
                cairo_move_to(cr, x, b.y);
                cairo_curve_to(cr, x + 2, b.y + len * 0.5, x - 2, b.y + len * 0.8, x + 1, b.y + len);
                setRgb(cr, i % 2 ? 0x4E7A32 : 0x6E9E4A);
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
            break;
        case 1:
        case 4: // a torch, or a banner
            if (variant == 1) {
                cairo_rectangle(cr, fx - 2.5, fy - 2, 5, 12);
                setRgb(cr, 0x4A3424);
                cairo_fill(cr);
                // The glow is laid before the flame, so the flame stays crisp on top of it.
                glow(cr, fx, fy - 8, 18, 0xFFB347, 0.7);
                ellipsePath(cr, fx, fy - 7, 3.5, 6);
                setRgb(cr, 0xFFD27A);
                cairo_fill(cr);
            } else {
                // The banner starts 8 above the face and so hangs over the battlements. Its middle
                // corner ends 6 higher than the outer two, which cuts the swallowtail.
                cairo_move_to(cr, fx - 10, b.y - 8);
                cairo_line_to(cr, fx + 10, b.y - 8);
                cairo_line_to(cr, fx + 10, b.y + b.h - 2);
                cairo_line_to(cr, fx, b.y + b.h - 8);
                cairo_line_to(cr, fx - 10, b.y + b.h - 2);
                cairo_close_path(cr);
                setRgb(cr, p.wallAccent);
                cairo_fill(cr);
                starPath(cr, fx, b.y + 4, 5, 2, 5);
                setRgb(cr, 0xF4D47A);
                cairo_fill(cr);
            }
            break;
        case 2: // a pipe outlet, dripping
            ellipsePath(cr, fx, fy, 9, 8);
            setRgb(cr, 0x55645E);
            cairo_fill(cr);
            ellipsePath(cr, fx, fy, 6, 5);
            setRgb(cr, 0x0E1A18);
            cairo_fill(cr);
            // The drip is as long as the face is high but starts below its middle. On top_wall it
            // runs from y 70 to 94, past the foot of the wall at 78 and onto the floor.
            cairo_rectangle(cr, fx - 2, fy + 4, 4, b.h);
            setRgb(cr, 0x4FB8A0, 0.7);
            cairo_fill(cr);
            break;
        case 3: // crystals growing from the rock
            for (int i = 0; i < 3; ++i) {
                // The crystals are rooted 4 below the face's upper edge and rise 12 to 22 from
                // there, so they stand up against the top surface.
                const double x = fx + (i - 1) * 7, hgt = rng.range(12, 22);
                cairo_move_to(cr, x - 4, b.y + 4);
                cairo_line_to(cr, x, b.y + 4 - hgt);
                cairo_line_to(cr, x + 4, b.y + 4);
                cairo_close_path(cr);
                setRgb(cr, p.wallAccent, 0.95);
                cairo_fill(cr);
            }
            glow(cr, fx, b.y, 20, p.wallAccent, 0.4);
            break;
        }
    } else {
        // Side walls: something standing on the top surface.
        const Box& b = solid.front();
        // The object is moved 10 away from the board, left on the left wall and right on the
        // other, which gives x 45.5 for left_wall and 131.5 for right_wall.
        const double fx = b.x + b.w * 0.5 + (piece == "left_wall" ? -10 : 10);
        const double fy = variant == 1 ? 50 : 118;
        // The shadow comes first so that the object covers most of it.
        softEllipse(cr, fx + 2, fy + 10, 16, 6, 0.5);
        if (theme == 3) {
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, fx - 10 + i * 8, fy + 10);
                // The tips stand 14, 10 and 6 above fy, so the cluster slopes down to the right.
                cairo_line_to(cr, fx - 6 + i * 8, fy - 14 + i * 4);
                cairo_line_to(cr, fx - 2 + i * 8, fy + 10);
                cairo_close_path(cr);
                setRgb(cr, p.wallAccent);
                cairo_fill(cr);
            }
        } else {
            // A barrel or crate.
            if (variant == 1) {
                ellipsePath(cr, fx, fy, 12, 12);
                setRgb(cr, 0x8A5A2A);
                cairo_fill_preserve(cr);
                setRgb(cr, 0x3A2410);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                // A smaller ring inside the round lid, stroked with the width of 2 still set from
                // the outline.
                ellipsePath(cr, fx, fy, 7, 7);
                setRgb(cr, 0x5A3A1A);
                cairo_stroke(cr);
            } else {
                roundedRect(cr, fx - 12, fy - 12, 24, 24, 2);
                setRgb(cr, 0xA07040);
                cairo_fill_preserve(cr);
                setRgb(cr, 0x3A2410);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                cairo_move_to(cr, fx - 12, fy - 12);
                cairo_line_to(cr, fx + 12, fy + 12);
                cairo_stroke(cr);
            }
        }
    }
}

// Swings between 0 and 1 over n frames, starting at 0.5. With n at 8, frame 2 gives 1 and frame 6
// gives 0. Frame n would equal frame 0, so clips built on it loop without a jump.
double pulse(int i, int n) { return 0.5 + 0.5 * std::sin(2 * M_PI * i / n); }

// The level, from 0 to 1, sets the size of the orb and the strength of the ring; bright changes
// only the glow and how white the orb is. At level 0 the base and a faint ring are left.
void paintOrbTile(cairo_t* cr, const Palette& p, double level, double bright) {
    const double cx = geo::kHexCentreX, cy = geo::kHexCentreY;
    hexPath(cr, cx, cy, 40, 0.9);
    setRgb(cr, shade(p.floorTop, 0.75), 0.9);
    cairo_fill(cr);
    hexPath(cr, cx, cy, 40, 0.9);
    setRgb(cr, p.glowColour, 0.35 + 0.5 * level);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Skips the orb when it would be too small to see, as in the last frame of the fading clip.
    if (level > 0.02) {
        glow(cr, cx, cy - 6, 22 * level + 4, p.glowColour, 0.6 * bright * level);
        ellipsePath(cr, cx, cy - 6, 9 * level, 9 * level);
        setRgb(cr, mix(p.glowColour, 0xFFFFFF, 0.4 * bright));
        cairo_fill(cr);
        ellipsePath(cr, cx - 3 * level, cy - 9 * level, 3 * level, 2.5 * level);
        setRgb(cr, 0xFFFFFF, 0.9);
        cairo_fill(cr);
    }
}

// The level drives the brightness and the phase draws the rings inwards, so a clip can fade them
// without moving them by holding the phase at 0.
void paintExitTile(cairo_t* cr, const Palette& p, double level, double phase) {
    const double cx = 26, cy = 30;
    hexPath(cr, cx, cy, 46, 0.92);
    setRgb(cr, shade(p.floorTop, 0.6));
    cairo_fill(cr);
    for (int ring = 0; ring < 3; ++ring) {
        const double w = 40 - ring * 11 - 4 * phase;
        // Guards against rings of no or negative width. With a phase up to 1 the smallest is 40 -
        // 22 - 4 = 14, so this matters only if the ring count or spacing grows.
        if (w <= 2) continue;
        hexPath(cr, cx, cy, w, 0.92);
        // Inner rings are whiter but fainter. At level 0 the opacity is still 0.25 for the
        // outermost, so the end of the fade leaves a dim trace.
        setRgb(cr, mix(0x6CF2FF, 0xFFFFFF, ring * 0.3), (0.25 + 0.6 * level) * (1 - ring * 0.2));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    if (level > 0.05) glow(cr, cx, cy, 24, 0x6CF2FF, 0.5 * level);
}

void paintSplash(cairo_t* cr, uint32_t water, int i, int n, bool upper) {
    // Time is taken at the middle of the frame, so t stays clear of 0 and 1: with 8 frames it runs
    // from 0.0625 to 0.9375, and no frame is empty.
    const double cx = 79, cy = 79, t = (i + 0.5) / n;
    const uint32_t foam = mix(water, 0xFFFFFF, 0.75);
    if (!upper) {
        for (int r = 0; r < 3; ++r) {
            // Three ripples run a third of a cycle apart and wrap round. At t 0.0625 they stand at
            // about 0.06, 0.40 and 0.73, and the opacity falls to nothing as k nears 1, which
            // hides the jump back.
            const double k = std::fmod(t + r / 3.0, 1.0);
            ellipsePath(cr, cx, cy, 10 + 34 * k, 4 + 13 * k);
            setRgb(cr, foam, 0.8 * (1 - k));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
    } else {
        // Rises from near 0 to 1 at half time and sinks again, so the drops go up and fall back
        // while t carries them outwards.
        const double rise = std::sin(M_PI * t);
        for (int d = 0; d < 7; ++d) {
            // Drop 3 flies straight up, since negative y is up, and the others fan out by 0.35
            // radians a step. The outermost rise only 46% as high, from 1 - 3 * 0.18.
            const double a = -M_PI / 2 + (d - 3) * 0.35;
            const double r = 8 + 46 * t;
            const double x = cx + std::cos(a) * r * 0.9, y = cy - 10 - rise * 38 * (1 - std::fabs(d - 3) * 0.18) + std::sin(a) * 4;
            ellipsePath(cr, x, y, 3.5 * (1 - 0.5 * t), 5 * (1 - 0.4 * t));
            setRgb(cr, foam, 1 - 0.6 * t);
            cairo_fill(cr);
        }
        cairo_move_to(cr, cx - 10, cy);
        // The column's foot stays 20 wide. A curve with both control points 40 * rise up reaches
        // three quarters of that, so the crest is at most 30 high.
        cairo_curve_to(cr, cx - 6, cy - 40 * rise, cx + 6, cy - 40 * rise, cx + 10, cy);
        cairo_close_path(cr);
        setRgb(cr, foam, 0.7 * (1 - t));
        cairo_fill(cr);
    }
}

void paintPillar(cairo_t* cr, const Palette& p, double w, double h, int theme) {
    // The foot is 12 above the bottom of the picture, the same 12 that paintWallAtlas adds when it
    // works out the height. The two must agree for the pillar to stand on its hex.
    const double cx = w / 2, base = h - 12, top = 6;
    softEllipse(cr, cx, base + 2, 18, 7, 0.45);
    cairo_rectangle(cr, cx - 12, top + 6, 24, base - top - 6);
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - 12, 0, cx + 12, 0);
    // Splits 0xRRGGBB into the fractions from 0 to 1 that cairo expects.
    auto stop = [&](double o, uint32_t c) {
        cairo_pattern_add_color_stop_rgb(g, o, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0);
    };
    stop(0, shade(p.wallTop, 0.7));
    // The brightest stop lies left of the middle and both edges are darker, which makes the flat
    // rectangle look round.
    stop(0.35, shade(p.wallTop, 1.25));
    stop(1, shade(p.wallTop, 0.55));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    ellipsePath(cr, cx, base, 15, 6);
    setRgb(cr, shade(p.wallFace, 0.9));
    cairo_fill(cr);
    // The cap is painted after the shaft and covers its square upper end, as the ellipse at the
    // base does below.
    ellipsePath(cr, cx, top + 6, 15, 6);
    setRgb(cr, shade(p.wallTop, 1.2));
    cairo_fill(cr);
    if (theme == 3) {
        glow(cr, cx, top + 4, 12, p.wallAccent, 0.5);
    }
}

// With holes at 0 the pipe gets a pale, closed top. Otherwise the top is dark and the side has one
// hole, and the number sets its size and the number of cracks, not how many holes there are.
void paintPipe(cairo_t* cr, double w, double h, int holes) {
    const double cx = w / 2, base = h - 10;
    softEllipse(cr, cx, base + 2, 18, 6, 0.45);
    cairo_rectangle(cr, cx - 11, 10, 22, base - 10);
    fillVertical(cr, 10, base, 0x6E7F78, 0x3C4843);
    // The 16.0 has to be a double, because the element type of the braced list is deduced from
    // both values.
    for (double y : {16.0, base - 8}) {
        cairo_rectangle(cr, cx - 14, y - 4, 28, 8);
        setRgb(cr, 0x8E9F98);
        cairo_fill(cr);
    }
    ellipsePath(cr, cx, 10, 11, 4);
    setRgb(cr, holes ? 0x10201C : 0xA8B7B0);
    cairo_fill(cr);
    if (holes) {
        const double r = holes == 1 ? 4 : 8;
        ellipsePath(cr, cx + 2, base - 22, r, r * 1.2);
        setRgb(cr, 0x0B1512);
        cairo_fill(cr);
        // Two cracks for the small hole and four for the big one, 1.9 radians apart, which spreads
        // them unevenly. They start at the hole's centre and end 6 beyond its radius.
        for (int i = 0; i < holes * 2; ++i) {
            cairo_move_to(cr, cx + 2, base - 22);
            cairo_line_to(cr, cx + 2 + std::cos(i * 1.9) * (r + 6), base - 22 + std::sin(i * 1.9) * (r + 6));
        }
        setRgb(cr, 0x1F2B27);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

} // namespace

// Stands apart so that it can be used without the rest of the atlas. paintWallAtlas calls it too,
// so a builder passed there already has these two pictures.
void paintSewerHoles(AtlasBuilder& b) {
    b.add("sewer_hole", 58, 53, [](cairo_t* cr, double w, double h) { paintPipe(cr, w, h, 1); });
    b.add("sewer_bighole", 58, 53, [](cairo_t* cr, double w, double h) { paintPipe(cr, w, h, 2); });
}

// Paints the set of each tileset and then the pictures shared by them all. The index t ties
// together the tileset names, palettes, variant counts and pillar offsets, so these tables must
// keep the same order.
void paintWallAtlas(AtlasBuilder& b) {
    for (int t = 0; t < 5; ++t) {
        const std::string ts(an::kTilesets[t]);
        const Palette& p = kPalettes[t];
        b.add(ts + "floor", 50, 70, [&](cairo_t* cr, double, double) { paintFloor(cr, t, hashName(ts + "floor")); });
        for (std::string_view pieceView : an::kWallPieces) {
            const std::string piece(pieceView);
            // Counts the dressed versions on top of the plain one. The loop below includes its
            // upper bound, so a count of 2 gives three pictures.
            int variants = 0;
            if (piece == "top_wall") variants = an::kTopWallVariants[t];
            if (piece == "left_wall" || piece == "right_wall") variants = an::kSideWallVariants[t];
            for (int v = 0; v <= variants; ++v) {
                // The plain piece keeps its bare name and the dressed ones end in v1, v2 and so
                // on.
                const std::string name = ts + piece + (v ? "v" + std::to_string(v) : "");
                // The painter refers to variables of this loop, so it must run before the
                // iteration ends.
                b.add(name, 192, 168, [&](cairo_t* cr, double, double) {
                    // The seed comes from the name without the variant suffix. Thus the variants
                    // of a piece share the same bricks and top surface and differ only in their
                    // dressing.
                    paintWallPiece(cr, t, piece, v, hashName(ts + piece));
                });
            }
        }
        b.addClip(ts + "powertile_active", 8, 50, 70, [&](cairo_t* cr, double, double, int i, int n) {
            paintOrbTile(cr, p, 1.0, 0.6 + 0.4 * pulse(i, n));
        });
        b.addClip(ts + "powertile_fading", 8, 50, 70, [&](cairo_t* cr, double, double, int i, int n) {
            // Dividing by n - 1 makes the last frame reach exactly 0, where n would stop short. It
            // needs at least two frames.
            paintOrbTile(cr, p, 1.0 - static_cast<double>(i) / (n - 1), 1.0);
        });
        b.addClip(ts + "exit_tile_active", 8, 52, 72, [&](cairo_t* cr, double, double, int i, int n) {
            // The phase grows from 0 to 0.875 over the 8 frames, so the rings close in by up to
            // 3.5 and then start again.
            paintExitTile(cr, p, 0.7 + 0.3 * pulse(i, n), static_cast<double>(i) / n);
        });
        b.addClip(ts + "exit_fading", 6, 52, 72, [&](cairo_t* cr, double, double, int i, int n) {
            paintExitTile(cr, p, 1.0 - static_cast<double>(i) / (n - 1), 0);
        });
        b.addClip(ts + "splash_lower", 8, 158, 110, [&](cairo_t* cr, double, double, int i, int n) {
            // The water in the caves is almost black, and foam mixed from it would be plain grey,
            // so a blue stands in for it. The test is on the colour, not on the tileset.
            paintSplash(cr, p.water == 0x000306 ? 0x2A3F66 : p.water, i, n, false);
        }, true);
        b.addClip(ts + "splash_upper", 10, 158, 110, [&](cairo_t* cr, double, double, int i, int n) {
            paintSplash(cr, p.water == 0x000306 ? 0x2A3F66 : p.water, i, n, true);
        }, true);
        static const int pillarOffsets[5][2] = {{-4, -13}, {-4, -4}, {4, -17}, {2, -10}, {-4, -10}};
        // The width is chosen so that the middle of the picture, placed at its offset, falls on
        // the centre of the hex. The height does the same for the foot, with 12 added beneath it;
        // the casts drop any fraction.
        const int pw = static_cast<int>(2 * (geo::kHexCentreX - pillarOffsets[t][0]));
        const int ph = static_cast<int>(geo::kHexCentreY - pillarOffsets[t][1] + 12);
        b.add(ts + "pillar", pw, ph, [&](cairo_t* cr, double w, double h) { paintPillar(cr, p, w, h, t); });
    }
    // Floe: freezes over a few frames and stays.
    auto floe = [](cairo_t* cr, double k, bool cracked) {
        const double cx = 29, cy = 35;
        hexPath(cr, cx, cy + 4, 50 * k, 0.95);
        setRgb(cr, 0x2C6E8F, 0.7);
        cairo_fill(cr);
        hexPath(cr, cx, cy, 50 * k, 0.95);
        fillVertical(cr, cy - 28, cy + 28, 0xEAF8FF, 0x9FD6F2);
        hexPath(cr, cx, cy, 50 * k, 0.95);
        setRgb(cr, 0xFFFFFF);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_move_to(cr, cx - 12 * k, cy - 10 * k);
        cairo_line_to(cr, cx - 2 * k, cy - 16 * k);
        setRgb(cr, 0xFFFFFF, 0.9);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        if (cracked) {
            cairo_move_to(cr, cx - 16, cy - 8);
            cairo_line_to(cr, cx - 3, cy + 1);
            cairo_line_to(cr, cx + 4, cy - 6);
            cairo_line_to(cr, cx + 15, cy + 10);
            cairo_move_to(cr, cx - 3, cy + 1);
            cairo_line_to(cr, cx - 5, cy + 18);
            setRgb(cr, 0x2F6A8A);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
    };
    b.addClip("Icefloe", 6, 58, 70, [&](cairo_t* cr, double, double, int i, int n) {
        // Grows through 0.45, 0.56, 0.67, 0.78, 0.89 and 1. The last frame has the size of the
        // cracked floe, so one can replace the other without a jump.
        floe(cr, 0.45 + 0.55 * i / (n - 1), false);
    });
    b.add("effect_icefloe_cracked", 58, 70, [&](cairo_t* cr, double, double) { floe(cr, 1, true); });
    b.add("plugged_pipe", 58, 53, [](cairo_t* cr, double w, double h) { paintPipe(cr, w, h, 0); });
    paintSewerHoles(b);
    b.addClip("portal", 12, 50, 70, [](cairo_t* cr, double, double, int i, int n) {
        // Twelve frames make one full turn, 30 degrees at a time.
        const double cx = 25, cy = 29, rot = 2 * M_PI * i / n;
        glow(cr, cx, cy, 26, 0xB04CFF, 0.55);
        for (int arm = 0; arm < 4; ++arm) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            // The points are rotated first and squashed second, so the arms sweep round a fixed
            // oval instead of the oval itself turning.
            cairo_scale(cr, 1, 0.8);
            cairo_rotate(cr, rot + arm * M_PI / 2);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, 10, -4, 16, 6, 18, 16);
            // The path survives the restore, as it is not part of the saved state. Stroking it
            // afterwards gives lines of even width, which the squashed scale would have flattened.
            cairo_restore(cr);
            setRgb(cr, arm % 2 ? 0xE3B0FF : 0x8A2BE2);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        ellipsePath(cr, cx, cy, 5, 4);
        setRgb(cr, 0xFFFFFF);
        cairo_fill(cr);
    });
    // Builds a crystal on a low stone base. Only the opacity of the glow depends on k, from 0.35
    // to 0.7, so the crystal itself holds still while it pulses.
    auto cover = [](cairo_t* cr, uint32_t c, double k) {
        const double cx = 25, cy = 38;
        softEllipse(cr, cx, cy + 2, 20, 7, 0.5);
        hexPath(cr, cx, cy - 4, 38, 0.5);
        setRgb(cr, 0x4A4458);
        cairo_fill(cr);
        glow(cr, cx, cy - 18, 20, c, 0.35 + 0.35 * k);
        cairo_move_to(cr, cx, cy - 36);
        cairo_line_to(cr, cx + 11, cy - 16);
        cairo_line_to(cr, cx, cy - 4);
        cairo_line_to(cr, cx - 11, cy - 16);
        cairo_close_path(cr);
        fillVertical(cr, cy - 36, cy - 4, mix(c, 0xFFFFFF, 0.5), shade(c, 0.6));
        // A thin light facet left of the middle edge. The path is left open, since filling closes
        // it.
        cairo_move_to(cr, cx, cy - 36);
        cairo_line_to(cr, cx - 4, cy - 16);
        cairo_line_to(cr, cx, cy - 4);
        setRgb(cr, 0xFFFFFF, 0.35);
        cairo_fill(cr);
    };
    b.addClip("cover_blue", 8, 50, 53, [&](cairo_t* cr, double, double, int i, int n) { cover(cr, 0x3D7BFF, pulse(i, n)); });
    // Purple and red are still pictures with the glow held halfway, at an opacity of 0.525.
    b.add("cover_purple", 50, 53, [&](cairo_t* cr, double, double) { cover(cr, 0xA347FF, 0.5); });
    b.add("cover_red", 50, 53, [&](cairo_t* cr, double, double) { cover(cr, 0xFF3B3B, 0.5); });
    const struct {
        const char* name;
        uint32_t c;
    } selectors[] = {{"hud_selector_generic_", 0xFFFFFF},
                     {"hud_selector_ice_", kIceColour},
                     {"hud_selector_air_", kAirColour},
                     {"hud_selector_fire_", kFireColour}};
    for (const auto& s : selectors)
        b.addClip(s.name, 8, 50, 70, [&](cairo_t* cr, double, double, int i, int n) {
            // A single pulse drives both parts: as the tint and the outline grow stronger, the
            // outline draws in from 46 to 43.
            const double k = pulse(i, n);
            hexPath(cr, 25, 29, 46);
            setRgb(cr, s.c, 0.12 + 0.18 * k);
            cairo_fill(cr);
            hexPath(cr, 25, 29, 46 - 3 * k);
            setRgb(cr, s.c, 0.6 + 0.4 * k);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        });
}

} // namespace keltotools
