// The HUD's segment bar in a running story: hidden before the first play
// level, shown there, and walking one segment per 0.15 s although both the new
// board and the story's builder kick it when that level is built.
#include "game/generation/LaterStoryFixture.h"
#include "hud/BonusPointNumber.h"
#include "hud/SegmentIndicator.h"

namespace kelto::test {
namespace {

class HudInStory : public LaterStoryTest {};

} // namespace

TEST_F(HudInStory, TheFirstPlayLevelShowsTheBarAndItWalksAtItsOwnPace) {
    ASSERT_EQ(story().currentLevelIndex, 1);
    Hud& h = *game().hud;
    EXPECT_FALSE(h.segmentIndicator->visible);
    EXPECT_FALSE(h.bonusPointNumber->visible);

    goTo(5);
    ASSERT_EQ(game().hud.get(), &h) << "one HUD for the whole game";
    EXPECT_TRUE(h.segmentIndicator->visible);
    EXPECT_TRUE(h.bonusPointNumber->visible);
    SegmentIndicator& bar = *h.segmentIndicator;
    step(0.5);   // whatever the level set up has settled
    const int from = bar.displayedSegments;
    ASSERT_GE(from, 5);
    bar.newSegmentsTarget(0);
    step(0.15 * 4 + 0.05);
    EXPECT_EQ(bar.displayedSegments, from - 4) << "one step per 0.15 s, not two";
    step(0.15 * 15);
    EXPECT_EQ(bar.displayedSegments, 0);
    EXPECT_EQ(h.bonusPointNumber->visibleNumber(), 1);
}

} // namespace kelto::test
