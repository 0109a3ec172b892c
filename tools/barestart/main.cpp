// The yardstick of the game's start-up: a bare SDL program that does what any
// game must before its first frame, with nothing of ours in between (only the
// clock of plat/LaunchClock.h, a header, is shared with the game). It opens
// video and audio, a 360 x 640 window with the renderer the game would pick,
// decodes the pictures the game decodes before its title and uploads them,
// then presents one frame and prints the time and the peak memory, in the same
// words as `kelto --measure-startup`.
//
// With --wait it is the yardstick of a still screen instead: after that frame
// it waits on events for five seconds and then the given seconds more, and
// prints its CPU time per wall second over the latter, as the window check's
// still run prints the game's.
//
//   kelto_barestart DATA_DIR
//   kelto_barestart --wait SECONDS DATA_DIR
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "plat/LaunchClock.h"

namespace {

using plat::cpuSeconds;
using plat::wallSeconds;

/// Waits on the window's events until `seconds` of wall time have passed; a quit ends it early.
void waitOnEvents(double seconds) {
    const double until = wallSeconds() + seconds;
    for (double now = wallSeconds(); now < until; now = wallSeconds()) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, static_cast<int>((until - now) * 1000) + 1) && e.type == SDL_QUIT) return;
    }
}

} // namespace

int main(int argc, char** argv) {
    const auto mainEntry = std::chrono::steady_clock::now();
    double waitSeconds = -1;
    if (argc == 4 && !std::strcmp(argv[1], "--wait")) {
        waitSeconds = std::atof(argv[2]);
        argv += 2;
        argc -= 2;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelto_barestart [--wait SECONDS] DATA_DIR\n");
        return 2;
    }
    const std::string data = argv[1];
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "kelto_barestart: %s\n", SDL_GetError());
        return 1;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
        Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024);
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 360, 640,
                                          SDL_WINDOW_SHOWN);
    if (!window) {
        std::fprintf(stderr, "kelto_barestart: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        std::fprintf(stderr, "kelto_barestart: %s\n", SDL_GetError());
        return 1;
    }
    const char* pictures[] = {"loadingtext.png", "taptocontinue.png", "assets/pics/actors/font.png", "wallsheet.png",
                              "KeltoCharacters.png"};
    std::vector<SDL_Texture*> textures;
    for (const char* p : pictures) {
        const std::string file = data + "/" + p;
        SDL_Surface* s = IMG_Load(file.c_str());
        if (!s) {
            std::fprintf(stderr, "kelto_barestart: cannot decode %s: %s\n", file.c_str(), IMG_GetError());
            return 1;
        }
        textures.push_back(SDL_CreateTextureFromSurface(r, s));
        SDL_FreeSurface(s);
    }
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderCopy(r, textures.front(), nullptr, nullptr);
    SDL_RenderPresent(r);
    std::printf("first title frame after %.1f ms\npeak memory %.1f MiB\n", plat::msSinceLaunch(mainEntry),
                plat::peakMemoryMiB());
    if (waitSeconds >= 0) {
        waitOnEvents(5.0);
        const double cpu0 = cpuSeconds(), wall0 = wallSeconds();
        waitOnEvents(waitSeconds);
        const double wall = wallSeconds() - wall0;
        std::printf("still bare: %.4f core over %.1f s\n", (cpuSeconds() - cpu0) / wall, wall);
    }
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    Mix_CloseAudio();
    SDL_Quit();
    return 0;
}
