/*
 * Draws the simple pieces that painters can share: placeholder tiles, soft shadows, glows, buttons
 * and captions. Every function works straight on the caller's cairo context and keeps nothing
 * between calls. Only softEllipse saves and restores that context; after the others, a caller has
 * to set its own colour and line width again. Text that is too wide is shrunk step by step down to
 * a smallest size.
 */
#include "Art.h"

#include <algorithm>
#include <cmath>

namespace keltotools {

// Any value other than 0 and 1 gives the fire colour, not just 2.
uint32_t disciplineColour(int d) {
    switch (d) {
    case 0: return kIceColour;
    case 1: return kAirColour;
    default: return kFireColour;
    }
}

void paintPlaceholder(cairo_t* cr, double w, double h, const std::string& name) {
    roundedRect(cr, 1, 1, w - 2, h - 2, std::min(w, h) * 0.2);
    setRgb(cr, 0xFF00C8, 0.85);
    cairo_fill_preserve(cr);
    setRgb(cr, 0x000000);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    std::string initials = name.substr(0, std::min<std::size_t>(2, name.size()));
    drawTextCentred(cr, w / 2, h / 2, initials, TextStyle{Face::SansBold, std::max(6.0, std::min(w, h) * 0.4)});
}

void softEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A unit circle stretched to the ellipse, so the gradient follows its shape. Neither radius
    // may be 0, since cairo rejects a scale that cannot be inverted.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0, 0, 0, alpha * 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    // The context holds its own reference to the source, so this gives up only ours.
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void glow(cairo_t* cr, double cx, double cy, double r, uint32_t rgb, double alpha) {
    if (r <= 0) return;
    const double R = ((rgb >> 16) & 255) / 255.0, G = ((rgb >> 8) & 255) / 255.0, B = (rgb & 255) / 255.0;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, R, G, B, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, R, G, B, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void paintButton(cairo_t* cr, double w, double h, const std::string& label, uint32_t colour, double fontSize) {
    const double r = std::min(h * 0.35, 12.0);
    // Layers from back to front: shadow 2 lower, body, gold rim, gloss on the upper part, label.
    roundedRect(cr, 1, 3, w - 2, h - 4, r);
    setRgb(cr, 0x000000, 0.45);
    cairo_fill(cr);
    roundedRect(cr, 1, 1, w - 2, h - 4, r);
    fillVertical(cr, 1, h - 3, mix(colour, 0xFFFFFF, 0.25), shade(colour, 0.6));
    roundedRect(cr, 1, 1, w - 2, h - 4, r);
    setRgb(cr, 0xF1D48E);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRect(cr, 4, 3, w - 8, (h - 6) * 0.42, r * 0.7);
    setRgb(cr, 0xFFFFFF, 0.18);
    cairo_fill(cr);
    if (!label.empty()) {
        // A size of 0 means automatic: a button 30 high gets 13.5, and 18 is the most.
        double size = fontSize > 0 ? fontSize : std::min(h * 0.45, 18.0);
        TextStyle st{Face::SansBold, size, 0xFFFFFF, 0x1B1426, 1.6, 0.5};
        while (textWidth(label, st) > w - 12 && st.size > 7) st.size -= 0.5;
        drawTextCentred(cr, w / 2, (h - 3) / 2, label, st);
    }
}

void paintCaption(cairo_t* cr, double w, double h, const std::string& text, uint32_t colour, double fontSize) {
    TextStyle st{Face::SerifBold, fontSize, colour, 0x1B1426, 2.2, 1};
    while (textWidth(text, st) > w - 8 && st.size > 8) st.size -= 0.5;
    drawTextCentred(cr, w / 2, h / 2, text, st);
}

} // namespace keltotools
