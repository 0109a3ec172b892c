#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "plat/Storage.h"

namespace fs = std::filesystem;

namespace {

/// The game's program started as a player starts it, on the saves under `dataHome`, up to its first
/// title frame: its exit status and everything it printed.
struct Started {
    int status = -1;
    std::string output;
};

Started startGame(const fs::path& dataHome) {
    const std::string command = "XDG_DATA_HOME='" + dataHome.string() + "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                                KELTO_APP + "' --data '" + KELTO_DATA_DIR + "' --measure-startup 2>&1";
    Started s;
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) return s;
    char buf[512];
    while (std::fgets(buf, sizeof buf, out)) s.output += buf;
    const int status = ::pclose(out);
    s.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return s;
}

class SecondCopy : public ::testing::Test {
protected:
    void SetUp() override {
        home_ = fs::temp_directory_path() / ("kelto_app_" + std::to_string(::getpid()));
        fs::remove_all(home_);
    }
    void TearDown() override { fs::remove_all(home_); }
    /// The saves folder the game uses under that data home.
    fs::path saves() const { return home_ / "Kelto" / "Kelto"; }
    fs::path home_;
};

} // namespace

TEST_F(SecondCopy, AGameOnAFolderInUseSaysSoAndExits1) {
    {
        const plat::StoreFolderLock running(saves().string());   // the copy already playing
        ASSERT_FALSE(running.heldElsewhere());
        const Started second = startGame(home_);
        EXPECT_EQ(second.status, 1) << second.output;
        EXPECT_NE(second.output.find("the game is already running on the saves folder"), std::string::npos)
            << second.output;
        EXPECT_NE(second.output.find(saves().string()), std::string::npos) << second.output;
        EXPECT_NE(second.output.find("(process " + std::to_string(::getpid()) + ")"), std::string::npos)
            << second.output;
        EXPECT_FALSE(fs::exists(saves() / "KELTOVERSIONING.store")) << "the second copy wrote nothing";
    }
    // Once the first copy has gone, its lock file left behind, the game starts.
    ASSERT_TRUE(fs::exists(saves() / "kelto.lock"));
    const Started alone = startGame(home_);
    EXPECT_EQ(alone.status, 0) << alone.output;
    EXPECT_NE(alone.output.find("first title frame after"), std::string::npos) << alone.output;
    EXPECT_TRUE(fs::exists(saves() / "KELTOVERSIONING.store"));
}
