// Paired benchmarks: each figure of the game beside a yardstick that does the same work with
// nothing of ours in between, measured in one process with random interleaving, so that the
// ratio holds whatever else the machine is doing. scripts/bench runs them and prints the ratios:
//
//   Pair_BoardView:  one runtime step of the board in the player's 360 x 640 view (software
//                    renderer), against a bare SDL loop copying the same pictures to the same places;
//   Pair_Busiest:    the same with twenty monsters showing their clips and a HUD of pictures and
//                    text over the board, against the bare loop of that frame;
//   Pair_Save:       saving the board record (serialise and durable write), against open, write,
//                    fsync and close of the same bytes, which could leave a torn record;
//   Pair_SaveDurable: the same save against a bare program taking the same durable steps with the
//                    same bytes: temporary file, fsync, rename, fsync of the folder.
//
// Each pair is `<Pair>/game` and `<Pair>/bare`. Beside them, BoardViewScrolling times the board
// view while the camera moves, and SaveParts the two halves of a save. With KELTO_BENCH_WINDOWED
// set (scripts/bench does it under Xvfb) the frames are drawn into real windows with the renderer
// the game picks instead of the software renderer.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TestBoard.h"
#include "core/Registry.h"
#include "plat/Render.h"
#include "plat/Runtime.h"
#include "plat/Storage.h"
#include "save/FileIO.h"
#include "progress/SavedClasses.h"
#include "save/SerializationManager.h"
#include "states/GameState.h"

using namespace kelto;

namespace {

constexpr int kWindowW = 360, kWindowH = 640;
constexpr float kStageW = 320, kStageH = 480;
constexpr int kBusiestMonsters = 20;

bool windowed() { return std::getenv("KELTO_BENCH_WINDOWED") != nullptr; }

bool dataReady() {
    static const bool ok = [] {
        if (!testboard::loadAtlasesOnce(KELTO_DATA_DIR)) return false;
        plat::RuntimeConfig cfg;
        cfg.headless = !windowed();
        cfg.realAudio = false;
        cfg.windowWidth = kWindowW;
        cfg.windowHeight = kWindowH;
        if (!plat::Runtime::get().init(cfg)) return false;
        registerSavedClasses();
        std::atexit([] { plat::Runtime::get().shutdown(); });
        return true;
    }();
    return ok;
}

/// The board (and, for the busiest frame, the HUD) on the running display, as the game shows it.
struct Scene {
    std::shared_ptr<Level> level;
    std::shared_ptr<plat::Sprite> hud;

    explicit Scene(bool busiest) {
        testboard::Options o;
        o.monsters = busiest ? kBusiestMonsters : 0;
        level = testboard::build(o);
        testboard::centreOnHero(*level, kStageW, kStageH);
        auto& display = plat::Runtime::get().display();
        display.setLogicalSize(kStageW, kStageH);
        display.stage().addChild(level->spriteBitmap);
        if (busiest) {
            hud = testboard::buildHud();
            display.stage().addChild(hud);
        }
        display.start();
    }
    ~Scene() {
        auto& display = plat::Runtime::get().display();
        display.stop();
        display.stage().removeChildren();
        level->cleanUp();
        Registry::gameState->level.reset();
    }
};

/// One picture or fill of a frame, in stage coordinates.
struct Draw {
    plat::Texture::Page* page = nullptr;   // none: a fill
    bool smoothing = false;
    SDL_Rect src{};
    SDL_FRect dst{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};
};

/// Every visible leaf of the tree, in drawing order, as a bare program would hand it to SDL.
void record(const plat::DisplayObject& o, const plat::DisplayObject::Matrix& m, float alpha, std::vector<Draw>& out) {
    if (auto* s = dynamic_cast<const plat::Sprite*>(&o)) {
        for (const auto& c : s->children()) {
            if (!c->visible || alpha * c->alpha() <= 0) continue;
            record(*c, m * c->transformationMatrix(), alpha * c->alpha(), out);
        }
        return;
    }
    Draw d;
    uint32_t rgb = 0xFFFFFF;
    plat::Rect box = o.localBounds();
    if (auto* img = dynamic_cast<const plat::Image*>(&o)) {
        const auto& tex = img->texture();
        if (!tex || !tex->page) return;
        d.page = tex->page.get();
        d.smoothing = img->smoothing;
        d.src = SDL_Rect{static_cast<int>(tex->regionRect.x), static_cast<int>(tex->regionRect.y),
                         static_cast<int>(tex->regionRect.width), static_cast<int>(tex->regionRect.height)};
        const float sx = box.width / tex->width(), sy = box.height / tex->height();
        const float left = tex->frameRect ? -tex->frameRect->x : 0, top = tex->frameRect ? -tex->frameRect->y : 0;
        box = plat::Rect{left * sx, top * sy, tex->regionRect.width * sx, tex->regionRect.height * sy};
        rgb = img->color;
    } else if (auto* q = dynamic_cast<const plat::Quad*>(&o)) {
        rgb = q->color;
    } else {
        return;
    }
    float x0, y0, x1, y1;
    m.apply(box.x, box.y, x0, y0);
    m.apply(box.x + box.width, box.y + box.height, x1, y1);
    if (x1 < x0) {
        std::swap(x0, x1);
        d.flip = static_cast<SDL_RendererFlip>(d.flip | SDL_FLIP_HORIZONTAL);
    }
    if (y1 < y0) {
        std::swap(y0, y1);
        d.flip = static_cast<SDL_RendererFlip>(d.flip | SDL_FLIP_VERTICAL);
    }
    d.dst = SDL_FRect{x0, y0, x1 - x0, y1 - y0};
    d.color = SDL_Color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
                        static_cast<Uint8>(alpha * 255.0f + 0.5f)};
    out.push_back(d);
}

