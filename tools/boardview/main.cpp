// Shows a test board of one tileset in a window, or writes it to a PNG.
//
//   kelto_boardview [--tileset cellar|dungeon|sewer|caves|castle] [--seed N] [--terrain | --monsters]
//                   [--png FILE] [--data DIR]
//
// --terrain shows every terrain kind, built by the terrain factory, instead of the busy board;
// --monsters shows every monster kind the actor factory builds.
// In the window: Tab or N shows the next tileset, R rebuilds with a new seed, Esc quits.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "MonsterBoard.h"
#include "TestBoard.h"
#include "core/Registry.h"
#include "plat/Render.h"
#include "plat/Runtime.h"
#include "terrain/TerrainFactory.h"

using namespace kelto;

namespace {

// The order here is the order Tab steps through in showWindow, whose search and wrap-around use
// the literal 5, so a new name needs those changed too.
const char* const kNames[] = {"cellar", "dungeon", "sewer", "caves", "castle"};

enum class Board { Busy, Terrain, Monsters };
// Set by main while it reads the arguments, before a board is built; if both --terrain and
// --monsters are given, the later one wins.
Board gBoard = Board::Busy;

// Only the busy board receives the whole options. The terrain and monster builders get just the
// tileset, so a new seed never reaches them.
std::shared_ptr<Level> makeBoard(const testboard::Options& options) {
    switch (gBoard) {
    case Board::Terrain: return testboard::buildTerrainBoard(options.tileset);
    case Board::Monsters: return testboard::buildMonsterBoard(options.tileset);
    case Board::Busy: break;
    }
    return testboard::build(options);
}

int usage() {
    std::fprintf(stderr,
                 "usage: kelto_boardview [--tileset cellar|dungeon|sewer|caves|castle] [--seed N] "
                 "[--terrain | --monsters] [--png FILE] [--data DIR]\n");
    return 2;
}

/// The board's bounds in its own space, with the stage to draw it on.
struct Frame {
    plat::Rect bounds;
    std::shared_ptr<plat::Stage> stage;
};

// Moves the level's sprite by the negated corner of its bounds so the board starts at the stage's
// (0, 0): bounds.x of -30 puts the sprite at x = 30. The background colour is copied from the
// runtime's own stage.
Frame frameOf(const Level& level) {
    Frame f;
    f.bounds = level.spriteBitmap->getBounds(level.spriteBitmap.get());
    f.stage = std::make_shared<plat::Stage>(f.bounds.width, f.bounds.height);
    f.stage->color = plat::Runtime::get().display().stage().color;
    level.spriteBitmap->x = -f.bounds.x;
    level.spriteBitmap->y = -f.bounds.y;
    f.stage->addChild(level.spriteBitmap);
    return f;
}

int writePng(const Level& level, const std::string& file) {
    Frame f = frameOf(level);
    // Adding 0.5 before the cast rounds to the nearest pixel, so a width of 799.6 gives 800 rather
    // than 799.
    const int w = static_cast<int>(f.bounds.width + 0.5f), h = static_cast<int>(f.bounds.height + 0.5f);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // The software renderer draws straight into the surface, so no window is needed. A failed
    // surface leaves r null as well, and the one check below covers both.
    SDL_Renderer* r = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!r) {
        std::fprintf(stderr, "kelto_boardview: no renderer: %s\n", SDL_GetError());
        return 1;
    }
    plat::clearToStageColor(r, *f.stage);
    plat::renderTree(r, *f.stage);
    SDL_RenderPresent(r);
    // The result is kept and tested only after the renderer and the surface are released, so both
    // outcomes free them. The renderer goes first because it draws into the surface.
    const int rc = IMG_SavePNG(target, file.c_str());
    plat::destroyRenderer(r);
    SDL_FreeSurface(target);
    if (rc != 0) {
        std::fprintf(stderr, "kelto_boardview: cannot write %s: %s\n", file.c_str(), IMG_GetError());
        return 1;
    }
    std::printf("%s: %dx%d\n", file.c_str(), w, h);
    return 0;
}

