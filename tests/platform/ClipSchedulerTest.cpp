/*
 * A clip added twice to a Scheduler still moves on by one 0.1 s frame, not two.
 */
#include <gtest/gtest.h>

#include "plat/Display.h"

using namespace plat;

TEST(MovieClipTest, AdvancesThroughTheSchedulerOnce) {
    auto clip = std::make_shared<MovieClip>(std::vector<TexturePtr>(4, Texture::empty(10, 10)), 10);
    Scheduler s;
    s.add(clip);
    s.add(clip);   // idempotent
    s.advanceTime(0.1);
    EXPECT_EQ(clip->currentFrame(), 1);
}