/// A bare SDL program's frame: clear, copy or fill each recorded draw, present.
struct BareLoop {
    SDL_Surface* surface = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    struct Ready {
        SDL_Texture* texture;
        Draw draw;
    };
    std::vector<Ready> draws;
    uint32_t clear = 0;

    explicit BareLoop(const plat::Stage& stage) : clear(stage.color) {
        if (windowed()) {
            window = SDL_CreateWindow("bare", 0, 0, kWindowW, kWindowH, SDL_WINDOW_SHOWN);
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
            if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        } else {
            surface = SDL_CreateRGBSurfaceWithFormat(0, kWindowW, kWindowH, 32, SDL_PIXELFORMAT_ARGB8888);
            renderer = SDL_CreateSoftwareRenderer(surface);
        }
        std::vector<Draw> list;
        record(stage, stage.transformationMatrix(), 1.0f, list);
        for (const Draw& d : list) draws.push_back({d.page ? d.page->textureFor(renderer, d.smoothing) : nullptr, d});
        SDL_RenderSetScale(renderer, kWindowW / kStageW, kWindowH / kStageH);
    }
    ~BareLoop() {
        plat::destroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
    }
    void frame() {
        SDL_SetRenderDrawColor(renderer, (clear >> 16) & 0xFF, (clear >> 8) & 0xFF, clear & 0xFF, 0xFF);
        SDL_RenderClear(renderer);
        for (const Ready& r : draws) {
            const Draw& d = r.draw;
            if (r.texture) {
                SDL_SetTextureColorMod(r.texture, d.color.r, d.color.g, d.color.b);
                SDL_SetTextureAlphaMod(r.texture, d.color.a);
                SDL_RenderCopyExF(renderer, r.texture, &d.src, &d.dst, 0, nullptr, d.flip);
            } else {
                SDL_SetRenderDrawBlendMode(renderer, d.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, d.color.r, d.color.g, d.color.b, d.color.a);
                SDL_RenderFillRectF(renderer, &d.dst);
            }
        }
        SDL_RenderPresent(renderer);
    }
};

void frameCounters(benchmark::State& state, const plat::Stage& stage) {
    std::vector<Draw> list;
    record(stage, stage.transformationMatrix(), 1.0f, list);
    state.counters["pictures"] = static_cast<double>(list.size());
}

void boardPair(benchmark::State& state, bool busiest, bool bare) {
    if (!dataReady()) return state.SkipWithError("no generated atlases or no headless runtime");
    Scene scene(busiest);
    auto& runtime = plat::Runtime::get();
    auto& stage = runtime.display().stage();
    // The first uploads, and the cached layers (made once the board has held still for two frames),
    // outside the timing.
    runtime.step(1.0 / 60);
    runtime.step(1.0 / 60);
    if (bare) {
        BareLoop loop(stage);
        loop.frame();
        for (auto _ : state) loop.frame();
    } else {
        const auto before = plat::RenderContext::cacheCounts();
        // A still board would otherwise skip its frames; the pair times a full frame on both sides.
        for (auto _ : state) {
            runtime.redrawNextStep();
            runtime.step(1.0 / 60);
        }
        const auto after = plat::RenderContext::cacheCounts();
        state.counters["cachedCopies"] = benchmark::Counter(static_cast<double>(after.copies - before.copies),
                                                           benchmark::Counter::kAvgIterations);
        state.counters["cachesMade"] = static_cast<double>(after.made - before.made);
    }
    frameCounters(state, stage);
}

