// Pictures of the screens and menus in the character atlas.
#include "Art.h"

#include <cmath>
#include <string>

namespace keltotools {

namespace {

// Near-black violet as 0xRRGGBB. The emblem outlines and the text styles here take it as their
// dark colour, so a change shows on the buttons, the speaker excepted.
constexpr uint32_t kInk = 0x1B1426;

// Paints from back to front: two gradients, a faint lattice of hexagons, then stars. Both random
// streams start from constants, so neither depends on the time or on what was painted earlier.
void paintBackground(cairo_t* cr, double w, double h) {
    // Night sky above, a dusky blue floor below: the title's black-tinted sound icon sits on the floor.
    cairo_rectangle(cr, 0, 0, w, h * 0.55);
    fillVertical(cr, 0, h * 0.55, 0x0A0F26, 0x1E2A5A);
    // The floor starts where the sky ends, and both gradients hold 0x1E2A5A at that line, so the
    // horizon shows no jump in colour. The extra 1 carries the rectangle past the bottom edge, so
    // rounding of the two fractions can't leave a thin gap there.
    cairo_rectangle(cr, 0, h * 0.55, w, h * 0.45 + 1);
    fillVertical(cr, h * 0.55, h, 0x1E2A5A, 0x5D6FA8);
    Rng rng(0xBAC6);
    // Rows and columns start at -1 and run past the far edges, so hexagons cut by the border are
    // painted too. At height 568 the last row is 14, centred at y 602.
    for (int row = -1; row * 43 < h + 43; ++row)
        for (int col = -1; col * 50 < w + 50; ++col) {
            // Odd rows shift by half the 50 pitch. Row -1 counts as odd as well, because -1 % 2 is
            // -1 in C++, which tests as true.
            const double cx = col * 50 + (row % 2 ? 25 : 0), cy = row * 43;
            hexPath(cr, cx, cy, 46);
            // The random part fades towards the bottom. In the last row cy is beyond h, which
            // makes the factor slightly negative, about -0.06 at height 568, but the base of 0.04
            // keeps the opacity above zero.
            setRgb(cr, 0x5A7AD0, 0.04 + 0.08 * rng.unit() * (1 - cy / h));
            cairo_fill(cr);
        }
    // A second generator keeps the stars independent of how many numbers the lattice used, so
    // changing the hexagon pitch doesn't move them.
    Rng stars(0x57A2);
    for (int i = 0; i < 50; ++i) {
        ellipsePath(cr, stars.range(0, w), stars.range(0, h * 0.6), 0.9, 0.9);
        setRgb(cr, 0xFFFFFF, stars.range(0.2, 0.7));
        cairo_fill(cr);
    }
}

// The glow goes down first so that both lines of text lie over it.
void paintLogo(cairo_t* cr, double w, double h) {
    glow(cr, w / 2, h / 2, w * 0.45, 0x3FB4F2, 0.35);
    TextStyle st{Face::SerifBold, 56, 0xF4E3B0, 0x2A1A05, 3.5, 3};
    drawTextCentred(cr, w / 2, h * 0.45, "KELTO", st);
    // This style is not const because the loop below lowers its size in steps of 0.5 until the
    // subtitle fits in w - 12, which is 268 for a width of 280. It stops at 8 even if the text is
    // still too wide.
    TextStyle sub{Face::SansBold, 13, 0xAFC8F0, kInk, 1.2, 2};
    const std::string subtitle = "A HEXAGONAL SPELL TACTICS GAME";
    while (textWidth(subtitle, sub) > w - 12 && sub.size > 8) sub.size -= 0.5;
    drawTextCentred(cr, w / 2, h * 0.82, subtitle, sub);
}

/// One of the title's two large buttons: an emblem over its label.
void paintBigButton(cairo_t* cr, double w, double h, const char* label, uint32_t colour, bool story) {
    paintButton(cr, w, h, "", colour);
    // The emblem is centred at 40% of the height and the label at 80%. For a height of 120 that is
    // y 48 and y 96, which leaves the label clear of the book and the crown.
    const double cx = w / 2, cy = h * 0.4;
    // Saving covers the line width and the colour but not the current path. Both branches
    // therefore end in a stroke, which clears the path before the label is drawn.
    cairo_save(cr);
    if (story) {
        // An open book.
        for (int side = -1; side <= 1; side += 2) {
            // With side at -1 and then 1, the same numbers give a left and a right page mirrored
            // about the spine at cx.
            cairo_move_to(cr, cx, cy - 16);
            cairo_curve_to(cr, cx + side * 12, cy - 22, cx + side * 26, cy - 20, cx + side * 32, cy - 16);
            cairo_line_to(cr, cx + side * 32, cy + 20);
            cairo_curve_to(cr, cx + side * 26, cy + 16, cx + side * 12, cy + 14, cx, cy + 20);
            cairo_close_path(cr);
            setRgb(cr, 0xF4E3B0);
            // Preserving the path lets the outline below reuse it; a plain fill would clear it and
            // leave nothing to stroke.
            cairo_fill_preserve(cr);
            setRgb(cr, kInk);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            // The four lines of writing are gathered as separate subpaths and stroked together
            // after the loop. They lie 7 apart, from cy - 8 to cy + 13, and tilt up by 2 towards
            // the outer edge.
            for (int line = 0; line < 4; ++line) {
                const double y = cy - 8 + line * 7;
                cairo_move_to(cr, cx + side * 7, y);
                cairo_line_to(cr, cx + side * 25, y - 2);
            }
            setRgb(cr, 0x8A6A3A);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    } else {
        // A hex tile with a prince's crown on it.
        hexPath(cr, cx, cy, 50, 0.85);
        fillVertical(cr, cy - 28, cy + 28, 0xCFE8C8, 0x6FA874);
        // The hexagon is laid down again for its outline; the flat fills get by with
        // cairo_fill_preserve instead.
        hexPath(cr, cx, cy, 50, 0.85);
        setRgb(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // The crown is symmetric about cx: a base 32 wide, two outer points at cy - 10 and a
        // taller middle one at cy - 14.
        cairo_move_to(cr, cx - 16, cy + 10);
        cairo_line_to(cr, cx - 18, cy - 10);
        cairo_line_to(cr, cx - 8, cy - 2);
        cairo_line_to(cr, cx, cy - 14);
        cairo_line_to(cr, cx + 8, cy - 2);
        cairo_line_to(cr, cx + 18, cy - 10);
        cairo_line_to(cr, cx + 16, cy + 10);
        cairo_close_path(cr);
        setRgb(cr, 0xFFD24A);
        cairo_fill_preserve(cr);
        setRgb(cr, kInk);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    TextStyle st{Face::SansBold, 20, 0xFFFFFF, kInk, 1.8, 0.5};
    drawTextCentred(cr, w / 2, h * 0.8, label, st);
}

// The colour and alpha set for the speaker's body stay in force for the waves or the cross, so one
// alpha governs the whole picture.
void paintSpeaker(cairo_t* cr, double w, double h, bool on, double alpha) {
    // Drawn in white: the title tints it black.
    const double cx = w / 2, cy = h / 2;
    cairo_move_to(cr, cx - 12, cy - 5);
    cairo_line_to(cr, cx - 5, cy - 5);
    cairo_line_to(cr, cx + 3, cy - 12);
    cairo_line_to(cr, cx + 3, cy + 12);
    cairo_line_to(cr, cx - 5, cy + 5);
    cairo_line_to(cr, cx - 12, cy + 5);
    cairo_close_path(cr);
    setRgb(cr, 0xFFFFFF, alpha);
    cairo_fill(cr);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (on) {
        for (int r = 0; r < 2; ++r) {
            // The arcs have radii 7 and 12 around the mouth of the cone and open about 46 degrees
            // to either side. They are stroked one by one, because cairo_arc would otherwise join
            // the end of the first to the start of the second with a line.
            cairo_arc(cr, cx + 3, cy, 7 + r * 5, -0.8, 0.8);
            cairo_stroke(cr);
        }
    } else {
        cairo_move_to(cr, cx + 7, cy - 6);
        cairo_line_to(cr, cx + 15, cy + 6);
        cairo_move_to(cr, cx + 15, cy - 6);
        cairo_line_to(cr, cx + 7, cy + 6);
        cairo_stroke(cr);
    }
}

// One row of the button table. The size is that of the picture in pixels, and the strings point at
// literals, so nothing has to be freed.
struct ButtonSpec {
    const char* name;
    int w, h;
    const char* label;
    uint32_t colour;
};

// Like ButtonSpec, but with a text size, since captions are set in sizes from 22 to 40.
struct CaptionSpec {
    const char* name;
    int w, h;
    const char* text;
    uint32_t colour;
    double size;
};

} // namespace

// Registers the pictures by name, size and painter. The painters take their measures from the w
// and h they are given, so most layouts follow a change of size, while strokes and emblems keep
// fixed dimensions.
void paintScreens(AtlasBuilder& b) {
    b.add("background", 320, 568, [](cairo_t* cr, double w, double h) { paintBackground(cr, w, h); });
    b.add("logo", 280, 110, [](cairo_t* cr, double w, double h) { paintLogo(cr, w, h); });
    b.add("story", 140, 120, [](cairo_t* cr, double w, double h) { paintBigButton(cr, w, h, "STORY", 0x3A6AD0, true); });
    b.add("title_playbutton", 140, 120,
          [](cairo_t* cr, double w, double h) { paintBigButton(cr, w, h, "PLAY", 0x2E9A4A, false); });
    b.add("soundon", 40, 40, [](cairo_t* cr, double w, double h) { paintSpeaker(cr, w, h, true, 1); });
    b.add("soundoff", 40, 40, [](cairo_t* cr, double w, double h) { paintSpeaker(cr, w, h, false, 1); });
    b.add("vantorel", 56, 56, [](cairo_t* cr, double w, double h) {
        hexPath(cr, w / 2, h / 2, 46);
        fillVertical(cr, 2, h - 2, 0x6A4A9A, 0x2A1A4A);
        hexPath(cr, w / 2, h / 2, 46);
        setRgb(cr, 0xE2C27A);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        drawTextCentred(cr, w / 2, h / 2, "V", TextStyle{Face::SerifBold, 26, 0xF4E3B0, kInk, 1.5});
    });
    b.add("help", 44, 44, [](cairo_t* cr, double w, double h) {
        // Radius 19 plus half of the outline's width of 2 makes 20, which leaves 2 clear on each
        // side of the 44 square.
        ellipsePath(cr, w / 2, h / 2, 19, 19);
        fillVertical(cr, 3, h - 3, 0x4A6AC8, 0x1A2A6A);
        ellipsePath(cr, w / 2, h / 2, 19, 19);
        setRgb(cr, 0xE2C27A);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        drawTextCentred(cr, w / 2, h / 2, "?", TextStyle{Face::SansBold, 24, 0xFFFFFF, kInk, 1.5});
    });
    b.add("hud_xpbar", 240, 41, [](cairo_t* cr, double w, double h) {
        // A frame around the 232 x 35 fill drawn in code: open in the middle.
        roundedRect(cr, 2, 2, w - 4, h - 4, 8);
        setRgb(cr, 0xE2C27A);
        // The stroke straddles its path, which is inset by 2, so its outer side comes to 0.5 from
        // the picture's edge.
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        drawTextCentred(cr, 22, h / 2, "XP", TextStyle{Face::SansBold, 12, 0xFFFFFF, kInk, 1.2});
    });
    b.add("hud_button_highlight", 40, 40, [](cairo_t* cr, double w, double h) {
        glow(cr, w / 2, h / 2, 18, 0x7CFF6A, 0.9);
        ellipsePath(cr, w / 2, h / 2, 7, 7);
        setRgb(cr, 0xC8FFB8);
        cairo_fill(cr);
    });
    b.add("credits-creditstext", 90, 36, [](cairo_t* cr, double w, double h) {
        paintCaption(cr, w, h, "Credits", 0xF4E3B0, 22);
    });
    b.addClip("confetti_a", 8, 12, 12, [](cairo_t* cr, double w, double h, int i, int n) {
        cairo_translate(cr, w / 2, h / 2);
        // Scaling the width by the cosine turns the paper about its upright axis. Of 8 frames,
        // frame 0 is 8 wide, frame 1 about 5.7, frame 2 edge on and frame 4 full again but
        // mirrored. Dividing by n rather than n - 1 avoids a repeated frame when the clip loops.
        cairo_scale(cr, std::cos(2 * M_PI * i / n), 1);
        cairo_rectangle(cr, -4, -3, 8, 6);
        setRgb(cr, 0xFFFFFF);
        cairo_fill(cr);
    });
    b.addClip("confetti_b", 8, 12, 12, [](cairo_t* cr, double w, double h, int i, int n) {
        cairo_translate(cr, w / 2, h / 2);
        cairo_rotate(cr, 2 * M_PI * i / n);
        // The disc is squashed first and then rotated, so the axis of its tumble turns too. The
        // 0.3 keeps it visible when edge on: its half height goes from 4.5 down to 1.35.
        cairo_scale(cr, 1, 0.3 + 0.7 * std::fabs(std::cos(2 * M_PI * i / n)));
        ellipsePath(cr, 0, 0, 4.5, 4.5);
        setRgb(cr, 0xFFFFFF);
        cairo_fill(cr);
    });

    const ButtonSpec buttons[] = {
        {"titlerecordsbutton", 96, 26, "RECORDS", 0x8A5AC0},
        {"skipscene_argo", 60, 30, "SKIP", 0x6A4A9A},
        {"hub_playbutton", 200, 48, "PLAY", 0x2E9A4A},
        {"hub_custombutton", 200, 40, "CUSTOM GAME", 0x3A6AD0},
        {"hud_backbutton", 84, 34, "BACK", 0x8A3A3A},
        {"custom_easymodebutton", 200, 44, "EASY", 0x3A9A6A},
        {"custom_normalmodebutton", 200, 44, "NORMAL", 0x3A7AC0},
        {"custom_hardmodebutton", 200, 44, "HARD", 0xC08A2A},
        {"custom_mastermodebutton", 200, 44, "MASTER", 0xC04A2A},
        {"custom_madnessmodebutton", 200, 44, "MADNESS", 0x9A2A9A},
        {"menu_resign", 200, 28, "RESIGN", 0x8A3A3A},
        {"menu_musicbutton", 166, 40, "MUSIC", 0x3A6AD0},
        {"menu_soundsbutton", 166, 40, "SOUNDS", 0x3A6AD0},
        {"menu_quickplaybutton", 166, 40, "QUICK PLAY", 0x3A6AD0},
        {"menu_restart", 200, 28, "RESTART", 0xC08A2A},
        {"hud_okbutton", 84, 34, "OK", 0x2E9A4A},
        {"help_playtutorial", 214, 23, "PLAY TUTORIAL", 0x2E9A4A},
        {"help_readmanual", 214, 23, "READ MANUAL", 0x3A6AD0},
        {"help_visitforum", 214, 23, "VISIT FORUM", 0x6A4A9A},
        {"help_watchvideo", 214, 23, "WATCH VIDEO", 0xC04A2A},
        {"hud_playagain", 130, 44, "PLAY AGAIN", 0x2E9A4A},
        {"hud_backtohub", 120, 44, "TO HUB", 0x3A6AD0},
        {"resetall", 118, 28, "RESET ALL", 0x8A3A3A},
        {"resetladder", 118, 28, "RESET LADDER", 0x8A3A3A},
    };
    // The painter holds a reference to its table row, so it has to run before paintScreens returns
    // and the table goes away.
    for (const ButtonSpec& s : buttons)
        b.add(s.name, s.w, s.h, [&](cairo_t* cr, double w, double h) { paintButton(cr, w, h, s.label, s.colour); });

    const CaptionSpec captions[] = {
        {"hub_rankup", 200, 40, "RANK UP!", 0xFFE060, 26},
        {"hub_customgamelabel", 240, 40, "Custom Game", 0xF4E3B0, 26},
        {"hud_menulabel", 58, 30, "Menu", 0xF4E3B0, 22},
        {"help_title", 70, 30, "Help", 0xF4E3B0, 22},
        {"victorylabel", 260, 56, "VICTORY!", 0xFFE060, 40},
        {"placementcompletelabel", 232, 40, "Placement complete", 0xF4E3B0, 24},
        {"failurelabel", 222, 50, "DEFEAT", 0xFF6A6A, 38},
        {"hud_welcomlabel", 200, 34, "Welcome!", 0xF4E3B0, 24},
        {"hud_notelabel", 200, 34, "A Note", 0xF4E3B0, 24},
        {"recordslabel", 308, 40, "Records", 0xF4E3B0, 28},
    };
    // As with the buttons, the painters refer into the local table and are valid only as long as
    // it is.
    for (const CaptionSpec& s : captions)
        b.add(s.name, s.w, s.h, [&](cairo_t* cr, double w, double h) { paintCaption(cr, w, h, s.text, s.colour, s.size); });
}

} // namespace keltotools
