// The opening cinematic in a running story game: the skip-scene button, which
// is nowhere before 14.3 s and then leads to the next level in one change with
// the hero shown and holding his staff and the score digits that the opening
// hid shown again, but nowhere once the story is resigned from the menu in its
// second of black; and the fade of the exit scene, which
// takes every touch while the MENU key still opens the menu over it, until the
// level change closes that menu, and which goes with the game when the story
// is resigned from that menu.
#include <gtest/gtest.h>

#include "LaterStoryFixture.h"
#include "generation/GeneratedStoryLevels.h"
#include "generation/LevelOpeningCreator.h"
#include "hud/Hud.h"
#include "hud/HudMenuButon.h"
#include "states/FadeOutState.h"
#include "states/ArgoOpening.h"
#include "states/MenuState.h"
#include "states/TitleState.h"
#include "ui/Button.h"

namespace kelto::test {
namespace {

using C = Configuration;

class OpeningInGameTest : public LaterStoryTest {
protected:
    void SetUp() override {
        LaterStoryTest::SetUp();
        goTo(2);
    }
    static LevelOpeningCreator& script() { return dynamic_cast<LevelOpeningCreator&>(*story().script); }
    static Hud& hud() { return *game().hud; }
    /// A tap on the middle of the skip button's place on the HUD, shown or not.
    static void tapTheSkipSpot() { tapAt(Hud::kSkipX + 10, Hud::kSkipY + 10); }
};

TEST_F(OpeningInGameTest, TheSkipButtonOnlyComesAtFourteenSecondsAndThenLeadsToTheNextLevel) {
    step(14.0);
    EXPECT_FALSE(hud().skipButton->parent()) << "no skip during the black opening and the pan";
    tapTheSkipSpot();
    step(0.2);
    EXPECT_FALSE(hud().skipFade) << "the spot does nothing before the button is there";

    step(0.2);
    ASSERT_EQ(hud().skipButton->parent(), &hud());
    tapTheSkipSpot();
    step(0.5);
    tapTheSkipSpot();   // the black rectangle takes it
    step(2.0);
    ASSERT_EQ(story().currentLevelIndex, 5) << "one level on, the tutorials being off";
    EXPECT_EQ(typeid(*story().script), typeid(LevelOneCreator));
    EXPECT_TRUE(hero().sprite()->visible);
    EXPECT_EQ(hero().currentClip, "default");
    EXPECT_EQ(hero().getCoordinates(), board().start);
    EXPECT_FALSE(hud().skipButton->parent());
    EXPECT_FALSE(hud().skipFade);
    EXPECT_TRUE(rootQuads().empty()) << "nothing of the opening lies on the root";
    EXPECT_TRUE(hud().active);
    EXPECT_TRUE(hud().scoreText->visible) << "the score digits the opening hid are back, as after its own fade";
    const auto c = current();
    EXPECT_TRUE(!c || c->lines().front().getText() != TextConversations::OpeningCutscenePreQuillsh.front().getText());
}

TEST_F(OpeningInGameTest, TheExitFadeTakesTouchesTheMenuKeyStillOpensTheMenuAndTheLevelChangeClosesIt) {
    ASSERT_TRUE(runSceneTo(2));
    tapThrough();
    ASSERT_EQ(Registry::inputMode, C::GAME);
    putHeroOn(11, 12);
    tapToward(Direction::SW);   // back onto the teleporter: the exit scene
    step(0.5);
    ASSERT_EQ(heroAt(), IntPoint(11, 13));
    ASSERT_TRUE(runSceneTo(4));
    const auto fade = board().endingState;
    ASSERT_TRUE(fade);
    ASSERT_EQ(fade->parent(), root.get());
    EXPECT_EQ(Registry::currentState, Registry::gameState) << "the fade lies on the root, the game stays current";

    step(1.0);
    const plat::Rect area = hud().menuButton->bitmap->getBounds(&plat::Runtime::get().display().stage());
    tapAt(area.x + area.width / 2, area.y + area.height / 2);
    step(kFrame);
    EXPECT_EQ(Registry::currentState, Registry::gameState) << "the fade's quad takes the tap on the menu area";
    plat::Runtime::get().injectKeyUp(plat::Key::Menu);
    plat::Runtime::get().step(kFrame);   // the key reaches the game through the runtime's input
    const auto menu = std::dynamic_pointer_cast<MenuState>(Registry::currentState);
    ASSERT_TRUE(menu) << "the MENU key opens the menu over the fade";
    EXPECT_GT(root->getChildIndex(menu.get()), root->getChildIndex(fade.get()));

    step(7.5);
    EXPECT_EQ(story().currentLevelIndex, 5) << "the fade went on under the menu and changed the level";
    EXPECT_FALSE(menu->parent()) << "the level change closed the menu";
    EXPECT_FALSE(fade->parent());
    EXPECT_EQ(Registry::currentState, Registry::gameState);
    EXPECT_TRUE(hero().sprite()->visible);
}

TEST_F(OpeningInGameTest, AGameResignedUnderTheExitFadeLeavesNothingOfTheFadeOverTheTitle) {
    ASSERT_TRUE(runSceneTo(2));
    tapThrough();
    putHeroOn(11, 12);
    tapToward(Direction::SW);
    step(0.5);
    ASSERT_TRUE(runSceneTo(4));
    const auto fade = board().endingState;
    ASSERT_EQ(fade->parent(), root.get());

    plat::Runtime::get().injectKeyUp(plat::Key::Menu);
    plat::Runtime::get().step(kFrame);
    const auto menu = std::dynamic_pointer_cast<MenuState>(Registry::currentState);
    ASSERT_TRUE(menu);
    menu->resign();
    menu->confirmOK();
    const auto title = std::dynamic_pointer_cast<TitleState>(Registry::currentState);
    ASSERT_TRUE(title);
    EXPECT_FALSE(fade->parent()) << "the game's fade went with the game";

    // The story button tapped while the fade would still have run: the title's own fade to the intro
    // runs to its end.
    step(5.5);
    const plat::Rect button = title->storyButton->getBounds(&plat::Runtime::get().display().stage());
    tapAt(button.x + button.width / 2, button.y + button.height / 2);
    step(4.0);
    EXPECT_TRUE(std::dynamic_pointer_cast<ArgoOpening>(Registry::currentState)) << "the intro follows the title";
    EXPECT_EQ(root->numChildren(), 1);
}

TEST_F(OpeningInGameTest, AStoryResignedWhileItsSkipLiesBlackBuildsNoLevelBehindTheTitle) {
    step(14.5);
    tapTheSkipSpot();
    step(1.2);   // the fade is black; the level change is a second away
    ASSERT_TRUE(hud().skipFade);
    plat::Runtime::get().injectKeyUp(plat::Key::Menu);
    plat::Runtime::get().step(kFrame);
    const auto menu = std::dynamic_pointer_cast<MenuState>(Registry::currentState);
    ASSERT_TRUE(menu);
    menu->resign();
    menu->confirmOK();
    const auto title = std::dynamic_pointer_cast<TitleState>(Registry::currentState);
    ASSERT_TRUE(title);

    step(2.0);
    EXPECT_EQ(story().currentLevelIndex, 2) << "the resigned game builds nothing more";
    const plat::Rect button = title->storyButton->getBounds(&plat::Runtime::get().display().stage());
    tapAt(button.x + button.width / 2, button.y + button.height / 2);
    step(4.0);
    EXPECT_TRUE(std::dynamic_pointer_cast<ArgoOpening>(Registry::currentState)) << "the title works on";
}

} // namespace
} // namespace kelto::test
