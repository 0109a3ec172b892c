// Checks the generated game data against the asset list: every atlas name the
// game reads, every picture, sound and track, the font's fit in the dialogue
// box, and the two tap colour maps against an independent angle oracle.
#include "assets/AssetNames.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace an = kelto::assetnames;

namespace {

std::string dataPath(std::string_view rel) { return std::string(KELTO_DATA_DIR) + "/" + std::string(rel); }

struct Frame {
    int x, y, w, h, frameW, frameH;
};

/// One atlas as the game will see it: names to frames, plus the page size.
struct Atlas {
    std::map<std::string, Frame> frames;
    std::string imagePath;
    int pageW = 0, pageH = 0;

    int countPrefix(const std::string& prefix) const {
        int n = 0;
        for (auto it = frames.lower_bound(prefix); it != frames.end() && it->first.rfind(prefix, 0) == 0; ++it) ++n;
        return n;
    }
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface loadPicture(const std::string& file) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return nullptr;
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return Surface(conv);
}

uint32_t rgbAt(const SDL_Surface* s, int x, int y) {
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
}

uint32_t alphaAt(const SDL_Surface* s, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x] >> 24;
}

Atlas loadAtlas(std::string_view xmlRel, std::string_view pngRel) {
    Atlas a;
    pugi::xml_document doc;
    const pugi::xml_parse_result ok = doc.load_file(dataPath(xmlRel).c_str());
    EXPECT_TRUE(ok) << xmlRel << ": " << ok.description();
    const pugi::xml_node root = doc.child("TextureAtlas");
    a.imagePath = root.attribute("imagePath").as_string();
    for (pugi::xml_node n : root.children("SubTexture")) {
        const std::string name = n.attribute("name").as_string();
        Frame f{n.attribute("x").as_int(), n.attribute("y").as_int(), n.attribute("width").as_int(),
                n.attribute("height").as_int(), n.attribute("frameWidth").as_int(n.attribute("width").as_int()),
                n.attribute("frameHeight").as_int(n.attribute("height").as_int())};
        EXPECT_TRUE(a.frames.emplace(name, f).second) << "duplicate frame " << name << " in " << xmlRel;
    }
    Surface page = loadPicture(dataPath(pngRel));
    EXPECT_TRUE(page) << pngRel << ": " << IMG_GetError();
    if (page) {
        a.pageW = page->w;
        a.pageH = page->h;
    }
    return a;
}

class GeneratedData : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        IMG_Init(IMG_INIT_PNG);
        wall = new Atlas(loadAtlas(an::kWallAtlasXml, an::kWallAtlasPng));
        chars = new Atlas(loadAtlas(an::kCharAtlasXml, an::kCharAtlasPng));
    }
    static void TearDownTestSuite() {
        delete wall;
        delete chars;
        wall = chars = nullptr;
    }
    static Atlas* wall;
    static Atlas* chars;
};
Atlas* GeneratedData::wall = nullptr;
Atlas* GeneratedData::chars = nullptr;

void expectEntries(const Atlas& atlas, const char* label, void (*walk)(const std::function<void(const an::Entry&)>&)) {
    int checked = 0;
    walk([&](const an::Entry& e) {
        ++checked;
        if (e.lookup == an::Lookup::Exact) {
            EXPECT_TRUE(atlas.frames.count(e.name)) << label << " lacks the picture " << e.name;
        } else {
            EXPECT_GE(atlas.countPrefix(e.name), e.minFrames) << label << " clip " << e.name;
        }
    });
    EXPECT_GT(checked, 100);
}

} // namespace

TEST_F(GeneratedData, AtlasesHoldEveryNameTheGameReads) {
    expectEntries(*wall, "wall atlas", [](const std::function<void(const an::Entry&)>& f) { an::forEachWallName(f); });
    expectEntries(*chars, "character atlas",
                  [](const std::function<void(const an::Entry&)>& f) { an::forEachCharacterName(f); });
    EXPECT_EQ(wall->imagePath, "wallsheet.png");
    EXPECT_EQ(chars->imagePath, "KeltoCharacters.png");
    // Read from either atlas by different callers.
    for (const char* name : {"sewer_hole", "sewer_bighole"}) {
        EXPECT_GE(wall->countPrefix(name), 1) << name;
        EXPECT_GE(chars->countPrefix(name), 1) << name;
    }
}

