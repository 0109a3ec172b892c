#pragma once
// Shared pieces of the build-time asset tools: cairo drawing helpers, text
// through FreeType, a seeded random source, the atlas packer and file output.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace keltotools {

/// Deterministic random numbers (splitmix64), so every run paints the same art.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next();
    /// Uniform in [0, 1).
    double unit();
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    int pick(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }

private:
    uint64_t state_;
};

/// A stable 64-bit hash of a text, used to seed per-picture randomness.
uint64_t hashName(const std::string& s);

/// Sets the cairo source to 0xRRGGBB with alpha a.
void setRgb(cairo_t* cr, uint32_t rgb, double a = 1.0);
/// 0xRRGGBB scaled toward black (f < 1) or white (f > 1).
uint32_t shade(uint32_t rgb, double f);
uint32_t mix(uint32_t a, uint32_t b, double t);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
/// Pointy-top hexagon of width w centred at (cx, cy), height w * 2/sqrt(3) * sy.
void hexPath(cairo_t* cr, double cx, double cy, double w, double sy = 1.0);
void starPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points, double rot = 0);

/// Fills the current path with a vertical gradient from top to bottom colour.
void fillVertical(cairo_t* cr, double y0, double y1, uint32_t top, uint32_t bottom, double a = 1.0);

/// Text in one of the DejaVu faces, laid out with FreeType metrics.
enum class Face { Sans, SansBold, Condensed, CondensedBold, Serif, SerifBold, Mono };
struct TextStyle {
    Face face = Face::SansBold;
    double size = 16;
    uint32_t fill = 0xFFFFFF;
    uint32_t outline = 0x000000;
    double outlineWidth = 0; ///< 0 for none
    double letterSpacing = 0;
};
/// Width of a single line of text.
double textWidth(const std::string& text, const TextStyle& st);
/// Draws one line; (x, y) is the left end of the baseline.
void drawText(cairo_t* cr, double x, double y, const std::string& text, const TextStyle& st);
/// Draws one line centred on cx with its middle (cap height) at cy.
void drawTextCentred(cairo_t* cr, double cx, double cy, const std::string& text, const TextStyle& st);
/// Path of the font file for a face.
std::string facePath(Face f);

/// An image surface we own.
using SurfacePtr = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;
SurfacePtr makeSurface(int w, int h, cairo_format_t fmt = CAIRO_FORMAT_ARGB32);

/// Writes a surface as PNG, creating parent folders; throws on failure.
void writePng(cairo_surface_t* s, const std::string& file);
void writeText(const std::string& file, const std::string& text);
/// The text with &, <, > and " written as XML and HTML entities.
std::string xmlEscape(std::string_view s);
void makeParentDirs(const std::string& file);

using Painter = std::function<void(cairo_t* cr, double w, double h)>;
using ClipPainter = std::function<void(cairo_t* cr, double w, double h, int frame, int frames)>;

/// Name of frame i of an n-frame clip: a one-frame clip carries the prefix
/// itself; longer clips append a fixed-width index so that name order is
/// play order.
std::string clipFrameName(const std::string& prefix, int i, int n);

/// Collects frames, packs them into one page and writes the page and its XML.
class AtlasBuilder {
public:
    /// One picture under an exact name. Trimmed frames store their transparent
    /// border as a frame offset; untrimmed ones keep their full size.
    void add(const std::string& name, int w, int h, const Painter& paint, bool trim = false);
    /// n frames of a clip, named by clipFrameName.
    void addClip(const std::string& prefix, int n, int w, int h, const ClipPainter& paint, bool trim = false);
    bool has(const std::string& name) const;
    /// True when some frame name starts with the prefix.
    bool hasPrefix(const std::string& prefix) const;
    std::size_t size() const { return frames_.size(); }
    std::vector<std::string> names() const;
    /// Packs and writes the page PNG and each XML copy (imagePath = pngName).
    void write(const std::string& pngFile, const std::string& pngName, const std::vector<std::string>& xmlFiles,
               int pageWidth = 2048) const;

private:
    struct Frame {
        std::string name;
        std::shared_ptr<cairo_surface_t> surf;
        int w = 0, h = 0;
        int tx = 0, ty = 0, tw = 0, th = 0; ///< trimmed rectangle inside the frame
    };
    std::vector<Frame> frames_;
};

/// Folder part of the command line: every tool takes the data root first.
struct Args {
    std::string root;
    std::vector<std::string> rest;
};
Args parseArgs(int argc, char** argv, const char* usage);

} // namespace keltotools
