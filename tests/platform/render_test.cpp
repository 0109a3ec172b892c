#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "plat/Display.h"
#include "plat/Render.h"

using namespace plat;

namespace {

uint32_t pixel(SDL_Surface* s, int x, int y) {
    return static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
}

::testing::AssertionResult near(uint32_t got, uint32_t want) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int g = (got >> shift) & 0xFF, w = (want >> shift) & 0xFF;
        if (std::abs(g - w) > 1) {
            char text[64];
            std::snprintf(text, sizeof text, "0x%08X != 0x%08X", got, want);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace

// One frame drawn on the software renderer and read back: blending over the stage colour,
// a tinted atlas frame with trim offsets, mirroring and a half-transparent parent.
TEST(RenderPixels, SoftwareRendererFrame) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 320, 568, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(r, nullptr);

    // A 4x2 picture: left half white, right half green.
    SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            static_cast<uint32_t*>(pic->pixels)[y * (pic->pitch / 4) + x] = x < 2 ? 0xFFFFFFFF : 0xFF00FF00;
    auto page = Texture::fromSurface(pic);
    SDL_FreeSurface(pic);

    Stage stage(320, 568);
    stage.color = 0x294A3B;
    auto red = std::make_shared<Quad>(40, 40, 0xFF0000);
    red->setAlpha(0.5f);
    stage.addChild(red);

    // The white half as a frame trimmed by 2 px on the left inside a 4x2 logical picture,
    // drawn 10x scaled and tinted blue: columns 0..19 are empty, 20..39 blue.
    auto white = Texture::region(page, Rect{0, 0, 2, 2}, Rect{-2, 0, 4, 2});
    auto img = std::make_shared<Image>(white);
    img->color = 0x0000FF;
    img->x = 100;
    img->scaleX = img->scaleY = 10;
    stage.addChild(img);

    // The whole picture mirrored: the green half lands on the left.
    auto holder = std::make_shared<Sprite>();
    holder->setAlpha(0.5f);
    auto mirrored = std::make_shared<Image>(page);
    mirrored->scaleX = -10;
    mirrored->scaleY = 10;
    mirrored->x = 240;
    holder->addChild(mirrored);
    auto solid = std::make_shared<Quad>(10, 10, 0xFFFFFF);   // alpha multiplied down: 0.5
    solid->y = 100;
    holder->addChild(solid);
    stage.addChild(holder);

    clearToStageColor(r, stage);
    renderTree(r, stage);
    SDL_RenderPresent(r);

    EXPECT_TRUE(near(pixel(target, 20, 20), 0xFF94241D));   // red at 0.5 over the stage colour
    EXPECT_TRUE(near(pixel(target, 60, 20), 0xFF294A3B));   // nothing drawn
    EXPECT_TRUE(near(pixel(target, 110, 10), 0xFF294A3B));  // the trimmed-away part
    EXPECT_TRUE(near(pixel(target, 130, 10), 0xFF0000FF));  // tinted frame
    EXPECT_TRUE(near(pixel(target, 205, 10), 0xFF14A51D));  // mirrored: green half first, at 0.5
    EXPECT_TRUE(near(pixel(target, 235, 10), 0xFF94A49D));  // then white at 0.5
    EXPECT_TRUE(near(pixel(target, 5, 105), 0xFF94A49D));

    destroyRenderer(r);
    SDL_FreeSurface(target);
}
