#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "plat/Services.h"
#include "texts/NoteChoice.h"

using kelto::NoteChoice;

TEST(NoteChoice, TheFirstNoteEverFoundIsTheNoteAboutNotes) {
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        plat::Random::seed(seed);
        EXPECT_EQ(NoteChoice::choose({}), 7);
    }
}

TEST(NoteChoice, AForcedIndexWinsAndDrawsTheSameNumbers) {
    plat::Random::seed(99);
    EXPECT_EQ(NoteChoice::choose({}, 42), 42);
    EXPECT_EQ(NoteChoice::choose({7}, 3), 3);
    EXPECT_EQ(NoteChoice::choose({7}, 7), 7);
    // The same draws are made with or without a forced index, so what follows does not change.
    plat::Random::seed(5);
    NoteChoice::choose({7});
    const int unforcedNext = NoteChoice::choose({7});
    plat::Random::seed(5);
    NoteChoice::choose({7}, 12);
    EXPECT_EQ(NoteChoice::choose({7}), unforcedNext);
}

// About one pick in twenty is rare (0..6), the rest come from 8..99, 7 never comes back, and the
// ends of each range come half as often as an inner value.
TEST(NoteChoice, TheRareDrawAndTheOrdinaryPool) {
    plat::Random::seed(20240611);
    std::map<int, int> counts;
    const int draws = 200000;
    const std::vector<int> found = {7, 12};
    for (int i = 0; i < draws; ++i) ++counts[NoteChoice::choose(found)];
    int rare = 0;
    for (const auto& [index, n] : counts) {
        ASSERT_GE(index, 0);
        ASSERT_LE(index, 99);
        ASSERT_NE(index, 7);
        if (index <= 6) rare += n;
    }
    EXPECT_NEAR(rare / double(draws), 0.05, 0.004);
    // Rare range: 6 steps, so an inner value has 1/6 of the rare draws and each end 1/12.
    EXPECT_NEAR(counts[0] / double(rare), 1.0 / 12, 0.012);
    EXPECT_NEAR(counts[3] / double(rare), 1.0 / 6, 0.02);
    EXPECT_NEAR(counts[6] / double(rare), 1.0 / 12, 0.012);
    // Ordinary range 8..99: 91 steps.
    const double ordinary = draws - rare;
    EXPECT_NEAR(counts[50] / ordinary, 1.0 / 91, 0.002);
    EXPECT_NEAR(counts[8] / ordinary, 0.5 / 91, 0.0015);
    EXPECT_NEAR(counts[99] / ordinary, 0.5 / 91, 0.0015);
}

TEST(NoteChoice, AKnownNoteIsNotNew) {
    EXPECT_TRUE(NoteChoice::isNew({}, 7));
    EXPECT_FALSE(NoteChoice::isNew({7, 40}, 40));
    EXPECT_TRUE(NoteChoice::isNew({7, 40}, 41));
}
