// The yardstick of the game's start-up: a bare SDL program that does what any
// game must before its first frame, with nothing of ours in between (only the
// clock of plat/LaunchClock.h, a header, is shared with the game). It opens
// video and audio, a 360 x 640 window with the renderer the game would pick,
// decodes the pictures the game decodes before its title and uploads them,
// then presents one frame and prints the time and the peak memory, in the same
// words as `kelto --measure-startup`.
//
//   kelto_barestart DATA_DIR
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "plat/LaunchClock.h"

int main(int argc, char** argv) {
    const auto mainEntry = std::chrono::steady_clock::now();
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelto_barestart DATA_DIR\n");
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
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    Mix_CloseAudio();
    SDL_Quit();
    return 0;
}
