// Frame CPU time of the display on the software renderer: a stage of 300
// images and 50 movie clips against a bare clear-and-present frame.
// Median: run with --benchmark_filter=Frame (repetitions are built in).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <random>
#include <vector>

#include "plat/Display.h"
#include "plat/Render.h"

namespace {

// The stage sides are floats so that the scale in Target is a float division: 360 / 320 gives
// 1.125, where two ints would give 1.
constexpr int kWindowW = 360, kWindowH = 640;
constexpr float kStageW = 320, kStageH = 568;

struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Target() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWindowW, kWindowH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_RenderSetScale(renderer, kWindowW / kStageW, kWindowH / kStageH);
    }
    ~Target() {
        // The renderer goes first because it draws into the surface.
        plat::destroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// A 256x256 page of 64 frames of 32x32, each a filled disc on transparency.
plat::TexturePtr makePage() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // Offsets from the middle of the 32-pixel cell. The limit of 200 on the squared
            // distance is a radius of about 14.1, less than the half cell of 16, so neighbouring
            // discs do not touch.
            const int dx = x % 32 - 16, dy = y % 32 - 16;
            // The pitch is in bytes and may include padding, hence pitch / 4 pixels to a row. The
            // colour part is at most 255 * 1000 + 255 * 7 = 256785, which fits in 24 bits and
            // leaves the alpha at 0xFF.
            px[y * (s->pitch / 4) + x] = dx * dx + dy * dy < 200 ? 0xFF000000u | (x * 1000 + y * 7) : 0;
        }
    auto page = plat::Texture::fromSurface(s);
    SDL_FreeSurface(s);
    return page;
}

// The baseline: what clearing and presenting cost with nothing drawn, to be set against the full
// stage below.
void BM_BareClearPresentFrame(benchmark::State& state) {
    Target t;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(t.renderer, 0x29, 0x4A, 0x3B, 0xFF);
        SDL_RenderClear(t.renderer);
        SDL_RenderPresent(t.renderer);
    }
}
BENCHMARK(BM_BareClearPresentFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_Stage300Images50ClipsFrame(benchmark::State& state) {
    Target t;
    auto page = makePage();
    std::vector<plat::TexturePtr> frames;
    // Cuts the page row by row: i = 10 is column 2 of row 1, at (64, 32).
    for (int i = 0; i < 64; ++i)
        frames.push_back(plat::Texture::region(page, plat::Rect{float(i % 8) * 32, float(i / 8) * 32, 32, 32}));

    // One fixed seed places both images and clips, so each run draws the same scene. Adding or
    // reordering the calls to px and py moves everything after them.
    std::mt19937 rng(7);
    // Starting at -16 lets some pictures hang over the left and top edges.
    std::uniform_real_distribution<float> px(-16, kStageW), py(-16, kStageH);
    plat::Stage stage(kStageW, kStageH);
    stage.color = 0x294A3B;
    auto board = std::make_shared<plat::Sprite>();
    stage.addChild(board);
    for (int i = 0; i < 300; ++i) {
        auto img = std::make_shared<plat::Image>(frames[i % 64]);
        img->x = px(rng);
        img->y = py(rng);
        // Mirrors 60 of the 300 images; the next line tints 43, so the frame also contains flipped
        // and coloured pictures.
        if (i % 5 == 0) img->scaleX = -1;
        if (i % 7 == 0) img->color = 0xAAAAAA;
        board->addChild(img);
    }
    std::vector<std::shared_ptr<plat::MovieClip>> clips;
    for (int i = 0; i < 50; ++i) {
        // Each clip plays one row of eight frames: clip 10 has 10 % 8 = 2 and takes frames 16 to
        // 23.
        std::vector<plat::TexturePtr> f(frames.begin() + (i % 8) * 8, frames.begin() + (i % 8) * 8 + 8);
        auto clip = std::make_shared<plat::MovieClip>(f, 12);
        clip->x = px(rng);
        clip->y = py(rng);
        board->addChild(clip);
        clips.push_back(clip);
    }
    for (auto _ : state) {
        // Moving the clips on is part of the measured frame, along with the drawing.
        for (auto& c : clips) c->advanceTime(1.0 / 60);
        plat::clearToStageColor(t.renderer, stage);
        plat::renderTree(t.renderer, stage);
        SDL_RenderPresent(t.renderer);
    }
}
BENCHMARK(BM_Stage300Images50ClipsFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
