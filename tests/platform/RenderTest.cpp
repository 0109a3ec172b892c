#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "plat/Assets.h"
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

// A texture keeps the pixels of the picture it was made from without a copy of its own, and they
// stay valid after the picture goes; a picture in another format is converted.
TEST(RenderPixels, TexturesShareTheirBitmapsPixels) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(r, nullptr);

    auto bitmap = Bitmap::blank(4, 4, 0xFF3366CC);
    auto shared = Texture::fromBitmap(*bitmap);
    EXPECT_EQ(shared->page->surface, bitmap->surface());
    bitmap.reset();

    SDL_Surface* abgr = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(abgr, nullptr, SDL_MapRGBA(abgr->format, 0x11, 0x22, 0x33, 0xFF));
    auto converted = Texture::fromSurface(abgr);
    EXPECT_NE(converted->page->surface, abgr);
    SDL_FreeSurface(abgr);

    Stage stage(8, 4);
    auto left = std::make_shared<Image>(shared);
    auto right = std::make_shared<Image>(converted);
    right->x = 4;
    stage.addChild(left);
    stage.addChild(right);
    clearToStageColor(r, stage);
    renderTree(r, stage);
    SDL_RenderPresent(r);
    EXPECT_EQ(pixel(target, 1, 1), 0xFF3366CCu);
    EXPECT_EQ(pixel(target, 6, 2), 0xFF112233u);

    destroyRenderer(r);
    SDL_FreeSurface(target);
}

// Pictures of one page in a row go out in one call; another page, or a fill between them, starts
// a new one.
TEST(RenderPixels, ConsecutivePicturesOfOnePageGoOutInOneCall) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(r, nullptr);
    auto a = Texture::fromBitmap(*Bitmap::blank(4, 4, 0xFF3366CC));
    auto b = Texture::fromBitmap(*Bitmap::blank(4, 4, 0xFFCC6633));
    struct Row {
        const char* pages;   // a, b: a picture of that page; q: an opaque fill
        long calls;
    };
    const Row rows[] = {{"aaa", 1}, {"aaab", 2}, {"aaaba", 3}, {"aqa", 3}, {"", 0}};
    for (const Row& row : rows) {
        Stage stage(64, 16);
        float x = 0;
        for (const char* p = row.pages; *p; ++p, x += 5) {
            std::shared_ptr<DisplayObject> piece;
            if (*p == 'q') piece = std::make_shared<Quad>(4, 4, 0xFFFFFF);
            else piece = std::make_shared<Image>(*p == 'a' ? a : b);
            piece->x = x;
            stage.addChild(piece);
        }
        clearToStageColor(r, stage);
        const long before = RenderContext::drawCalls();
        renderTree(r, stage);
        EXPECT_EQ(RenderContext::drawCalls() - before, row.calls) << row.pages;
    }
    destroyRenderer(r);
    SDL_FreeSurface(target);
}

// Flattened sprites drawn from their caches give the pixels of plain drawing: nested, under a
// translucent parent, with translucent quads cut by the edge, on two renderers in turn, and
// without a clear first (no cache then); a renderer destroyed first takes its caches along.
TEST(RenderPixels, FlattenedSpritesMatchPlainDrawing) {
    struct Target {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 45, 37, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
        ~Target() { SDL_FreeSurface(s); }
        std::vector<uint32_t> draw(const Stage& stage, bool plain, bool clear = true) {
            RenderContext::setPlainDrawing(plain);
            SDL_RenderSetScale(r, 1.125f, 1.3333334f);
            if (clear) {
                clearToStageColor(r, stage);
            } else {
                SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
                SDL_RenderClear(r);
            }
            renderTree(r, stage);
            SDL_RenderPresent(r);
            RenderContext::setPlainDrawing(false);
            std::vector<uint32_t> px;
            for (int y = 0; y < s->h; ++y)
                for (int x = 0; x < s->w; ++x) px.push_back(pixel(s, x, y));
            return px;
        }
    };
    SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 3, 3, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int i = 0; i < 9; ++i) static_cast<uint32_t*>(pic->pixels)[i] = 0x40000000u * (i % 4) | (0x1F3D5Bu * i);
    auto page = Texture::fromSurface(pic);
    SDL_FreeSurface(pic);

    Stage stage(40, 28);
    stage.color = 0x102030;
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    auto cut = std::make_shared<Quad>(30, 9, 0x80FF40);
    cut->x = -7.3f;
    cut->y = 20.6f;
    cut->setAlpha(0.45f);
    auto opaque = std::make_shared<Quad>(11.7f, 13.2f, 0xC02060);
    opaque->x = 31.4f;
    opaque->y = -3.1f;
    auto img = std::make_shared<Image>(page);
    img->x = 3.6f;
    img->y = 2.2f;
    img->scaleX = -4.5f;
    img->scaleY = 3.3f;
    inner->addChild(img);
    inner->addChild(cut);
    inner->flatten();
    outer->addChild(inner);
    outer->addChild(opaque);
    outer->flatten();
    stage.addChild(outer);

    Target a, b;
    for (Target* t : {&a, &b, &a, &b}) {
        const auto want = t->draw(stage, true);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(t->draw(stage, false), want) << i;
    }
    outer->setAlpha(0.6f);
    img->x += 5;
    const auto want = a.draw(stage, true);
    const long made = RenderContext::cacheCounts().made;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a.draw(stage, false), want) << i;
    EXPECT_EQ(RenderContext::cacheCounts().made, made + 1);   // once it held still for two frames
    const long copies = RenderContext::cacheCounts().copies;
    EXPECT_EQ(a.draw(stage, false, false), a.draw(stage, true, false));
    EXPECT_EQ(RenderContext::cacheCounts().copies, copies);   // no clear: nothing beneath is known

    destroyRenderer(a.r);
    destroyRenderer(b.r);
    stage.removeChildren();   // the sprites and their caches go after the renderers
}