TEST_F(GeneratedData, FramesLieOnTheirPagesAndAreNotBlank) {
    for (const auto* atlas : {wall, chars}) {
        ASSERT_GT(atlas->pageW, 0);
        for (const auto& [name, f] : atlas->frames) {
            EXPECT_GE(f.x, 0) << name;
            EXPECT_GE(f.y, 0) << name;
            EXPECT_LE(f.x + f.w, atlas->pageW) << name;
            EXPECT_LE(f.y + f.h, atlas->pageH) << name;
            EXPECT_GT(f.w, 0) << name;
        }
    }
    // A picture that should show something has visible pixels.
    Surface page = loadPicture(dataPath(an::kCharAtlasPng));
    ASSERT_TRUE(page);
    for (const char* name : {"Kelto_00", "Rat_00", "hud_skillicon_Snowball_on", "scorenumber7", "background"}) {
        ASSERT_TRUE(chars->frames.count(name)) << name;
        const Frame& f = chars->frames.at(name);
        int visible = 0;
        for (int y = f.y; y < f.y + f.h; ++y)
            for (int x = f.x; x < f.x + f.w; ++x) visible += alphaAt(page.get(), x, y) > 0;
        EXPECT_GT(visible, f.w * f.h / 20) << name << " is nearly empty";
    }
}

// The atlas painter draws a marked placeholder, a magenta tile, for a listed name it has no art for, and
// the build goes on; the game would show it. Its left and right edges at mid-height are that magenta.
TEST_F(GeneratedData, NoFrameIsThePaintersPlaceholder) {
    constexpr uint32_t kPlaceholderMagenta = 0xFF00C8;
    for (const auto& [atlas, png] : {std::pair{wall, an::kWallAtlasPng}, std::pair{chars, an::kCharAtlasPng}}) {
        Surface page = loadPicture(dataPath(png));
        ASSERT_TRUE(page) << png;
        for (const auto& [name, f] : atlas->frames) {
            if (f.w < 12 || f.h < 12) continue;
            const int y = f.y + f.h / 2;
            const bool marked = rgbAt(page.get(), f.x + 4, y) == kPlaceholderMagenta &&
                                rgbAt(page.get(), f.x + f.w - 5, y) == kPlaceholderMagenta;
            EXPECT_FALSE(marked) << png << ": " << name << " has no art of its own";
        }
    }
}

TEST_F(GeneratedData, SequencesSortIntoPlayOrderAndHoldTheirExactMembers) {
    // Exact names that a clip lookup also catches.
    EXPECT_TRUE(chars->frames.count("Quillshstaff01"));
    EXPECT_TRUE(wall->frames.count("caves_powertile_fading6"));
    EXPECT_LE(wall->countPrefix("caves_powertile_fading"), 10);
    // Frame names inside a clip carry a fixed-width number, so name order is play order.
    for (const char* prefix : {"Kelto", "Rat", "king", "floating_3", "Quillshstaff", "cellar_powertile_fading",
                               "effect_explosion_", "hud_selector_ice_"}) {
        std::vector<std::string> names;
        for (const Atlas* atlas : {wall, chars})
            for (const auto& [name, f] : atlas->frames)
                if (name.rfind(prefix, 0) == 0) names.push_back(name);
        ASSERT_GE(names.size(), 2u) << prefix;
        for (const std::string& n : names) {
            EXPECT_EQ(n.size(), names.front().size()) << n << " breaks the fixed-width numbering";
            EXPECT_NE(n.find_first_of("0123456789", std::string(prefix).size()), std::string::npos) << n;
        }
    }
    // Case matters: these prefixes must not catch each other's frames.
    EXPECT_EQ(chars->countPrefix("Teleport"), chars->countPrefix("Teleport_"));
    EXPECT_EQ(chars->countPrefix("Argo"), chars->countPrefix("Argo_"));
    EXPECT_EQ(chars->countPrefix("Chaunko"), chars->countPrefix("Chaunko_"));
}

