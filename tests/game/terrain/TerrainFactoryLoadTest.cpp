// The start-up chain over the generated data: font, wall atlas, character
// atlas; what a damaged data folder does; the placeholder for a missing picture.
#include "terrain/TerrainFactory.h"

#include "plat/Assets.h"
#include "plat/Runtime.h"
#include "plat/Services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using kelto::TerrainFactory;

namespace {

// TerrainFactory, Assets, Trace and Runtime keep process-wide state, so the fixture clears it on
// both sides of a test. What one test loads, defers or breaks must not reach the next.
class Loading : public ::testing::Test {
protected:
    // Deferred loads still waiting would otherwise run in this test's first processDeferred and
    // upset the step-by-step counts.
    void SetUp() override {
        plat::Assets::clearPendingForTest();
        TerrainFactory::releaseAll();
        // The sink captures this fixture, so it must be taken out in TearDown before the fixture
        // is destroyed.
        plat::Trace::setSink([this](const std::string& line) { traces.push_back(line); });
    }
    // Clearing the pending loads also drops done-callbacks that hold references to locals of the
    // test body, which are gone by now.
    void TearDown() override {
        plat::Assets::clearPendingForTest();
        TerrainFactory::releaseAll();
        plat::Trace::resetSink();
        // The failing loads leave an exit request standing, while the first test expects none, so
        // the runtime is shut down between tests.
        plat::Runtime::get().shutdown();
        // The path stays empty in tests that never call makeScratch, and then there is nothing to
        // delete.
        if (!scratch.empty()) fs::remove_all(scratch);
        // The assets root may still point at the scratch folder just deleted.
        plat::Assets::setRoot(KELTO_DATA_DIR);
    }
    /// A data folder holding only the font and the files named here, copied from the generated data.
    void makeScratch(const std::vector<std::string>& files) {
        // The test's name is part of the folder's name, so two tests of this suite do not share
        // one.
        scratch = fs::temp_directory_path() / ("kelto_load_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of an earlier run, or of the case before, would hide a file meant to be
        // absent.
        fs::remove_all(scratch);
        std::vector<std::string> all{"assets/pics/actors/font.png", "assets/pics/actors/font.xml"};
        all.insert(all.end(), files.begin(), files.end());
        for (const std::string& f : all) {
            // Names differ in depth: "wallsheet.png" lies in the root, the XML files under
            // assets/pics/actors.
            fs::create_directories((scratch / f).parent_path());
            // copy_file throws when the target exists, so a file may be listed only once and the
            // font files not at all.
            fs::copy_file(fs::path(KELTO_DATA_DIR) / f, scratch / f);
        }
        plat::Assets::setRoot(scratch.string());
    }
    fs::path scratch;
    std::vector<std::string> traces;
};

} // namespace

// The font is read inside init itself, and each processDeferred call carries the chain one step
// further: the wall atlas on the first, the character atlas and the callback on the second.
TEST_F(Loading, FontAtOnceThenWallAtlasThenCharacterAtlas) {
    plat::Assets::setRoot(KELTO_DATA_DIR);
    int loaded = 0;
    TerrainFactory::init([&] { ++loaded; });
    EXPECT_TRUE(TerrainFactory::bitmapFont);
    EXPECT_FALSE(TerrainFactory::wallAtlas);
    EXPECT_FALSE(TerrainFactory::textureAtlas);
    plat::Assets::processDeferred();
    ASSERT_TRUE(TerrainFactory::wallAtlas);
    EXPECT_FALSE(TerrainFactory::textureAtlas);
    EXPECT_EQ(loaded, 0);
    plat::Assets::processDeferred();
    ASSERT_TRUE(TerrainFactory::textureAtlas);
    EXPECT_EQ(loaded, 1) << "the shell hears once that loading is done";
    // A third pass with nothing left to load shows that the callback is not repeated.
    plat::Assets::processDeferred();
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(TerrainFactory::loadError().empty());
    EXPECT_FALSE(plat::Runtime::get().exitRequested());
    EXPECT_TRUE(TerrainFactory::wallAtlas->getTexture("castle_floor"));
    // getTextures looks up by prefix, so this asks for at least six frames whose names begin with
    // "Kelto".
    EXPECT_GE(TerrainFactory::textureAtlas->getTextures("Kelto").size(), 6u);
}

// Each case breaks the chain at one file and checks that it stops there: the callback is not
// called, the later atlas stays empty, the error names the file and an exit is requested.
TEST_F(Loading, AMissingOrDamagedAtlasEndsTheRunWithAClearError) {
    struct Case {
        const char* label;
        std::vector<std::string> files;
        const char* damaged; // file overwritten with junk, or nullptr
        const char* named;   // what the error must name
        // True only where both wall files are good and the failure comes one step later, at the
        // character atlas.
        bool wallLoads;
    } cases[] = {
        {"no wall picture", {"assets/pics/actors/wallsheet.xml"}, nullptr, "wallsheet.png", false},
        {"damaged wall XML", {"wallsheet.png", "assets/pics/actors/wallsheet.xml"}, "assets/pics/actors/wallsheet.xml",
         "wallsheet.xml", false},
        {"no character XML", {"wallsheet.png", "assets/pics/actors/wallsheet.xml", "KeltoCharacters.png"}, nullptr,
         "KeltoCharacters.xml", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one test, so each needs a fresh start of its own. An exit request or
        // atlas left from the case before would decide the expectations below.
        plat::Runtime::get().shutdown();
        TerrainFactory::releaseAll();
        if (!scratch.empty()) fs::remove_all(scratch);
        makeScratch(c.files);
        // This replaces the good copy with an attribute that never closes. The temporary stream is
        // closed at the end of the statement, so the text is on disk before init reads it.
        if (c.damaged) std::ofstream(scratch / c.damaged) << "<TextureAtlas imagePath=";
        bool loaded = false;
        TerrainFactory::init([&] { loaded = true; });
        EXPECT_TRUE(TerrainFactory::bitmapFont);
        // Two passes are all that a good load needs, so a callback not called by then means the
        // chain stopped and is not merely waiting.
        plat::Assets::processDeferred();
        plat::Assets::processDeferred();
        EXPECT_FALSE(loaded) << "no title over missing pictures";
        EXPECT_EQ(static_cast<bool>(TerrainFactory::wallAtlas), c.wallLoads);
        EXPECT_FALSE(TerrainFactory::textureAtlas);
        EXPECT_NE(TerrainFactory::loadError().find(c.named), std::string::npos) << TerrainFactory::loadError();
        EXPECT_TRUE(plat::Runtime::get().exitRequested());
    }
}

// Both atlases are complete here, so the font alone can cause the failure.
TEST_F(Loading, AFontThatCannotBeReadEndsTheRunWithAClearError) {
    struct Case {
        const char* label;
        const char* file;   // emptied, or removed
        bool remove;
    } cases[] = {
        {"empty font XML", "assets/pics/actors/font.xml", false},
        {"no font picture", "assets/pics/actors/font.png", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        plat::Runtime::get().shutdown();
        TerrainFactory::releaseAll();
        if (!scratch.empty()) fs::remove_all(scratch);
        makeScratch({"wallsheet.png", "assets/pics/actors/wallsheet.xml", "KeltoCharacters.png",
                     "assets/pics/actors/KeltoCharacters.xml"});
        // Opening with trunc and writing nothing leaves a file of zero length, which is present
        // but has no content. The other case has no file at all.
        if (c.remove) fs::remove(scratch / c.file);
        else std::ofstream(scratch / c.file, std::ios::trunc);
        bool loaded = false;
        TerrainFactory::init([&] { loaded = true; });
        plat::Assets::processDeferred();
        plat::Assets::processDeferred();
        EXPECT_FALSE(loaded) << "no title without its text";
        EXPECT_FALSE(TerrainFactory::bitmapFont);
        // The error is searched for the bare file name, such as "font.xml", whatever folder stands
        // before it.
        const std::string name = fs::path(c.file).filename().string();
        EXPECT_NE(TerrainFactory::loadError().find(name), std::string::npos) << TerrainFactory::loadError();
        EXPECT_TRUE(plat::Runtime::get().exitRequested());
    }
}

// Asking for an unknown name gives a usable picture rather than null, and the trace is written
// once for a name, however often it is asked for.
TEST_F(Loading, MissingPicturesShowAPlaceholderAndTraceOnce) {
    plat::Assets::setRoot(KELTO_DATA_DIR);
    TerrainFactory::init();
    plat::Assets::processDeferred();
    plat::Assets::processDeferred();
    ASSERT_TRUE(TerrainFactory::textureAtlas);
    // Lines traced while loading are dropped, so the count below covers the lookups alone.
    traces.clear();
    const auto a = TerrainFactory::getTexture(TerrainFactory::textureAtlas, "no_such_picture");
    const auto b = TerrainFactory::getTexture(TerrainFactory::textureAtlas, "no_such_picture");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, TerrainFactory::placeholder());
    EXPECT_EQ(a, b);
    // A clip with no matching frames still gets one frame.
    auto clip = TerrainFactory::newClip(TerrainFactory::textureAtlas, "no_such_clip_", 12);
    EXPECT_EQ(clip->numFrames(), 1);
    // Three lookups give two lines, because the second request for "no_such_picture" adds none.
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_NE(traces[0].find("no_such_picture"), std::string::npos);
    EXPECT_NE(traces[1].find("no_such_clip_"), std::string::npos);
    // Present names come straight from the atlas.
    EXPECT_EQ(TerrainFactory::getTexture(TerrainFactory::textureAtlas, "hudmain_front"),
              TerrainFactory::textureAtlas->getTexture("hudmain_front"));
    EXPECT_EQ(TerrainFactory::newClip(TerrainFactory::textureAtlas, "Rat", 6)->numFrames(),
              static_cast<int>(TerrainFactory::textureAtlas->getTextures("Rat").size()));
}
