// One frame of the game with the full HUD over the busy board while a line of
// Quillsh types, one character a frame (the line, the objective banner and the
// barrier's flash start again once they are over, so every frame is as busy):
//
//   HudFrame/logic: the clocks, timers, tweens and clips of a frame and the HUD's typing step;
//   HudFrame/draw:  the drawing of that frame (software renderer at the player's 360 x 640);
//   HudFrame/step:  the runtime's whole step, both together.
//
// The counter "pictures" is the number of pictures and fills handed to the renderer in the last
// frame; "draws" is the drawing calls SDL received per drawn frame (pictures of one page in a row
// go out together, and a cached layer is one copy).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "BenchRuntime.h"
#include "TestBoard.h"
#include "core/Registry.h"
#include "hud/HealthBall.h"
#include "hud/Hud.h"
#include "hud/ObjectiveText.h"
#include "plat/Clock.h"
#include "plat/Render.h"
#include "plat/Runtime.h"
#include "plat/Timers.h"
#include "plat/Tween.h"
#include "progress/SavedClasses.h"
#include "states/GameState.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"

using namespace kelto;

namespace {

constexpr int kWindowW = 360, kWindowH = 640;
constexpr float kStageW = 320, kStageH = 480;
constexpr double kFrame = 1.0 / 60;

bool ready() { return bench::headlessGameRuntime(kWindowW, kWindowH); }

/// The busy board with the full HUD on the running display.
struct HudScene {
    std::shared_ptr<Level> level;
    std::shared_ptr<Hud> hud;

    HudScene() {
        testboard::Options o;
        o.monsters = 20;
        level = testboard::build(o);
        testboard::centreOnHero(*level, kStageW, kStageH);
        auto& display = plat::Runtime::get().display();
        display.setLogicalSize(kStageW, kStageH);
        display.stage().addChild(level->spriteBitmap);
        hud = std::static_pointer_cast<Hud>(testboard::buildHud());
        display.stage().addChild(hud);
        display.start();
    }
    ~HudScene() {
        auto& display = plat::Runtime::get().display();
        display.stop();
        display.stage().removeChildren();
        level->cleanUp();
        Registry::gameState->hud.reset();
        Registry::gameState->level.reset();
    }
    /// The HUD's typing step; a typed line starts again, and so do a banner and a barrier flash gone.
    void type() {
        if (!hud->objectiveText || !hud->objectiveText->parent())
            hud->playObjectiveText(TextConversations::levelOneObjective, 0);
        if (!hud->health->flashHealth) hud->updateHp();
        const auto c = hud->currentConversation();
        if (c && !c->isEnded() && c->currentTextIndex < c->currentTextLength()) {
            hud->updateText();
            return;
        }
        hud->playConversation(std::make_shared<Conversation>(
                                  std::vector<Dialogue>{Dialogue(testboard::kHudLine, TextConversations::QUILLSH)},
                                  Configuration::GAME),
                              true);
    }
    /// Everything of a frame but its drawing, in the runtime's order.
    void logic() {
        plat::Clock::advance(kFrame);
        plat::MsTimer::advanceAll(kFrame * 1000);
        plat::Tweener::advance(kFrame);
        plat::Runtime::get().display().scheduler().advanceTime(kFrame);
        type();
    }
};

int picturesOf(const plat::DisplayObject& o, float alpha) {
    if (!o.visible || alpha * o.alpha() <= 0) return 0;
    if (auto* s = dynamic_cast<const plat::Sprite*>(&o)) {
        int n = 0;
        for (const auto& c : s->children()) n += picturesOf(*c, alpha * o.alpha());
        return n;
    }
    if (auto* img = dynamic_cast<const plat::Image*>(&o)) return img->texture() && img->texture()->page ? 1 : 0;
    return dynamic_cast<const plat::Quad*>(&o) ? 1 : 0;
}

enum class Part { Logic, Draw, Step };

void HudFrame(benchmark::State& state, Part part) {
    if (!ready()) return state.SkipWithError("no generated atlases or no headless runtime");
    HudScene scene;
    auto& runtime = plat::Runtime::get();
    auto& stage = runtime.display().stage();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWindowW, kWindowH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    auto draw = [&] {
        plat::clearToStageColor(renderer, stage);
        SDL_RenderSetScale(renderer, kWindowW / kStageW, kWindowH / kStageH);
        plat::renderTree(renderer, stage);
        SDL_RenderPresent(renderer);
    };
    const int typing = runtime.stage().addEventListener(plat::RuntimeEvents::EnterFrame, [&](plat::Event&) {
        if (part == Part::Step) scene.type();
    });
    // The first uploads and cached layers outside the timing.
    for (int i = 0; i < 3; ++i) {
        scene.logic();
        draw();
    }
    int pictures = 0;
    long frames = 0;
    const long callsBefore = plat::RenderContext::drawCalls();
    for (auto _ : state) {
        switch (part) {
        case Part::Logic: scene.logic(); break;
        case Part::Draw:
            state.PauseTiming();
            scene.logic();
            state.ResumeTiming();
            draw();
            ++frames;
            break;
        case Part::Step:
            runtime.step(kFrame);
            ++frames;
            break;
        }
    }
    const long calls = plat::RenderContext::drawCalls() - callsBefore;
    pictures = picturesOf(stage, 1.0f);
    runtime.stage().removeEventListener(typing);
    plat::destroyRenderer(renderer);
    SDL_FreeSurface(surface);
    state.counters["pictures"] = pictures;
    if (frames > 0) state.counters["draws"] = static_cast<double>(calls) / static_cast<double>(frames);
}

} // namespace

BENCHMARK_CAPTURE(HudFrame, logic, Part::Logic)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HudFrame, draw, Part::Draw)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HudFrame, step, Part::Step)->Unit(benchmark::kMicrosecond);
