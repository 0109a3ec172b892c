// The story walk of the tests played again and timed: the wall time of each
// walk against the game time it plays (the one clock's advance), with the
// median of each over the runs. The walk draws every frame headless on the
// software renderer, as the test does.
//   kelto_story_walk_times [--runs=N] [gtest flags]
// Without a --gtest_filter it plays the whole walk from the title to the
// credits and the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "plat/Clock.h"

namespace {

/// Collects each test's wall time and game time.
class WalkTimes : public testing::EmptyTestEventListener {
public:
    struct Run {
        std::string name;
        double wall;
        double game;
    };
    std::vector<Run> runs;

private:
    void OnTestStart(const testing::TestInfo&) override {
        wallStart_ = std::chrono::steady_clock::now();
        gameStart_ = plat::Clock::now();
    }
    void OnTestEnd(const testing::TestInfo& info) override {
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart_;
        runs.push_back({std::string(info.test_suite_name()) + "." + info.name(), wall.count(),
                        plat::Clock::now() - gameStart_});
    }
    std::chrono::steady_clock::time_point wallStart_;
    double gameStart_ = 0.0;
};

double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

} // namespace

int main(int argc, char** argv) {
    int runs = 5;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--runs=", 7) == 0) runs = std::max(1, std::atoi(argv[i] + 7));
        else args.push_back(argv[i]);
    }
    int n = static_cast<int>(args.size());
    testing::InitGoogleTest(&n, args.data());
    if (GTEST_FLAG_GET(filter) == "*")
        GTEST_FLAG_SET(filter, "StoryWalkTest.FromTheTitleThroughEveryLevelToTheCreditsAndTheTitle");
    GTEST_FLAG_SET(repeat, runs);

    auto* times = new WalkTimes;   // the listener list owns it
    testing::UnitTest::GetInstance()->listeners().Append(times);
    const int failed = RUN_ALL_TESTS();

    std::vector<std::string> names;
    for (const auto& r : times->runs)
        if (std::find(names.begin(), names.end(), r.name) == names.end()) names.push_back(r.name);
    std::printf("\n%-80s %5s %10s %10s %8s\n", "walk", "runs", "wall s", "game s", "game/wall");
    for (const auto& name : names) {
        std::vector<double> wall, game;
        for (const auto& r : times->runs)
            if (r.name == name) {
                wall.push_back(r.wall);
                game.push_back(r.game);
            }
        const double w = median(wall), g = median(game);
        std::printf("%-80s %5zu %10.2f %10.1f %8.1f\n", name.c_str(), wall.size(), w, g, w > 0 ? g / w : 0.0);
    }
    return failed;
}
