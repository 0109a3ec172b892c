/*
 * Checks the seeded random sequence, the layout of a trace line, and which addresses and files the
 * browser helper agrees to open. Random, Trace and Browser keep process-wide state, so the tests
 * that set a sink or recording read what was collected and switch it back off before they end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "plat/Services.h"

using plat::Browser;
using plat::Random;
using plat::Trace;

TEST(Random, SeededSequenceRepeatsAndStaysInUnitInterval) {
    Random::seed(42);
    std::vector<double> a;
    for (int i = 0; i < 1000; ++i) a.push_back(Random::next());
    Random::seed(42);
    double sum = 0;
    for (int i = 0; i < 1000; ++i) {
        double v = Random::next();
        EXPECT_EQ(v, a[i]);
        EXPECT_GE(v, 0.0);
        EXPECT_LT(v, 1.0);
        sum += v;
    }
    // The mean of 1000 uniform values typically strays from 0.5 by about 0.009, so 0.05 is a wide
    // margin.
    EXPECT_NEAR(sum / 1000, 0.5, 0.05);
    Random::seed(43);
    EXPECT_NE(Random::next(), a[0]);
}

TEST(Trace, LinesCarryFileLineClassAndOperation) {
    std::vector<std::string> lines;
    Trace::setSink([&](const std::string& l) { lines.push_back(l); });
    // Names the line just below, so nothing may be put between the two.
    const int line = __LINE__ + 1;
    PLAT_TRACE("Kelto", "onAdded", "Reactiveate!");
    // Comes before the assertion because a failed ASSERT leaves the test at once, and the sink
    // refers to the local lines.
    Trace::resetSink();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "ServicesTest.cpp:" + std::to_string(line) + " Kelto.onAdded: Reactiveate!");
}

TEST(Browser, OnlyWebAddressesAreOpened) {
    std::vector<std::string> lines;
    Trace::setSink([&](const std::string& l) { lines.push_back(l); });
    Browser::setRecording(true);
    Browser::clearOpened();
    const std::vector<std::string> urls = {"https://example.org/about", "HTTP://example.org", "file:///etc/passwd",
                                           "javascript:alert(1)",        "https://",           "http://a b",
                                           "ftp://example.org",          "-https://x",         "https://ok.example/x?y=1"};
    for (const auto& u : urls) Browser::open(u);
    EXPECT_EQ(Browser::opened(),
              (std::vector<std::string>{"https://example.org/about", "HTTP://example.org", "https://ok.example/x?y=1"}));
    EXPECT_EQ(lines.size(), 6u);   // each refusal is traced
    Browser::clearOpened();
    Browser::setRecording(false);
    Trace::resetSink();
}

TEST(Browser, AFileOnTheDiskOpensByItsEncodedAbsoluteAddressAndNothingElseDoes) {
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("kelto_browser_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "a folder");
    std::ofstream(dir / "a folder" / "100% #1.html") << "<p>page</p>";
    std::vector<std::string> lines;
    Trace::setSink([&](const std::string& l) { lines.push_back(l); });
    Browser::setRecording(true);
    Browser::clearOpened();
    const fs::path oldCwd = fs::current_path();
    fs::current_path(dir);

    Browser::openFile((dir / "a folder" / "100% #1.html").string());
    Browser::openFile("a folder/../a folder/100% #1.html");   // relative to the working folder
    Browser::openFile((dir / "a folder" / "missing.html").string());
    Browser::openFile((dir / "a folder").string());
    // A space becomes %20, the percent sign %25 and # becomes %23. Both accepted calls give this
    // same address, since the relative path is made absolute and its .. is folded away.
    const std::string address = "file://" + dir.string() + "/a%20folder/100%25%20%231.html";
    EXPECT_EQ(Browser::opened(), (std::vector<std::string>{address, address}));
    EXPECT_EQ(lines.size(), 2u);   // the missing file and the folder are refused with a trace

    // The working folder belongs to the whole process, so it is put back before the temporary one
    // is deleted.
    fs::current_path(oldCwd);
    Browser::clearOpened();
    Browser::setRecording(false);
    Trace::resetSink();
    fs::remove_all(dir);
}
