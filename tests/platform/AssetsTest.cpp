/*
 * Exercises bitmap and text loading against a real temporary folder that the fixture fills before
 * each test and deletes afterwards. The asset root, the queue of pending loads and the trace sink
 * are shared by the whole process, so the fixture sets them up and puts them back around every
 * test. Synchronous loads report failure by throwing an AssetError that names the path.
 * Asynchronous loads only queue work; processDeferred later runs the callbacks, with a null bitmap
 * for a failed load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <SDL.h>

#include "plat/Assets.h"
#include "plat/Services.h"

namespace fs = std::filesystem;
using plat::AssetError;
using plat::Assets;
using plat::Bitmap;
using plat::BitmapPtr;

namespace {

/// A temporary asset root with a small picture and a text in it.
class AssetRoot : public ::testing::Test {
protected:
    void SetUp() override {
        oldRoot_ = Assets::root();
        // The process id keeps test processes that run at the same time out of each other's
        // folders; the remove_all below clears what an aborted run may have left under the same
        // id.
        dir_ = fs::temp_directory_path() / ("kelto_assets_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "assets/pics/hud");
        Assets::setRoot(dir_.string());
        Assets::clearPendingForTest();
        // The sink holds a pointer to this fixture, so TearDown has to reset it before the fixture
        // is destroyed.
        plat::Trace::setSink([this](const std::string& l) { trace_.push_back(l); });

        auto bmp = Bitmap::blank(3, 2, 0xFF000000);
        setPixel(*bmp, 0, 0, 0xFF123456);
        setPixel(*bmp, 2, 1, 0x80ABCDEF);   // half transparent: alpha is not part of the colour
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // picture.
        ASSERT_TRUE(bmp->savePng((dir_ / "assets/pics/hud/map.png").string()));
        std::ofstream(dir_ / "wallsheet.xml") << "<TextureAtlas/>\n";
        std::ofstream(dir_ / "broken.png") << "not a picture";
    }
    void TearDown() override {
        Assets::clearPendingForTest();
        Assets::setRoot(oldRoot_);
        plat::Trace::resetSink();
        fs::remove_all(dir_);
    }
    static void setPixel(Bitmap& b, int x, int y, uint32_t argb) {
        // Rows are pitch bytes apart, which can be more than width * 4, so the row start must come
        // from the pitch.
        auto* row = static_cast<uint8_t*>(b.surface()->pixels) + y * b.surface()->pitch;
        std::memcpy(row + x * 4, &argb, 4);
    }
    std::string oldRoot_;
    fs::path dir_;
    std::vector<std::string> trace_;
};

} // namespace

TEST_F(AssetRoot, PixelsReadAsRgbAndOutsideReadsBlack) {
    BitmapPtr bmp = Assets::loadBitmap("assets/pics/hud/map.png");
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->width(), 3);
    EXPECT_EQ(bmp->height(), 2);
    struct Case {
        int x, y;
        uint32_t rgb;
    };
    // Each edge is tested one pixel outside. The last case is the smallest int, written as a
    // subtraction because 2147483648 does not fit an int literal.
    const Case cases[] = {{0, 0, 0x123456}, {2, 1, 0xABCDEF}, {1, 0, 0x000000}, {-1, 0, 0}, {0, -1, 0},
                          {3, 0, 0},        {0, 2, 0},        {100000, 5, 0},   {-2147483647 - 1, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(bmp->getPixel(c.x, c.y), c.rgb) << c.x << "," << c.y;

    auto blank = Bitmap::blank(605, 487);
    EXPECT_EQ(blank->getPixel(604, 486), 0u);
    // A bitmap without a surface acts as an empty picture: size 0 and black everywhere.
    Bitmap empty(nullptr);
    EXPECT_EQ(empty.getPixel(0, 0), 0u);
    EXPECT_EQ(empty.width(), 0);
}

TEST_F(AssetRoot, OtherPixelFormatsAreConvertedToArgb) {
    SDL_Surface* rgb24 = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_TRUE(rgb24);
    SDL_FillRect(rgb24, nullptr, SDL_MapRGB(rgb24->format, 0x11, 0x22, 0x33));
    Bitmap b(rgb24);
    EXPECT_EQ(b.surface()->format->format, SDL_PIXELFORMAT_ARGB8888);
    // Reads the second pixel, which would come out wrong if the three-byte source pixels were
    // still read in four-byte steps.
    EXPECT_EQ(b.getPixel(1, 0), 0x112233u);
}

TEST_F(AssetRoot, TextsLoadAndMissingOrBrokenFilesNameTheFile) {
    EXPECT_EQ(Assets::loadText("wallsheet.xml"), "<TextureAtlas/>\n");
    EXPECT_TRUE(Assets::exists("wallsheet.xml"));
    EXPECT_FALSE(Assets::exists("nothing.xml"));
    EXPECT_FALSE(Assets::exists("assets"));   // a folder is not an asset
    for (const char* path : {"nothing.xml", "assets/pics/none.png"}) {
        try {
            if (std::string(path).ends_with(".png"))
                Assets::loadBitmap(path);
            else
                Assets::loadText(path);
            // Reached only when nothing was thrown; an exception of another type leaves the try
            // block and fails the test too.
            ADD_FAILURE() << path;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
    try {
        Assets::loadBitmap("broken.png");
        ADD_FAILURE();
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("broken.png"), std::string::npos);
    }
}

TEST_F(AssetRoot, PathsThatLeaveTheRootAreRefused) {
    // This file really exists next to the root, so the refusals below come from the path and not
    // from a missing file.
    std::ofstream(dir_.parent_path() / "kelto_outside.txt") << "secret";
    const std::vector<std::string> bad = {"../kelto_outside.txt", "assets/../../kelto_outside.txt", "/etc/passwd",
                                          "", "assets/pics/../../../x", ".."};
    for (const auto& p : bad) {
        SCOPED_TRACE(p);
        EXPECT_THROW(Assets::resolve(p), AssetError);
        EXPECT_THROW(Assets::loadText(p), AssetError);
        EXPECT_FALSE(Assets::exists(p));
    }
    fs::remove(dir_.parent_path() / "kelto_outside.txt");
    EXPECT_EQ(Assets::resolve("assets/pics/hud/map.png"), (dir_ / "assets/pics/hud/map.png").string());
    EXPECT_NO_THROW(Assets::resolve("./wallsheet.xml"));
}

TEST_F(AssetRoot, AsyncLoadsArriveOnTheNextDeliveryInOrder) {
    std::vector<std::string> got;
    // Follow the order: both outer callbacks run in the first delivery, and the inner load queued
    // there waits for the second.
    Assets::loadBitmapAsync("assets/pics/hud/map.png", [&](BitmapPtr b) {
        got.push_back(b ? "map " + std::to_string(b->getPixel(0, 0)) : "null");
        // A load queued by a delivery arrives one delivery later.
        Assets::loadBitmapAsync("assets/pics/hud/map.png", [&](BitmapPtr b2) { got.push_back(b2 ? "again" : "null"); });
    });
    Assets::loadBitmapAsync("missing.png", [&](BitmapPtr b) { got.push_back(b ? "missing?" : "null"); });
    EXPECT_TRUE(got.empty());   // never inside the call
    EXPECT_EQ(Assets::pendingLoads(), 2u);
    Assets::processDeferred();
    // The pixel is printed in decimal, so the first entry reads "map 1193046". The missing file
    // still takes its place in the order, as a null.
    EXPECT_EQ(got, (std::vector<std::string>{"map " + std::to_string(0x123456), "null"}));
    EXPECT_EQ(Assets::pendingLoads(), 1u);
    bool tracedMissing = false;
    for (const auto& l : trace_) tracedMissing |= l.find("missing.png") != std::string::npos;
    EXPECT_TRUE(tracedMissing);
    Assets::processDeferred();
    EXPECT_EQ(got.back(), "again");
    EXPECT_EQ(Assets::pendingLoads(), 0u);
}