TEST_F(GeneratedData, WallPiecesAndFloorsHaveTheirCellSizes) {
    an::forEachWallName([&](const an::Entry& e) {
        const auto it = wall->frames.find(e.name);
        if (it == wall->frames.end()) return;
        const bool floor = e.name.size() > 5 && e.name.compare(e.name.size() - 5, 5, "floor") == 0;
        const bool piece = e.name.find("_wall") != std::string::npos || e.name.find("_inner") != std::string::npos;
        if (floor) {
            EXPECT_EQ(it->second.frameW, 50) << e.name;
            EXPECT_EQ(it->second.frameH, 70) << e.name;
        } else if (piece) {
            EXPECT_EQ(it->second.frameW, 192) << e.name;
            EXPECT_EQ(it->second.frameH, 168) << e.name;
        }
    });
}

TEST(GeneratedFiles, EveryPictureSoundAndTrackExists) {
    for (std::string_view f : an::kPictureFiles) {
        Surface s = loadPicture(dataPath(f));
        EXPECT_TRUE(s) << f << ": " << IMG_GetError();
    }
    for (std::string_view f : an::kOtherFiles) EXPECT_TRUE(std::filesystem::is_regular_file(dataPath(f))) << f;
    Surface loading = loadPicture(dataPath("loadingtext.png"));
    ASSERT_TRUE(loading);
    EXPECT_EQ(loading->w, 320);
    EXPECT_EQ(loading->h, 480);
}

TEST(GeneratedFiles, EverySoundAndTrackDecodes) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1); // decoding needs an open device, not a sound card
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_OGG);
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    for (std::string_view n : an::kSounds) {
        const std::string file = dataPath("assets/sound/" + std::string(n) + ".wav");
        Mix_Chunk* c = Mix_LoadWAV(file.c_str());
        EXPECT_TRUE(c) << file << ": " << Mix_GetError();
        if (c) {
            EXPECT_GT(c->alen, 200u) << n;
            Mix_FreeChunk(c);
        }
    }
    for (std::string_view t : an::kMusic) {
        const std::string file = dataPath("assets/music/" + std::string(t));
        // Read by content, as the game does: the data is Ogg Vorbis under the names the game asks for.
        Mix_Music* m = Mix_LoadMUS_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
        EXPECT_TRUE(m) << file << ": " << Mix_GetError();
        if (m) {
            EXPECT_EQ(Mix_GetMusicType(m), MUS_OGG) << t;
            Mix_FreeMusic(m);
        }
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST(GeneratedFiles, FontCoversPrintableAsciiAndFitsTheDialogueBox) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(dataPath(an::kFontXml).c_str()));
    const pugi::xml_node font = doc.child("font");
    const double native = font.child("info").attribute("size").as_double();
    const double lineHeight = font.child("common").attribute("lineHeight").as_double();
    ASSERT_GT(native, 0);
    std::map<int, double> advance;
    for (pugi::xml_node c : font.child("chars").children("char"))
        advance[c.attribute("id").as_int()] = c.attribute("xadvance").as_double();
    for (int c = 32; c <= 126; ++c) EXPECT_TRUE(advance.count(c)) << "glyph " << c;
    EXPECT_TRUE(std::filesystem::is_regular_file(
        dataPath("assets/pics/actors/" + std::string(font.child("pages").child("page").attribute("file").as_string()))));
    // Three rows of about thirty characters in the 225 x 70 box at size 19.
    const double scale = 19.0 / native;
    EXPECT_LE(lineHeight * scale, 23.0);
    EXPECT_GE(lineHeight * scale, 14.0);
    const std::string line = "Kelto, the barrier is weak. Use your spells wisely!";
    double width = 0;
    for (char ch : line) width += advance[ch];
    EXPECT_LE(width * scale / line.size(), 7.5);
    EXPECT_GE(advance[' '] * scale, 3.0);
}

// ---- Colour maps -----------------------------------------------------------

