/*
 * Runs DataCheck::problem on one file of each listed kind: first absent, then whole, then spoiled
 * in several ways. Whole bytes are read from KELTO_DATA_DIR and written under a temporary asset
 * root, so the damage is done to copies. Two tables drive the loop: kSamples names the files and
 * kDamages the ways to spoil them, and a flag in each decides which pairs are tried.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "plat/Assets.h"
#include "plat/DataCheck.h"

namespace fs = std::filesystem;
using plat::Assets;
using plat::DataCheck;
using plat::DataKind;

namespace {

using Bytes = std::string;

// A file that cannot be opened gives an empty result, which the size assertion in the test turns
// into a failure.
Bytes readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// One generated file of each kind, the bytes a damage starts from.
struct Sample {
    DataKind kind;
    const char* file;
    bool seesEveryByte; ///< its checksums and its closing mark show a byte lost or changed anywhere
};
const Sample kSamples[] = {
    {DataKind::Picture, "KeltoCharacters.png", true},
    {DataKind::Xml, "assets/pics/actors/font.xml", false},
    {DataKind::VectorFont, "assets/fonts/KeltoFont.ttf", false},
    {DataKind::Sound, "assets/sound/Attack.wav", false},
    {DataKind::Music, "assets/music/lose.mp3", true},
};

/// A damage done to a file: its bytes in, the damaged bytes out (given another kind's bytes too).
struct Damage {
    const char* name;
    // Set for damage too small to show without checksums; it is tried just on samples with
    // seesEveryByte.
    bool seenByChecksumsOnly;
    std::function<Bytes(const Bytes& own, const Bytes& foreign)> apply;
};
const Damage kDamages[] = {
    {"empty", false, [](const Bytes&, const Bytes&) { return Bytes(); }},
    {"cut in half", false, [](const Bytes& b, const Bytes&) { return b.substr(0, b.size() / 2); }},
    {"cut by one byte", true, [](const Bytes& b, const Bytes&) { return b.substr(0, b.size() - 1); }},
    {"another kind's bytes", false, [](const Bytes&, const Bytes& other) { return other; }},
    {"one byte flipped at three fifths", true,
     [](const Bytes& b, const Bytes&) {
         Bytes out = b;
         // The XOR flips a single bit, so the byte is sure to differ. For 1000 bytes the index is
         // 600.
         out[out.size() * 3 / 5] = static_cast<char>(out[out.size() * 3 / 5] ^ 0x10);
         return out;
     }},
};

class DataCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldRoot_ = Assets::root();
        dir_ = fs::temp_directory_path() / ("kelto_datacheck_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        // The directory does not exist yet; put creates it, so a file not yet put is missing.
        Assets::setRoot(dir_.string());
    }
    void TearDown() override {
        Assets::setRoot(oldRoot_);
        fs::remove_all(dir_);
    }
    void put(const std::string& file, const Bytes& bytes) {
        fs::create_directories((dir_ / file).parent_path());
        // The unnamed stream closes at the end of the statement, so the bytes are written out
        // before the check reads them.
        std::ofstream(dir_ / file, std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string oldRoot_;
    fs::path dir_;
};

} // namespace

TEST_F(DataCheckTest, EachKindReadsWhenWholeAndIsMissingOrDamagedOtherwise) {
    const std::size_t n = std::size(kSamples);
    for (std::size_t i = 0; i < n; ++i) {
        const Sample& s = kSamples[i];
        SCOPED_TRACE(s.file);
        const Bytes whole = readFile(fs::path(KELTO_DATA_DIR) / s.file);
        ASSERT_GT(whole.size(), 100u) << "the generated data is built";
        // Takes the next sample's file, wrapping round so that the last one gets the first one's
        // bytes. Neighbours differ in kind, so these bytes are foreign.
        const Bytes foreign = readFile(fs::path(KELTO_DATA_DIR) / kSamples[(i + 1) % n].file);

        EXPECT_EQ(DataCheck::problem(s.file, s.kind), "missing");
        put(s.file, whole);
        EXPECT_EQ(DataCheck::problem(s.file, s.kind), "");
        for (const Damage& d : kDamages) {
            // The picture and the music go through all five damages; the other three samples skip
            // two of them.
            if (d.seenByChecksumsOnly && !s.seesEveryByte) continue;
            SCOPED_TRACE(d.name);
            put(s.file, d.apply(whole, foreign));
            // Searching backwards from position 0 can match just at the start, so this is a prefix
            // test: 0 when the text begins with it, npos otherwise.
            EXPECT_EQ(DataCheck::problem(s.file, s.kind).rfind("damaged: ", 0), 0u)
                << DataCheck::problem(s.file, s.kind);
        }
        fs::remove(dir_ / s.file);
    }
}
