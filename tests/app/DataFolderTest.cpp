// The game started on a data folder with one file missing or damaged: it says which file and exits 1
// before it tries to open a window. The video driver named here does not exist, so any attempt at a
// window ends in a message of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

enum class Harm { Remove, Empty, Cut, FlipAByte, OtherBytes };

struct Case {
    const char* file;
    Harm harm;
    const char* told; ///< what the message says of the file
};

// One file of each kind the game reads, removed or damaged.
const Case kCases[] = {
    {"assets/pics/hud/hex_color_map.png", Harm::Remove, "is missing"},
    {"assets/pics/hud/hex_color_map.png", Harm::FlipAByte, "is damaged: "},
    {"wallsheet.png", Harm::Cut, "is damaged: "},
    {"assets/pics/actors/KeltoCharacters.xml", Harm::Cut, "is damaged: malformed XML"},
    {"assets/pics/actors/font.xml", Harm::Remove, "is missing"},
    {"assets/fonts/KeltoFont.ttf", Harm::Empty, "is damaged: it is empty"},
    {"assets/sound/Bump.wav", Harm::OtherBytes, "is damaged: "},
    {"assets/sound/Kelto Scream.wav", Harm::Remove, "is missing"},
    {"assets/music/titlescreen.mp3", Harm::Cut, "is damaged: "},
    {"assets/music/staffroll.mp3", Harm::FlipAByte, "is damaged: "},
    {"manual/index.html", Harm::Empty, "is damaged: it is empty"},
};

/// A copy of the built data folder made of links to its files, one of which a case replaces.
class DataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("kelto_datafolder_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        for (const auto& e : fs::recursive_directory_iterator(KELTO_DATA_DIR)) {
            if (!e.is_regular_file()) continue;
            const fs::path to = dir_ / fs::relative(e.path(), KELTO_DATA_DIR);
            fs::create_directories(to.parent_path());
            fs::create_symlink(e.path(), to);
        }
    }
    void TearDown() override {
        fs::remove_all(dir_);
        fs::remove_all(dir_.string() + ".home");
    }

    void harm(const Case& c) {
        const fs::path target = dir_ / c.file;
        std::string bytes = readFile(target);
        ASSERT_GT(bytes.size(), 100u) << c.file << " is in the built data";
        fs::remove(target);
        switch (c.harm) {
        case Harm::Remove: return;
        case Harm::Empty: bytes.clear(); break;
        case Harm::Cut: bytes.resize(bytes.size() * 2 / 3); break;
        case Harm::FlipAByte: bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x01); break;
        case Harm::OtherBytes: bytes = readFile(dir_ / "taptocontinue.png"); break;
        }
        std::ofstream(target, std::ios::binary) << bytes;
    }

    /// Runs the game on the folder; its exit code, and what it wrote to stderr into `err`.
    int runGame(std::string& err) {
        const fs::path errFile = dir_.string() + ".stderr";
        const std::string cmd = "XDG_DATA_HOME='" + dir_.string() + ".home' SDL_VIDEODRIVER=no_such_driver '" +
                                std::string(KELTO_APP) + "' --data '" + dir_.string() + "' >/dev/null 2>'" +
                                errFile.string() + "'";
        const int status = std::system(cmd.c_str());
        err = readFile(errFile);
        fs::remove(errFile);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path dir_;
};

} // namespace

TEST_F(DataFolder, TheWholeFolderGetsAsFarAsTheWindow) {
    std::string err;
    EXPECT_EQ(runGame(err), 1);
    EXPECT_NE(err.find("kelto: cannot start: no window can be opened"), std::string::npos) << err;
    EXPECT_EQ(err.find("game data"), std::string::npos) << err;
}

TEST_F(DataFolder, AMissingOrDamagedFileIsNamedAndEndsTheGameBeforeTheWindow) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        SetUp();
        harm(c);
        std::string err;
        EXPECT_EQ(runGame(err), 1);
        const std::string told = "kelto: the game data in '" + dir_.string() + "' is incomplete or damaged ('" +
                                 c.file + "' " + c.told;
        EXPECT_EQ(err.rfind(told, 0), 0u) << err;
        EXPECT_NE(err.find("build it with scripts/play or point --data at a built gamedata folder"), std::string::npos)
            << err;
        EXPECT_EQ(err.find("cannot start"), std::string::npos) << "no window was tried: " << err;
    }
}