// The board view while the camera moves: every step makes the cached layers again.
void BoardViewScrolling(benchmark::State& state) {
    if (!dataReady()) return state.SkipWithError("no generated atlases or no headless runtime");
    Scene scene(false);
    auto& runtime = plat::Runtime::get();
    runtime.step(1.0 / 60);
    const auto before = plat::RenderContext::cacheCounts();
    for (auto _ : state) {
        scene.level->spriteBitmap->x += 0.5f;
        runtime.step(1.0 / 60);
    }
    state.counters["cachesMade"] = benchmark::Counter(
        static_cast<double>(plat::RenderContext::cacheCounts().made - before.made), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BoardViewScrolling)->Unit(benchmark::kMillisecond);

void Pair_BoardView(benchmark::State& state, bool bare) { boardPair(state, false, bare); }
void Pair_Busiest(benchmark::State& state, bool bare) { boardPair(state, true, bare); }

// The save folder lives in the build tree, on the disk where the game's saves would be.
std::string saveFolder() {
    static const std::string dir = [] {
        const auto d = std::filesystem::path(KELTO_DATA_DIR).parent_path() / "bench_saves";
        std::filesystem::create_directories(d);
        return d.string();
    }();
    return dir;
}

/// What a save benchmark times: the game's save, its two parts, one bare fsync'd write, or the bare
/// program of the game's durable steps.
enum class SaveWork { Game, Bare, BareDurable, SerialiseOnly, StoreOnly };

/// Temporary file, write, fsync, close, rename over the file, fsync of the folder: the steps that make
/// a write durable and never torn, with nothing of ours in between.
bool durableWrite(const std::string& folder, const std::string& file, const std::string& text) {
    const std::string temp = file + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), file.c_str()) == 0;
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = dir >= 0 && ::fsync(dir) == 0 && ok;
    if (dir >= 0) ::close(dir);
    return ok;
}

void saveRun(benchmark::State& state, SaveWork work) {
    if (!dataReady()) return state.SkipWithError("no generated atlases or no headless runtime");
    testboard::Options o;
    o.monsters = kBusiestMonsters;
    auto level = testboard::build(o);
    plat::LocalStore::setBackend(plat::makeFileStoreBackend(saveFolder()));
    auto& serial = SerializationManager::getInstance();
    const std::string text = serial.serializeObject(*level);
    if (text.empty()) return state.SkipWithError("the board record could not be written");
    const std::string file = saveFolder() + "/bare.store";
    for (auto _ : state) {
        bool ok = true;
        switch (work) {
        case SaveWork::Game:
            ok = FileIO::getInstance().writeToSharedObjectSaveGame(serial.serializeObject(*level));
            break;
        case SaveWork::SerialiseOnly:
            ok = !serial.serializeObject(*level).empty();
            break;
        case SaveWork::StoreOnly:
            ok = FileIO::getInstance().writeToSharedObjectSaveGame(text);
            break;
        case SaveWork::Bare: {
            const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            ok = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
            ok = ok && ::fsync(fd) == 0;
            if (fd >= 0) ok = ::close(fd) == 0 && ok;
            break;
        }
        case SaveWork::BareDurable:
            ok = durableWrite(saveFolder(), file, text);
            break;
        }
        if (!ok) state.SkipWithError("the save failed");
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    level->cleanUp();
    Registry::gameState->level.reset();
    plat::LocalStore::setBackend(plat::makeMemoryStoreBackend());
}

void Pair_Save(benchmark::State& state, SaveWork work) { saveRun(state, work); }
void Pair_SaveDurable(benchmark::State& state, SaveWork work) { saveRun(state, work); }
// Where a save's time goes: serialising the record, and the store's durable write of it.
void SaveParts(benchmark::State& state, SaveWork work) { saveRun(state, work); }

BENCHMARK_CAPTURE(Pair_BoardView, game, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pair_BoardView, bare, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pair_Busiest, game, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pair_Busiest, bare, true)->Unit(benchmark::kMillisecond);
// A save waits on the disk: wall time is what the player waits.
BENCHMARK_CAPTURE(Pair_Save, game, SaveWork::Game)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Pair_Save, bare, SaveWork::Bare)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Pair_SaveDurable, game, SaveWork::Game)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Pair_SaveDurable, bare, SaveWork::BareDurable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SaveParts, serialise, SaveWork::SerialiseOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SaveParts, store, SaveWork::StoreOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