namespace {

// The six colours; index 0..5 = NE, E, SE, SW, W, NW (plain) = TN, TNE, TSE, TS, TSW, TNW (tilted).
constexpr uint32_t kColours[6] = {0xFF0000, 0xFF00FF, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00};

int colourIndex(uint32_t rgb) {
    for (int i = 0; i < 6; ++i)
        if (kColours[i] == rgb) return i;
    return -1;
}

// Angle of a map point around the centre in degrees, maths convention (y up).
double angleAt(double x, double y, double cx, double cy) {
    double a = std::atan2(cy - y, x - cx) * 180.0 / M_PI;
    return a < 0 ? a + 360 : a;
}

// 60-degree sectors: plain E spans -30..30, NE 30..90 and so on.
int plainSector(double a) {
    static const int order[6] = {1, 0, 5, 4, 3, 2}; // E, NE, NW, W, SW, SE
    return order[static_cast<int>(std::fmod(a + 30, 360) / 60)];
}
// The tilted sectors turn by 30 degrees: TNE 0..60, TN 60..120, ...
int tiltedSector(double a) {
    static const int order[6] = {1, 0, 5, 4, 3, 2}; // TNE, TN, TNW, TSW, TS, TSE
    return order[static_cast<int>(a / 60)];
}

double distanceToBoundary(double a, double offset) {
    const double m = std::fmod(a - offset + 360, 60);
    return std::min(m, 60 - m);
}

struct Rect {
    int x, y, w, h;
};

} // namespace

class ColourMaps : public ::testing::Test {
protected:
    void SetUp() override {
        IMG_Init(IMG_INIT_PNG);
        plain = loadPicture(dataPath(an::kHexColorMap));
        tilted = loadPicture(dataPath(an::kTiltedColorMap));
        ASSERT_TRUE(plain && tilted);
        // The hero's spot, derived from his atlas frame and shadow the way the
        // camera centres him: sprite bounds w x h (clip plus shadow at (-4, 3)).
        Atlas chars = loadAtlas(an::kCharAtlasXml, an::kCharAtlasPng);
        ASSERT_TRUE(chars.frames.count("Kelto_00") && chars.frames.count("shadow_large"));
        const Frame& hero = chars.frames.at("Kelto_00");
        const Frame& shadow = chars.frames.at("shadow_large");
        const int left = std::min(0, -4), top = std::min(0, 3);
        const int w = std::max(hero.frameW, -4 + shadow.frameW) - left;
        const int h = std::max(hero.frameH, 3 + shadow.frameH) - top;
        // Sprite origin on the stage (160 - w/2 + 5, 240 - h/2 - 10); the tile
        // anchor is 2 right and 22 down of it; the hex centre (25, 29) further.
        cx = 160.0 - w / 2.0 + 5 + 2 + 25;
        cy = 240.0 - h / 2.0 - 10 + 22 + 29;
    }
    Surface plain, tilted;
    double cx = 0, cy = 0;
};

TEST_F(ColourMaps, AreStageSizedAndAgreeOnWhereTapsDoNothing) {
    EXPECT_EQ(plain->w, 320);
    EXPECT_EQ(plain->h, 480);
    EXPECT_EQ(tilted->w, 320);
    EXPECT_EQ(tilted->h, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 320; ++x) {
            const bool p = colourIndex(rgbAt(plain.get(), x, y)) >= 0, t = colourIndex(rgbAt(tilted.get(), x, y)) >= 0;
            if (p != t) {
                ADD_FAILURE() << "maps disagree at (" << x << ", " << y << ")";
                return;
            }
        }
}

TEST_F(ColourMaps, DirectionsMatchTheSectorsAroundTheHero) {
    int checked = 0;
    for (int y = 132; y < 368; y += 3)
        for (int x = 0; x < 320; x += 3) {
            const double d = std::hypot(x - cx, y - cy);
            if (d < 32) continue;
            const double a = angleAt(x, y, cx, cy);
            // The true hex directions are 0.2 degrees off the ideal 60: skip
            // points hugging a boundary.
            if (distanceToBoundary(a, 30) > 1.0) {
                EXPECT_EQ(colourIndex(rgbAt(plain.get(), x, y)), plainSector(a)) << "plain at " << x << "," << y;
            }
            if (distanceToBoundary(a, 0) > 1.0) {
                EXPECT_EQ(colourIndex(rgbAt(tilted.get(), x, y)), tiltedSector(a)) << "tilted at " << x << "," << y;
            }
            ++checked;
        }
    EXPECT_GT(checked, 5000);
}

