/*
 * Checks the random source, the trace line format and the filter on web addresses. All three work
 * on process-wide state, so the tests seed, redirect or record first, and the trace and browser
 * tests put the defaults back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    // The mean of 1000 even draws strays by about 0.009, so 0.05 leaves ample room.
    EXPECT_NEAR(sum / 1000, 0.5, 0.05);
    Random::seed(43);
    EXPECT_NE(Random::next(), a[0]);
}

TEST(Trace, LinesCarryFileLineClassAndOperation) {
    std::vector<std::string> lines;
    Trace::setSink([&](const std::string& l) { lines.push_back(l); });
    // Must stay on the line directly above the trace call, whose own line number it predicts.
    const int line = __LINE__ + 1;
    PLAT_TRACE("Kelto", "onAdded", "Reactiveate!");
    // Reset before the ASSERT, which may return early while the sink still refers to the local
    // list.
    Trace::resetSink();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "services_test.cpp:" + std::to_string(line) + " Kelto.onAdded: Reactiveate!");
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
    // Accepted addresses keep their spelling and order; the scheme matches in either case.
    EXPECT_EQ(Browser::opened(),
              (std::vector<std::string>{"https://example.org/about", "HTTP://example.org", "https://ok.example/x?y=1"}));
    EXPECT_EQ(lines.size(), 6u);   // each refusal is traced
    Browser::clearOpened();
    Browser::setRecording(false);
    Trace::resetSink();
}