int showWindow(testboard::Options options) {
    SDL_Window* window = SDL_CreateWindow("Kelto board", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1200, 900,
                                          SDL_WINDOW_RESIZABLE);
    SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    // Falls back to software drawing where no accelerated renderer can be made.
    if (window && !r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        std::fprintf(stderr, "kelto_boardview: no window: %s\n", SDL_GetError());
        return 1;
    }
    auto level = makeBoard(options);
    Frame f = frameOf(*level);
    // Captures by reference, so a call after a rebuild reads the new level and the new seed.
    auto title = [&] {
        const std::string t = std::string("Kelto board: ") + level->getThemeString() + " seed " +
                              std::to_string(options.seed);
        SDL_SetWindowTitle(window, t.c_str());
    };
    title();
    bool running = true;
    while (running) {
        SDL_Event e;
        bool rebuild = false;
        // Drains every waiting event before rebuilding, so several key presses in one pass cost
        // one rebuild: two presses of R raise the seed by 2 and build once.
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) running = false;
            if (e.type == SDL_KEYDOWN) {
                const SDL_Keycode k = e.key.keysym.sym;
                if (k == SDLK_ESCAPE) running = false;
                if (k == SDLK_TAB || k == SDLK_n) {
                    // Finds the current tileset's place in kNames, then takes the next one: sewer
                    // at 2 leads to caves at 3, and castle at 4 wraps through 5 % 5 to cellar.
                    int i = 0;
                    while (i < 5 && testboard::tilesetCode(kNames[i]) != options.tileset) ++i;
                    options.tileset = testboard::tilesetCode(kNames[(i + 1) % 5]);
                    rebuild = true;
                }
                if (k == SDLK_r) {
                    ++options.seed;
                    rebuild = true;
                }
            }
        }
        if (rebuild) {
            // The old level is cleaned up while this pointer still holds it; the frame must then
            // be remade, since its bounds and stage belong to the old board.
            level->cleanUp();
            level = makeBoard(options);
            f = frameOf(*level);
            title();
        }
        // Animation moves a fixed sixtieth of a second per pass, whatever time really went by; the
        // 16 ms delay at the end of the loop keeps the pace close to that.
        plat::Runtime::get().display().scheduler().advanceTime(1.0 / 60.0);
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(r, &ow, &oh);
        // The smaller ratio fits the whole board: 1000 x 600 in a 1200 x 900 window gives 1.2 and
        // 1.5, so 1.2 is used. Asking for the size on each pass makes the board follow a resized
        // window.
        const float scale = std::min(ow / f.bounds.width, oh / f.bounds.height);
        SDL_RenderSetScale(r, scale, scale);
        plat::clearToStageColor(r, *f.stage);
        plat::renderTree(r, *f.stage);
        SDL_RenderPresent(r);
        SDL_Delay(16);
    }
    level->cleanUp();
    plat::destroyRenderer(r);
    SDL_DestroyWindow(window);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    testboard::Options options;
    std::string png, data = KELTO_DATA_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that lacks its value fails its own test, falls through to the last branch and
        // prints the usage.
        const bool hasValue = i + 1 < argc;
        if (a == "--tileset" && hasValue) {
            options.tileset = testboard::tilesetCode(argv[++i]);
            if (options.tileset < 0) return usage();
        } else if (a == "--seed" && hasValue) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--terrain") {
            gBoard = Board::Terrain;
        } else if (a == "--monsters") {
            gBoard = Board::Monsters;
        } else if (a == "--png" && hasValue) {
            png = argv[++i];
        } else if (a == "--data" && hasValue) {
            data = argv[++i];
        } else {
            return usage();
        }
    }
    // Writing a PNG uses only the software renderer, so the video subsystem is left out and no
    // display is required.
    if (SDL_Init(png.empty() ? SDL_INIT_VIDEO : 0) != 0) {
        std::fprintf(stderr, "kelto_boardview: %s\n", SDL_GetError());
        return 1;
    }
    std::string error;
    if (!testboard::loadAtlases(data, error)) {
        std::fprintf(stderr, "kelto_boardview: %s\n", error.c_str());
        return 1;
    }
    int rc = 0;
    if (png.empty()) {
        rc = showWindow(options);
    } else {
        auto level = makeBoard(options);
        rc = writePng(*level, png);
        level->cleanUp();
    }
    // What the registry and the terrain factory still hold is let go before SDL shuts down.
    Registry::gameState.reset();
    TerrainFactory::releaseAll();
    SDL_Quit();
    return rc;
}