TEST_F(ColourMaps, HeroSpotAndHudControlsDecodeToNothing) {
    const Rect areas[] = {
        {132, 397, 55, 55}, {70, 418, 55, 55}, {194, 418, 55, 55}, {3, 424, 55, 55}, {261, 424, 55, 55},
        {16, 373, 42, 43},  {256, 372, 42, 43}, {127, 456, 64, 24}, {0, 0, 320, 80},  {139, 60, 42, 42},
        {0, 85, 240, 14},   {260, 90, 20, 37},  {262, 99, 58, 18},  {270, 87, 46, 30}, {10, 62, 140, 18},
    };
    for (const Rect& r : areas)
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                ASSERT_EQ(colourIndex(rgbAt(plain.get(), x, y)), -1) << "plain at " << x << "," << y;
                ASSERT_EQ(colourIndex(rgbAt(tilted.get(), x, y)), -1) << "tilted at " << x << "," << y;
            }
    for (int dy = -18; dy <= 18; ++dy)
        for (int dx = -18; dx <= 18; ++dx) {
            if (dx * dx + dy * dy > 18 * 18) continue;
            const int x = static_cast<int>(std::lround(cx)) + dx, y = static_cast<int>(std::lround(cy)) + dy;
            ASSERT_EQ(colourIndex(rgbAt(plain.get(), x, y)), -1) << "hero spot " << x << "," << y;
            ASSERT_EQ(colourIndex(rgbAt(tilted.get(), x, y)), -1) << "hero spot " << x << "," << y;
        }
}

TEST_F(ColourMaps, TutorialMarkersSitInTheirDirections) {
    // Tap-here markers (top-left corners) and the middle of their pictures.
    struct Marker {
        int x, y, index;
    } markers[] = {{188, 130, 0}, {219, 196, 1}, {200, 300, 2}};
    for (const Marker& m : markers) EXPECT_EQ(colourIndex(rgbAt(plain.get(), m.x + 20, m.y + 20)), m.index) << m.x;
    // The worked case: SE in the plain map with TS in the tilted one, below-right of the hero.
    const int x = static_cast<int>(cx) + 20, y = static_cast<int>(cy) + 60;
    EXPECT_EQ(rgbAt(plain.get(), x, y), 0x0000FFu);
    EXPECT_EQ(rgbAt(tilted.get(), x, y), 0x00FFFFu);
}

TEST_F(ColourMaps, DecodeTheSameOnShortAndTallScreens) {
    // The game reads a tap at stage (x, y) at map (x, y - A); the camera keeps
    // the hero A lower on a tall screen, so taps around him decode alike.
    for (int a : {0, 44}) {
        SCOPED_TRACE(a);
        auto decode = [&](const SDL_Surface* map, double sx, double sy) {
            return colourIndex(rgbAt(map, static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)) - a));
        };
        const double hx = cx, hy = cy + a; // the hero's hex centre on the stage
        EXPECT_EQ(decode(plain.get(), hx, hy), -1);
        EXPECT_EQ(decode(plain.get(), hx + 60, hy), 1);      // E
        EXPECT_EQ(decode(plain.get(), hx - 60, hy), 4);      // W
        EXPECT_EQ(decode(plain.get(), hx + 30, hy - 52), 0); // NE
        EXPECT_EQ(decode(tilted.get(), hx, hy - 86), 0);     // TN
        EXPECT_EQ(decode(tilted.get(), hx + 75, hy - 43), 1); // TNE
        // The bands outside the map and the HUD bars do nothing.
        EXPECT_EQ(decode(plain.get(), 160, a / 2.0), -1);
        EXPECT_EQ(decode(plain.get(), 160, 480 + 1.5 * a - 1), -1);
    }
}

TEST(SpellPickerMap, OffersAndLearnButtonCarryTheirColours) {
    IMG_Init(IMG_INIT_PNG);
    Surface m = loadPicture(dataPath(an::kSpellPickColorMap));
    ASSERT_TRUE(m);
    EXPECT_EQ(rgbAt(m.get(), 77 + 28, 103 + 28), 0x3099CFu);
    EXPECT_EQ(rgbAt(m.get(), 131 + 28, 141 + 28), 0xDA2777u);
    EXPECT_EQ(rgbAt(m.get(), 185 + 28, 103 + 28), 0xEE8927u);
    EXPECT_EQ(rgbAt(m.get(), 125, 372), 0x2CC12Fu);
    EXPECT_EQ(rgbAt(m.get(), 10, 10), 0u);
}
