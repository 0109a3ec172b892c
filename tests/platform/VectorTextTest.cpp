/*
 * Renders VectorText into an in-memory surface with SDL's software renderer and judges the result
 * by counting lit pixels, so no window is needed. The fixture points the shared asset root at the
 * system's font folder, and the drawing tests depend on DejaVu Sans being installed there. Each
 * check draws the tree first and then reads the surface.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "plat/Assets.h"
#include "plat/Display.h"
#include "plat/Render.h"
#include "plat/Services.h"
#include "plat/VectorText.h"

using namespace plat;

namespace {

// The system's copy of the free font the asset build installs as the game's vector font.
class VectorTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldRoot_ = Assets::root();
        Assets::setRoot("/usr/share/fonts/truetype");
        // 32 bits per pixel is what lets pixel() read the surface as uint32_t values.
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 160, 120, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_NE(renderer_, nullptr);
    }
    void TearDown() override {
        // The renderer draws into the surface, so it has to go first. Fonts loaded under the test
        // root are released before the old root returns.
        destroyRenderer(renderer_);
        SDL_FreeSurface(target_);
        VectorText::releaseFonts();
        Assets::setRoot(oldRoot_);
    }
    void draw(const DisplayObject& root) {
        // Clearing to black means that a nonzero colour can only come from the drawn tree.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        renderTree(renderer_, root);
        // SDL may queue drawing commands; presenting flushes them to the surface before the pixels
        // are read.
        SDL_RenderPresent(renderer_);
    }
    uint32_t pixel(int x, int y) const {
        // The pitch is in bytes and may include padding, hence the division by 4 instead of using
        // the width. The mask drops alpha, which would make the opaque black background count as
        // lit.
        return static_cast<const uint32_t*>(target_->pixels)[y * (target_->pitch / 4) + x] & 0xFFFFFF;
    }
    // Lit pixels inside [x0, x1) x [y0, y1) and the channels any of them carries.
    int lit(int x0, int y0, int x1, int y1, uint32_t* channels = nullptr) const {
        int n = 0;
        uint32_t any = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (uint32_t p = pixel(x, y)) {
                    ++n;
                    // The OR gathers every channel used, so a single greenish edge pixel would
                    // show up in a red text.
                    any |= p;
                }
        if (channels) *channels = any;
        return n;
    }

    std::string oldRoot_;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

const char* kFont = "dejavu/DejaVuSans.ttf";

} // namespace

TEST_F(VectorTextTest, DrawsTintedTextInsideItsBoxAndCutsRowsBelowIt) {
    Sprite root;
    // At (5, 5) the box covers x from 5 up to 155, while its height of 200 runs past the 120-pixel
    // surface.
    auto text = std::make_shared<VectorText>(kFont, 150, 200, 16, 0xFFFFFF);
    text->x = 5;
    text->y = 5;
    root.addChild(text);
    EXPECT_EQ(text->width(), 150);
    EXPECT_EQ(text->height(), 200);
    EXPECT_FALSE(text->bold());

    draw(root);
    EXPECT_EQ(lit(0, 0, 160, 120), 0) << "an empty field draws nothing";
    EXPECT_EQ(text->rowCount(), 0);

    text->setText("Game Paused!");
    draw(root);
    uint32_t channels = 0;
    EXPECT_GT(lit(5, 5, 155, 30, &channels), 20);
    EXPECT_EQ(lit(0, 30, 160, 120), 0) << "one row at size 16";
    EXPECT_EQ(text->rowCount(), 1);

    text->setColor(0xCB0000);
    draw(root);
    EXPECT_GT(lit(5, 5, 155, 30, &channels), 20);
    EXPECT_EQ(channels & 0x00FFFF, 0u) << "a red tint leaves green and blue dark";

    // Wrapped at the box width; rows below a short box are not drawn.
    text->setText("one two three four five six seven eight nine ten eleven twelve");
    // The box now ends at y = 25, and the check from 26 leaves one row of slack. The row count
    // still includes wrapped rows that are not drawn.
    text->setHeight(20);
    draw(root);
    EXPECT_GT(text->rowCount(), 2);
    EXPECT_EQ(lit(0, 26, 160, 120), 0);
    EXPECT_EQ(text->height(), 20) << "the box keeps its size whatever the text";
}

TEST_F(VectorTextTest, HitsOverTheWholeBox) {
    Sprite root;
    auto text = std::make_shared<VectorText>(kFont, 100, 200, 16);
    text->setText("x");
    root.addChild(text);
    // No drawing is needed first, and the point lies far from the single letter but inside the 100
    // by 200 box.
    EXPECT_EQ(root.hitTest(95, 190), text.get());
    EXPECT_EQ(root.hitTest(105, 10), nullptr);
}

TEST_F(VectorTextTest, AMissingFontDrawsNothingAndIsTracedOnce) {
    int traced = 0;
    Trace::setSink([&](const std::string& line) {
        if (line.find("no-such-font.ttf") != std::string::npos) ++traced;
    });
    Sprite root;
    // Two fields share the missing path and are drawn twice, yet one trace line is expected. The
    // counter ignores the third path, which only has to draw nothing.
    for (const char* path : {"dejavu/no-such-font.ttf", "dejavu/no-such-font.ttf", "../escape.ttf"}) {
        auto text = std::make_shared<VectorText>(path, 100, 50, 16);
        text->setText("hidden");
        root.addChild(text);
    }
    draw(root);
    draw(root);
    // The sink refers to a local counter, so it must be removed before the test returns.
    Trace::resetSink();
    EXPECT_EQ(lit(0, 0, 160, 120), 0);
    EXPECT_EQ(traced, 1);
}
